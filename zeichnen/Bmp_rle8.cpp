#include "Bmp_rle8.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{

int Abstand(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

void Le(QByteArray& aus, uint32_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        aus.append(char((wert >> (8 * i)) & 0xff));
}

// One row as RLE8: runs of three or more equal pixels as (count, index), the
// stretches between them as absolute runs (0, count, indices, padded to 16
// bits), or, for one or two pixels, as runs of one.
void Zeile_kodieren(const uchar* p, int breite, QByteArray& aus)
{
    const auto lauf_ab = [&](int x) {
        int n = 1;
        while (x + n < breite && n < 255 && p[x + n] == p[x])
            ++n;
        return n;
    };
    int x = 0;
    while (x < breite) {
        const int lauf = lauf_ab(x);
        if (lauf >= 3 || (lauf == 2 && x + 2 == breite)) {
            aus.append(char(lauf)).append(char(p[x]));
            x += lauf;
            continue;
        }
        // Up to the next run of three, which a run codes better.
        int n = 0;
        while (x + n < breite && n < 255 && lauf_ab(x + n) < 3)
            ++n;
        n = std::min(n, 255);
        if (n < 3) {
            for (int i = 0; i < n; ++i)
                aus.append(char(1)).append(char(p[x + i]));
        } else {
            aus.append(char(0)).append(char(n));
            aus.append(reinterpret_cast<const char*>(p + x), n);
            if (n % 2)
                aus.append(char(0));
        }
        x += n;
    }
    aus.append(char(0)).append(char(0)); // end of line
}

} // namespace

QImage Auf_Palette(const QImage& bild)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> anzahl;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++anzahl[zeile[x] | 0xff000000u];
    }
    std::vector<std::pair<int, QRgb>> farben;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        farben.emplace_back(-it.value(), it.key());
    // The most frequent first, ties by colour, so that a drawing gives the same file.
    std::sort(farben.begin(), farben.end());
    if (farben.size() > 256)
        farben.resize(256);

    QList<QRgb> palette;
    QHash<QRgb, int> index;
    for (const auto& [_, farbe] : farben) {
        index.insert(farbe, int(palette.size()));
        palette << farbe;
    }
    QImage aus(rgb.size(), QImage::Format_Indexed8);
    aus.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* ziel = aus.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb farbe = zeile[x] | 0xff000000u;
            auto it = index.constFind(farbe);
            if (it == index.cend()) {
                int naechste = 0;
                for (int i = 1; i < palette.size(); ++i)
                    if (Abstand(palette[i], farbe) < Abstand(palette[naechste], farbe))
                        naechste = i;
                it = index.insert(farbe, naechste);
            }
            ziel[x] = uchar(it.value());
        }
    }
    return aus;
}

QByteArray Bmp_rle8(const QImage& palettenbild)
{
    const int breite = palettenbild.width(), hoehe = palettenbild.height();
    QByteArray pixel;
    // Bottom-up, as RLE bitmaps are.
    for (int y = hoehe - 1; y >= 0; --y)
        Zeile_kodieren(palettenbild.constScanLine(y), breite, pixel);
    pixel.append(char(0)).append(char(1)); // end of bitmap

    const QList<QRgb> palette = palettenbild.colorTable();
    const uint32_t anfang = 14 + 40 + 4 * uint32_t(palette.size());
    QByteArray aus;
    aus.append("BM");
    Le(aus, anfang + uint32_t(pixel.size()), 4);
    Le(aus, 0, 4);
    Le(aus, anfang, 4);
    Le(aus, 40, 4); // BITMAPINFOHEADER
    Le(aus, uint32_t(breite), 4);
    Le(aus, uint32_t(hoehe), 4);
    Le(aus, 1, 2); // planes
    Le(aus, 8, 2); // bits per pixel
    Le(aus, 1, 4); // BI_RLE8
    Le(aus, uint32_t(pixel.size()), 4);
    Le(aus, 3780, 4); // 96 dots per inch, as pixels per metre
    Le(aus, 3780, 4);
    Le(aus, uint32_t(palette.size()), 4);
    Le(aus, 0, 4);
    for (QRgb farbe : palette) { // blue, green, red, reserved
        aus.append(char(qBlue(farbe))).append(char(qGreen(farbe))).append(char(qRed(farbe)));
        aus.append(char(0));
    }
    return aus + pixel;
}
