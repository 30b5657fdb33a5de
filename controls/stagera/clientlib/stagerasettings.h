// The control's own settings, section "defaults" of its profile under the key "Stagera 006": the
// joystick axes' directions and centre offsets and the communication log's switches.
#pragma once
#include "framework/core/profile.h"
#include "commlog.h"

inline constexpr const char* kStageraRegistryKey = "Stagera 006";
inline constexpr const char* kStageraProfileName = "stagera";
inline constexpr const char* kStageraSection = "defaults";

// Joystick axes, in the order X, Y, Z, R.
inline constexpr int kJoystickAxes = 4;

class CStageraSettings {
public:
    // The control's own profile, as it stands under the current profile root.
    CStageraSettings() : m_profile(kStageraRegistryKey, kStageraProfileName) {}

    // "Joy X Dir" ...: true reverses the axis.
    bool GetReverse(int axis) const;
    void SetReverse(int axis, bool reverse);
    // "Joy X Offset" ...: centre offsets in deflection units, stored with 8 decimals.
    double GetOffset(int axis) const;
    void SetOffset(int axis, double offset);

    bool GetBeginLogAtStartup() const;
    void SetBeginLogAtStartup(bool on);
    bool GetLogSwitch(ECommLogSwitch category) const;
    void SetLogSwitch(ECommLogSwitch category, bool on);

private:
    bool GetBool(const char* key) const;
    CProfile m_profile;
};
