// The marks of print-exception and SPC tagged features in the listing and the printed report. The profile
// keeps them in Windows-1252, as the settings always were; in memory they are UTF-8.
#pragma once
#include "framework/core/cstring.h"

class CProfile;

namespace tagsymbols {
constexpr const char* kSection = "Tag Defaults";
constexpr const char* kPeKey = "PE Symbol";
constexpr const char* kSpcKey = "SPC Symbol";
// The bullet (0x95) and the section sign (0xA7) of Windows-1252.
constexpr const char* kPeDefault = "\u2022";
constexpr const char* kSpcDefault = "\u00A7";
}  // namespace tagsymbols

// The symbol under the key of "Tag Defaults", the default when the key is missing.
CString ReadTagSymbol(const CProfile& profile, const char* key, const char* defaultSymbol);
// False when the symbol holds a character Windows-1252 has not; nothing is written then.
bool WriteTagSymbol(CProfile& profile, const char* key, const CString& symbol);
// True when every character of the text has its Windows-1252 byte.
bool FitsTagSymbolCodePage(const CString& text);
