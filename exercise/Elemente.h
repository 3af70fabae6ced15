// The main window's elements as designed: one row each, from the picture box
// down to the credits line. The flow addresses them by the enum's names; both
// front ends build every element from its row (kind, place, text, font,
// colours, visible at start, tab position, what a screen reader says), name it
// by the row's name and keep it under the enum's value. A row removed or
// renamed here fails the build wherever the flow, a front end or the page's
// scripts (through elemente.js) use it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

// Colours as 0xRRGGBB; clNone leaves the platform's colour.
constexpr uint32_t clNone = 0x1fffffff;
constexpr uint32_t clBlack = 0x000000;
constexpr uint32_t clRed = 0xff0000;
constexpr uint32_t clYellow = 0xffff00;

enum class Art {
    Bild,         // picture box: the picture unscaled, centred, cut at the edges
    Beschriftung, // label that sizes itself to its text
    Block,        // panel of a fixed size
    Eingabe,      // single-line edit box
    Anzeige,      // single-line edit box, read-only
    Knopf,        // push button; Enter on it clicks it
    Verweis,      // button that looks like a line of text and sizes itself to
                  // it; reached by Tab, pressed by a click, Enter or space
};

// Labels, and the credits line, take the size of their text.
constexpr bool Passt_sich_an(Art art)
{
    return art == Art::Beschriftung || art == Art::Verweis;
}

struct TOrt {
    int links, oben, breite, hoehe; // a label's size is its design size
};

// The frame of a usual window around its client area: a 3-pixel border and
// a 26-pixel title bar. The designed outer sizes include it.
struct TRahmen {
    int links, oben, rechts, unten;
};
constexpr TRahmen Fensterrahmen = {3, 26, 3, 3};

struct TGroesse {
    int breite, hoehe;
};

// The client area of a window of that outer size.
constexpr TGroesse Innenmass(const TOrt& fenster)
{
    return {fenster.breite - Fensterrahmen.links - Fensterrahmen.rechts,
            fenster.hoehe - Fensterrahmen.oben - Fensterrahmen.unten};
}

// The main window's outer place and size, and its caption once created (the
// design's "Form1" until then).
constexpr TOrt Form1_Fenster = {388, 319, 877, 477};
constexpr const char* Form1_Titel = " Morvelin";

struct TSchrift {
    const char* familie; // nullptr: the window's font
    int pixel;           // character height
    bool fett;
};

// The windows' font, and the faces that stand in for the designed ones where
// those are missing, as on every Linux desktop: Andika's clear digits for
// beginning readers, Liberation Sans or DejaVu Sans for the window's text.
constexpr TSchrift Fensterschrift = {"MS Sans Serif", 11, false};
struct TErsatz {
    const char* familie;
    const char* ersatz[2]; // in order of preference; nullptr: none more
};
constexpr TErsatz Schriftersatz[] = {
    {"LA8", {"Andika", nullptr}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
};

// clang-format off
// Each row: name, kind, place, design text, font, text colour, background,
// visible at start, tab position; then what a screen reader reads it as (empty:
// its own text), its description and its tooltip.
#define MORVELIN_ELEMENTE(X) \
  X(Image1,  Art::Bild,         {304,  80, 400, 220}, "", {}, clNone, clNone, true, 0, \
    "Bild", "", "") \
  X(Label4,  Art::Beschriftung, {368,  16,  56,  24}, "Label4", {"MS Sans Serif", 19, false}, clNone, clNone, false, 0, \
    "", "", "") \
  X(Label2,  Art::Beschriftung, {368,  48,  56,  24}, "Label2", {"MS Sans Serif", 19, false}, clNone, clNone, false, 0, \
    "", "", "") \
  X(Panel1,  Art::Block,        { 45, 100, 270, 105}, "Panel1", {"MS Sans Serif", 11, false}, clRed, clRed, false, 5, \
    "Zehnerblock", "ein voller Zehner", "") \
  X(Lb3,     Art::Beschriftung, {416, 240,  91,  83}, "Lb3", {"LA8", 64, true}, clNone, clNone, false, 0, \
    "", "die Zahl, von der abgezogen wird", "") \
  X(Lb4,     Art::Beschriftung, {536, 240,  32,  83}, "-", {"LA8", 64, true}, clNone, clNone, false, 0, \
    "minus", "", "") \
  X(Lb5,     Art::Beschriftung, {608, 240,  91,  83}, "Lb5", {"LA8", 64, true}, clNone, clNone, false, 0, \
    "", "die Zahl, die abgezogen wird", "") \
  X(Lb6,     Art::Beschriftung, {720, 240,  32,  83}, "=", {"LA8", 64, true}, clNone, clNone, false, 0, \
    "ist gleich", "", "") \
  X(Edit1,   Art::Eingabe,      {776, 248,  81,  60}, "", {"LA8", 40, true}, clBlack, clYellow, false, 1, \
    "Antwort", "Das Ergebnis eintippen und Enter drücken.", "") \
  X(Label1,  Art::Beschriftung, {480, 336,  68,  24}, "Richtige", {"MS Sans Serif", 19, false}, clNone, clNone, false, 0, \
    "", "", "") \
  X(Edit2,   Art::Anzeige,      {480, 360,  33,  24}, "", {"MS Sans Serif", 13, false}, clNone, clNone, false, 4, \
    "Richtige Antworten", "So viele Aufgaben sind in dieser Reihe richtig.", "") \
  X(BtStart, Art::Knopf,        {336, 344,  75,  25}, "Start", {"MS Sans Serif", 13, true}, clNone, clNone, true, 2, \
    "", "Beginnt eine Reihe oder macht nach der Belohnung weiter.", "") \
  X(BtStop,  Art::Knopf,        {584, 344,  75,  25}, "Stop", {"MS Sans Serif", 13, true}, clNone, clNone, false, 3, \
    "", "Bricht die Reihe ab.", "") \
  X(Label3,  Art::Verweis,      {328, 416, 345,  13}, "Morvelin \u00a9 das Morvelin-Projekt \u2013 Lizenzbedingungen anzeigen", {}, clNone, clNone, true, 6, \
    "", "Öffnet die Lizenzbedingungen.", "Klicken zum Anzeigen der Lizenzbedingungen")
// clang-format on

#define MORVELIN_ALS_NAME(name, ...) name,
enum class Element { MORVELIN_ELEMENTE(MORVELIN_ALS_NAME) };
#undef MORVELIN_ALS_NAME

struct TElementzeile {
    Element element;
    const char* name; // also the widget's object name
    Art art;
    TOrt ort;
    const char* text;
    TSchrift schrift;
    uint32_t farbe;
    uint32_t hintergrund;
    bool sichtbar;
    int tab;                 // position in the tab order; 0: none
    const char* vorlesename; // empty: the element's own text
    const char* beschreibung;
    const char* tooltip;
};

#define MORVELIN_ALS_ZEILE(name, ...) {Element::name, #name, __VA_ARGS__},
constexpr TElementzeile Elementtabelle[] = {MORVELIN_ELEMENTE(MORVELIN_ALS_ZEILE)};
#undef MORVELIN_ALS_ZEILE

constexpr size_t Elementanzahl = std::size(Elementtabelle);

constexpr const TElementzeile& Zeile(Element e)
{
    return Elementtabelle[static_cast<size_t>(e)];
}

// The picture box: its designed size on the start, reward and end screens,
// and a smaller one while a problem is shown, clear of the row of large
// digits below it.
constexpr TGroesse Bildfeld_gross = {Zeile(Element::Image1).ort.breite,
                                     Zeile(Element::Image1).ort.hoehe};
constexpr TGroesse Bildfeld_Aufgabe = {300, 145};

// The elements that take the focus, in the tab order: a tab position of 0
// leaves an element out, and a panel never takes the focus itself.
constexpr bool Nimmt_Fokus(const TElementzeile& z)
{
    return z.tab > 0 && z.art != Art::Block;
}

inline std::vector<const TElementzeile*> Tabreihenfolge()
{
    std::vector<const TElementzeile*> reihe;
    for (const TElementzeile& z : Elementtabelle)
        if (Nimmt_Fokus(z))
            reihe.push_back(&z);
    std::stable_sort(reihe.begin(), reihe.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    return reihe;
}

// The answer box holds only the program's own "?" or "??", which a click or
// tap keeps selected, so that the first digit typed replaces them: not once
// the learner has changed the text.
inline bool Eigene_Frage(const char* text, bool geaendert)
{
    const std::string_view t = text;
    return !geaendert && (t == "?" || t == "??");
}
