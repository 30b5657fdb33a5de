/*
 * Builds the sign bar for a value: one sign for its side of the nominal, then another for each
 * quarter passed; 10.6 in 9 to 11 around 10 gives "+++".
 */
#include "tolerancesigns.h"

std::string ToleranceSigns(double actual, double nominal, double low, double high) {
    const double steps[3] = {0.25, 0.5, 0.75};
    const bool below = actual < nominal - 0.0000001;
    std::string signs(1, below ? '-' : '+');
    for (double s : steps) {
        const bool passed = below ? actual < nominal - s * (nominal - low) : actual > nominal + s * (high - nominal);
        if (!passed)
            break;
        signs += signs[0];
    }
    return signs;
}
