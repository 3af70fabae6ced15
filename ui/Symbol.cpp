/*
 * Paints the icon: Symbolformen lists its shapes back to front on a 64-unit square, and
 * Symbol_malen scales them to the size asked for.
 */
#include "Symbol.h"

#include "Bildfarben.h"

#include <QPainter>

std::vector<TForm> Symbolformen()
{
    std::vector<TForm> formen = {
        {false, QRectF(2, 2, 60, 60), 12, QColor(0xd8, 0xee, 0xff), QColor(0x1b, 0x3f, 0x8c)},
        {false, QRectF(9, 13, 46, 16), 2, QColor(Qt::red), QColor(0xb0, 0x00, 0x00)},
    };
    // Left edges at 9, 21, 33 and 45; the last ends at 55, flush with the bar above.
    for (int i = 0; i < 4; ++i)
        formen.push_back({true, QRectF(9 + 12 * i, 37, 10, 10), 0, Plaettchen, Plaettchen_Rand});
    return formen;
}

QImage Symbol_malen(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 128 each unit, pen width included, becomes 2 pixels.
    p.scale(groesse / 64.0, groesse / 64.0);
    for (const TForm& f : Symbolformen()) {
        p.setPen(QPen(f.rand, 2));
        p.setBrush(f.fuellung);
        if (f.kreis)
            p.drawEllipse(f.ort);
        else
            p.drawRoundedRect(f.ort, f.rundung, f.rundung);
    }
    return bild;
}
