// The exercise: its state, the making of problem pairs and the practice flow.
//
// The flow (TAblauf) changes the state and drives the main window only through
// the element operations below, by element name. The window implements them
// with real widgets; the tests implement them with a recording fake.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Exercise state; lives for the whole run of the program.
extern int32_t Modus;           // 1 = small problem (a new pair), 2 = its big partner
extern int32_t Bildnummer;      // picture number = the small problem's minuend, 0 to 10
extern int32_t Minuend;         // 0 to 10, or 10 to 20 for a big partner
extern int32_t Subtrahend;      // 0 to Bildnummer, shared by both members of a pair
extern int32_t Eingabe;         // last answer read; -1 when it was not a number
extern int32_t Anzahl_Richtige; // correct answers in this series, 0 to 50

// The values the main window sets when it is created.
void Startwerte_setzen();

// Makes the next problem: a new pair when Modus is 1, the big partner when it is 2.
void Aufgabe_erzeugen();

// The main window's elements that the flow drives.
enum class Element {
    Image1,
    Panel1,
    Label1,
    Label2,
    Label4,
    Lb3,
    Lb4,
    Lb5,
    Lb6,
    Edit1,
    Edit2,
    BtStart,
    BtStop,
};

// The element's name, which is also the widget's object name.
const char* Element_Name(Element e);

// Thrown by Bild_laden when a picture cannot be shown; what() is the message
// for the error box.
class EBildFehler : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

constexpr uint32_t clBlack = 0x000000;

class TElemente
{
public:
    virtual ~TElemente() = default;

    virtual void Visible(Element e, bool sichtbar) = 0;
    // Caption of a label or button, text of an edit box.
    virtual void Text_setzen(Element e, const std::string& text) = 0;
    virtual std::string Text_lesen(Element e) const = 0;
    // Replaces Image1's picture. On failure Image1 shows no picture and
    // EBildFehler is thrown.
    virtual void Bild_laden(const std::string& pfad) = 0;
    // Resizes Image1; its top-left corner stays.
    virtual void Bildgroesse(int breite, int hoehe) = 0;
    virtual void SetFocus(Element e) = 0;
    virtual void SelectAll(Element e) = 0;
    virtual void Schriftfarbe(Element e, uint32_t rgb) = 0;
};

// The practice flow. The main window derives from it, so the routines are its
// own methods.
//
// A picture that cannot be loaded does not stop a routine half-way: the
// routine finishes the screen, so that the digits shown are always the
// problem being checked, and then throws the first EBildFehler.
class TAblauf : public TElemente
{
public:
    void BtStartClick();
    void BtStopClick();
    void Eingabe_Zahl();

protected:
    void Zahlen_Anzeigen();
    void Bild_richtige_anzeigen();

private:
    void Bild_zeigen(const std::string& pfad);
    void Bildfehler_weitergeben();

    std::string Bildfehler;
    bool Bildfehler_da = false;
};

// Picture files, relative to the working directory.
extern const char* const Bild_Start;
std::string Bild_Aufgabe(int32_t nummer);
std::string Bild_Belohnung(int32_t anzahl);
