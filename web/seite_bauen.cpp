// Writes the page's markup and the elements' style sheet from the element
// table and the terms window's design, so the page shows what the desktop
// window shows: every element by its name, at its place, in its font and
// colours, visible at start or hidden.
// Usage: seite_bauen <folder>   (writes index.html and elemente.css)

#include "Bilder.h"
#include "Elemente.h"
#include "Lizenz.h"
#include "Projekt.h"
#include "Seitenregeln.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The faces the page brings along, for the faces the design asks for: the
// same stand-ins as on the desktop.
std::string Schriftfamilie(const char* familie)
{
    if (!familie || std::string(familie) == "MS Sans Serif")
        return "\"Fensterschrift\", \"Liberation Sans\", Arial, sans-serif";
    return "\"Ziffernschrift\", \"Andika\", sans-serif"; // LA8
}

std::string Html(const std::string& text)
{
    std::string aus;
    for (char c : text) {
        switch (c) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        default:
            aus += c;
        }
    }
    return aus;
}

std::string Farbe(uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(rgb));
    return text;
}

std::string Px(int wert)
{
    return std::to_string(wert) + "px";
}

// The client area inside a window's frame.
int Innenbreite(const TOrt& fenster)
{
    return fenster.breite - Fensterrahmen.links - Fensterrahmen.rechts;
}

int Innenhoehe(const TOrt& fenster)
{
    return fenster.hoehe - Fensterrahmen.oben - Fensterrahmen.unten;
}

// A panel is in the tab order but never takes the focus itself.
bool Nimmt_Fokus(const TElementzeile& z)
{
    return z.tab > 0 && z.art != Art::Block;
}

// What a screen reader reads an element as, beyond its own text.
std::string Vorlesen(const TElementzeile& z)
{
    std::string a;
    if (*z.vorlesename)
        a += " aria-label=\"" + Html(z.vorlesename) + "\"";
    if (*z.beschreibung)
        a += " aria-description=\"" + Html(z.beschreibung) + "\"";
    if (*z.tooltip)
        a += " title=\"" + Html(z.tooltip) + "\"";
    return a;
}

std::string Element_html(const TElementzeile& z)
{
    const std::string name = z.name;
    const std::string nummer = " data-element=\"" + std::to_string(int(z.element)) + "\"";
    const std::string verborgen = z.sichtbar ? "" : " hidden";
    const std::string anfang = "id=\"" + name + "\" class=\"" + name + "\"" + nummer + verborgen;
    switch (z.art) {
    case Art::Bild:
        return "<img " + anfang + " alt=\"" + Html(z.vorlesename) + "\">";
    case Art::Beschriftung:
    case Art::Block:
        // A label with a name of its own ("-" is "minus") is read by that name.
        if (*z.vorlesename)
            return "<div " + anfang + " role=\"img\"" + Vorlesen(z) +
                   "><span aria-hidden=\"true\">" + Html(z.text) + "</span></div>";
        return "<div " + anfang + Vorlesen(z) + ">" + Html(z.text) + "</div>";
    case Art::Eingabe:
        // Touch keyboards offer digits and an Enter key; the box takes any text.
        return "<input " + anfang + " type=\"text\" inputmode=\"numeric\" enterkeyhint=\"done\"" +
               " autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\" value=\"" +
               Html(z.text) + "\"" + Vorlesen(z) + ">";
    case Art::Anzeige:
        return "<input " + anfang + " type=\"text\" readonly value=\"" + Html(z.text) + "\"" +
               Vorlesen(z) + ">";
    case Art::Knopf:
    case Art::Verweis:
        return "<button " + anfang + " type=\"button\"" + Vorlesen(z) + ">" + Html(z.text) +
               "</button>";
    }
    return {};
}

std::string Element_css(const TElementzeile& z)
{
    std::ostringstream css;
    css << "#" << z.name << " { left: " << Px(z.ort.links) << "; top: " << Px(z.ort.oben) << ";";
    // Labels, and the credits line, take the size of their text.
    if (!Passt_sich_an(z.art))
        css << " width: " << Px(z.ort.breite) << "; height: " << Px(z.ort.hoehe) << ";";
    if (z.schrift.familie)
        css << " font: " << (z.schrift.fett ? "bold " : "") << Px(z.schrift.pixel) << " "
            << Schriftfamilie(z.schrift.familie) << ";";
    if (z.farbe != clNone)
        css << " color: " << Farbe(z.farbe) << ";";
    if (z.hintergrund != clNone)
        css << " background-color: " << Farbe(z.hintergrund) << ";";
    css << " }\n";
    return css.str();
}

// The elements in the document's order: the table's, except that the ones
// that take the focus follow the tab order, which the document's order is.
std::vector<const TElementzeile*> Reihenfolge()
{
    std::vector<const TElementzeile*> reihe, fokus;
    for (const TElementzeile& z : Elementtabelle) {
        reihe.push_back(&z);
        if (Nimmt_Fokus(z))
            fokus.push_back(&z);
    }
    std::stable_sort(fokus.begin(), fokus.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    size_t naechster = 0;
    for (auto*& z : reihe)
        if (Nimmt_Fokus(*z))
            z = fokus[naechster++];
    return reihe;
}

std::string Seite()
{
    std::string memo;
    for (const char* zeile : Lizenztext)
        memo += (memo.empty() ? "" : "\n") + Html(zeile);

    std::ostringstream h;
    h << "<!DOCTYPE html>\n"
         "<html lang=\"de\">\n"
         "<head>\n"
         "<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta http-equiv=\"Content-Security-Policy\" content=\"" MORVELIN_CSP "\">\n"
         "<meta name=\"description\" content=\"" MORVELIN_KURZ "\">\n"
         "<meta name=\"theme-color\" content=\"#" MORVELIN_TITELBLAU "\">\n"
         "<title>Form1</title>\n"
         "<link rel=\"license\" href=\"LICENSE.txt\">\n"
         "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
         "<link rel=\"icon\" href=\"symbol.svg\" type=\"image/svg+xml\">\n"
         "<link rel=\"preload\" href=\"schrift/ziffern.woff2\" as=\"font\" type=\"font/woff2\" "
         "crossorigin>\n"
         "<link rel=\"preload\" href=\"schrift/fenster.woff2\" as=\"font\" type=\"font/woff2\" "
         "crossorigin>\n"
         "<link rel=\"preload\" href=\"schrift/fenster-fett.woff2\" as=\"font\" "
         "type=\"font/woff2\" crossorigin>\n"
         // Fetched at once rather than one after the other as the script asks.
         "<link rel=\"modulepreload\" href=\"morvelin.js\">\n"
         "<link rel=\"preload\" href=\"morvelin.wasm\" as=\"fetch\" type=\"application/wasm\" "
         "crossorigin>\n"
         "<link rel=\"preload\" href=\""
      << Html(Bild_Start().Pfad())
      << "\" as=\"fetch\" crossorigin>\n"
         "<link rel=\"stylesheet\" href=\"morvelin.css\">\n"
         "<link rel=\"stylesheet\" href=\"elemente.css\">\n"
         "<script type=\"module\" src=\"seite.js\"></script>\n"
         "</head>\n"
         "<body>\n"
         "<main id=\"Form1\" aria-label=\"Morvelin\" data-breite=\""
      << Innenbreite(Form1_Fenster) << "\" data-hoehe=\"" << Innenhoehe(Form1_Fenster) << "\">\n"
      << "<h1 class=\"unsichtbar\">Morvelin</h1>\n";
    for (const TElementzeile* z : Reihenfolge())
        h << Element_html(*z) << "\n";
    h << "<div id=\"Ansage\" class=\"unsichtbar\" role=\"status\"></div>\n"
         "</main>\n"
         "<dialog id=\"FormLizenz\" aria-labelledby=\"FormLizenz_Titel\">\n"
         "<h2 id=\"FormLizenz_Titel\" class=\"Titelleiste\">"
      << Html(Lizenz_Titel)
      << "</h2>\n"
         "<div class=\"Flaeche\">\n"
         "<textarea id=\"Memo1\" aria-label=\""
      << Html(Lizenz_Titel) << "\" spellcheck=\"false\">" << memo
      << "</textarea>\n"
         "<button id=\"BtClose\" type=\"button\">"
      << Html(Lizenz_Schliessen)
      << "</button>\n"
         "</div>\n"
         "</dialog>\n"
         "<dialog id=\"Fehlerbox\" role=\"alertdialog\" aria-labelledby=\"Fehlerbox_Titel\" "
         "aria-describedby=\"Fehlertext\">\n"
         "<h2 id=\"Fehlerbox_Titel\" class=\"Titelleiste\">Morvelin</h2>\n"
         "<p id=\"Fehlertext\"></p>\n"
         "<button id=\"BtOK\" type=\"button\">OK</button>\n"
         "</dialog>\n"
         "</body>\n"
         "</html>\n";
    return h.str();
}

std::string Stilblatt()
{
    const auto Ort = [](const char* name, const TOrt& o) {
        return std::string("#") + name + " { left: " + Px(o.links) + "; top: " + Px(o.oben) +
               "; width: " + Px(o.breite) + "; height: " + Px(o.hoehe) + "; }\n";
    };
    std::string css = "/* Made from the element table by seite_bauen. */\n";
    // The program's blue, for the focus rings and the title bars.
    css += ":root { --titelblau: #" MORVELIN_TITELBLAU "; }\n";
    // The window's font, for the panel and the windows over it alike.
    css += "body { font: 11px " + Schriftfamilie(nullptr) + "; }\n";
    css += "#Form1 { width: " + Px(Innenbreite(Form1_Fenster)) +
           "; height: " + Px(Innenhoehe(Form1_Fenster)) + "; }\n";
    for (const TElementzeile& z : Elementtabelle)
        css += Element_css(z);
    css += "#FormLizenz .Flaeche { width: " + Px(Innenbreite(Lizenz_Fenster)) +
           "; height: " + Px(Innenhoehe(Lizenz_Fenster)) + "; }\n";
    css += ".Titelleiste { height: " + Px(Fensterrahmen.oben - Fensterrahmen.links) + "; }\n";
    css += Ort("Memo1", Lizenz_Memo1) + Ort("BtClose", Lizenz_BtClose);
    return css;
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
    if (argc != 2) {
        std::cerr << "Aufruf: seite_bauen <Ordner>\n";
        return 2;
    }
    const std::string ordner = argv[1];
    if (!Schreiben(ordner + "/index.html", Seite()) ||
        !Schreiben(ordner + "/elemente.css", Stilblatt())) {
        std::cerr << "seite_bauen: " << ordner << " kann nicht beschrieben werden\n";
        return 1;
    }
    return 0;
}
