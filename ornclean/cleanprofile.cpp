/*
 * Selects which program's profile is current and stores doubles and flags in it. The read and
 * write helpers do not switch by themselves, so a caller after the main program's values must hold
 * a CMainProfileScope.
 */
#include "cleanprofile.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/gui/winapp.h"
#include "strings.h"

namespace ornclean {
namespace {
void SwitchProfile(const char* name) {
    // The global profile and the application object's name are changed together to stay in step.
    AfxSetProfile(kRegistryRoot, name);
    if (CWinApp* app = AfxGetApp()) app->m_pszProfileName = name;
}
}  // namespace

void SwitchToMainProfile() { SwitchProfile(kMainProfileName); }

void SwitchToOwnProfile() { SwitchProfile(kProfileName); }

BOOL WriteProfileDouble(const char* section, const char* key, double value, int decimals) {
    return AfxGetProfile().WriteProfileString(section, key, FormatString("%.*lf", decimals, value).c_str());
}

double ReadProfileDouble(const char* section, const char* key, double defaultValue) {
    const CString text = AfxGetProfile().GetProfileString(section, key);
    if (text.empty()) return defaultValue;
    return std::strtod(text.c_str(), nullptr);
}

BOOL WriteProfileFlag(const char* section, const char* key, BOOL flag) {
    return AfxGetProfile().WriteProfileInt(section, key, flag ? 1 : 0);
}

}  // namespace ornclean
