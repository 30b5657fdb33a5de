// One motion point of a feature's motion path: a machine target in a coordinate-system slot, with its
// kind (intermediate, measure, stand-off or automatic clearance point), stylus and rotary angle.
#pragma once
#include "framework/core/archive.h"

class CPmacPt : public CObject {
    DECLARE_SERIAL(CPmacPt)
    DECLARE_FIXED_ALLOC(CPmacPt)
public:
    enum Kind { kIP = 0, kMP = 1, kSO = 2, kGP = 3 };
    enum : int {
        FlagIP = 0x1,
        FlagMP = 0x2,
        FlagSO = 0x4,
        FlagOptionOn = 0x8,
        FlagOptionOff = 0x10,
        FlagMetric = 0x20,
        FlagAxisX = 0x40,
        FlagAxisY = 0x80,
        FlagAxisZ = 0x100,
        FlagGP = 0x200,
        KindFlags = FlagIP | FlagMP | FlagSO | FlagGP,
        AxisFlags = FlagAxisX | FlagAxisY | FlagAxisZ,
    };

    CPmacPt() = default;
    // Any kind but 0 to 3 leaves the point an IP.
    explicit CPmacPt(int kind);
    CPmacPt(const CPmacPt&) = default;
    CPmacPt& operator=(const CPmacPt&) = default;
    // Every stored field; the offset-stamped mark plays no part.
    bool operator==(const CPmacPt& other) const;
    // Schema 0 has no clearance CS number.
    void Serialize(CArchive& ar) override;

    // False, with nothing changed, for a kind other than 0 to 3.
    bool SetKind(int kind);
    // By priority IP, MP, SO, GP; -1 for none.
    int GetKind() const;
    CString GetKindText() const;
    bool IsKind(int kind) const { return GetKind() == kind; }

    void SetOption(bool on);
    bool GetOption() const { return (flags & FlagOptionOn) != 0; }
    void SetUnitFlag(bool on);
    bool GetUnitFlag() const { return (flags & FlagMetric) != 0; }

    void SetAxisX() { SetAxis(FlagAxisX); }
    void SetAxisY() { SetAxis(FlagAxisY); }
    void SetAxisZ() { SetAxis(FlagAxisZ); }
    void ClearAxis() { flags &= ~int(AxisFlags); }
    bool IsAxisX() const { return (flags & FlagAxisX) != 0; }
    bool IsAxisY() const { return (flags & FlagAxisY) != 0; }
    bool IsAxisZ() const { return (flags & FlagAxisZ) != 0; }
    // 0 X, 1 Y, 2 Z, -1 none.
    int GetAxis() const;
    // String of the axis name, 0 for none.
    UINT GetAxisTextId() const;

    // The stylus number; 0 for no point.
    static int GetProbeNo(const CPmacPt* pt) { return pt ? pt->stylus : 0; }
    void SetCurrentProbe();
    // Once per point: the current stylus and its offset from the reference stylus.
    void ApplyStylusVector();

    // The same machine position re-expressed in another slot.
    void ChangePcs(int slot);
    bool IsSameTarget(const CPmacPt& other, double limit) const;
    // A GP point is re-projected at run time, so it is never moved.
    void Offset(double dx, double dy, double dz, double dr);

    int wobble = 0;       // taught while the rotary-axis coordinate system was active
    double rotary = 0.0;  // degrees
    int stylus = 0;
    int pcsSlot = 0;
    int clearanceCs = 0;  // the clearance coordinate system a GP point refers to
    double position[3] = {0.0, 0.0, 0.0};
    double stylusOffset[3] = {0.0, 0.0, 0.0};
    int offsetStamped = 0;  // not stored
    int flags = FlagIP | FlagOptionOn;

private:
    void SetAxis(int bit) { flags = (flags & ~int(AxisFlags)) | bit; }
};
