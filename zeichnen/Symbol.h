// The program's icon: a red ten above four counters, as in the pictures, so
// the icon says "14". The drawing tool writes it as SVG and PNG for the icon
// theme; the program paints it itself where no theme has it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include <vector>

// One shape of the icon, on a 64 x 64 grid.
struct TFigur {
    bool kreis;
    QRectF ort;
    double rundung;
    QColor fuellung;
    QColor rand;
};

std::vector<TFigur> Symbolfiguren();

// The icon as a square picture of that many pixels.
QImage Symbol_malen(int groesse);
