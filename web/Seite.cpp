// The page's window: the practice flow over HTML elements. TSeite carries
// out each element operation by calling the method of the same name on the
// page's object (seite.js, given to the module as Module.seite), through the
// EM_JS functions below, strings and bytes by Emscripten's own helpers; the
// page calls the handlers the module exports at the end. Nothing needs
// setting up first.

#include "Bedienung.h"
#include "Bildfehler.h"
#include "Bitmap_pruefen.h"
#include "Entwurf.h"
#include "Seitennaht.h"
#include "Sicher.h"
#include "Uebung.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// clang-format off
// (Their bodies are JavaScript, which the C++ formatter would break. A bool
// arrives as a number.)
EM_JS(void, Seite_Titel, (const char* titel), { Module.seite.Titel(UTF8ToString(titel)); });
EM_JS(void, Seite_Visible, (int e, bool sichtbar), { Module.seite.Visible(e, !!sichtbar); });
// For the answer box also whether the text is the program's own question.
EM_JS(void, Seite_Text_setzen, (int e, const char* text, bool eigene_frage), {
    Module.seite.Text_setzen(e, UTF8ToString(text), !!eigene_frage);
});
// The text in memory the caller frees.
EM_JS(char*, Seite_Text_lesen, (int e), { return stringToNewUTF8(Module.seite.Text_lesen(e)); });
// The fetched file's HTTP status (0: no answer; Bild_unterwegs: not yet
// arrived) and for 200 its length; Seite_Bild_kopieren copies its bytes.
EM_JS(int, Seite_Bild_holen, (const char* pfad, int* laenge), {
    const datei = Module.seite.Bild_holen(UTF8ToString(pfad));
    if (datei.status === 200) HEAP32[laenge >> 2] = datei.bytes.length;
    return datei.status;
});
EM_JS(void, Seite_Bild_kopieren, (const char* pfad, unsigned char* ziel), {
    HEAPU8.set(Module.seite.Bild_holen(UTF8ToString(pfad)).bytes, ziel);
});
// What is known of the file's bytes: 1 a picture that passed the check (the
// build's, known by its digest, or the module's), 0 one that failed it, -1
// not yet checked; Seite_Bild_beurteilt keeps the module's verdict.
EM_JS(int, Seite_Bild_geprueft, (const char* pfad), {
    const geprueft = Module.seite.Bild_holen(UTF8ToString(pfad)).geprueft;
    return geprueft === true ? 1 : geprueft === false ? 0 : -1;
});
EM_JS(void, Seite_Bild_beurteilt, (const char* pfad, bool gut), {
    Module.seite.Bild_beurteilt(UTF8ToString(pfad), !!gut);
});
EM_JS(char*, Seite_Adresse, (const char* pfad), { return stringToNewUTF8(Module.seite.Adresse(UTF8ToString(pfad))); });
EM_JS(void, Seite_Bild_wartet, (bool wartet), { Module.seite.Bild_wartet(!!wartet); });
EM_JS(void, Seite_Bild_zeigen, (const char* pfad), { Module.seite.Bild_zeigen(UTF8ToString(pfad)); });
EM_JS(void, Seite_Bild_leeren, (), { Module.seite.Bild_leeren(); });
EM_JS(void, Seite_Bildgroesse, (int b, int h), { Module.seite.Bildgroesse(b, h); });
EM_JS(void, Seite_SetFocus, (int e), { Module.seite.SetFocus(e); });
EM_JS(void, Seite_SelectAll, (int e), { Module.seite.SelectAll(e); });
EM_JS(void, Seite_Schriftfarbe, (int e, unsigned rgb), { Module.seite.Schriftfarbe(e, rgb >>> 0); });
EM_JS(void, Seite_Vorlesen, (int e, const char* name, const char* beschreibung), {
    Module.seite.Vorlesen(e, UTF8ToString(name), UTF8ToString(beschreibung));
});
EM_JS(void, Seite_Ansagen, (const char* text), { Module.seite.Ansagen(UTF8ToString(text)); });
EM_JS(void, Seite_Fehler_anzeigen, (const char* meldung), { Module.seite.Fehler_anzeigen(UTF8ToString(meldung)); });
// Start or Weiter pressed: whether it began a series.
EM_JS(void, Seite_Start, (bool neue_reihe), { Module.seite.Start(!!neue_reihe); });
// An answer checked: the problem, the text as read, whether it counted, the
// right answers of the series with it, whether a reward follows and whether
// it completed the series.
EM_JS(void, Seite_Antwort, (int minuend, int subtrahend, const char* text, bool richtig, int anzahl,
                            bool belohnung, bool fertig), {
    Module.seite.Antwort(minuend, subtrahend, UTF8ToString(text), !!richtig, anzahl, !!belohnung, !!fertig);
});
// clang-format on

namespace
{

// A string the page put into memory, taken over.
std::string Uebernehmen(char* text)
{
    const std::unique_ptr<char, decltype(&std::free)> inhalt(text, &std::free);
    return text;
}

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

class TSeite : public TAblauf
{
public:
    void FormCreate()
    {
        Seite_Titel(Form1_Titel);
        Start_einrichten();
    }

    void Visible(Element e, bool sichtbar) override
    {
        if (e == Element::BtStart)
            Start_sichtbar = sichtbar;
        Seite_Visible(int(e), sichtbar);
    }
    void Text_setzen(Element e, const std::string& text) override
    {
        Seite_Text_setzen(int(e), text.c_str(), e == Element::Edit1 && Eigene_Frage(text, false));
    }
    std::string Text_lesen(Element e) const override
    {
        return Uebernehmen(Seite_Text_lesen(int(e)));
    }
    void Bild_laden(const std::string& pfad) override
    {
        // The page fetches each file once, so a picture shown is still the
        // same: the big partner's is not looked at again.
        if (pfad == Gezeigt || pfad == Erwartet)
            return;
        Gezeigt.clear();
        int laenge = 0;
        const int status = Seite_Bild_holen(pfad.c_str(), &laenge);
        // A picture still on its way: the problem is shown at once, and its
        // picture when it has arrived (Bild_angekommen).
        Seite_Bild_wartet(status == Bild_unterwegs);
        if (status == Bild_unterwegs) {
            Seite_Bild_leeren();
            Erwartet = pfad;
            return;
        }
        Erwartet.clear();
        if (status != 200) {
            Seite_Bild_leeren();
            throw EBildFehler(Meldung_nicht_lesbar(Uebernehmen(Seite_Adresse(pfad.c_str())),
                                                   Fehlernummer(status)));
        }
        // Checked once: a picture the build checked, or one checked here
        // before, is known by the page.
        int geprueft = Seite_Bild_geprueft(pfad.c_str());
        if (geprueft < 0) {
            std::vector<unsigned char> daten(static_cast<size_t>(laenge));
            Seite_Bild_kopieren(pfad.c_str(), daten.data());
            geprueft = Bitmap_pruefen(daten.data(), daten.size());
            Seite_Bild_beurteilt(pfad.c_str(), geprueft != 0);
        }
        if (!geprueft) {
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

    // Start or Weiter, and what the page reports of it: Start begins a
    // series, whose count is 0 (Weiter carries it over).
    void Start_gemeldet()
    {
        const bool neue_reihe = Anzahl_Richtige == 0;
        Gemeldet([this] { BtStartClick(); }, [neue_reihe] { Seite_Start(neue_reihe); });
    }

    // Enter in the answer box, and what the page reports of it: the problem
    // that was checked, the text as typed, and whether it counted, which the
    // count of the series tells; a reward follows where Start or Weiter
    // shows again, and a series is complete where its count starts again.
    void Antwort_gemeldet()
    {
        const int32_t minuend = Minuend;
        const int32_t subtrahend = Subtrahend;
        const int32_t vorher = Anzahl_Richtige;
        const std::string text = Text_lesen(Element::Edit1);
        Gemeldet([this] { Eingabe_Zahl(); },
                 [&] {
                     const bool richtig = Anzahl_Richtige != vorher;
                     Seite_Antwort(minuend, subtrahend, text.c_str(), richtig,
                                   richtig ? vorher + 1 : vorher, richtig && Start_sichtbar,
                                   richtig && Anzahl_Richtige == 0);
                 });
    }

    // A file the page fetched has arrived: shown if Image1 waits for it.
    void Bild_angekommen(const std::string& pfad)
    {
        if (pfad != Erwartet)
            return;
        Erwartet.clear();
        Bild_laden(pfad);
    }

private:
    // Runs a routine of the flow, then tells the page of it, also where a
    // picture could not be shown.
    template <typename Routine, typename Melden>
    static void Gemeldet(Routine&& routine, Melden&& melden)
    {
        try {
            routine();
        } catch (const EBildFehler&) {
            melden();
            throw;
        }
        melden();
    }

    std::string Gezeigt;  // the picture Image1 shows
    std::string Erwartet; // the picture Image1 waits for
    bool Start_sichtbar = Zeile(Element::BtStart).sichtbar;
};

TSeite Form1;

// Runs one event handler; an error it raises ends it and goes to the page's
// error box.
template <typename Handler> void Sicher_ausfuehren(Handler&& handler)
{
    Sicher_ausfuehren(handler, Seite_Fehler_anzeigen);
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void Form1_FormCreate()
{
    Sicher_ausfuehren([] { Form1.FormCreate(); });
}

EMSCRIPTEN_KEEPALIVE void Form1_BtStartClick()
{
    Sicher_ausfuehren([] { Form1.Start_gemeldet(); });
}

EMSCRIPTEN_KEEPALIVE void Form1_BtStopClick()
{
    Sicher_ausfuehren([] { Form1.BtStopClick(); });
}

EMSCRIPTEN_KEEPALIVE void Form1_Edit1KeyPress()
{
    Sicher_ausfuehren([] { Form1.Antwort_gemeldet(); });
}

// The picture of number i (in the order of the page's Bilder) has arrived:
// if a routine could not show it yet, it is shown now, or its error is in
// the error box, as the routine would have had it.
EMSCRIPTEN_KEEPALIVE void Form1_Bild_angekommen(int i)
{
    Sicher_ausfuehren([i] { Form1.Bild_angekommen(Alle_Bilder().at(size_t(i)).Pfad()); });
}
}
