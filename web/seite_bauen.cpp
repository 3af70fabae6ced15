// Writes the page's data from the element table, the windows' design, the
// terms window and the picture names: elemente.js, the rows the page builds
// its elements from (seite.html holds their markup, seite.js builds them),
// elemente.css, each element's place, size, font and colours as custom
// properties (morvelin.css lays them out), and seite.cmake, what the page's
// markup names before any script runs.
// Usage: seite_bauen <site folder> <seite.cmake>

#include "Bedienung.h"
#include "Bilder.h"
#include "Elemente.h"
#include "Entwurf.h"
#include "Lizenz.h"
#include "Projekt.h"
#include "Uebung.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// The texts go into the data as they are, between double quotes: none may
// hold a character that JavaScript or CSS would read otherwise, and a path
// none that CMake would.
constexpr bool Schlicht(std::string_view text, std::string_view auch_nicht = "")
{
    for (char c : text)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 ||
            auch_nicht.find(c) != std::string_view::npos)
            return false;
    return true;
}

constexpr bool Alles_schlicht()
{
    for (const TElementzeile& z : Elementtabelle)
        if (!Schlicht(z.name) || !Schlicht(z.text) || !Schlicht(z.vorlesename) ||
            !Schlicht(z.beschreibung) || !Schlicht(z.tooltip))
            return false;
    for (const char* zeile : Lizenztext)
        if (!Schlicht(zeile))
            return false;
    return Schlicht(Lizenz_Titel) && Schlicht(Lizenz_Schliessen);
}
static_assert(Alles_schlicht(), "a text the page's data cannot carry as it is");

std::string Text(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string Px(int wert)
{
    return std::to_string(wert) + "px";
}

std::string Farbe(uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(rgb));
    return text;
}

const char* Artname(Art art)
{
    switch (art) {
    case Art::Bild:
        return "Bild";
    case Art::Beschriftung:
        return "Beschriftung";
    case Art::Block:
        return "Block";
    case Art::Eingabe:
        return "Eingabe";
    case Art::Anzeige:
        return "Anzeige";
    case Art::Knopf:
        return "Knopf";
    case Art::Verweis:
        return "Verweis";
    }
    return "";
}

// The faces the page brings along (morvelin.css: the cut-down digits and
// window text), for the faces the design asks for, then the same stand-ins
// as on the desktop.
std::string Schriftfamilie(const char* familie)
{
    const std::string name = familie ? familie : Fensterschrift.familie;
    std::string liste = name == "LA8" ? "\"Ziffernschrift\"" : "\"Fensterschrift\"";
    for (const TErsatz& e : Schriftersatz)
        if (name == e.familie)
            for (const char* ersatz : e.ersatz)
                if (ersatz)
                    liste += ", " + Text(ersatz);
    return liste + ", sans-serif";
}

std::string Schrift(const TSchrift& s)
{
    return std::string(s.fett ? "bold " : "") + Px(s.pixel) + " " + Schriftfamilie(s.familie);
}

// The elements in the document's order: the table's, except that the ones
// that take the focus follow the tab order, which the document's order is.
std::vector<const TElementzeile*> Reihenfolge()
{
    const std::vector<const TElementzeile*> fokus = Tabreihenfolge();
    std::vector<const TElementzeile*> reihe;
    size_t naechster = 0;
    for (const TElementzeile& z : Elementtabelle)
        reihe.push_back(Nimmt_Fokus(z) ? fokus[naechster++] : &z);
    return reihe;
}

// The page's script module of data (elemente.js): each element's id under
// its own name, so that a script importing a name the table no longer has
// fails to load, and the build's check (namen_pruefen.cmake) finds it first;
// the rows in the document's order; the pictures in the order the flow shows
// them; the terms window.
std::string Datenmodul()
{
    std::string js = "// Made from the element table, the terms window and the picture names by\n"
                     "// seite_bauen.\n";
    for (const TElementzeile& z : Elementtabelle)
        js += std::string("export const ") + z.name + " = " + Text(z.name) + ";\n";
    js += "export const Zeilen = Object.freeze([\n";
    for (const TElementzeile* z : Reihenfolge()) {
        js += "  { nummer: " + std::to_string(int(z->element)) + ", name: " + Text(z->name) +
              ", art: " + Text(Artname(z->art)) + ", text: " + Text(z->text) +
              ", sichtbar: " + (z->sichtbar ? "true" : "false") +
              ", vorlesename: " + Text(z->vorlesename) +
              ", beschreibung: " + Text(z->beschreibung) + ", tooltip: " + Text(z->tooltip) +
              " },\n";
    }
    js += "]);\n";
    std::string bilder;
    for (const TBild& bild : Alle_Bilder())
        bilder += (bilder.empty() ? "" : ", ") + Text(bild.Pfad().substr(2));
    js += "export const Bilder = Object.freeze([" + bilder + "]);\n";
    std::string zeilen;
    for (const char* zeile : Lizenztext)
        zeilen += "    " + Text(zeile) + ",\n";
    js += "export const Lizenz = Object.freeze({\n  titel: " + Text(Lizenz_Titel) +
          ",\n  schliessen: " + Text(Lizenz_Schliessen) + ",\n  text: [\n" + zeilen + "  ],\n});\n";
    return js;
}

// The custom properties of a place and a size.
std::string Ort(const TOrt& o)
{
    return "--links: " + std::to_string(o.links) + "; --oben: " + std::to_string(o.oben) +
           "; --breite: " + std::to_string(o.breite) + "; --hoehe: " + std::to_string(o.hoehe) +
           ";";
}

// Each element's design as custom properties, which morvelin.css applies.
std::string Stilblatt()
{
    const TGroesse innen = Innenmass(Form1_Fenster);
    const TGroesse lizenz = Innenmass(Lizenz_Fenster);
    std::string css = "/* Made from the element table and the windows' design by seite_bauen. */\n";
    css += ":root {\n";
    // The program's blue, for the focus rings and the title bars.
    css += "  --titelblau: #" MORVELIN_TITELBLAU ";\n";
    css += "  --fensterschrift: " + Schrift(Fensterschrift) + ";\n";
    css += "  --fenster-breite: " + std::to_string(innen.breite) +
           "; --fenster-hoehe: " + std::to_string(innen.hoehe) + ";\n";
    css += "  --lizenz-breite: " + std::to_string(lizenz.breite) +
           "; --lizenz-hoehe: " + std::to_string(lizenz.hoehe) + ";\n";
    // The frame of the windows over the page: its border and title bar.
    css += "  --rahmen: " + std::to_string(Fensterrahmen.links) +
           "; --titelleiste: " + std::to_string(Fensterrahmen.oben - Fensterrahmen.links) + ";\n";
    css += "  --aufgabe-breite: " + std::to_string(Bildfeld_Aufgabe.breite) +
           "; --aufgabe-hoehe: " + std::to_string(Bildfeld_Aufgabe.hoehe) + ";\n";
    css += "}\n";
    for (const TElementzeile& z : Elementtabelle) {
        css += std::string("#") + z.name + " { " + Ort(z.ort);
        if (z.schrift.familie)
            css += " --schriftart: " + Schrift(z.schrift) + ";";
        if (z.farbe != clNone)
            css += " --farbe: " + Farbe(z.farbe) + ";";
        if (z.hintergrund != clNone)
            css += " --hintergrund: " + Farbe(z.hintergrund) + ";";
        css += " }\n";
    }
    css += "#Memo1 { " + Ort(Lizenz_Memo1) + " }\n";
    css += "#BtClose { " + Ort(Lizenz_BtClose) + " }\n";
    return css;
}

// What the markup names itself (seite.html, filled in by CMake): the start
// picture it fetches at once.
std::string Markupdaten()
{
    return "set(MORVELIN_STARTBILD " + Text(Bild_Start().Pfad().substr(2)) + ")\n";
}

bool Schreiben(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream datei(pfad, std::ios::binary);
    datei << inhalt;
    return bool(datei.flush());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "Aufruf: seite_bauen <Ordner> <seite.cmake>\n";
        return 2;
    }
    for (const TBild& bild : Alle_Bilder())
        if (!Schlicht(bild.Pfad(), "$;")) {
            std::cerr << "seite_bauen: " << bild.Pfad() << " kann nicht so in die Daten\n";
            return 1;
        }
    const std::string ordner = argv[1];
    if (!Schreiben(ordner + "/elemente.js", Datenmodul()) ||
        !Schreiben(ordner + "/elemente.css", Stilblatt()) || !Schreiben(argv[2], Markupdaten())) {
        std::cerr << "seite_bauen: " << ordner << " kann nicht beschrieben werden\n";
        return 1;
    }
    return 0;
}
