// Points between machine coordinates and the CAD model's coordinates, as the model is placed in the
// graphics view.
#pragma once

// A current-system point into the CAD model's display coordinates, which the view centre (machine
// coordinates) shifts; and back.
void PcsPointToCad(double p[3], const double viewCentre[3]);
void CadPointToPcs(double p[3], const double viewCentre[3]);
