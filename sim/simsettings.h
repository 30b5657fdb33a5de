// The simulated machine's build and behaviour: travel, speeds, probe and errors (inches, radians).
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "simlasersettings.h"
#include "simvector.h"

class CProfile;

// A stylus the probe can carry: its ball, and where the ball's centre lies from the machine's read-out point.
struct CSimStylus {
    double diameter = 0.0;
    CSimVec offset;
};

struct CSimSettings {
    CSimVec travelLow{0, 0, 0};
    CSimVec travelHigh{24, 30, 20};
    double rotaryLow = -6.283185307179586;
    double rotaryHigh = 6.283185307179586;
    CSimVec homePosition{0, 0, 20};
    CSimVec startPosition{12, 15, 15};
    double traverseSpeed = 10.0;   // in/s until the host sets one
    double probingSpeed = 0.2;     // in/s
    double maxSpeed = 20.0;
    double acceleration = 20.0;    // in/s^2
    double homingSpeed = 4.0;
    double rotarySpeed = 0.5235987755982988;  // rad/s
    double joystickSpeed = 2.0;    // in/s at full deflection
    double backOff = 0.02;         // retract after a touch until the host sends its own
    double ballDiameter = 0.0787402;
    double preTravel = 0.0004;     // the probe triggers this far past the touch
    double noise = 0.00004;        // each latched coordinate is off by up to this much
    CSimVec scaleError;            // parts per million, read-out against true travel
    int motionBuffer = 8;          // moves the controller takes ahead
    int servoPeriodMs = 20;        // status snapshots and reports come with the next update; 0: at once
    bool startHomed = false;
    bool requireHome = true;       // moves are refused until the machine is homed
    unsigned seed = 1;
    CString scene;                 // empty: the default scene
    // Stylus n is styli[n - 1]; "Stylus" 0 mounts the plain ball of "Ball Diameter" on the read-out point.
    std::vector<CSimStylus> styli;
    int stylus = 0;
    CSimLaserSettings laser;

    // The stylus the probe carries now.
    CSimStylus Mounted() const;

    // Keys of section "Machine" ("Stylus n" takes the diameter and the offset X, Y, Z); angles and speeds of the rotary axis in degrees. A bad value keeps
    // its default and adds a line to warnings.
    void Load(CProfile& profile, CString& warnings);
    // One setting by its key, as in the profile; false (and why) for an unknown key or a bad value.
    bool Set(const CString& key, const CString& value, CString& error);
    CString Describe() const;
    // False, naming each, when settings contradict each other: an axis whose maximum is not above its
    // minimum, a home or start position outside the travel.
    bool Check(CString& error) const;
};

inline constexpr const char* kSimSettingsSection = "Machine";
