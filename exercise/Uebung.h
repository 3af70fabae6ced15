// The exercise: its state, the making of problem pairs and the practice flow.
//
// The flow (TAblauf) changes the state and drives the main window only through
// the element operations below, by element (Elemente.h). The window implements
// them with real widgets; the tests implement them with a recording fake.
#pragma once

#include "Bilder.h"
#include "Bildfehler.h"
#include "Elemente.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Exercise state; lives for the whole run of the program.
extern int32_t Modus;           // Kleine_Aufgabe or Grosse_Aufgabe; 0 before the window exists
extern int32_t Bildnummer;      // picture number = the small problem's minuend, 0 to 10
extern int32_t Minuend;         // 0 to 10, or 10 to 20 for a big partner
extern int32_t Subtrahend;      // 0 to Bildnummer, shared by both members of a pair
extern int32_t Eingabe;         // last answer read; -1 when it was not a number
extern int32_t Anzahl_Richtige; // correct answers in this series, 0 to 50

// Which member of a pair is current: the values of Modus.
constexpr int32_t Kleine_Aufgabe = 1; // the small problem of a new pair
constexpr int32_t Grosse_Aufgabe = 2; // its big partner

// The values the main window sets when it is created.
void Startwerte_setzen();

// The picture box: its designed size on the start, reward and end screens,
// and a smaller one while a problem is shown, clear of the row of large
// digits below it.
constexpr TGroesse Bildfeld_gross = {Zeile(Element::Image1).ort.breite,
                                     Zeile(Element::Image1).ort.hoehe};
constexpr TGroesse Bildfeld_Aufgabe = {300, 145};

// Makes the next problem: a new pair for Kleine_Aufgabe, the big partner for
// Grosse_Aufgabe.
void Aufgabe_erzeugen();

// What happens in the practice, as the flow knows it, for a window that
// reports it (the page inside a learning platform).
enum class Reihenbeginn {
    Neu,        // Start: a new series, its count 0
    Weiter,     // Weiter after a reward: the count carries over
    Fortgesetzt // taken up again where an earlier session left it
};

struct TReihe_begonnen {
    Reihenbeginn wie;
    int32_t anzahl; // right answers of the series so far
};

// A problem shown: a new one, or one taken up again.
struct TAufgabe_gezeigt {
    int32_t bildnummer;
    int32_t minuend;
    int32_t subtrahend;
    bool gross;     // the big partner of its pair, else the small problem
    int32_t anzahl; // right answers of the series so far
};

struct TAntwort_geprueft {
    int32_t minuend;
    int32_t subtrahend;
    bool gross;       // the big partner of its pair, else the small problem
    std::string text; // as it stood in the answer box
    bool richtig;
    int32_t anzahl; // right answers of the series, this one included
    bool belohnung; // a reward screen follows
    bool fertig;    // the series is complete
};

struct TReihe_abgebrochen {
    int32_t anzahl; // right answers of the series when Stop was pressed
};

// Where a series stands, for taking it up again in a later session: the
// problem by its picture and subtrahend, the right answers so far (an odd
// count shows the big partner, an even one a small problem), and whether
// the reward screen for that count is shown.
struct TReihenlage {
    int32_t bildnummer;
    int32_t subtrahend;
    int32_t anzahl;
    bool belohnung;
};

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
    // What a screen reader says of an element: its name (empty: the element's
    // own text) and its description. It is read when the element takes the focus.
    virtual void Vorlesen(Element e, const std::string& name, const std::string& beschreibung) = 0;
    // Tells a screen reader a message while the focus stays where it is.
    virtual void Ansagen(const std::string& text) = 0;

    // What the flow tells of the practice, each as it happens; a window that
    // reports nothing of it (the desktop's) leaves these as they are.
    virtual void Reihe_begonnen(const TReihe_begonnen&) {}
    virtual void Aufgabe_gezeigt(const TAufgabe_gezeigt&) {}
    virtual void Antwort_geprueft(const TAntwort_geprueft&) {}
    virtual void Reihe_abgebrochen(const TReihe_abgebrochen&) {}
};

// The practice flow. The main window derives from it, so the routines are its
// own methods.
//
// A screen reader hears each problem as the name of the answer box, read when
// the box takes the focus; while the focus stays there, answers and the next
// problem are told as messages. A reward is read with the focused button.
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
    // Takes a series up again where it stood (a learning platform's later
    // session): its problem screen, or its reward screen. A place no series
    // can reach (Reihenlage_moeglich) changes nothing and gives false.
    bool Reihe_fortsetzen(const TReihenlage& lage);
    static bool Reihenlage_moeglich(const TReihenlage& lage);

protected:
    // What the window's creation handler does beyond its caption: the start
    // picture and the exercise's starting values.
    void Start_einrichten();
    void Zahlen_Anzeigen();
    void Bild_richtige_anzeigen();
    // The problem screen's elements, which Start shows: all but the problem.
    void Aufgabenbildschirm_zeigen();
    // Tells which problem the screen now shows.
    void Aufgabe_berichten();

    // Shows a picture and says what it shows; one that cannot be loaded leaves
    // the box empty, and Ganz_ausfuehren raises its error at the end.
    void Bild_zeigen(const TBild& bild);
    // Runs a routine to its end, then throws the first picture error it met.
    void Ganz_ausfuehren(const std::function<void()>& routine);

private:
    std::optional<EBildFehler> Bildfehler;
};
