// The windows' design beyond their elements: the frame of a usual window,
// the main window's place, size and caption, and the windows' font with the
// faces that stand in for the designed ones.
#pragma once

#include "Elemente.h"
#include "Projekt.h"

// The frame of a usual window around its client area: a 3-pixel border and
// a 26-pixel title bar. The designed outer sizes include it.
struct TRahmen {
    int links, oben, rechts, unten;
};
constexpr TRahmen Fensterrahmen = {3, 26, 3, 3};

// The client area of a window of that outer size.
constexpr TGroesse Innenmass(const TOrt& fenster)
{
    return {fenster.breite - Fensterrahmen.links - Fensterrahmen.rechts,
            fenster.hoehe - Fensterrahmen.oben - Fensterrahmen.unten};
}

// The main window's outer place and size, and its caption once created (the
// design's "Form1" until then).
constexpr TOrt Form1_Fenster = {388, 319, 877, 477};
constexpr const char* Form1_Titel = " " MORVELIN_NAME;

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
