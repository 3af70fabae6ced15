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
    bool fett;
};

// Each row: the element's name, then its design by named fields.
// clang-format off
#define MORVELIN_ELEMENTE(X) \
  X(Image1, Zeile_der_Art(Art::Bild).Ort(304, 80, 400, 220).Sichtbar().Vorlesen("Bild")) \
  X(Label4, Zeile_der_Art(Art::Beschriftung).Ort(368, 16, 56, 24).Text("Label4").Schrift("MS Sans Serif", 19)) \
  X(Label2, Zeile_der_Art(Art::Beschriftung).Ort(368, 48, 56, 24).Text("Label2").Schrift("MS Sans Serif", 19)) \
  X(Panel1, Zeile_der_Art(Art::Block).Ort(45, 100, 270, 105).Text("Panel1").Schrift("MS Sans Serif", 11) \
              .Farbe(clRed).Hintergrund(clRed).Tab(5).Vorlesen("Zehnerblock").Beschreibung("ein voller Zehner")) \
  X(Lb3, Zeile_der_Art(Art::Beschriftung).Ort(416, 240, 91, 83).Text("Lb3").Schrift("LA8", 64).Fett() \
           .Beschreibung("die Zahl, von der abgezogen wird")) \
  X(Lb4, Zeile_der_Art(Art::Beschriftung).Ort(536, 240, 32, 83).Text("-").Schrift("LA8", 64).Fett().Vorlesen("minus")) \
  X(Lb5, Zeile_der_Art(Art::Beschriftung).Ort(608, 240, 91, 83).Text("Lb5").Schrift("LA8", 64).Fett() \
           .Beschreibung("die Zahl, die abgezogen wird")) \
  X(Lb6, Zeile_der_Art(Art::Beschriftung).Ort(720, 240, 32, 83).Text("=").Schrift("LA8", 64).Fett().Vorlesen("ist gleich")) \
  X(Edit1, Zeile_der_Art(Art::Eingabe).Ort(776, 248, 81, 60).Schrift("LA8", 40).Fett().Farbe(clBlack) \
             .Hintergrund(clYellow).Tab(1).Vorlesen("Antwort").Beschreibung("Das Ergebnis eintippen und Enter drücken.")) \
  X(Label1, Zeile_der_Art(Art::Beschriftung).Ort(480, 336, 68, 24).Text("Richtige").Schrift("MS Sans Serif", 19)) \
  X(Edit2, Zeile_der_Art(Art::Anzeige).Ort(480, 360, 33, 24).Schrift("MS Sans Serif", 13).Tab(4) \
             .Vorlesen("Richtige Antworten").Beschreibung("So viele Aufgaben sind in dieser Reihe richtig.")) \
  X(BtStart, Zeile_der_Art(Art::Knopf).Ort(336, 344, 75, 25).Text("Start").Schrift("MS Sans Serif", 13).Fett() \
               .Sichtbar().Tab(2).Beschreibung("Beginnt eine Reihe oder macht nach der Belohnung weiter.")) \
  X(BtStop, Zeile_der_Art(Art::Knopf).Ort(584, 344, 75, 25).Text("Stop").Schrift("MS Sans Serif", 13).Fett().Tab(3) \
              .Beschreibung("Bricht die Reihe ab.")) \
  X(Label3, Zeile_der_Art(Art::Verweis).Ort(328, 416, 345, 13) \
              .Text(MORVELIN_NAME " \u00a9 das " MORVELIN_PROJEKT " \u2013 Lizenzbedingungen anzeigen").Sichtbar().Tab(6) \
              .Beschreibung("Öffnet die Lizenzbedingungen.").Tooltip("Klicken zum Anzeigen der Lizenzbedingungen"))
// clang-format on

#define MORVELIN_ALS_NAME(name, zeile) name,
enum class Element { MORVELIN_ELEMENTE(MORVELIN_ALS_NAME) };
#undef MORVELIN_ALS_NAME

// One element's design. Each field is set by name, so that a row reads as
// the design does and two values cannot change places unseen.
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

    constexpr TElementzeile Ort(int links, int oben, int breite, int hoehe) const
    {
        TElementzeile z = *this;
        z.ort = {links, oben, breite, hoehe};
        return z;
    }
    constexpr TElementzeile Text(const char* t) const
    {
        TElementzeile z = *this;
        z.text = t;
        return z;
    }
    constexpr TElementzeile Schrift(const char* familie, int pixel) const
    {
        TElementzeile z = *this;
        z.schrift = {familie, pixel, false};
        return z;
    }
    constexpr TElementzeile Fett() const
    {
        TElementzeile z = *this;
        z.schrift.fett = true;
        return z;
    }
    constexpr TElementzeile Farbe(uint32_t rgb) const
    {
        TElementzeile z = *this;
        z.farbe = rgb;
        return z;
    }
    constexpr TElementzeile Hintergrund(uint32_t rgb) const
    {
        TElementzeile z = *this;
        z.hintergrund = rgb;
        return z;
    }
    constexpr TElementzeile Sichtbar() const
    {
        TElementzeile z = *this;
        z.sichtbar = true;
        return z;
    }
    constexpr TElementzeile Tab(int position) const
    {
        TElementzeile z = *this;
        z.tab = position;
        return z;
    }
    constexpr TElementzeile Vorlesen(const char* name) const
    {
        TElementzeile z = *this;
        z.vorlesename = name;
        return z;
    }
    constexpr TElementzeile Beschreibung(const char* text) const
    {
        TElementzeile z = *this;
        z.beschreibung = text;
        return z;
    }
    constexpr TElementzeile Tooltip(const char* text) const
    {
        TElementzeile z = *this;
        z.tooltip = text;
        return z;
    }
};

constexpr TElementzeile Zeile_der_Art(Art art)
{
    TElementzeile z;
    z.art = art;
    return z;
}

constexpr TElementzeile Benannt(TElementzeile z, Element e, const char* name)
{
    z.element = e;
    z.name = name;
    return z;
}

#define MORVELIN_ALS_ZEILE(name, zeile) Benannt(zeile, Element::name, #name),
constexpr TElementzeile Elementtabelle[] = {MORVELIN_ELEMENTE(MORVELIN_ALS_ZEILE)};
#undef MORVELIN_ALS_ZEILE

constexpr size_t Elementanzahl = std::size(Elementtabelle);

constexpr const TElementzeile& Zeile(Element e)
{
    return Elementtabelle[static_cast<size_t>(e)];
}
