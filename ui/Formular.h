// Laying out the windows as designed.
#pragma once

#include "Elemente.h"

#include <QFont>
#include <QMargins>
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

constexpr QMargins Rahmen(Fensterrahmen.links, Fensterrahmen.oben, Fensterrahmen.rechts,
                          Fensterrahmen.unten);

// Where a window of the outer size opens: at its designed place wherever it
// fits inside the screen's available area; where it does not, moved up and
// left just enough, but never past the area's top-left corner.
QPoint Einpassen(QPoint ort, QSize aussen, const QRect& verfuegbar);

// A window as designed: the designed face, the button-face colour, the client
// size for its outer size, and its place on the screen it opens on.
void Fenster_einrichten(QWidget* fenster, QPoint ort, QSize aussen);

// The widget for one row of the element table, at its designed place, in the
// window given.
QWidget* Element_bauen(const TElementzeile& z, QWidget* fenster);
