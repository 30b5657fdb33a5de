/*
 * Tells whether a numbered option is available, from the display mode, the machine flags or the
 * profile. No answer is kept here, and an unlisted number gives false.
 */
#include "optionquery.h"
#include "displaymode.h"
#include "framework/core/profile.h"
#include "ornvik/model/systemstate.h"
#include "ornvik.h"

namespace {
bool MotorizedHeadConfigured() {
    // A missing entry reads as -1, which fails the model test.
    const int model = AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Probe Head Model", -1);
    // Models 8 to 11 and 15 pass, 12 does not; the machine flag must be set as well.
    const bool indexing = (model >= 8 && model <= 11) || model == 15;
    return indexing && systemState.machineFlags.TestBits(CMMflags::MotorizedHead);
}
}  // namespace

bool IsOptionEnabled(int option) {
    const CMMflags& flags = systemState.machineFlags;
    switch (option) {
    case 153:
    case 154:
    case 178:
    case 206:
    case 40029: return !IsPimoraDisplay();
    case 155: return !IsPimoraWithoutPlus();
    case 168:
    case 227: return MotorizedHeadConfigured();
    case 169: return COrnvikApp::GetProfileBool("SYSTEM SETTINGS", "KDM", false);
    case 183: return flags.TestBits(CMMflags::Scr200);
    case 184: return COrnvikApp::GetProfileBool("SYSTEM SETTINGS", "def", false);
    // Only mode 1 enables it; a missing entry reads as 0.
    case 226: return AfxGetProfile().GetProfileInt("COMP SETTINGS", "Mode", 0) == 1;
    case 283: return flags.TestBits(CMMflags::Mcr20);
    case 345: return true;
    case 40054: return flags.TestBits(CMMflags::RotaryAxis);
    default: return false;  // 40039 among them
    }
}
