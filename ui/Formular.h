// Laying out the windows as designed.
#pragma once

#include "Entwurf.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <type_traits>

// The widget class each kind of element is built as: edit boxes, buttons
// (the credits line is a button drawn as a line of text, the same pixels as
// a label), and labels for the rest. The window takes an element's widget as
// the class of its row's kind, so a row whose kind changes fails to compile
// where the old class is needed.
template <Art A>
using Widgetklasse = std::conditional_t<
    A == Art::Eingabe || A == Art::Anzeige, QLineEdit,
    std::conditional_t<A == Art::Knopf || A == Art::Verweis, QPushButton, QLabel>>;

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
