// Checks a Windows bitmap before it is decoded.
#pragma once

#include <cstddef>
#include <cstdint>

// True when the file's headers are sane and its pixel data is complete:
// signature, header size, planes, bit depth and compression that belong
// together, dimensions within limits, a palette that fits, every row of
// uncompressed data present, and an RLE stream that stays inside the image
// and the file and sets every pixel. A file that passes decodes to fully
// defined pixels.
bool Bitmap_pruefen(const unsigned char* daten, size_t laenge);

// The largest picture accepted, per side and in pixels.
constexpr int32_t Bitmap_Seite_max = 8192;
constexpr int64_t Bitmap_Pixel_max = 16 * 1024 * 1024;
