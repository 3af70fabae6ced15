// Whether a decoded bitmap has every pixel defined.
#pragma once

#include "Bitmap.h"

#include <cstring>

// Decodes the file's contents twice more, into memory filled with two
// different patterns: a pixel that the decoder leaves unset shows up as a
// difference. Only a decode into the prepared memory proves anything.
inline bool Voll_definiert(const QByteArray& inhalt, const QImage& einmal)
{
    QImage a(einmal.size(), einmal.format());
    QImage b(einmal.size(), einmal.format());
    a.setColorTable(einmal.colorTable());
    b.setColorTable(einmal.colorTable());
    std::memset(a.bits(), 0x00, size_t(a.sizeInBytes()));
    std::memset(b.bits(), 0xa5, size_t(b.sizeInBytes()));
    const uchar* speicher_a = a.constBits();
    a = Bitmap_aus_Daten(inhalt, std::move(a));
    b = Bitmap_aus_Daten(inhalt, std::move(b));
    return a.constBits() == speicher_a && a == b && a == einmal;
}
