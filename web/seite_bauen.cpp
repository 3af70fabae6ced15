// Writes the page's markup and the elements' style sheet from the element
// table and the terms window's design, so the page shows what the desktop
// window shows: every element by its name, at its place, in its font and
// colours, visible at start or hidden. The rest of the markup is the
// template seite.html.
// Usage: seite_bauen <template> <folder>   (writes index.html, elemente.css and elemente.js)

#include "Bilder.h"
#include "Bildschirme.h"
#include "Elemente.h"
#include "Lizenz.h"
#include "Projekt.h"
#include "Seitenregeln.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{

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
                    liste += std::string(", \"") + ersatz + "\"";
    return liste + ", sans-serif";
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

// What a screen reader reads an element as, beyond its own text: its name,
// its hint (a hidden text the element is described by) and its tooltip.
std::string Vorlesen(const TElementzeile& z)
{
    std::string a;
    if (*z.vorlesename)
        a += " aria-label=\"" + Html(z.vorlesename) + "\"";
    if (*z.beschreibung)
        a += std::string(" aria-describedby=\"") + z.name + "_Hinweis\"";
    if (*z.tooltip)
        a += " title=\"" + Html(z.tooltip) + "\"";
    return a;
}

std::string Hinweis(const TElementzeile& z)
{
    if (!*z.beschreibung)
        return {};
    return std::string("<span id=\"") + z.name + "_Hinweis\" hidden>" + Html(z.beschreibung) +
           "</span>\n";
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
    case Art::Block:
        // A graphic: the red block is read by its name.
        return "<div " + anfang + " role=\"img\"" + Vorlesen(z) + "><span aria-hidden=\"true\">" +
               Html(z.text) + "</span></div>";
    case Art::Beschriftung:
        // A label with a name of its own ("-" is "minus") stays a text: the
        // sign for the eye, the word for the ear.
        if (*z.vorlesename)
            return "<div " + anfang + "><span aria-hidden=\"true\">" + Html(z.text) +
                   "</span><span class=\"unsichtbar\">" + Html(z.vorlesename) + "</span></div>";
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
    // Labels, and the credits line, take the size of their text. The picture
    // box's size is the flow's to change (Bildgroesse); the touch layout
    // keeps its proportions.
    if (z.art == Art::Bild)
        css << " --breite: " << z.ort.breite << "; --hoehe: " << z.ort.hoehe
            << "; width: calc(var(--breite) * 1px); height: calc(var(--hoehe) * 1px);";
    else if (!Passt_sich_an(z.art))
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
    const std::vector<const TElementzeile*> fokus = Tabreihenfolge();
    std::vector<const TElementzeile*> reihe;
    size_t naechster = 0;
    for (const TElementzeile& z : Elementtabelle)
        reihe.push_back(Nimmt_Fokus(z) ? fokus[naechster++] : &z);
    return reihe;
}

// Replaces every @NAME@ of the template by its value.
std::string Einsetzen(std::string vorlage,
                      const std::vector<std::pair<std::string, std::string>>& werte)
{
    for (const auto& [name, wert] : werte) {
        const std::string marke = "@" + name + "@";
        for (size_t stelle = vorlage.find(marke); stelle != std::string::npos;
             stelle = vorlage.find(marke, stelle + wert.size()))
            vorlage.replace(stelle, marke.size(), wert);
    }
    return vorlage;
}

// The page: the template with the elements, the terms text and the facts.
// The number pad follows the answer box, so that it follows it in the tab
// order too.
std::string Seite(const std::string& vorlage)
{
    std::string memo;
    for (const char* zeile : Lizenztext)
        memo += (memo.empty() ? "" : "\n") + Html(zeile);

    std::string bis_antwort, danach, hinweise;
    bool nach_antwort = false;
    for (const TElementzeile* z : Reihenfolge()) {
        (nach_antwort ? danach : bis_antwort) += Element_html(*z) + "\n";
        hinweise += Hinweis(*z);
        nach_antwort = nach_antwort || z->art == Art::Eingabe;
    }
    return Einsetzen(vorlage, {
                                  {"CSP", MORVELIN_CSP},
                                  {"KURZ", MORVELIN_KURZ},
                                  {"TITELBLAU", MORVELIN_TITELBLAU},
                                  {"STARTBILD", Html(Bild_Start().Pfad())},
                                  {"BREITE", std::to_string(Innenmass(Form1_Fenster).breite)},
                                  {"HOEHE", std::to_string(Innenmass(Form1_Fenster).hoehe)},
                                  {"ELEMENTE_BIS_ANTWORT", bis_antwort},
                                  {"ELEMENTE_DANACH", danach + hinweise},
                                  {"LIZENZ_TITEL", Html(Lizenz_Titel)},
                                  {"LIZENZ_SCHLIESSEN", Html(Lizenz_Schliessen)},
                                  {"LIZENZTEXT", memo},
                              });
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
    css += "body { font: " + Px(Fensterschrift.pixel) + " " + Schriftfamilie(nullptr) + "; }\n";
    css += "#Form1 { width: " + Px(Innenmass(Form1_Fenster).breite) +
           "; height: " + Px(Innenmass(Form1_Fenster).hoehe) + "; }\n";
    for (const TElementzeile& z : Elementtabelle)
        css += Element_css(z);
    css += "#FormLizenz .Flaeche { width: " + Px(Innenmass(Lizenz_Fenster).breite) +
           "; height: " + Px(Innenmass(Lizenz_Fenster).hoehe) + "; }\n";
    // The windows over the page in the frame of a usual window: its border,
    // and its title bar above the client area.
    css += "dialog { border: " + Px(Fensterrahmen.links) + " solid #9ab; border-top-width: 0; }\n";
    css += ".Titelleiste { height: " + Px(Fensterrahmen.oben - Fensterrahmen.links) +
           "; line-height: " + Px(Fensterrahmen.oben - Fensterrahmen.links) + "; margin: 0 " +
           Px(-Fensterrahmen.links) + "; }\n";
    css += Ort("Memo1", Lizenz_Memo1) + Ort("BtClose", Lizenz_BtClose);
    return css;
}

// The script's module of names (elemente.js): each element's id under its
// own name, so that a script importing a name the table no longer has fails
// to load, and the build's check (namen_pruefen.cmake) finds it first; the
// pictures in the order the flow shows them; the screens.
std::string Namensmodul()
{
    const auto Liste = [](const Elemente& elemente) {
        std::vector<std::string> namen;
        for (Element e : elemente)
            namen.push_back(std::string("'") + Zeile(e).name + "'");
        std::sort(namen.begin(), namen.end());
        std::string aus;
        for (const std::string& n : namen)
            aus += (aus.empty() ? "" : ", ") + n;
        return "Object.freeze([" + aus + "])";
    };
    std::string js = "// Made from the element table and the picture names by seite_bauen.\n";
    for (const TElementzeile& z : Elementtabelle)
        js += std::string("export const ") + z.name + " = '" + z.name + "';\n";
    std::string bilder;
    for (const TBild& bild : Alle_Bilder())
        bilder += (bilder.empty() ? "'" : ", '") + bild.Pfad().substr(2) + "'";
    js += "export const Bilder = Object.freeze([" + bilder + "]);\n";
    js += "export const Startbildschirm = " + Liste(Startbildschirm) + ";\n";
    js += "export const Aufgabenbildschirm = (zehnerblock) => (zehnerblock ? " +
          Liste(Aufgabenbildschirm(true)) + " : " + Liste(Aufgabenbildschirm(false)) + ");\n";
    js += "export const Belohnungsbildschirm = " + Liste(Belohnungsbildschirm) + ";\n";
    return js;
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
        std::cerr << "Aufruf: seite_bauen <Vorlage> <Ordner>\n";
        return 2;
    }
    std::ifstream datei(argv[1], std::ios::binary);
    const std::string vorlage{std::istreambuf_iterator<char>(datei), {}};
    if (!datei || vorlage.empty()) {
        std::cerr << "seite_bauen: " << argv[1] << " kann nicht gelesen werden\n";
        return 1;
    }
    const std::string ordner = argv[2];
    if (!Schreiben(ordner + "/index.html", Seite(vorlage)) ||
        !Schreiben(ordner + "/elemente.js", Namensmodul()) ||
        !Schreiben(ordner + "/elemente.css", Stilblatt())) {
        std::cerr << "seite_bauen: " << ordner << " kann nicht beschrieben werden\n";
        return 1;
    }
    return 0;
}
