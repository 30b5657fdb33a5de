/*
 * Both functions overwrite p and take the same steps in opposite order: one applies McsToPcs of
 * the current system and adds the converted view centre, the other subtracts that centre and
 * applies PcsToMcs.
 */
#include "ornvik/geometry/cadconvert.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"

void PcsPointToCad(const CPcsTable& table, double p[3], const double viewCentre[3]) {
    double centre[3], pcs[3];
    table.McsToPcs(centre, viewCentre, kCadPcsSlot, 0);
    table.McsToPcs(pcs, p, table.current, 1);
    VecAdd(p, pcs, centre, 3);
}

void CadPointToPcs(const CPcsTable& table, double p[3], const double viewCentre[3]) {
    double centre[3], pcs[3];
    table.McsToPcs(centre, viewCentre, kCadPcsSlot, 0);
    VecSub(pcs, p, centre, 3);
    table.PcsToMcs(p, pcs, table.current, 1);
}
