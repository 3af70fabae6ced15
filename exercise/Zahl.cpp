#include "Zahl.h"

namespace
{

bool Leer(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

int32_t StrToInt(const std::string& text)
{
    const auto kein_Integer = [&text] {
        return EConvertError("'" + text + "' ist kein gültiger Integerwert");
    };

    size_t anfang = 0;
    size_t ende = text.size();
    while (anfang < ende && Leer(text[anfang]))
        ++anfang;
    while (ende > anfang && Leer(text[ende - 1]))
        --ende;

    const bool negativ = anfang < ende && text[anfang] == '-';
    if (negativ)
        ++anfang;
    if (anfang == ende)
        throw kein_Integer();

    int64_t wert = 0;
    for (size_t i = anfang; i < ende; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            throw kein_Integer();
        wert = wert * 10 + (c - '0');
        if (wert > int64_t{INT32_MAX} + 1)
            throw kein_Integer();
    }
    if (negativ)
        wert = -wert;
    if (wert > INT32_MAX)
        throw kein_Integer();
    return static_cast<int32_t>(wert);
}

std::string IntToStr(int32_t wert)
{
    return std::to_string(wert);
}
