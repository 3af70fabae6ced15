// What the drawn pictures and the icon are made of: their sizes, taken from
// the window they are shown in, and their colours; shared by the drawing
// tool, the icon and the pictures' tests.
#pragma once

#include "Projekt.h"
#include "Uebung.h"

#include <QColor>

// A problem picture is exactly as large as the red ten-block.
constexpr int Feld_Breite = Zeile(Element::Panel1).ort.breite;
constexpr int Feld_Hoehe = Zeile(Element::Panel1).ort.hoehe;
// Start and reward pictures fill the picture box outside a problem.
constexpr int Gross_Breite = Bildfeld_gross.breite;
constexpr int Gross_Hoehe = Bildfeld_gross.hoehe;

const QColor Feld_Hintergrund(0xff, 0xfb, 0xea);
const QColor Feld_Linie(0x55, 0x55, 0x55);
const QColor Plaettchen(0x1f, 0x6f, 0xd1);
const QColor Plaettchen_Rand(0x15, 0x4c, 0x8f);
// The ten-block's red, as the window shows it, and the edge drawn around it.
const QColor Zehner = QColor::fromRgb(clRed);
const QColor Zehner_Rand(0xb0, 0x00, 0x00);
// The sky of the start picture and the icon's background, and the blue of
// the program's name and the icon's edge.
const QColor Himmel(QLatin1String("#" MORVELIN_HIMMEL));
const QColor Titelblau(QLatin1String("#" MORVELIN_TITELBLAU));
