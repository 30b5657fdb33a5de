/*
 * Checks laser settings given as text and stores them, and writes them out again as "key=value"
 * lines. Set first finds the key in kKeys, then reads the value and tests its range; a refused
 * value leaves the setting as it was and puts the reason in error.
 */
#include "simlasersettings.h"
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
const char* const kKeys[] = {"Laser Axis", "Laser Sign", "Laser Origin", "Laser Noise", "Laser Pressure",
                             "Laser Air Temperature", "Laser Material Temperature", "Laser Intensity", nullptr};
}  // namespace

// Tests the prefix only; Set still refuses a key that starts this way but is not in the table.
bool CSimLaserSettings::IsLaserKey(const CString& key) { return key.Left(6).CompareNoCase("Laser ") == 0; }

const char* const* CSimLaserSettings::Keys() { return kKeys; }

bool CSimLaserSettings::Set(const CString& key, const CString& text, CString& error) {
    const char* name = nullptr;
    // Case is ignored here, and name takes the table's own spelling, so the exact comparisons
    // below work.
    for (const char* const* k = kKeys; *k; ++k)
        if (key.CompareNoCase(*k) == 0) name = *k;
    if (!name) {
        error.Format("There is no machine setting \"%s\".", key.c_str());
        return false;
    }
    const CString n = name;
    if (n == "Laser Axis") {
        const CString a = CString(text).MakeUpper();
        if (a == "X" || a == "Y" || a == "Z") {
            // 'Y' - 'X' gives 1, the index of the axis in a position vector.
            axis = a[0] - 'X';
            return true;
        }
        error.Format("The machine setting \"%s\" takes X, Y or Z, not \"%s\".", name, text.c_str());
        return false;
    }
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old value would look like a
    // failure.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // Refuses text without a number, text after the number such as "12mm", values out of range
    // such as "1e999", and "inf" or "nan", which strtod accepts.
    if (end == text.c_str() || *end || errno || !std::isfinite(v)) {
        error.Format("The machine setting \"%s\" needs a number, not \"%s\".", name, text.c_str());
        return false;
    }
    auto whole = [&](int low, int high, int& slot) {
        // The range is tested before the cast to int. "865.0" passes, "865.5" does not.
        if (v < low || v > high || v != std::floor(v)) {
            error.Format("The machine setting \"%s\" takes a whole number from %d to %d.", name, low, high);
            return false;
        }
        slot = int(v);
        return true;
    };
    if (n == "Laser Sign") {
        if (v != 1 && v != -1) {
            error.Format("The machine setting \"%s\" is 1 or -1.", name);
            return false;
        }
        sign = int(v);
        return true;
    }
    if (n == "Laser Origin") {
        origin = v;
        return true;
    }
    if (n == "Laser Noise") {
        if (v < 0) {
            error.Format("The machine setting \"%s\" cannot be negative.", name);
            return false;
        }
        noise = v;
        return true;
    }
    if (n == "Laser Pressure") return whole(0, 999, pressure);
    if (n == "Laser Air Temperature") return whole(0, 999, airTemperature);
    if (n == "Laser Material Temperature") return whole(0, 999, materialTemperature);
    // Only "Laser Intensity" is left here. A key added to kKeys needs its own branch above, or its
    // value would land in intensity.
    return whole(0, 10, intensity);
}

CString CSimLaserSettings::Describe() const {
    CString text;
    text.AppendFormat("Laser Axis=%c\n", char('X' + axis));
    text.AppendFormat("Laser Sign=%d\n", sign);
    text.AppendFormat("Laser Origin=%.10g\n", origin);
    text.AppendFormat("Laser Noise=%.10g\n", noise);
    text.AppendFormat("Laser Pressure=%d\n", pressure);
    text.AppendFormat("Laser Air Temperature=%d\n", airTemperature);
    text.AppendFormat("Laser Material Temperature=%d\n", materialTemperature);
    text.AppendFormat("Laser Intensity=%d\n", intensity);
    return text;
}
