// The geometry and tolerance transforms of library entries: extracting re-expresses a record relative to a
// reference feature in its coordinate system, inserting moves it into a slot at an offset.
#pragma once
#include <cstdint>

class ent_tp;

enum class LibraryMode { Extract, Insert };

// Every transform leaves a record of another kind (or method) alone. p is the position shift, q the nominal
// shift (subtracted when extracting, added when inserting) and f whether tolerance nominals move at all: with
// f clear every active location tolerance keeps its nominal and becomes inactive.
class CLibraryTransform {
public:
    void TransformPoint(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3], bool f,
                        const double q[3]) const;
    void TransformLine(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3], bool f,
                       const double q[3]) const;
    // Circles and thread locations.
    void TransformCircle(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3], bool f,
                         const double q[3]) const;
    void TransformPlane(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3], bool f,
                        const double q[3]) const;
    void TransformCylinder(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3], bool f,
                           const double q[3]) const;
    void TransformCone(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3], bool f,
                       const double q[3]) const;
    void TransformSphere(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3], bool f,
                         const double q[3]) const;
    void TransformFourPointIntersection(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3],
                                        bool f, const double q[3]) const;
    void TransformOvalSlot(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3], bool f,
                           const double q[3]) const;
    // Whichever of the above fits the record.
    void TransformRecord(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3], bool f,
                         const double q[3]) const;

    // Every motion point takes slot; unless keepPositions it moves by p (by -p when extracting).
    void TransformMotionPath(LibraryMode mode, bool keepPositions, ent_tp& record, const double p[3],
                             std::int16_t slot) const;

    // The components of the reference feature's location that it fixes, the others 0.
    void GetReferencePosition(const ent_tp& record, double out[3]) const;
    // The reference feature's nominal position from its active tolerances; false, with a zero vector, when a
    // row it needs is not active or the kind fixes no nominal.
    bool GetReferenceNominal(const ent_tp& record, double out[3]) const;

    // Each adds d to the nominals it is given, read as a vector.
    void ShiftSpatialNominals(double nominals[3], const double d[3]) const;
    // a and b are the plane's two components: (x, y) in the XY plane, (z, x) in ZX, (y, z) in YZ.
    void ShiftPlanarNominals(char plane, double& a, double& b, const double d[3]) const;
    // The radius is taken from the two in-plane components only, so that an offset along the plane's normal
    // leaves it alone; the angle (degrees) is measured as the plane's polar angle.
    void ShiftPolarNominals(char plane, double& radius, double& angle, const double d[3]) const;
};
