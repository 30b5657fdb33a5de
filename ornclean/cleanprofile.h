// How OrnClean reaches the main program's settings: the program's profile is switched to the main
// program's for each access and back, and real numbers and flags are kept as the main program keeps them.
#pragma once
#include "framework/core/cstring.h"

namespace ornclean {

// Every profile read and write goes to "Ornvik Alder.ini" until SwitchToOwnProfile.
void SwitchToMainProfile();
// Back to "OrnClean.ini".
void SwitchToOwnProfile();

// The main program's profile for the scope's lifetime, so that every path out of a tool switches back.
class CMainProfileScope {
public:
    CMainProfileScope() { SwitchToMainProfile(); }
    ~CMainProfileScope() { SwitchToOwnProfile(); }
    CMainProfileScope(const CMainProfileScope&) = delete;
    CMainProfileScope& operator=(const CMainProfileScope&) = delete;
};

// The value as text with the decimals ("%.*lf").
BOOL WriteProfileDouble(const char* section, const char* key, double value, int decimals);
// Empty or missing gives the default; other text its leading number, text that starts with none 0.
double ReadProfileDouble(const char* section, const char* key, double defaultValue);
// 1 for a non-zero flag, else 0.
BOOL WriteProfileFlag(const char* section, const char* key, BOOL flag);

}  // namespace ornclean
