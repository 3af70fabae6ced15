// Writes a picture as a Windows bitmap that travels light: 8 bits per pixel
// from a palette of the picture's own colours, RLE8-compressed. Windows, the
// program's reader and every browser decode it; a school may replace it by
// any other Windows bitmap.
#pragma once

#include <QByteArray>
#include <QImage>

// The picture's colours, at most 256: where it has more (the soft edges of
// drawn shapes and letters), the most frequent ones, and every other pixel
// takes the nearest of them.
QImage Auf_Palette(const QImage& bild);

// The file's bytes: headers, palette and the RLE8 stream of an image with
// at most 256 colours (Auf_Palette).
QByteArray Bmp_rle8(const QImage& palettenbild);
