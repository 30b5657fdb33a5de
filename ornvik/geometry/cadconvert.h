// Points between machine coordinates and the CAD model's coordinates, as the model is placed in the
// graphics view.
#pragma once

class CPcsTable;

// A point in table's current system into the CAD model's display coordinates, which the view centre (machine
// coordinates) shifts; and back.
void PcsPointToCad(const CPcsTable& table, double p[3], const double viewCentre[3]);
void CadPointToPcs(const CPcsTable& table, double p[3], const double viewCentre[3]);
