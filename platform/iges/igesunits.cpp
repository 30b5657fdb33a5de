/*
 * Unit flags of an IGES file and the kit's own unit codes are turned into each other here through
 * one table indexed by kit code, with a separate list of names for flag 3.
 */
#include "igesstatus.h"
#include <cctype>
#include <string>

namespace {
// IGES unit flags 1 to 11 in the order of the kit's codes; flag 3 (a named unit) has none of its own.
constexpr int kFlagOfUnit[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11};

struct NamedUnit {
    const char* name;
    int unit;
};
constexpr NamedUnit kUnitNames[] = {
    {"IN", kHwUnitInch},      {"INCH", kHwUnitInch},        {"MM", kHwUnitMillimeter}, {"FT", kHwUnitFoot},
    {"MI", kHwUnitMile},      {"M", kHwUnitMeter},          {"KM", kHwUnitKilometer},  {"MIL", kHwUnitMil},
    {"UM", kHwUnitMicron},    {"MICRON", kHwUnitMicron},    {"CM", kHwUnitCentimeter}, {"UIN", kHwUnitMicroinch},
};
}  // namespace

int HwUnitFromIgesFlag(int flag, const char* unitName) {
    // The name counts only for flag 3, with its white space dropped and letters raised, so " in "
    // matches "IN"; null acts as an empty name and gives kHwUnitOther.
    if (flag == 3) {
        std::string name;
        for (const char* c = unitName ? unitName : ""; *c; ++c)
            if (!std::isspace(static_cast<unsigned char>(*c))) name += char(std::toupper(static_cast<unsigned char>(*c)));
        for (const NamedUnit& u : kUnitNames)
            if (name == u.name) return u.unit;
        return kHwUnitOther;
    }
    // The index found is the kit code: flag 10 sits at index 8, kHwUnitCentimeter.
    for (int unit = 0; unit < int(std::size(kFlagOfUnit)); ++unit)
        if (kFlagOfUnit[unit] == flag) return unit;
    return kHwUnitOther;
}

int HwIgesFlagFromUnit(int unit) {
    return unit >= 0 && unit < int(std::size(kFlagOfUnit)) ? kFlagOfUnit[unit] : 0;
}

bool HwIsMetricUnit(int unit) {
    return unit == kHwUnitMillimeter || unit == kHwUnitMeter || unit == kHwUnitKilometer || unit == kHwUnitMicron ||
           unit == kHwUnitCentimeter;
}
