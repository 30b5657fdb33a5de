#include "vectordccpoint.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"

char ProjectionCodeOfVector(const double* normal) {
    double pcs[3];
    RotateToPcs(pcs, normal, CurrentPcsSlot);
    const int axis = VecMaxAbsIndex(pcs, 3);
    // Axis and sign both in the part system, so a turned system probes the face it names.
    static constexpr char kAgainstNegative[3] = {'6', '9', '8'};
    static constexpr char kAgainstPositive[3] = {'4', '1', '2'};
    return pcs[axis] < 0.0 ? kAgainstNegative[axis] : kAgainstPositive[axis];
}
