// One coordinate-system record: an origin and three unit axes in machine coordinates, with the flags that say
// which of them have been established.
#pragma once
#include <cstdint>
#include "framework/core/object.h"

class view_tp : public CObject {
    DECLARE_SERIAL(view_tp)
public:
    view_tp();
    view_tp(const view_tp& other);
    view_tp& operator=(const view_tp& other);
    void Serialize(CArchive& ar) override;

    void Reset();
    void ClearEstablished();
    void SetComplete();
    void SetAxisXEstablished(int value) { established[0] = value; }
    void SetAxisYEstablished(int value) { established[1] = value; }
    void SetAxisZEstablished(int value) { established[2] = value; }
    void SetOriginXEstablished() { established[3] = 1; }
    void SetOriginYEstablished() { established[4] = 1; }
    void SetOriginZEstablished() { established[5] = 1; }
    void SetAllAxes();
    bool IsComplete() const;
    bool AxesEstablished() const;
    bool NothingEstablished() const;
    bool NoAxisEstablished() const;

    const double* AxisX() const { return axes[0]; }
    const double* AxisY() const { return axes[1]; }
    const double* AxisZ() const { return axes[2]; }
    // Each axis against the same axis of other (parallel either way, within 1e-6 rad); returns the Z flag.
    int AxesParallelTo(const view_tp& other, int* x, int* y, int* z) const;

    // The axes of the reference slot turned by angle (radians) about its axis; 0 (nothing done) for angle 0.
    int RotateFrom(std::int16_t referenceSlot, int axis, double angle);
    // direction becomes primary axis a, keeping axis b of the reference as close as it can.
    int LevelAxis(const double* direction, int a, int b, int c, std::int16_t referenceSlot);
    // direction, projected normal to the reference's axis a, becomes axis b; -4 when it lies within about
    // 0.57 degrees of that axis (record unchanged).
    int AlignAxis(const double* direction, int a, int b, int c, std::int16_t referenceSlot);

    std::int16_t reserved;
    std::int16_t number;
    double origin[3];
    double axes[3][3];           // rows X, Y, Z
    int established[6];          // X, Y, Z axis directions, then X, Y, Z origin
    int primary;
    int secondary;
    int planeAxis;
    char circlePlane;
    double reservedValues[2];
    double datumBonus;
    char type;                   // 'P' part, 'W' clearance, 'F' recalled from the fixture store
};

// Bytes of one record in a file.
constexpr unsigned kViewRecordSize = 162;
