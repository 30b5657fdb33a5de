/*
 * Marks are converted on their way from and to the profile, and one that would not survive the
 * conversion is refused before anything is written.
 */
#include "tagsymbols.h"
#include "framework/core/archive.h"
#include "framework/core/profile.h"

CString ReadTagSymbol(const CProfile& profile, const char* key, const char* defaultSymbol) {
    // A key that is present but empty gives an empty mark, not the default.
    if (!profile.HasKey(tagsymbols::kSection, key)) return defaultSymbol;
    return CString(Cp1252ToUtf8(profile.GetProfileString(tagsymbols::kSection, key)));
}

bool FitsTagSymbolCodePage(const CString& text) { return Cp1252ToUtf8(Utf8ToCp1252(text)) == text; }

bool WriteTagSymbol(CProfile& profile, const char* key, const CString& symbol) {
    if (!FitsTagSymbolCodePage(symbol)) return false;
    return profile.WriteProfileString(tagsymbols::kSection, key, Utf8ToCp1252(symbol).c_str());
}
