// The page's window: the practice flow over HTML elements. TSeite carries
// out each element operation by calling the method of the same name on the
// page's object (seite.js, given to the module as Module.seite), through the
// EM_JS functions below, strings and bytes by Emscripten's own helpers; the
// page calls the handlers the module exports at the end. Nothing needs
// setting up first. EM_JS rather than embind: embind's run-time made the
// module 22.5 KB larger (6.4 KB compressed) for these few calls, on a
// school's line before the first problem. The build checks the names both
// sides call against each other (naht_pruefen.cmake).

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
// What the flow tells of the practice, each as one object with named
// fields, which the page hands on (inside a learning platform to
// lernplattform.js).
EM_JS(void, Seite_Reihe_begonnen, (const char* wie, int anzahl), {
    Module.seite.Bericht({ was: 'begonnen', wie: UTF8ToString(wie), anzahl });
});
EM_JS(void, Seite_Aufgabe_gezeigt, (int bildnummer, int minuend, int subtrahend, bool gross, int anzahl), {
    Module.seite.Bericht({ was: 'gezeigt', bildnummer, minuend, subtrahend, gross: !!gross, anzahl });
});
EM_JS(void, Seite_Antwort_geprueft, (int minuend, int subtrahend, bool gross, const char* text,
                                     bool richtig, int anzahl, bool belohnung, bool fertig), {
    Module.seite.Bericht({ was: 'geprueft', minuend, subtrahend, gross: !!gross, text: UTF8ToString(text),
                           richtig: !!richtig, anzahl, belohnung: !!belohnung, fertig: !!fertig });
});
EM_JS(void, Seite_Reihe_abgebrochen, (int anzahl), { Module.seite.Bericht({ was: 'abgebrochen', anzahl }); });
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

    void Visible(Element e, bool sichtbar) override { Seite_Visible(int(e), sichtbar); }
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

    void Reihe_begonnen(const TReihe_begonnen& e) override
    {
        Seite_Reihe_begonnen(e.wie == Reihenbeginn::Neu      ? "neu"
                             : e.wie == Reihenbeginn::Weiter ? "weiter"
                                                             : "fortgesetzt",
                             e.anzahl);
    }
    void Aufgabe_gezeigt(const TAufgabe_gezeigt& e) override
    {
        Seite_Aufgabe_gezeigt(e.bildnummer, e.minuend, e.subtrahend, e.gross, e.anzahl);
    }
    void Antwort_geprueft(const TAntwort_geprueft& e) override
    {
        Seite_Antwort_geprueft(e.minuend, e.subtrahend, e.gross, e.text.c_str(), e.richtig,
                               e.anzahl, e.belohnung, e.fertig);
    }
    void Reihe_abgebrochen(const TReihe_abgebrochen& e) override
    {
        Seite_Reihe_abgebrochen(e.anzahl);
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
    std::string Gezeigt;  // the picture Image1 shows
    std::string Erwartet; // the picture Image1 waits for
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

// A series taken up again where an earlier session left it (inside a
// learning platform): whether it was; a place no series can reach leaves the
// start screen.
EMSCRIPTEN_KEEPALIVE bool Form1_Reihe_fortsetzen(int bildnummer, int subtrahend, int anzahl,
                                                 bool belohnung)
{
    const TReihenlage lage{bildnummer, subtrahend, anzahl, belohnung};
    if (!TAblauf::Reihenlage_moeglich(lage))
        return false;
    // Taken up also where its picture cannot be shown, as Start would be.
    Sicher_ausfuehren([&lage] { Form1.Reihe_fortsetzen(lage); });
    return true;
}

// The picture of number i (in the order of the page's Bilder) has arrived:
// if a routine could not show it yet, it is shown now, or its error is in
// the error box, as the routine would have had it.
EMSCRIPTEN_KEEPALIVE void Form1_Bild_angekommen(int i)
{
    Sicher_ausfuehren([i] { Form1.Bild_angekommen(Alle_Bilder().at(size_t(i)).Pfad()); });
}
}
