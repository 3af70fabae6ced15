// Writes the page's data from the element table, the windows' design, the
// terms window and the pictures: elemente.js, the elements' ids and the
// pictures' names for the scripts; elemente.css, each element's place, size,
// font and colours as custom properties (morvelin.css lays them out); and
// seite.cmake, the markup of every element as the start screen shows it and
// of the terms window, and each shipped picture's digest, which seite.html
// carries so that the start screen paints before any script but its own
// small one (vorab.js) has arrived. Every picture it ships passes the
// program's own bitmap check first, or the build stops here. Beside them
// regeln.js, the rules of the practice for the scripts that are bundled (the
// report to a learning platform, the teacher's Auswertung).
// Usage: seite_bauen <site folder> <pictures folder> <seite.cmake> <regeln.js>

#include "Bedienung.h"
#include "Bilder.h"
#include "Bitmap_pruefen.h"
#include "Elemente.h"
#include "Entwurf.h"
#include "Lizenz.h"
#include "Projekt.h"
#include "Regeln.h"
#include "Seitennaht.h"
#include "Uebung.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// The names go into the data as they are, between double quotes, and name
// elements in CSS: none may hold a character that JavaScript or CSS would
// read otherwise, and a picture's path none that CMake or the page's markup
// would. The texts go into the markup as HTML's text.
constexpr bool Schlicht(std::string_view text, std::string_view auch_nicht = "")
{
    for (char c : text)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) <= 0x20 ||
            auch_nicht.find(c) != std::string_view::npos)
            return false;
    return true;
}

constexpr bool Namen_schlicht()
{
    for (const TElementzeile& z : Elementtabelle)
        if (!Schlicht(z.name))
            return false;
    return true;
}
static_assert(Namen_schlicht(), "an element's name the page's data cannot carry as it is");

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
// the pictures in the order the flow shows them; what the page says of a
// picture still on its way.
std::string Datenmodul()
{
    std::string js = "// Made from the element table and the picture names by seite_bauen.\n";
    for (const TElementzeile& z : Elementtabelle)
        js += std::string("export const ") + z.name + " = " + Text(z.name) + ";\n";
    std::string bilder;
    for (const TBild& bild : Alle_Bilder())
        bilder += (bilder.empty() ? "" : ", ") + Text(bild.Pfad().substr(2));
    js += "export const Bilder = Object.freeze([" + bilder + "]);\n";
    js += "export const Unterwegs = " + std::to_string(Bild_unterwegs) + ";\n";
    return js;
}
// The rules of the practice under their own names, for the bundled scripts.
std::string Regelmodul()
{
    std::string js = "// The rules of the practice, made from Regeln.h by seite_bauen.\n";
    for (const auto& [name, wert] : {std::pair{"Reihe_Richtige", Reihe_Richtige},
                                     {"Belohnung_Richtige", Belohnung_Richtige},
                                     {"Bildnummer_Hoechste", Bildnummer_Hoechste},
                                     {"Zehner", Zehner}})
        js += std::string("export const ") + name + " = " + std::to_string(wert) + ";\n";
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

// A text in HTML, as text.
std::string Html(std::string_view text)
{
    std::string html;
    for (char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string Attribut(const char* name, std::string_view wert)
{
    return std::string(" ") + name + "=\"" + Html(wert) + "\"";
}

// What a screen reader hears of an element on the start screen: the picture
// box says what the start picture shows (as the window's creation handler
// has it say), every other element what its row says.
std::string Vorlesename(const TElementzeile& z)
{
    return z.element == Element::Image1 ? Bild_Start().Name() : z.vorlesename;
}

std::string Beschreibung(const TElementzeile& z)
{
    return z.element == Element::Image1 ? Bild_Start().Beschreibung() : z.beschreibung;
}

// One element's markup, by its kind, as the start screen shows it: its id
// and its number in the table (data-element), hidden unless visible at
// start, its text in the part marked data-text, what a screen reader reads
// it as, its description in a hidden hint (Hinweise) and its tooltip. The
// page's script finds them by these and changes nothing before the flow does.
std::string Markup(const TElementzeile& z)
{
    std::string kopf =
        Attribut("id", z.name) + Attribut("data-element", std::to_string(int(z.element)));
    if (!z.sichtbar)
        kopf += " hidden";
    if (!Beschreibung(z).empty())
        kopf += Attribut("aria-describedby", std::string(z.name) + "_Hinweis");
    if (*z.tooltip)
        kopf += Attribut("title", z.tooltip);
    const std::string name = Vorlesename(z);
    const std::string vorlesen = name.empty() ? "" : Attribut("aria-label", name);
    switch (z.art) {
    case Art::Bild:
        return "<img class=\"Bild\"" + kopf + Attribut("alt", name) + ">";
    case Art::Beschriftung:
        // A label with a name of its own ("-" is "minus") stays a text: the
        // sign for the eye, the word for the ear.
        if (!name.empty())
            return "<div class=\"Beschriftung\"" + kopf + "><span aria-hidden=\"true\" data-text>" +
                   Html(z.text) + "</span><span class=\"unsichtbar\">" + Html(name) +
                   "</span></div>";
        return "<div class=\"Beschriftung\" data-text" + kopf + ">" + Html(z.text) + "</div>";
    case Art::Block:
        // A graphic: the red block is read by its name.
        return "<div class=\"Block\" role=\"img\"" + kopf + vorlesen +
               "><span aria-hidden=\"true\" data-text>" + Html(z.text) + "</span></div>";
    case Art::Eingabe:
        // Touch keyboards offer digits and an Enter key; the box takes any text.
        return "<input class=\"Eingabe\" type=\"text\" inputmode=\"numeric\" enterkeyhint=\"done\" "
               "autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\" data-text" +
               kopf + vorlesen + Attribut("value", z.text) + ">";
    case Art::Anzeige:
        return "<input class=\"Anzeige\" type=\"text\" readonly data-text" + kopf + vorlesen +
               Attribut("value", z.text) + ">";
    case Art::Knopf:
        return "<button class=\"Knopf\" type=\"button\" data-text" + kopf + vorlesen + ">" +
               Html(z.text) + "</button>";
    case Art::Verweis:
        return "<button class=\"Verweis\" type=\"button\" data-text" + kopf + vorlesen + ">" +
               Html(z.text) + "</button>";
    }
    return {};
}

// The hints the elements are described by.
std::string Hinweise()
{
    std::string html;
    for (const TElementzeile& z : Elementtabelle)
        if (!Beschreibung(z).empty())
            html += "<span" + Attribut("id", std::string(z.name) + "_Hinweis") + " hidden>" +
                    Html(Beschreibung(z)) + "</span>";
    return html;
}

// A value for seite.cmake as CMake reads it literally: between brackets,
// whatever it holds.
std::string Cmake_wert(const std::string& name, const std::string& wert)
{
    if (wert.find("]==]") != std::string::npos)
        throw std::invalid_argument(name + " holds what ends CMake's brackets");
    return "set(" + name + " [==[" + wert + "]==])\n";
}

// A file's digest, which the page's first script computes as well
// (vorab.js): its length and its FNV-1a of 32 bits. It serves to know a
// file as the one the build checked, not to stand against a forger: who
// can change the bytes the page gets can change its scripts as well. It
// is a few lines, and quick enough not to hold back the start screen on a
// school's plain-http server, where the browser's own digests are not at
// hand; a file that is not known so is checked by the module.
std::string Summe(const std::string& bytes)
{
    uint32_t h = 0x811c9dc5u;
    for (unsigned char b : bytes) {
        h ^= b;
        h *= 0x01000193u;
    }
    char text[9];
    std::snprintf(text, sizeof text, "%08x", unsigned(h));
    return std::to_string(bytes.size()) + ":" + text;
}

// What the markup (seite.html, filled in by CMake) takes from here: the
// elements in the document's order, split where the number pad follows the
// answer box, with their hints; the terms window; the data of the page's
// first script: the window's client area, the start picture, and each
// picture's digest.
std::string Markupdaten(const std::vector<std::string>& summen)
{
    std::string vor, nach;
    bool nach_der_eingabe = false;
    for (const TElementzeile* z : Reihenfolge()) {
        (nach_der_eingabe ? nach : vor) += Markup(*z);
        if (z->art == Art::Eingabe)
            nach_der_eingabe = true;
    }
    std::string lizenz;
    for (const char* zeile : Lizenztext)
        lizenz += (lizenz.empty() ? "" : "\n") + Html(zeile);
    std::string bilder;
    const std::vector<TBild> alle = Alle_Bilder();
    for (size_t i = 0; i < alle.size(); ++i)
        bilder += (i ? ",\"" : "\"") + alle[i].Pfad().substr(2) + "\":\"" + summen[i] + "\"";
    return Cmake_wert("MORVELIN_VOR_DEM_ZIFFERNBLOCK", vor) +
           Cmake_wert("MORVELIN_NACH_DEM_ZIFFERNBLOCK", nach + Hinweise()) +
           Cmake_wert("MORVELIN_LIZENZ_TITEL", Html(Lizenz_Titel)) +
           Cmake_wert("MORVELIN_LIZENZ_TEXT", lizenz) +
           Cmake_wert("MORVELIN_LIZENZ_SCHLIESSEN", Html(Lizenz_Schliessen)) +
           Cmake_wert(
               "MORVELIN_SEITENDATEN",
               "{\"fenster\":{\"breite\":" + std::to_string(Innenmass(Form1_Fenster).breite) +
                   ",\"hoehe\":" + std::to_string(Innenmass(Form1_Fenster).hoehe) +
                   "},\"startbild\":\"" + Bild_Start().Pfad().substr(2) + "\",\"summen\":{" +
                   bilder + "}}");
}

// A file's bytes, or nothing where it cannot be read.
bool Lesen(const std::string& pfad, std::string& bytes)
{
    std::ifstream datei(pfad, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(datei), {});
    return !datei.bad() && datei.is_open();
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
    if (argc != 5) {
        std::cerr << "Aufruf: seite_bauen <Ordner> <Bilderordner> <seite.cmake> <regeln.js>\n";
        return 2;
    }
    const std::string ordner = argv[1];
    const std::string bilderordner = argv[2];
    std::vector<std::string> summen;
    for (const TBild& bild : Alle_Bilder()) {
        if (!Schlicht(bild.Pfad(), "$;<>&")) {
            std::cerr << "seite_bauen: " << bild.Pfad() << " kann nicht so in die Daten\n";
            return 1;
        }
        // The check the page runs on a picture it does not know.
        std::string bytes;
        const std::string pfad = bilderordner + "/" + bild.Datei();
        if (!Lesen(pfad, bytes)) {
            std::cerr << "seite_bauen: " << pfad << " kann nicht gelesen werden\n";
            return 1;
        }
        if (!Bitmap_pruefen(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
            std::cerr << "seite_bauen: " << pfad << ": " << Meldung_ungueltig << "\n";
            return 1;
        }
        summen.push_back(Summe(bytes));
    }
    std::string markup;
    try {
        markup = Markupdaten(summen);
    } catch (const std::exception& fehler) {
        std::cerr << "seite_bauen: " << fehler.what() << "\n";
        return 1;
    }
    if (!Schreiben(ordner + "/elemente.js", Datenmodul()) ||
        !Schreiben(ordner + "/elemente.css", Stilblatt()) || !Schreiben(argv[3], markup) ||
        !Schreiben(argv[4], Regelmodul())) {
        std::cerr << "seite_bauen: " << ordner << " kann nicht beschrieben werden\n";
        return 1;
    }
    return 0;
}
