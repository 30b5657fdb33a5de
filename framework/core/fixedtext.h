// "%.*f" of a double, as printf writes it in the C locale but several times faster: for the texts of
// long motion paths and large files.
#pragma once
#include <charconv>
#include "framework/core/cstring.h"

inline CString FormatFixed(double value, int decimals) {
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? CString(text, std::size_t(end - text)) : FormatString("%.*f", decimals, value);
}
