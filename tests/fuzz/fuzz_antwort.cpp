// Any text in the answer box: the number it spells, or the conversion error.
// Checked both ways against an independent reading, so that a valid answer
// wrongly rejected is found as well as garbage wrongly accepted.
#include "Zahl.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

namespace
{

// Spaces or tabs around an optional '-' and at least one decimal digit, with
// a value inside int32_t, read by the C library.
std::optional<int32_t> Unabhaengig_gelesen(const std::string& text)
{
    const size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos)
        return std::nullopt;
    const std::string kern = text.substr(anfang, text.find_last_not_of(" \t") + 1 - anfang);
    const size_t ziffern_ab = kern[0] == '-' ? 1 : 0;
    if (kern.size() == ziffern_ab ||
        kern.find_first_not_of("0123456789", ziffern_ab) != std::string::npos)
        return std::nullopt;
    errno = 0;
    const long long wert = std::strtoll(kern.c_str(), nullptr, 10);
    if (errno == ERANGE || wert < INT32_MIN || wert > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(wert);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const std::string text(reinterpret_cast<const char*>(daten), laenge);
    std::optional<int32_t> gelesen;
    try {
        gelesen = StrToInt(text);
    } catch (const EConvertError&) {
    }
    if (gelesen != Unabhaengig_gelesen(text))
        std::abort();
    return 0;
}
