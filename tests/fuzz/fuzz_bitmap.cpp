// Any bytes as the contents of a picture file: a picture whose every pixel is
// defined, or "Bitmap ist ungültig". Never a crash.
#include "Bitmap.h"
#include "Uebung.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), qsizetype(laenge));
    QImage bild;
    try {
        bild = Bitmap_aus_Daten(inhalt);
    } catch (const EBildFehler&) {
        return 0;
    }
    // Decoded again into memory filled with two patterns, it must come out the same.
    QImage a(bild.size(), bild.format());
    QImage b(bild.size(), bild.format());
    std::memset(a.bits(), 0x00, size_t(a.sizeInBytes()));
    std::memset(b.bits(), 0xa5, size_t(b.sizeInBytes()));
    a = Bitmap_aus_Daten(inhalt, std::move(a));
    b = Bitmap_aus_Daten(inhalt, std::move(b));
    if (a != b || a != bild)
        std::abort();
    return 0;
}
