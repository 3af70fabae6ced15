// The main window's elements as designed: one row each, from the picture box
// down to the credits line. The flow addresses them by the enum's names; both
// front ends build every element from its row (kind, place, text, font,
// colours, visible at start, tab position, what a screen reader says), name it
// by the row's name and keep it under the enum's value. A row removed or
// renamed here fails the build wherever the flow, a front end or the page's
// scripts (through elemente.js) use it.
#pragma once

#include "Projekt.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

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

struct TGroesse {
    int breite, hoehe;
};

struct TSchrift {
    const char* familie; // nullptr: the window's font
    int pixel;           // character height
    bool fett = false;
};

// Each row: the element's name, then its design, each field by its name in
// the order TElementzeile declares them (the compiler holds a row to it);
// what a row leaves out has the field's default.
// clang-format off
#define MORVELIN_ELEMENTE(X) \
  X(Image1, .art = Art::Bild, .ort = {304, 80, 400, 220}, .sichtbar = true, .vorlesename = "Bild") \
  X(Label4, .art = Art::Beschriftung, .ort = {368, 16, 56, 24}, .text = "Label4", .schrift = {"MS Sans Serif", 19}) \
  X(Label2, .art = Art::Beschriftung, .ort = {368, 48, 56, 24}, .text = "Label2", .schrift = {"MS Sans Serif", 19}) \
  X(Panel1, .art = Art::Block, .ort = {45, 100, 270, 105}, .text = "Panel1", .schrift = {"MS Sans Serif", 11}, \
            .farbe = clRed, .hintergrund = clRed, .tab = 5, .vorlesename = "Zehnerblock", \
            .beschreibung = "ein voller Zehner") \
  X(Lb3, .art = Art::Beschriftung, .ort = {416, 240, 91, 83}, .text = "Lb3", .schrift = {"LA8", 64, true}, \
         .beschreibung = "die Zahl, von der abgezogen wird") \
  X(Lb4, .art = Art::Beschriftung, .ort = {536, 240, 32, 83}, .text = "-", .schrift = {"LA8", 64, true}, \
         .vorlesename = "minus") \
  X(Lb5, .art = Art::Beschriftung, .ort = {608, 240, 91, 83}, .text = "Lb5", .schrift = {"LA8", 64, true}, \
         .beschreibung = "die Zahl, die abgezogen wird") \
  X(Lb6, .art = Art::Beschriftung, .ort = {720, 240, 32, 83}, .text = "=", .schrift = {"LA8", 64, true}, \
         .vorlesename = "ist gleich") \
  X(Edit1, .art = Art::Eingabe, .ort = {776, 248, 81, 60}, .schrift = {"LA8", 40, true}, .farbe = clBlack, \
           .hintergrund = clYellow, .tab = 1, .vorlesename = "Antwort", \
           .beschreibung = "Das Ergebnis eintippen und Enter drücken.") \
  X(Label1, .art = Art::Beschriftung, .ort = {480, 336, 68, 24}, .text = "Richtige", .schrift = {"MS Sans Serif", 19}) \
  X(Edit2, .art = Art::Anzeige, .ort = {480, 360, 33, 24}, .schrift = {"MS Sans Serif", 13}, .tab = 4, \
           .vorlesename = "Richtige Antworten", .beschreibung = "So viele Aufgaben sind in dieser Reihe richtig.") \
  X(BtStart, .art = Art::Knopf, .ort = {336, 344, 75, 25}, .text = "Start", .schrift = {"MS Sans Serif", 13, true}, \
             .sichtbar = true, .tab = 2, .beschreibung = "Beginnt eine Reihe oder macht nach der Belohnung weiter.") \
  X(BtStop, .art = Art::Knopf, .ort = {584, 344, 75, 25}, .text = "Stop", .schrift = {"MS Sans Serif", 13, true}, \
            .tab = 3, .beschreibung = "Bricht die Reihe ab.") \
  X(Label3, .art = Art::Verweis, .ort = {328, 416, 345, 13}, \
            .text = MORVELIN_NAME " \u00a9 das " MORVELIN_PROJEKT " \u2013 Lizenzbedingungen anzeigen", .sichtbar = true, \
            .tab = 6, .beschreibung = "Öffnet die Lizenzbedingungen.", \
            .tooltip = "Klicken zum Anzeigen der Lizenzbedingungen")
// clang-format on

#define MORVELIN_ALS_NAME(name, ...) name,
enum class Element { MORVELIN_ELEMENTE(MORVELIN_ALS_NAME) };
#undef MORVELIN_ALS_NAME

// One element's design, each field named in its row.
struct TElementzeile {
    Element element{};
    const char* name = ""; // also the widget's object name and the page's id
    Art art = Art::Beschriftung;
    TOrt ort{};
    const char* text = ""; // at design
    TSchrift schrift{nullptr, 0, false};
    uint32_t farbe = clNone; // text colour
    uint32_t hintergrund = clNone;
    bool sichtbar = false;        // at start
    int tab = 0;                  // position in the tab order; 0: none
    const char* vorlesename = ""; // what a screen reader reads it as; empty: its own text
    const char* beschreibung = "";
    const char* tooltip = "";
};

constexpr TElementzeile Benannt(TElementzeile z, Element e, const char* name)
{
    z.element = e;
    z.name = name;
    return z;
}

#define MORVELIN_ALS_ZEILE(name, ...) Benannt(TElementzeile{__VA_ARGS__}, Element::name, #name),
constexpr TElementzeile Elementtabelle[] = {MORVELIN_ELEMENTE(MORVELIN_ALS_ZEILE)};
#undef MORVELIN_ALS_ZEILE

constexpr size_t Elementanzahl = std::size(Elementtabelle);

constexpr const TElementzeile& Zeile(Element e)
{
    return Elementtabelle[static_cast<size_t>(e)];
}
