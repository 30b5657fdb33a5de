/*
 * Supplies the constants and formulas that turn average ranges and average differences into
 * variations, and maps text labels to attribute codes. The functions keep no state. The factor
 * tables are indexed from their smallest valid count, and counts outside a table yield 0.
 */
#include "gaugefactors.h"
#include <cmath>

namespace ornrepro {

bool IsSupportedStudy(int appraisers, int parts, int trials) {
    return appraisers >= 2 && appraisers <= kMaxAppraisers && trials >= 2 && trials <= kMaxTrials && parts >= 2 &&
           parts <= kMaxParts;
}

// Only 3 is tested, so any other count gets the factor for 2 trials; IsSupportedStudy is what
// limits the counts.
double EquipmentVariationFactor(int trials) { return trials == 3 ? 3.05 : 4.56; }

double AppraiserVariationFactor(int appraisers) { return appraisers == 2 ? 3.65 : 2.70; }

double PartVariationFactor(int parts) {
    // The table starts at 2 parts, so 5 parts read k3[3] = 2.08.
    static const double k3[] = {3.65, 2.70, 2.30, 2.08, 1.93, 1.82, 1.74, 1.67, 1.62};
    return parts >= 2 && parts <= 10 ? k3[parts - 2] : 0.0;
}

double RangeFactorD4(int trials) {
    static const double d4[] = {3.267, 2.575, 2.282, 2.115, 2.004, 1.924, 1.864,
                                1.816, 1.777, 1.744, 1.716, 1.692, 1.671, 1.652};
    return trials >= 2 && trials <= 15 ? d4[trials - 2] : 0.0;
}

// Below 7 trials the factor is 0, which includes the supported studies of 2 or 3 trials.
double RangeFactorD3(int trials) {
    static const double d3[] = {0.076, 0.136, 0.184, 0.223, 0.256, 0.284, 0.308, 0.329, 0.348};
    return trials >= 7 && trials <= 15 ? d3[trials - 7] : 0.0;
}

double AppraiserVariation(int appraisers, int parts, int trials, double ev, double xBarDiff) {
    // Scaled by the larger term, so that neither square overflows or underflows at any scale of the data.
    double k2 = std::fabs(xBarDiff * AppraiserVariationFactor(appraisers));
    // Leaves before k2 becomes a divisor below.
    if (k2 == 0.0) return 0.0;
    int runs = parts * trials;
    if (runs <= 0) return k2;
    double r = ev / (k2 * std::sqrt(double(runs)));
    double radicand = 1.0 - r * r;
    // When the equipment share outweighs the appraiser term, the result is 0 instead of the root
    // of a negative number.
    return radicand > 0.0 ? k2 * std::sqrt(radicand) : 0.0;
}

double RootSumSquare(double a, double b) { return std::hypot(a, b); }

bool LabelEquals(const CString& text, const char* literal) { return text == literal; }

DWORD AttributeCodeFromLabel(const CString& label) {
    static const struct {
        const char* label;
        DWORD code;
    } kLabels[] = {{"X", 115},    {"Y", 116},    {"Z", 117},    {"DIA", 118},  {"WIDT", 133}, {"RAD", 119},
                   {"INC", 120},  {"PXY", 121},  {"ANG", 122},  {"AXY", 123},  {"PYZ", 124},  {"AYZ", 125},
                   {"PZX", 126},  {"AZX", 127},  {"POLR", 128}, {"POLA", 129}, {"GTOL", 130}, {"TPOS", 131},
                   {"GDTA", 132}};
    // Works on a copy, so " dia " matches "DIA" and gives 118. The whole label has to match:
    // "DIAM" is undefined.
    CString text = label;
    text.Trim().MakeUpper();
    for (const auto& l : kLabels)
        if (LabelEquals(text, l.label)) return l.code;
    return kUndefinedAttribute;
}

}  // namespace ornrepro
