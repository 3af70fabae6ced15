#include "Bitmap_pruefen.h"

namespace
{

constexpr size_t Dateikopf = 14;

uint32_t U16(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}

uint32_t U32(const unsigned char* p)
{
    return U16(p) | U16(p + 2) << 16;
}

int32_t S32(const unsigned char* p)
{
    return static_cast<int32_t>(U32(p));
}

enum Kompression : uint32_t { RGB = 0, RLE8 = 1, RLE4 = 2, BITFIELDS = 3 };

// Walks an RLE8 or RLE4 stream as a decoder would. Rejects runs past the end
// of a row, rows past the image, reads past the file, and anything that
// leaves pixels unset: deltas, a row ended early, an end before the last row.
bool Rle_pruefen(const unsigned char* p, size_t laenge, uint32_t breite, uint32_t hoehe, bool rle4)
{
    size_t i = 0;
    uint32_t x = 0, y = 0;
    while (true) {
        if (laenge - i < 2)
            return false;
        const uint32_t n = p[i], code = p[i + 1];
        i += 2;
        if (n > 0) { // a run of n pixels
            if (y >= hoehe || n > breite - x)
                return false;
            x += n;
            continue;
        }
        if (code == 0) { // end of line
            if (x != breite || y >= hoehe)
                return false;
            x = 0;
            ++y;
        } else if (code == 1) { // end of bitmap
            return y == hoehe || (y == hoehe - 1 && x == breite);
        } else if (code == 2) { // delta: skips pixels, which then stay unset
            return false;
        } else { // `code` literal pixels, padded to 16 bits
            const size_t bytes = rle4 ? (code + 1) / 2 : code;
            const size_t mit_fuellung = (bytes + 1) & ~size_t(1);
            if (y >= hoehe || code > breite - x || laenge - i < mit_fuellung)
                return false;
            x += code;
            i += mit_fuellung;
        }
    }
}

} // namespace

bool Bitmap_pruefen(const unsigned char* p, size_t laenge)
{
    if (laenge < Dateikopf + 12 || p[0] != 'B' || p[1] != 'M')
        return false;
    const uint32_t pixel_ab = U32(p + 10);
    const uint32_t kopf = U32(p + 14);
    const bool os2 = kopf == 12;
    if (!(os2 || kopf == 40 || kopf == 52 || kopf == 56 || kopf == 108 || kopf == 124))
        return false;
    if (laenge < Dateikopf + kopf)
        return false;

    const unsigned char* h = p + Dateikopf;
    const int64_t breite = os2 ? int64_t(U16(h + 4)) : int64_t(S32(h + 4));
    const int64_t hoehe_roh = os2 ? int64_t(U16(h + 6)) : int64_t(S32(h + 8));
    const uint32_t ebenen = os2 ? U16(h + 8) : U16(h + 12);
    const uint32_t bits = os2 ? U16(h + 10) : U16(h + 14);
    const uint32_t kompression = os2 ? uint32_t(RGB) : U32(h + 16);
    const uint32_t farben_angegeben = os2 ? 0 : U32(h + 32);

    const bool von_oben = hoehe_roh < 0;
    const int64_t hoehe = von_oben ? -hoehe_roh : hoehe_roh;
    if (breite <= 0 || hoehe <= 0 || breite > Bitmap_Seite_max || hoehe > Bitmap_Seite_max ||
        breite * hoehe > Bitmap_Pixel_max)
        return false;
    if (ebenen != 1)
        return false;

    switch (kompression) {
    case RGB:
        if (!(bits == 1 || bits == 4 || bits == 8 || bits == 24 ||
              (!os2 && (bits == 16 || bits == 32))))
            return false;
        break;
    case RLE8:
    case RLE4:
        if (bits != (kompression == RLE8 ? 8u : 4u) || von_oben)
            return false;
        break;
    case BITFIELDS:
        if (bits != 16 && bits != 32)
            return false;
        break;
    default: // JPEG, PNG, Huffman and the like are no plain bitmaps
        return false;
    }

    // Colour masks follow a 40-byte header; longer headers hold them.
    size_t danach = Dateikopf + kopf + (kompression == BITFIELDS && kopf == 40 ? 12 : 0);
    if (bits <= 8) {
        const uint32_t moeglich = 1u << bits;
        if (farben_angegeben > moeglich)
            return false;
        const uint32_t farben = farben_angegeben ? farben_angegeben : moeglich;
        danach += size_t(farben) * (os2 ? 3 : 4);
    }
    if (danach > pixel_ab || pixel_ab > laenge)
        return false;

    const unsigned char* pixel = p + pixel_ab;
    const size_t vorhanden = laenge - pixel_ab;
    if (kompression == RLE8 || kompression == RLE4)
        return Rle_pruefen(pixel, vorhanden, uint32_t(breite), uint32_t(hoehe),
                           kompression == RLE4);

    const uint64_t zeile = ((uint64_t(breite) * bits + 31) / 32) * 4;
    return zeile * uint64_t(hoehe) <= vorhanden;
}
