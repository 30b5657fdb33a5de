// The motion path of a feature: motion points and the motion attributes that apply to the points after
// them, in execution order. The path owns its elements.
#pragma once
#include "framework/core/coll.h"
#include "framework/core/cstring.h"

class CPmacPt;
class CPmacAttrib;

// Indices are array positions from 0; "n-th" counts from 1 among the elements of that kind.
class CPmacArray : public CObArray {
    DECLARE_SERIAL(CPmacArray)
public:
    CPmacArray() = default;
    // Deep copy of the points and attributes; empty slots are left out.
    CPmacArray& operator=(const CPmacArray& source);
    // Refuses elements other than points and attributes (a damaged file).
    void Serialize(CArchive& ar) override;

    static CPmacPt* AsPoint(CObject* element);
    static CPmacAttrib* AsAttrib(CObject* element);
    CPmacPt* PointAt(int index) const { return index >= 0 && index < GetSize() ? AsPoint(GetAt(index)) : nullptr; }

    void ChangePcs(int slot);
    CPmacPt* GetFirstPt() const;
    CPmacPt* GetLastPt() const;
    CPmacPt* GetLastIP() const;
    // Drops the leading IPs; the first remaining element when it is an MP or SO.
    CPmacPt* RemoveLeadingIPs();
    CPmacPt* GetFirstSO() const;
    // 0 when there is none.
    int GetFirstSOIndex() const;
    // The nearest SO from the index on, towards the start or the end.
    CPmacPt* FindSO(int index, bool backwards) const;
    int GetMPIndex(int n) const;
    CPmacPt* GetMPAt(int index) const;
    int GetMPProbe(int n) const;
    // For n >= 2: the stylus of MP n+1 when it differs from that of MP n; else -1.
    int GetMPProbeChange(int n) const;
    // False for an empty path; else true unless two points use different styli.
    bool IsSingleProbe() const;
    // IPs only, or IPs and SOs.
    int CountPts(bool ipsOnly) const;
    int CountSO() const;
    int CountMP() const;
    int CountGP() const;
    int CountAttribs() const;
    CPmacAttrib* GetAttrib(int n) const;
    int RemoveAttribs();

    void AddMP(double x, double y, double z, double rotary, int slot, int stylus);
    void AddIP(double x, double y, double z, double rotary, int slot, int stylus);
    void AddSO(double x, double y, double z, double rotary, int slot, int stylus);
    // axis 0 X, 1 Y, any other Z.
    void AddGP(int slot, int clearanceCs, int stylus, int axis);
    // At the index, or at the end for -1; returns 1.
    int AddAttrib(int index, double probingSpeed, double traverseSpeed, double overTravel, double standOff,
                  int blend);

    // From the MP at the index to the nearest SO before it; 0 without either.
    double GetMPDistance(int index) const;
    // Puts the SOs before and after every MP at distance d (inches) from it, keeping their directions.
    void UpdateSOsFromMPs(double d);
    void OffsetPts(double dx, double dy, double dz, double dr, bool notIPs);

    // Appends the taught points; with takeOver the path takes them and the taught list is dropped,
    // without it the path gets copies. The number appended.
    int AppendTaughtPoints(CPmacArray*& taught, bool takeOver);

    // The listing line of the element at the index; empty when there is none.
    CString FormatText(int index) const;
    CString GetMPText(int n) const;

private:
    template <class Pred>
    int CountPoints(Pred pred) const;
    void AddPoint(int kind, double x, double y, double z, double rotary, int slot, int stylus);
};
