#include "ornvik/geometry/cadconvert.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"

void PcsPointToCad(double p[3], const double viewCentre[3]) {
    double centre[3], pcs[3];
    McsToPcs(centre, viewCentre, kCadPcsSlot, 0);
    McsToPcs(pcs, p, CurrentPcsSlot, 1);
    VecAdd(p, pcs, centre, 3);
}

void CadPointToPcs(double p[3], const double viewCentre[3]) {
    double centre[3], pcs[3];
    McsToPcs(centre, viewCentre, kCadPcsSlot, 0);
    VecSub(pcs, p, centre, 3);
    PcsToMcs(p, pcs, CurrentPcsSlot, 1);
}
