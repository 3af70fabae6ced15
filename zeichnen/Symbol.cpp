/*
 * Keeps the icon as one list of shapes, in painting order, and paints that list at a given pixel
 * size; the SVG is written from the same list, so both forms agree.
 */
#include "Symbol.h"

#include "Bildvorgaben.h"

#include <QPainter>

std::vector<TFigur> Symbolfiguren()
{
    std::vector<TFigur> figuren = {
        {false, QRectF(2, 2, 60, 60), 12, Himmel, Titelblau},
        {false, QRectF(9, 13, 46, 16), 2, Zehner, Zehner_Rand},
    };
    for (int i = 0; i < 4; ++i)
        figuren.push_back({true, QRectF(9 + 12 * i, 37, 10, 10), 0, Plaettchen, Plaettchen_Rand});
    return figuren;
}

QImage Symbol_malen(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen scales too: at 180 pixels the factor is 2.8125, so the 2 wide edge becomes about 5.6
    // pixels.
    p.scale(groesse / 64.0, groesse / 64.0);
    for (const TFigur& f : Symbolfiguren()) {
        p.setPen(QPen(f.rand, 2));
        p.setBrush(f.fuellung);
        if (f.kreis)
            p.drawEllipse(f.ort);
        else
            p.drawRoundedRect(f.ort, f.rundung, f.rundung);
    }
    return bild;
}
