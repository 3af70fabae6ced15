// Numbers as the answer box and the labels show them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Thrown by StrToInt for text that is not a 32-bit integer.
class EConvertError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// An optional '-' followed by decimal digits, with spaces or tabs allowed
// around it. Anything else, and any value outside int32_t, throws EConvertError.
int32_t StrToInt(const std::string& text);

std::string IntToStr(int32_t wert);
