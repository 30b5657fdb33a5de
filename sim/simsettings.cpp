/*
 * Reads the simulator's settings from text, checks them, hands them out in radians and writes them
 * back as text. One table of keys drives both reading and writing: the kind of a key selects its
 * range check and the field it lands in, and Slot finds the field for the plain numbers. Set
 * handles a single key, while Load walks a profile in a fixed order, since the mounted stylus can
 * only name one that is already in the table. Set and Load judge each value by itself; Check
 * compares the finished settings with each other and has to be called separately.
 */
#include "simsettings.h"
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>
#include "framework/core/profile.h"

namespace {
constexpr double kDegree = 3.141592653589793 / 180.0;

// Length and Angle take any finite number, Speed must be above zero and Positive may also be zero.
// The remaining kinds have their own parsing or their own field and never go through Slot.
enum class EKind { Length, Speed, Angle, Positive, Count, Millis, Flag, Seed, Text };

struct Key {
    const char* name;
    EKind kind;
};

// Load and Describe follow this order. A key of kind Length, Speed, Angle or Positive also needs a
// line in Slot, because Set and Describe use the pointer from there without testing it.
constexpr Key kKeys[] = {
    {"X Min", EKind::Length},          {"Y Min", EKind::Length},         {"Z Min", EKind::Length},
    {"X Max", EKind::Length},          {"Y Max", EKind::Length},         {"Z Max", EKind::Length},
    {"R Min", EKind::Angle},           {"R Max", EKind::Angle},          {"Home X", EKind::Length},
    {"Home Y", EKind::Length},         {"Home Z", EKind::Length},        {"Start X", EKind::Length},
    {"Start Y", EKind::Length},        {"Start Z", EKind::Length},       {"Traverse Speed", EKind::Speed},
    {"Probing Speed", EKind::Speed},   {"Max Speed", EKind::Speed},      {"Acceleration", EKind::Speed},
    {"Homing Speed", EKind::Speed},    {"Rotary Speed", EKind::Speed},   {"Joystick Speed", EKind::Speed},
    {"Back Off", EKind::Positive},     {"Ball Diameter", EKind::Positive}, {"Pre Travel", EKind::Positive},
    {"Noise", EKind::Positive},        {"X Scale Error", EKind::Length}, {"Y Scale Error", EKind::Length},
    {"Z Scale Error", EKind::Length},  {"Motion Buffer", EKind::Count},  {"Servo Period", EKind::Millis},
    {"Start Homed", EKind::Flag},      {"Require Home", EKind::Flag},    {"Seed", EKind::Seed},
    {"Scene", EKind::Text},
};

// The comparison is exact, so callers pass the spelling of the table and not the one the user
// typed.
double* Slot(CSimSettings& s, const CString& key) {
    static const char* const axes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        const CString a = axes[i];
        if (key == a + " Min") return &s.travelLow[i];
        if (key == a + " Max") return &s.travelHigh[i];
        if (key == "Home " + a) return &s.homePosition[i];
        if (key == "Start " + a) return &s.startPosition[i];
        if (key == a + " Scale Error") return &s.scaleError[i];
    }
    if (key == "R Min") return &s.rotaryLow;
    if (key == "R Max") return &s.rotaryHigh;
    if (key == "Traverse Speed") return &s.traverseSpeed;
    if (key == "Probing Speed") return &s.probingSpeed;
    if (key == "Max Speed") return &s.maxSpeed;
    if (key == "Acceleration") return &s.acceleration;
    if (key == "Homing Speed") return &s.homingSpeed;
    if (key == "Rotary Speed") return &s.rotarySpeed;
    if (key == "Joystick Speed") return &s.joystickSpeed;
    if (key == "Back Off") return &s.backOff;
    if (key == "Ball Diameter") return &s.ballDiameter;
    if (key == "Pre Travel") return &s.preTravel;
    if (key == "Noise") return &s.noise;
    return nullptr;
}
}  // namespace

namespace {
// A stylus outside the table is refused, so the number stays small enough to list.
constexpr int kMostStyli = 99;

// Gives 7 for "Stylus 7" or "stylus 07", and 0 for "Stylus 0", "Stylus 100" or "Stylus x". Zero
// means that this is no numbered stylus key, and Set then goes on to look it up in the table,
// where it is refused as unknown.
int StylusKeyNumber(const CString& key) {
    const CString prefix = "Stylus ";
    if (key.GetLength() <= prefix.GetLength() || key.Left(prefix.GetLength()).CompareNoCase(prefix.c_str()) != 0) return 0;
    const CString digits = key.Mid(prefix.GetLength());
    for (int i = 0; i < digits.GetLength(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return 0;
    const int n = std::atoi(digits.c_str());
    return n >= 1 && n <= kMostStyli ? n : 0;
}
}  // namespace

CSimStylus CSimSettings::Mounted() const {
    // Numbers count from 1: stylus 2 is styli[1]. Zero, or a number past the table, falls through
    // to the plain ball without offset.
    if (stylus >= 1 && stylus <= int(styli.size())) return styli[stylus - 1];
    return {ballDiameter, {0, 0, 0}};
}

namespace {
bool SetStylus(CSimSettings& s, int n, const CString& text, CString& error) {
    double v[4];
    char tail = 0;
    // The trailing %c is there to catch leftovers: "0.08 0 0 1" converts 4 items, "0.08 0 0 1 x"
    // converts 5 and "0.08 0 0" only 3, so just the first passes. White space at the end is
    // skipped and does no harm.
    if (std::sscanf(text.c_str(), "%lf %lf %lf %lf %c", &v[0], &v[1], &v[2], &v[3], &tail) != 4 ||
        !std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]) || !std::isfinite(v[3]) || v[0] <= 0) {
        error.Format("The machine setting \"Stylus %d\" takes a diameter above 0 and the offset X Y Z, not \"%s\".",
                     n, text.c_str());
        return false;
    }
    // Numbers may leave gaps. Setting stylus 3 in an empty table also creates 1 and 2 as plain
    // balls with the ball diameter of this moment; a later change of "Ball Diameter" does not
    // reach them.
    if (int(s.styli.size()) < n) s.styli.resize(n, CSimStylus{s.ballDiameter, {0, 0, 0}});
    s.styli[n - 1] = {v[0], {v[1], v[2], v[3]}};
    return true;
}

bool MountStylus(CSimSettings& s, const CString& text, CString& error) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    // Refuses empty text, a tail after the number, and a stylus beyond the table as it stands now.
    // With two styli set, 0, 1 and 2 are accepted.
    if (end == text.c_str() || *end || n < 0 || n > long(s.styli.size())) {
        error.Format("The machine setting \"Stylus\" takes 0 or the number of a stylus set with \"Stylus n\" (1 to "
                     "%d), not \"%s\".",
                     int(s.styli.size()), text.c_str());
        return false;
    }
    s.stylus = int(n);
    return true;
}
}  // namespace

bool CSimSettings::Set(const CString& key, const CString& text, CString& error) {
    // The keys that are not in the table come first: the laser's own, the mounted stylus, then the
    // numbered styli.
    if (CSimLaserSettings::IsLaserKey(key)) return laser.Set(key, text, error);
    if (key.CompareNoCase("Stylus") == 0) return MountStylus(*this, text, error);
    if (const int n = StylusKeyNumber(key)) return SetStylus(*this, n, text, error);
    const Key* found = nullptr;
    for (const Key& k : kKeys)
        if (key.CompareNoCase(k.name) == 0) found = &k;
    if (!found) {
        error.Format("There is no machine setting \"%s\".", key.c_str());
        return false;
    }
    const CString name = found->name;
    // Text is taken as it stands, even when empty, before any attempt to read it as a number.
    if (found->kind == EKind::Text) {
        scene = text;
        return true;
    }
    char* end = nullptr;
    // strtod leaves errno alone when it succeeds, so an old error would otherwise be taken for one
    // of this number.
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    // errno catches a number out of range such as 1e999; isfinite catches "inf" and "nan", which
    // strtod reads without complaint.
    if (end == text.c_str() || *end || errno || !std::isfinite(v)) {
        error.Format("The machine setting \"%s\" needs a number, not \"%s\".", name.c_str(), text.c_str());
        return false;
    }
    auto bad = [&](const char* why) {
        error.Format("The machine setting \"%s\" %s.", name.c_str(), why);
        return false;
    };
    // The kinds with a field that is not a double store it and return here; the others break out
    // to the common store below.
    switch (found->kind) {
    case EKind::Speed:
        if (v <= 0) return bad("must be above 0");
        break;
    case EKind::Positive:
        if (v < 0) return bad("cannot be negative");
        break;
    case EKind::Count:
        // The comparison with floor refuses fractions: 8 passes, 8.5 does not.
        if (v < 1 || v > 64 || v != std::floor(v)) return bad("takes a whole number from 1 to 64");
        motionBuffer = int(v);
        return true;
    case EKind::Millis:
        if (v < 0 || v > 1000 || v != std::floor(v)) return bad("takes a whole number of milliseconds from 0 to 1000");
        servoPeriodMs = int(v);
        return true;
    case EKind::Flag:
        (name == "Start Homed" ? startHomed : requireHome) = v != 0;
        return true;
    case EKind::Seed:
        if (v < 0 || v != std::floor(v)) return bad("takes a whole number");
        seed = unsigned(v);
        return true;
    default: break;
    }
    // "Rotary Speed" is a Speed for the sake of its check above zero, but it is given in degrees
    // like the angles: 30 is stored as about 0.5236 rad/s.
    const bool angle = found->kind == EKind::Angle || name == "Rotary Speed";
    *Slot(*this, name) = angle ? v * kDegree : v;
    return true;
}

// A refused value leaves its field untouched and adds one line of warning, and loading goes on.
// "Ball Diameter" is read before the styli, so gaps in their table are filled with the loaded
// diameter.
void CSimSettings::Load(CProfile& profile, CString& warnings) {
    std::vector<const char*> keys;
    for (const Key& k : kKeys) keys.push_back(k.name);
    for (const char* const* k = CSimLaserSettings::Keys(); *k; ++k) keys.push_back(*k);
    for (const char* key : keys) {
        if (!profile.HasKey(kSimSettingsSection, key)) continue;
        CString error;
        if (!Set(key, profile.GetProfileString(kSimSettingsSection, key).Trim(), error)) warnings += error + "\n";
    }
    // The table of styli first, so that "Stylus" may name any of them.
    for (int n = 1; n <= kMostStyli; ++n) {
        // Every possible number is tried, so a missing stylus does not hide the ones after it.
        const CString key = FormatString("Stylus %d", n);
        if (!profile.HasKey(kSimSettingsSection, key.c_str())) continue;
        CString error;
        if (!SetStylus(*this, n, profile.GetProfileString(kSimSettingsSection, key.c_str()).Trim(), error)) warnings += error + "\n";
    }
    // A number beyond the table is refused here, and the stylus mounted before stays.
    if (profile.HasKey(kSimSettingsSection, "Stylus")) {
        CString error;
        if (!MountStylus(*this, profile.GetProfileString(kSimSettingsSection, "Stylus").Trim(), error))
            warnings += error + "\n";
    }
    // Values no setting can hold (a number beyond any range, a NUL byte) never reach the keys above.
    for (const CString& key : profile.TakeProblems().replacedKeys)
        warnings += FormatString("The machine setting %s holds no value a setting can take.\n", key.c_str());
}

// Writes key=value lines in the units that Set takes, so angles and the rotary speed go back to
// degrees.
CString CSimSettings::Describe() const {
    CString text;
    for (const Key& k : kKeys) {
        const CString name = k.name;
        switch (k.kind) {
        case EKind::Text: text.AppendFormat("%s=%s\n", k.name, scene.c_str()); break;
        case EKind::Count: text.AppendFormat("%s=%d\n", k.name, motionBuffer); break;
        case EKind::Millis: text.AppendFormat("%s=%d\n", k.name, servoPeriodMs); break;
        case EKind::Flag: text.AppendFormat("%s=%d\n", k.name, int(name == "Start Homed" ? startHomed : requireHome)); break;
        case EKind::Seed: text.AppendFormat("%s=%u\n", k.name, seed); break;
        default: {
            // Slot hands out writable pointers only; the cast is sound because the value is just
            // read here.
            double v = *Slot(const_cast<CSimSettings&>(*this), name);
            // Has to match the choice in Set, or a value written here would come back changed:
            // 0.5236 rad/s is written as about 30.
            const bool angle = k.kind == EKind::Angle || name == "Rotary Speed";
            text.AppendFormat("%s=%.10g\n", k.name, angle ? v / kDegree : v);
        }
        }
    }
    for (size_t n = 0; n < styli.size(); ++n)
        text.AppendFormat("Stylus %zu=%.10g %.10g %.10g %.10g\n", n + 1, styli[n].diameter, styli[n].offset[0],
                          styli[n].offset[1], styli[n].offset[2]);
    text.AppendFormat("Stylus=%d\n", stylus);
    text += laser.Describe();
    return text;
}

// Gathers all contradictions instead of stopping at the first, so error may hold several lines. A
// position exactly on a travel limit is accepted.
bool CSimSettings::Check(CString& error) const {
    error.Empty();
    static const char* const axes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        const char* a = axes[i];
        // Written as a negation so that equal limits and NaN are refused as well.
        if (!(travelHigh[i] > travelLow[i])) {
            error.AppendFormat("\"%s Max\" (%g) is not above \"%s Min\" (%g).\n", a, travelHigh[i], a,
                               travelLow[i]);
            // Without a valid range, any home or start position would be reported too, so the axis
            // is left at this one message.
            continue;
        }
        for (const auto& [name, position] : {std::pair{"Home", &homePosition}, std::pair{"Start", &startPosition}})
            if ((*position)[i] < travelLow[i] || (*position)[i] > travelHigh[i])
                error.AppendFormat("\"%s %s\" (%g) lies outside \"%s Min\" to \"%s Max\" (%g to %g).\n", name, a,
                                   (*position)[i], a, a, travelLow[i], travelHigh[i]);
    }
    if (!(rotaryHigh > rotaryLow))
        error.AppendFormat("\"R Max\" (%g) is not above \"R Min\" (%g).\n", rotaryHigh / kDegree,
                           rotaryLow / kDegree);
    if (error.IsEmpty()) return true;
    error = "The machine settings contradict each other:\n" + error;
    return false;
}
