#include "Zahl.h"

#include <charconv>
#include <iterator>

int32_t StrToInt(const std::string& text)
{
    // Spaces and tabs around the number are allowed; from_chars takes the
    // rest exactly: an optional '-', decimal digits, nothing after them, and
    // no value outside int32_t.
    const size_t anfang = text.find_first_not_of(" \t");
    const size_t ende = text.find_last_not_of(" \t") + 1;
    int32_t wert = 0;
    if (anfang != std::string::npos) {
        const char* erstes = text.data() + anfang;
        const char* letztes = text.data() + ende;
        const auto [bis, fehler] = std::from_chars(erstes, letztes, wert);
        if (fehler == std::errc() && bis == letztes)
            return wert;
    }
    throw EConvertError("'" + text + "' ist kein gültiger Integerwert");
}

std::string IntToStr(int32_t wert)
{
    // to_chars writes the digits without the C library's printf, which the
    // browser's module would otherwise carry for this alone.
    char ziffern[12];
    const auto [ende, fehler] = std::to_chars(std::begin(ziffern), std::end(ziffern), wert);
    (void)fehler; // twelve places hold every int32_t
    return std::string(ziffern, ende);
}
