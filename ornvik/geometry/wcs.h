// The rotary-axis (wobble) coordinate system: the rotary table's axis as a line in machine coordinates,
// taken from a part coordinate system measured on the table. While it is active every hit, the read-out
// and the taught targets are turned about that line by the table angle.
#pragma once
#include <cstdint>
#include "framework/core/object.h"

class CPcsTable;

class wcs_tp : public CObject {
    DECLARE_SERIAL(wcs_tp)
public:
    wcs_tp();
    wcs_tp(const wcs_tp& other);
    wcs_tp& operator=(const wcs_tp& other);
    // Matrix row by row, origin, active, source slot, axis row; the angle offset is not stored.
    void Serialize(CArchive& ar) override;

    // The point turned by angle (degrees) about the axis, right-handed about its direction; 1. Inactive,
    // or with no usable direction, the point unchanged and 0. out may be in.
    int RotatePoint(double x, double y, double z, double angle, double& outX, double& outY, double& outZ) const;
    int RotatePoint(double point[3], double angle) const;

    // The axes and origin of the slot of pcs, rotary axis along the row (0 X, 1 Y, 2 Z); active, and kept in
    // the profile. False, with nothing changed, for a slot outside the table or a row other than 0 to 2.
    bool EstablishFromPcs(const CPcsTable& pcs, int slot, int axisRow);
    // The copy kept in the profile, active; a stored row other than 0 to 2 is kept and turns nothing.
    void LoadFromProfile();
    // On: the copy in the profile, active; off: inactive, the axis kept.
    void SetActive(bool on);

    double matrix[3][3];  // rows X, Y, Z of the source system, machine coordinates
    double origin[3];     // a point on the axis, machine coordinates, inches
    double angleOffset;   // carried between the profile and the object only
    int active;
    int sourceSlot;  // -1 when loaded from the profile
    int axisRow;
};

// The program's one rotary-axis system; inactive at start-up.
extern wcs_tp RotaryWcs;
