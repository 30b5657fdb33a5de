// The controller's 48-bit floating-point word: a 36-bit two's-complement mantissa and a 12-bit exponent,
// written as 12 hexadecimal digits (value = mantissa / 2^35 x 2^(exponent - 2047); exponent 0 leaves it unscaled).
#pragma once
#include <string_view>
#include "framework/core/cstring.h"

// Twelve upper-case hexadecimal digits; 0 and values too small to hold give "000000000000".
CString EncodePmacFloat(double value);
// The value of a hexadecimal digit of either case, -1 for any other character.
int PmacHexDigit(char c);
// False unless the word is exactly twelve hexadecimal digits (either case).
bool DecodePmacFloat(std::string_view word, double& value);
