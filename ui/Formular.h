// Laying out the windows as designed.
#pragma once

#include "Elemente.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

// A font by family and character height in pixels.
inline QFont Schrift(const char* familie, int pixel, bool fett = false)
{
    QFont schrift(QString::fromLatin1(familie));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

QColor Farbe(uint32_t rgb);

inline void Farbe_setzen(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe)
{
    QPalette palette = w->palette();
    palette.setColor(rolle, farbe);
    w->setPalette(palette);
}

// Font and background of a window: the designed face and the button-face colour.
inline void Fenster_einrichten(QWidget* fenster)
{
    fenster->setFont(Schrift("MS Sans Serif", 11));
    Farbe_setzen(fenster, QPalette::Window, fenster->palette().color(QPalette::Button));
}

// The widget for one row of the element table, at its designed place, in the
// window given.
QWidget* Element_bauen(const TElementzeile& z, QWidget* fenster);
