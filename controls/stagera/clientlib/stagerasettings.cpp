/*
 * Reads and writes the joystick and log settings directly through the profile. The class keeps no
 * values of its own, so each getter asks the profile again. Flags are stored as integers 0 or 1,
 * offsets as text.
 */
#include "stagerasettings.h"
#include <cstdlib>

namespace {
// Indexed by axis without a range check, so callers must pass 0 to kJoystickAxes - 1.
const char* const kDirKeys[kJoystickAxes] = {"Joy X Dir", "Joy Y Dir", "Joy Z Dir", "Joy R Dir"};
const char* const kOffsetKeys[kJoystickAxes] = {"Joy X Offset", "Joy Y Offset", "Joy Z Offset", "Joy R Offset"};
// Indexed by ECommLogSwitch: the texts must stand in the order of that enum, or a switch reads and
// writes another one's value.
const char* const kLogKeys[kCommLogSwitches] = {
    "Log Latched Points", "Log Download to Pmac", "Log ConfigPort Commands", "Log DCC Errors",
    "Log Fired Points",   "Log Appended Records", "Log Pmac Status",         "Log Joystick Polls",
};
constexpr const char* kBeginLogKey = "Begin Log at Startup";
}  // namespace

// A missing key reads as 0, thus false; any other number than 0 counts as true.
bool CStageraSettings::GetBool(const char* key) const { return m_profile.GetProfileInt(kStageraSection, key, 0) != 0; }

bool CStageraSettings::GetReverse(int axis) const { return GetBool(kDirKeys[axis]); }

void CStageraSettings::SetReverse(int axis, bool reverse) {
    m_profile.WriteProfileInt(kStageraSection, kDirKeys[axis], reverse ? 1 : 0);
}

double CStageraSettings::GetOffset(int axis) const {
    // A missing or empty value is 0; otherwise the number the text starts with.
    CString text = m_profile.GetProfileString(kStageraSection, kOffsetKeys[axis], "");
    return text.IsEmpty() ? 0.0 : std::atof(text.c_str());
}

void CStageraSettings::SetOffset(int axis, double offset) {
    // Fixed eight decimals: 0.125 is stored as "0.12500000", and finer digits are rounded away.
    m_profile.WriteProfileString(kStageraSection, kOffsetKeys[axis], FormatString("%.*lf", 8, offset).c_str());
}

bool CStageraSettings::GetBeginLogAtStartup() const { return GetBool(kBeginLogKey); }

void CStageraSettings::SetBeginLogAtStartup(bool on) {
    m_profile.WriteProfileInt(kStageraSection, kBeginLogKey, on ? 1 : 0);
}

bool CStageraSettings::GetLogSwitch(ECommLogSwitch category) const { return GetBool(kLogKeys[category]); }

void CStageraSettings::SetLogSwitch(ECommLogSwitch category, bool on) {
    m_profile.WriteProfileInt(kStageraSection, kLogKeys[category], on ? 1 : 0);
}
