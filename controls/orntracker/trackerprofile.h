// The control's own profile under the suite's registry root, and the settings it reads there.
#pragma once
#include <memory>
#include "framework/core/profile.h"

inline constexpr const char* kTrackerSection = "SYSTEM SETTINGS";
inline constexpr const char* kTrackerFolderKey = "Default OrnTracker Dir";
inline constexpr const char* kTrackerPrecisionKey = "OrnTracker Per Prec";

// Opened at each use: the profile root follows ORNVIK_HOME.
std::unique_ptr<CProfile> TrackerProfile();
