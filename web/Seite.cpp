// The page's window: the practice flow over HTML elements. TSeite carries
// out the element operations on the page's script (seite.js) through the
// functions below; the page calls the module's handlers at the end.

#include "Bildfehler.h"
#include "Bitmap_pruefen.h"
#include "Sicher.h"
#include "Uebung.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The element operations straight on the page's object (seite.js, given to
// the module as Module.seite). Strings cross as UTF-8: into the page read
// from the module's memory, back into memory the module gives (Speicher).
// clang-format off
// (Their bodies are JavaScript, which the C++ formatter would break.)
EM_JS(void, Seite_einrichten, (), {
    Module.text = function (p) { return new TextDecoder().decode(HEAPU8.subarray(p, HEAPU8.indexOf(0, p))); };
    Module.in_speicher = function (bytes) {
        const p = _Speicher(bytes.length + 1);
        HEAPU8.set(bytes, p);
        HEAPU8[p + bytes.length] = 0;
        return p;
    };
});
EM_JS(void, Seite_Titel, (const char* titel), { Module.seite.Titel(Module.text(titel)); });
EM_JS(void, Seite_Visible, (int e, int sichtbar), { Module.seite.Visible(e, !!sichtbar); });
EM_JS(void, Seite_Text_setzen, (int e, const char* text), { Module.seite.Text_setzen(e, Module.text(text)); });
// The text in memory the caller frees.
EM_JS(char*, Seite_Text_lesen, (int e), {
    return Module.in_speicher(new TextEncoder().encode(Module.seite.Text_lesen(e)));
});
// The fetched file's HTTP status (0: no answer; Unterwegs: not yet arrived),
// and for 200 its bytes in memory the caller frees.
EM_JS(int, Seite_Bild_holen, (const char* pfad, unsigned char** daten, int* laenge), {
    const datei = Module.seite.Bild_holen(Module.text(pfad));
    if (datei.status !== 200) return datei.status;
    HEAPU32[daten >> 2] = Module.in_speicher(datei.bytes);
    HEAP32[laenge >> 2] = datei.bytes.length;
    return 200;
});
EM_JS(char*, Seite_Adresse, (const char* pfad), {
    return Module.in_speicher(new TextEncoder().encode(Module.seite.Adresse(Module.text(pfad))));
});
EM_JS(void, Seite_Bild_wartet, (int wartet), { Module.seite.Bild_wartet(!!wartet); });
EM_JS(void, Seite_Bild_zeigen, (const char* pfad), { Module.seite.Bild_zeigen(Module.text(pfad)); });
EM_JS(void, Seite_Bild_leeren, (), { Module.seite.Bild_leeren(); });
EM_JS(void, Seite_Bildgroesse, (int b, int h), { Module.seite.Bildgroesse(b, h); });
EM_JS(void, Seite_SetFocus, (int e), { Module.seite.SetFocus(e); });
EM_JS(void, Seite_SelectAll, (int e), { Module.seite.SelectAll(e); });
EM_JS(void, Seite_Schriftfarbe, (int e, unsigned rgb), { Module.seite.Schriftfarbe(e, rgb >>> 0); });
EM_JS(void, Seite_Vorlesen, (int e, const char* name, const char* beschreibung), {
    Module.seite.Vorlesen(e, Module.text(name), Module.text(beschreibung));
});
EM_JS(void, Seite_Ansagen, (const char* text), { Module.seite.Ansagen(Module.text(text)); });
EM_JS(void, Seite_Fehler_anzeigen, (const char* meldung), { Module.seite.Fehler_anzeigen(Module.text(meldung)); });
EM_JS(void, Seite_Bild_nennen, (int i, const char* pfad), { Module.seite.Bild_nennen(i, Module.text(pfad)); });
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void* Speicher(size_t groesse)
{
    return std::malloc(groesse);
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

// A string the page put into memory, taken over.
std::string Uebernehmen(char* text)
{
    const std::unique_ptr<char, TFrei> inhalt(text);
    return text;
}

std::string Adresse(const std::string& pfad)
{
    return Uebernehmen(Seite_Adresse(pfad.c_str()));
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
        Seite_Text_setzen(int(e), text.c_str());
    }
    std::string Text_lesen(Element e) const override
    {
        return Uebernehmen(Seite_Text_lesen(int(e)));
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

// Runs one event handler; an error it raises ends it and goes to the page's
// error box.
template <typename Handler> void Sicher_ausfuehren(Handler&& handler)
{
    Sicher_ausfuehren(handler, Seite_Fehler_anzeigen);
}

} // namespace

extern "C" {

// Whether the answer box holds only the program's own "?" or "??".
EMSCRIPTEN_KEEPALIVE int Form1_Eigene_Frage(int geaendert)
{
    return Eigene_Frage(Form1.Text_lesen(Element::Edit1).c_str(), geaendert != 0);
}

// First of all: every picture the page fetches ahead, by its number, so that
// a load is as quick as on the desktop.
EMSCRIPTEN_KEEPALIVE void Form1_Bilder_nennen()
{
    Seite_einrichten();
    const std::vector<TBild> bilder = Alle_Bilder();
    for (size_t i = 0; i < bilder.size(); ++i)
        Seite_Bild_nennen(int(i), bilder[i].Pfad().c_str());
}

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

// The picture of number i has arrived: if a routine could not show it yet,
// it is shown now, or its error is in the error box, as the routine would
// have had it.
EMSCRIPTEN_KEEPALIVE void Form1_Bild_angekommen(int i)
{
    Sicher_ausfuehren([i] { Form1.Bild_angekommen(Alle_Bilder().at(size_t(i)).Pfad()); });
}
}
