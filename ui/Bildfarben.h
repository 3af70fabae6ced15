// Sizes and colours of the pictures and the icon, shared by the drawing tool,
// the icon and the pictures' tests.
#pragma once

#include <QColor>

// A problem picture is exactly as large as the red ten-block.
constexpr int Feld_Breite = 270;
constexpr int Feld_Hoehe = 105;
// Start and reward pictures fill the picture box outside a problem.
constexpr int Gross_Breite = 400;
constexpr int Gross_Hoehe = 220;

const QColor Feld_Grund(0xff, 0xfb, 0xea);
const QColor Feld_Linie(0x55, 0x55, 0x55);
const QColor Plaettchen(0x1f, 0x6f, 0xd1);
const QColor Plaettchen_Rand(0x15, 0x4c, 0x8f);
