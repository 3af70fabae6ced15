// The page's window: the practice flow over HTML elements. TSeite carries
// out the element operations by calling the page's script (bruecke.js, which
// hands them to seite.js); the page calls the exported handlers below.

#include "Bildfehler.h"
#include "Bitmap_pruefen.h"
#include "Uebung.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" {
void Seite_Titel(const char* titel);
void Seite_Visible(int element, int sichtbar);
void Seite_Text_setzen(int element, const char* text);
// The text's length in UTF-8 bytes; then the text into a buffer of that size + 1.
int Seite_Textlaenge(int element);
void Seite_Text_kopieren(int element, char* puffer, int groesse);
// The fetched file: its HTTP status (0: no answer; Unterwegs: not yet
// arrived), and for 200 its bytes in memory the caller frees.
int Seite_Bild_holen(const char* pfad, unsigned char** daten, int* laenge);
// Image1 waits for its picture, or has it.
void Seite_Bild_wartet(int wartet);
int Seite_Adresslaenge(const char* pfad);
void Seite_Adresse_kopieren(const char* pfad, char* puffer, int groesse);
void Seite_Bild_zeigen(const char* pfad);
void Seite_Bild_leeren();
void Seite_Bildgroesse(int breite, int hoehe);
void Seite_SetFocus(int element);
void Seite_SelectAll(int element);
void Seite_Schriftfarbe(int element, unsigned rgb);
void Seite_Vorlesen(int element, const char* name, const char* beschreibung);
void Seite_Ansagen(const char* text);
void Seite_Fehler_anzeigen(const char* meldung);
}

namespace
{

// What Seite_Bild_holen says of a file still on its way.
constexpr int Unterwegs = -1;

struct TFrei {
    void operator()(void* p) const { std::free(p); }
};

// Why a file the server did not give cannot be opened, as the system would say it.
int Fehlernummer(int status)
{
    switch (status) {
    case 404:
    case 410:
        return ENOENT;
    case 401:
    case 403:
        return EACCES;
    default:
        return EIO;
    }
}

std::string Adresse(const std::string& pfad)
{
    std::string adresse(size_t(Seite_Adresslaenge(pfad.c_str())), '\0');
    Seite_Adresse_kopieren(pfad.c_str(), adresse.data(), int(adresse.size()) + 1);
    return adresse;
}

class TSeite : public TAblauf
{
public:
    void FormCreate()
    {
        Seite_Titel(" Morvelin");
        Start_einrichten();
    }

    void Visible(Element e, bool sichtbar) override { Seite_Visible(int(e), sichtbar); }
    void Text_setzen(Element e, const std::string& text) override
    {
        Seite_Text_setzen(int(e), text.c_str());
    }
    std::string Text_lesen(Element e) const override
    {
        std::string text(size_t(Seite_Textlaenge(int(e))), '\0');
        Seite_Text_kopieren(int(e), text.data(), int(text.size()) + 1);
        return text;
    }
    void Bild_laden(const std::string& pfad) override
    {
        // The page fetches each file once, so a picture shown is still the
        // same: the big partner's is neither copied nor checked again.
        if (pfad == Gezeigt || pfad == Erwartet)
            return;
        Gezeigt.clear();
        unsigned char* daten = nullptr;
        int laenge = 0;
        const int status = Seite_Bild_holen(pfad.c_str(), &daten, &laenge);
        const std::unique_ptr<unsigned char, TFrei> inhalt(daten);
        // A picture still on its way: the problem is shown at once, and its
        // picture when it has arrived (Bild_angekommen).
        Seite_Bild_wartet(status == Unterwegs);
        if (status == Unterwegs) {
            Seite_Bild_leeren();
            Erwartet = pfad;
            return;
        }
        Erwartet.clear();
        if (status != 200) {
            Seite_Bild_leeren();
            throw EBildFehler(Meldung_nicht_lesbar(Adresse(pfad), Fehlernummer(status)));
        }
        if (!Bitmap_pruefen(inhalt.get(), size_t(laenge))) {
            Seite_Bild_leeren();
            throw EBildFehler(Meldung_ungueltig);
        }
        Seite_Bild_zeigen(pfad.c_str());
        Gezeigt = pfad;
    }
    void Bildgroesse(int breite, int hoehe) override { Seite_Bildgroesse(breite, hoehe); }
    void SetFocus(Element e) override { Seite_SetFocus(int(e)); }
    void SelectAll(Element e) override { Seite_SelectAll(int(e)); }
    void Schriftfarbe(Element e, uint32_t rgb) override { Seite_Schriftfarbe(int(e), rgb); }
    void Vorlesen(Element e, const std::string& name, const std::string& beschreibung) override
    {
        Seite_Vorlesen(int(e), name.c_str(), beschreibung.c_str());
    }
    void Ansagen(const std::string& text) override { Seite_Ansagen(text.c_str()); }

    // A file the page fetched has arrived: shown if Image1 waits for it.
    void Bild_angekommen(const std::string& pfad)
    {
        if (pfad != Erwartet)
            return;
        Erwartet.clear();
        Bild_laden(pfad);
    }

private:
    std::string Gezeigt;  // the picture Image1 shows
    std::string Erwartet; // the picture Image1 waits for
};

TSeite Form1;

// The page's one error net: an error that leaves a handler goes to the error
// box, and the page waits for the next event.
template <typename Handler> void Sicher_ausfuehren(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& fehler) {
        Seite_Fehler_anzeigen(fehler.what());
    }
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void Form1_FormCreate()
{
    Sicher_ausfuehren([] { Form1.FormCreate(); });
}

EMSCRIPTEN_KEEPALIVE void Form1_BtStartClick()
{
    Sicher_ausfuehren([] { Form1.BtStartClick(); });
}

EMSCRIPTEN_KEEPALIVE void Form1_BtStopClick()
{
    Sicher_ausfuehren([] { Form1.BtStopClick(); });
}

EMSCRIPTEN_KEEPALIVE void Form1_Edit1KeyPress()
{
    Sicher_ausfuehren([] { Form1.Eingabe_Zahl(); });
}

// The picture Bildpfad(i) has arrived: if a routine could not show it yet,
// it is shown now, or its error is in the error box, as the routine would
// have had it.
EMSCRIPTEN_KEEPALIVE void Form1_Bild_angekommen(int i)
{
    Sicher_ausfuehren([i] { Form1.Bild_angekommen(Alle_Bilder().at(size_t(i)).Pfad()); });
}

// The pictures the page fetches ahead, so that a load is as quick as on the desktop.
EMSCRIPTEN_KEEPALIVE int Bildanzahl()
{
    return int(Alle_Bilder().size());
}

EMSCRIPTEN_KEEPALIVE const char* Bildpfad(int i)
{
    static std::string pfad;
    pfad = Alle_Bilder().at(size_t(i)).Pfad();
    return pfad.c_str();
}
}
