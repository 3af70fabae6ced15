// Any bytes as the contents of a picture file: a picture whose every pixel is
// defined, or "Bitmap ist ungültig". Never a crash.
#include "Bitmap.h"
#include "Uebung.h"
#include "Voll_definiert.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), qsizetype(laenge));
    QImage bild;
    try {
        bild = Bitmap_aus_Daten(inhalt);
    } catch (const EBildFehler&) {
        return 0;
    }
    if (!Voll_definiert(inhalt, bild))
        std::abort();
    return 0;
}
