// The rules of the practice, each written once: the flow, the problems and
// the pictures take them from here, and the page's scripts and the
// teacher's Auswertung from regeln.js, which seite_bauen writes from these.
#pragma once

#include <cstdint>

// A series ends after this many right answers.
constexpr int32_t Reihe_Richtige = 50;
// A reward after every so many right answers; the series' end is its last.
constexpr int32_t Belohnung_Richtige = 10;
// A small problem's minuend, and its picture's number: 0 to this.
constexpr int32_t Bildnummer_Hoechste = 10;
// What a big partner adds to its small problem's minuend: the red block.
constexpr int32_t Zehner = 10;

// Each reward ends a block of right answers, and the series ends on one.
static_assert(Reihe_Richtige % Belohnung_Richtige == 0);
