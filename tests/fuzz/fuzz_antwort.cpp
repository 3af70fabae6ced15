// Any text in the answer box: either a number that reads back as what was
// typed, or the conversion error. Never a crash, never a wrong value.
#include "Zahl.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const std::string text(reinterpret_cast<const char*>(daten), laenge);
    int32_t wert = 0;
    try {
        wert = StrToInt(text);
    } catch (const EConvertError&) {
        return 0;
    }
    // Accepted: spaces or tabs around an optional '-' and digits.
    const size_t anfang = text.find_first_not_of(" \t");
    const size_t ende = text.find_last_not_of(" \t");
    const std::string kern = text.substr(anfang, ende - anfang + 1);
    const size_t ziffern_ab = kern[0] == '-' ? 1 : 0;
    if (kern.size() == ziffern_ab ||
        kern.find_first_not_of("0123456789", ziffern_ab) != std::string::npos)
        std::abort();
    // The same value as the C library reads.
    if (std::strtoll(kern.c_str(), nullptr, 10) != wert)
        std::abort();
    return 0;
}
