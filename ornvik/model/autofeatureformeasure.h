// What the measuring code hands the automatic-feature dialogs that wait for a feature measured by hand:
// the thread dialog's circle and the radius and line scans' teach.
#pragma once

class CAutoFeatureForMeasure {
public:
    virtual ~CAutoFeatureForMeasure() = default;
    // The circle measured by hand for the thread dialog's Teach: centre in the current system, radius,
    // start and stop angles in degrees, the plane's first in-plane axis. Nothing without the dialog.
    virtual void TeachThreadCircle(const double* centre, double radius, double start, double stop, int plane) = 0;
    // The radius scan's teach: its scan frame from the plane of the hits (normal and point, machine
    // coordinates), false without the dialog; then the circle fitted in that frame, whose origin is now the
    // centre, with the first and last hit.
    virtual bool BuildRadiusScanFrame(const double* normal, const double* point) = 0;
    virtual void TeachRadiusScan(double radius, const double* centre, const double* first, const double* last) = 0;
    // The line scan's teach: the measured line's ends, machine coordinates. Nothing without the dialog.
    virtual void TeachLineScan(const double* first, const double* second) = 0;
};
