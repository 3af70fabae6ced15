/*
 * Builds a form's widgets from table rows and sets up the window that holds them. Element_bauen
 * first picks the widget class and the palette roles by kind, then applies what all kinds share:
 * place, font, colours, visibility and texts for assistive tools. Fenster_einrichten gives the
 * window its font, colour and size and asks Einpassen for a position on the screen.
 */
#include "Formular.h"

#include <QScreen>

#include <algorithm>

QColor Farbe(uint32_t rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

// The window becomes the parent and so owns the widget; the caller must not delete the returned
// pointer.
QWidget* Element_bauen(const TElementzeile& z, QWidget* fenster)
{
    const QString text = QString::fromUtf8(z.text);
    QWidget* w = nullptr;
    QPalette::ColorRole textrolle = QPalette::WindowText;
    QPalette::ColorRole hintergrundrolle = QPalette::Window;
    switch (z.art) {
    case Art::Bild: {
        auto* bild = new Widgetklasse<Art::Bild>(fenster);
        bild->setAlignment(Qt::AlignCenter); // unscaled, centred, cut at the edges
        w = bild;
        break;
    }
    case Art::Beschriftung:
    case Art::Block: {
        // A panel's caption in its own colour on the same background cannot be seen.
        auto* label = new Widgetklasse<Art::Beschriftung>(text, fenster);
        label->setAlignment(Qt::AlignCenter);
        // A label paints no background by itself; without this a colour from the table would not
        // show.
        label->setAutoFillBackground(z.hintergrund != clNone);
        w = label;
        break;
    }
    case Art::Verweis: {
        auto* verweis = new Widgetklasse<Art::Verweis>(text, fenster);
        verweis->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; "
                                              "text-align: left; } "
                                              "QPushButton:focus { text-decoration: underline; }"));
        // The link can be reached with Tab, but a click on it does not take the focus from another
        // widget.
        verweis->setFocusPolicy(Qt::TabFocus);
        verweis->setAutoDefault(true); // Enter presses it, as space does
        w = verweis;
        break;
    }
    case Art::Eingabe:
    case Art::Anzeige: {
        auto* edit = new Widgetklasse<Art::Eingabe>(text, fenster);
        edit->setReadOnly(z.art == Art::Anzeige);
        // On-screen keyboards offer digits first; the box still takes any character.
        if (z.art == Art::Eingabe)
            edit->setInputMethodHints(Qt::ImhPreferNumbers);
        textrolle = QPalette::Text;
        hintergrundrolle = QPalette::Base;
        w = edit;
        break;
    }
    case Art::Knopf: {
        auto* knopf = new Widgetklasse<Art::Knopf>(text, fenster);
        // Enter on a focused button clicks it, as learners expect on the reward screens.
        knopf->setAutoDefault(true);
        textrolle = QPalette::ButtonText;
        hintergrundrolle = QPalette::Button;
        w = knopf;
        break;
    }
    }
    w->setObjectName(QString::fromLatin1(z.name));
    w->setGeometry(z.ort.links, z.ort.oben, z.ort.breite, z.ort.hoehe);
    // Without a family in the row the widget keeps the font it inherits from the window.
    if (z.schrift.familie)
        w->setFont(Schrift(z.schrift.familie, z.schrift.pixel, z.schrift.fett));
    if (z.farbe != clNone)
        Farbe_setzen(w, textrolle, Farbe(z.farbe));
    if (z.hintergrund != clNone)
        Farbe_setzen(w, hintergrundrolle, Farbe(z.hintergrund));
    // Has to follow the font, since the fitting size depends on it. The width and height set above
    // are then replaced and only the position stays.
    if (Passt_sich_an(z.art))
        w->adjustSize();
    // A child hidden explicitly stays hidden when its window is shown.
    if (!z.sichtbar)
        w->hide();
    if (*z.vorlesename)
        w->setAccessibleName(QString::fromUtf8(z.vorlesename));
    if (*z.beschreibung)
        w->setAccessibleDescription(QString::fromUtf8(z.beschreibung));
    if (*z.tooltip)
        w->setToolTip(QString::fromUtf8(z.tooltip));
    return w;
}

// Moves a window left or up until it fits, and then makes sure that its top left corner is in the
// area. On an area from 0 to 1024, x = 500 with a width of 600 becomes 424; with a width of 1200
// it would be -176 and ends at 0, so an oversized window hangs over on the right.
QPoint Einpassen(QPoint ort, QSize aussen, const QRect& verfuegbar)
{
    const int x = std::min(ort.x(), verfuegbar.x() + verfuegbar.width() - aussen.width());
    const int y = std::min(ort.y(), verfuegbar.y() + verfuegbar.height() - aussen.height());
    return {std::max(x, verfuegbar.x()), std::max(y, verfuegbar.y())};
}

void Fenster_einrichten(QWidget* fenster, QPoint ort, QSize aussen)
{
    fenster->setFont(Schrift(Fensterschrift.familie, Fensterschrift.pixel, Fensterschrift.fett));
    Farbe_setzen(fenster, QPalette::Window, fenster->palette().color(QPalette::Button));
    // resize takes the size without the frame, while move and Einpassen work with the frame
    // included, so the frame is taken off here only.
    fenster->resize(aussen.shrunkBy(Rahmen));
    fenster->move(Einpassen(ort, aussen, fenster->screen()->availableGeometry()));
}
