/*
 * Keeps an ordered list that mixes motion points with attribute elements, and provides the
 * searches, counts, edits and listing text for it. AsPoint and AsAttrib tell what a slot holds, so
 * the walks pass over empty slots and elements of the other class. Lookups by ordinal go through
 * GetMPIndex, and PointAt turns an index out of range into null, which lets the getters chain
 * without range checks of their own. Elements are allocated when added or copied and belong to the
 * list until they are removed or handed to another path. The wobble state and the display
 * precision are read from the motion hooks at the time of the call.
 */
#include "ornvik/machine/records/pmacarray.h"
#include <cmath>
#include "framework/core/fixedtext.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/math.h"
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/records/pmacpt.h"

IMPLEMENT_SERIAL(CPmacArray, CObArray, 0)

namespace {
// String-table ids. The arguments FormatText passes must match the placeholders of these texts in
// order and type.
constexpr UINT IDS_AUTO_IP = 962;
constexpr UINT IDS_MOTION_ATTRIB = 2843;

// Scales three coordinates to the display unit and joins them. With a factor of 25.4 and precision
// 2, the position 1, 2, 3 reads "25.40, 50.80, 76.20".
CString Coordinates(const double* v) {
    double f = GetUnitFactor(nullptr);
    int p = MotionDisplayPrecision();
    return FormatFixed(v[0] * f, p) + ", " + FormatFixed(v[1] * f, p) + ", " + FormatFixed(v[2] * f, p);
}

CString Length(double v) { return FormatFixed(v * GetUnitFactor(nullptr), MotionDisplayPrecision()); }
}  // namespace

// Accepts a null element and gives null for it, so callers can pass GetAt results straight in.
CPmacPt* CPmacArray::AsPoint(CObject* element) {
    return element && element->IsKindOf(RUNTIME_CLASS(CPmacPt)) ? static_cast<CPmacPt*>(element) : nullptr;
}

CPmacAttrib* CPmacArray::AsAttrib(CObject* element) {
    return element && element->IsKindOf(RUNTIME_CLASS(CPmacAttrib)) ? static_cast<CPmacAttrib*>(element) : nullptr;
}

CPmacArray& CPmacArray::operator=(const CPmacArray& source) {
    // Without this check DeleteAll would empty the source before anything was copied.
    if (&source == this) return *this;
    DeleteAll();
    for (int i = 0; i < source.GetSize(); ++i) {
        if (CPmacPt* pt = AsPoint(source.GetAt(i)))
            Add(new CPmacPt(*pt));
        else if (CPmacAttrib* attrib = AsAttrib(source.GetAt(i)))
            Add(new CPmacAttrib(*attrib));
    }
    return *this;
}

void CPmacArray::Serialize(CArchive& ar) {
    // The base class reads elements of whatever class the archive names, so they can be checked
    // only once they are in the list. Empty slots pass the check.
    CObArray::Serialize(ar);
    if (ar.IsStoring()) return;
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i) && !AsPoint(GetAt(i)) && !AsAttrib(GetAt(i))) throw CArchiveException(CArchiveException::badClass);
}

template <class Pred>
int CPmacArray::CountPoints(Pred pred) const {
    // Backs the point counters. The predicate sees points only; attributes and empty slots never
    // reach it.
    int n = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (CPmacPt* pt = AsPoint(GetAt(i)); pt && pred(*pt)) ++n;
    return n;
}

void CPmacArray::ChangePcs(int slot) {
    for (int i = 0; i < GetSize(); ++i)
        if (CPmacPt* pt = AsPoint(GetAt(i))) pt->ChangePcs(slot);
}

CPmacPt* CPmacArray::GetFirstPt() const {
    for (int i = 0; i < GetSize(); ++i)
        if (CPmacPt* pt = AsPoint(GetAt(i))) return pt;
    return nullptr;
}

CPmacPt* CPmacArray::GetLastPt() const {
    for (int i = GetSize() - 1; i >= 0; --i)
        if (CPmacPt* pt = AsPoint(GetAt(i))) return pt;
    return nullptr;
}

CPmacPt* CPmacArray::GetLastIP() const {
    for (int i = GetSize() - 1; i >= 0; --i)
        if (CPmacPt* pt = AsPoint(GetAt(i)); pt && pt->IsKind(CPmacPt::kIP)) return pt;
    return nullptr;
}

// Each IP is taken out of the list before it is deleted, so no slot points at freed memory. Null
// comes back when the path runs empty, but also when an attribute, a GP or an empty slot is in
// front, so null does not mean that nothing was removed. A point that is returned still belongs to
// the path.
CPmacPt* CPmacArray::RemoveLeadingIPs() {
    while (GetSize() > 0) {
        CPmacPt* pt = AsPoint(GetAt(0));
        if (!pt || !pt->IsKind(CPmacPt::kIP)) return pt && (pt->IsKind(CPmacPt::kMP) || pt->IsKind(CPmacPt::kSO)) ? pt : nullptr;
        RemoveAt(0);
        delete pt;
    }
    return nullptr;
}

CPmacPt* CPmacArray::GetFirstSO() const {
    int index = GetFirstSOIndex();
    CPmacPt* pt = PointAt(index);
    // The kind is tested again because GetFirstSOIndex also answers 0 when there is no SO, and
    // slot 0 may then hold something else.
    return pt && pt->IsKind(CPmacPt::kSO) ? pt : nullptr;
}

int CPmacArray::GetFirstSOIndex() const {
    for (int i = 0; i < GetSize(); ++i)
        if (CPmacPt* pt = AsPoint(GetAt(i)); pt && pt->IsKind(CPmacPt::kSO)) return i;
    return 0;
}

// The element at the index itself is tested too. An index outside the list ends the loop at once,
// so callers may pass index - 1 for the first element. MPs on the way do not stop the search.
CPmacPt* CPmacArray::FindSO(int index, bool backwards) const {
    for (int i = index; i >= 0 && i < GetSize(); i += backwards ? -1 : 1)
        if (CPmacPt* pt = AsPoint(GetAt(i)); pt && pt->IsKind(CPmacPt::kSO)) return pt;
    return nullptr;
}

// The count n goes down only at MPs, because the kind test comes before the decrement. In IP, MP,
// SO, MP, n = 2 gives index 3. The result is -1 when n is below 1 or there are fewer MPs.
int CPmacArray::GetMPIndex(int n) const {
    if (n < 1) return -1;
    for (int i = 0; i < GetSize(); ++i)
        if (CPmacPt* pt = AsPoint(GetAt(i)); pt && pt->IsKind(CPmacPt::kMP) && --n == 0) return i;
    return -1;
}

CPmacPt* CPmacArray::GetMPAt(int index) const {
    CPmacPt* pt = PointAt(index);
    return pt && pt->IsKind(CPmacPt::kMP) ? pt : nullptr;
}

int CPmacArray::GetMPProbe(int n) const {
    // A missing MP gives index -1, which PointAt turns into null.
    CPmacPt* pt = PointAt(GetMPIndex(n));
    return pt ? pt->stylus : -1;
}

// With MP styli 1, 2, 2, 3, n = 2 gives -1 and n = 3 gives 3. The step from MP 1 to MP 2 is not
// reported, and the last MP gives -1 as it has no successor.
int CPmacArray::GetMPProbeChange(int n) const {
    if (n < 2) return -1;
    int current = GetMPProbe(n), next = GetMPProbe(n + 1);
    return current != -1 && next != -1 && next != current ? next : -1;
}

bool CPmacArray::IsSingleProbe() const {
    if (IsEmpty()) return false;
    CPmacPt* first = GetFirstPt();
    // Points of every kind are compared with the first one. A path with attributes but no points
    // counts as single-probe, and the test for a null first point keeps the predicate from using
    // it.
    return !first || CountPoints([&](const CPmacPt& pt) { return pt.stylus != first->stylus; }) == 0;
}

int CPmacArray::CountPts(bool ipsOnly) const {
    return CountPoints([&](const CPmacPt& pt) { return pt.IsKind(CPmacPt::kIP) || (!ipsOnly && pt.IsKind(CPmacPt::kSO)); });
}

int CPmacArray::CountSO() const { return CountPoints([](const CPmacPt& pt) { return pt.IsKind(CPmacPt::kSO); }); }
int CPmacArray::CountMP() const { return CountPoints([](const CPmacPt& pt) { return pt.IsKind(CPmacPt::kMP); }); }
int CPmacArray::CountGP() const { return CountPoints([](const CPmacPt& pt) { return pt.IsKind(CPmacPt::kGP); }); }

int CPmacArray::CountAttribs() const {
    int n = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (AsAttrib(GetAt(i))) ++n;
    return n;
}

CPmacAttrib* CPmacArray::GetAttrib(int n) const {
    if (n < 1) return nullptr;
    for (int i = 0; i < GetSize(); ++i)
        if (CPmacAttrib* attrib = AsAttrib(GetAt(i)); attrib && --n == 0) return attrib;
    return nullptr;
}

int CPmacArray::RemoveAttribs() {
    int removed = 0;
    // The index moves on only when nothing was removed, since RemoveAt shifts the next element
    // into the same slot.
    for (int i = 0; i < GetSize();) {
        if (CPmacAttrib* attrib = AsAttrib(GetAt(i))) {
            RemoveAt(i);
            delete attrib;
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

// Shared by the MP, IP and SO adders. The wobble mark is taken from the motion state at the moment
// of adding, not from the caller.
void CPmacArray::AddPoint(int kind, double x, double y, double z, double rotary, int slot, int stylus) {
    auto* pt = new CPmacPt(kind);
    pt->position[0] = x;
    pt->position[1] = y;
    pt->position[2] = z;
    pt->rotary = rotary;
    pt->pcsSlot = slot;
    pt->stylus = stylus;
    pt->wobble = MotionWobbleActive() ? 1 : 0;
    Add(pt);
}

void CPmacArray::AddMP(double x, double y, double z, double rotary, int slot, int stylus) {
    AddPoint(CPmacPt::kMP, x, y, z, rotary, slot, stylus);
}

void CPmacArray::AddIP(double x, double y, double z, double rotary, int slot, int stylus) {
    AddPoint(CPmacPt::kIP, x, y, z, rotary, slot, stylus);
}

void CPmacArray::AddSO(double x, double y, double z, double rotary, int slot, int stylus) {
    AddPoint(CPmacPt::kSO, x, y, z, rotary, slot, stylus);
}

// Position, rotary angle and wobble keep their zero defaults; a GP is described by its clearance
// CS number and axis instead.
void CPmacArray::AddGP(int slot, int clearanceCs, int stylus, int axis) {
    auto* pt = new CPmacPt(CPmacPt::kGP);
    pt->pcsSlot = slot;
    pt->clearanceCs = clearanceCs;
    pt->stylus = stylus;
    if (axis == 0)
        pt->SetAxisX();
    else if (axis == 1)
        pt->SetAxisY();
    else
        pt->SetAxisZ();
    Add(pt);
}

// Takes the probing speed before the traverse speed, the reverse of the stored order. Inserting at
// an index shifts the elements from there on, so indices the caller holds for them go up by one.
int CPmacArray::AddAttrib(int index, double probingSpeed, double traverseSpeed, double overTravel, double standOff,
                          int blend) {
    auto* attrib = new CPmacAttrib;
    attrib->probingSpeed = probingSpeed;
    attrib->traverseSpeed = traverseSpeed;
    attrib->overTravel = overTravel;
    attrib->standOff = standOff;
    attrib->blend = blend;
    if (index == -1)
        Add(attrib);
    else
        InsertAt(index, attrib);
    return 1;
}

// Compares the positions as stored, without converting between slots. A result of 0 can also mean
// that the SO lies on its MP.
double CPmacArray::GetMPDistance(int index) const {
    CPmacPt* mp = GetMPAt(index);
    CPmacPt* so = mp ? FindSO(index - 1, true) : nullptr;
    if (!so) return 0.0;
    return std::hypot(so->position[0] - mp->position[0], so->position[1] - mp->position[1],
                      so->position[2] - mp->position[2]);
}

// Visits the MPs in order and ends when GetMPIndex finds no further one. An SO between two MPs is
// moved twice, and the later MP decides its final place.
void CPmacArray::UpdateSOsFromMPs(double d) {
    for (int n = 1;; ++n) {
        int index = GetMPIndex(n);
        if (index < 0) return;
        const double* mp = PointAt(index)->position;
        for (CPmacPt* so : {FindSO(index, true), FindSO(index, false)}) {
            if (!so) continue;
            double u[3];
            // The direction runs from the MP to the SO, so the SO stays on its side. For an MP at
            // the origin, an SO at 0, 0, 3 and d = 0.5, the SO ends at 0, 0, 0.5.
            VecSub(u, so->position, mp, 3);
            VecNormalize(u, u, 3);
            for (int i = 0; i < 3; ++i) so->position[i] = mp[i] + d * u[i];
        }
    }
}

void CPmacArray::OffsetPts(double dx, double dy, double dz, double dr, bool notIPs) {
    for (int i = 0; i < GetSize(); ++i)
        if (CPmacPt* pt = AsPoint(GetAt(i)); pt && !(notIPs && pt->IsKind(CPmacPt::kIP))) pt->Offset(dx, dy, dz, dr);
}

int CPmacArray::AppendTaughtPoints(CPmacArray*& taught, bool takeOver) {
    // Appending a path to itself would lengthen the very list being walked, and the loop would not
    // end.
    if (!taught || taught == this) return 0;
    int appended = 0;
    if (takeOver) {
        // Pointers move over as they are, so empty slots move and count too; the copying branch
        // below skips them.
        for (int i = 0; i < taught->GetSize(); ++i, ++appended) Add(taught->GetAt(i));
        // The taught list must let go of its elements before it is deleted, because this path owns
        // them now.
        taught->RemoveAll();
        delete taught;
        taught = nullptr;
        return appended;
    }
    for (int i = 0; i < taught->GetSize(); ++i) {
        if (CPmacPt* pt = AsPoint(taught->GetAt(i)))
            Add(new CPmacPt(*pt));
        else if (CPmacAttrib* attrib = AsAttrib(taught->GetAt(i)))
            Add(new CPmacAttrib(*attrib));
        else
            continue;
        ++appended;
    }
    return appended;
}

CString CPmacArray::FormatText(int index) const {
    if (index < 0 || index >= GetSize()) return {};
    if (CPmacAttrib* a = AsAttrib(GetAt(index))) {
        // The temporary strings live until the whole call has finished, so their c_str pointers
        // stay valid while the text is built.
        return AfxFormatStringId(IDS_MOTION_ATTRIB, Length(a->traverseSpeed).c_str(), Length(a->probingSpeed).c_str(),
                                 Length(a->standOff).c_str(), Length(a->overTravel).c_str(), a->blend ? "ON" : "OFF");
    }
    CPmacPt* pt = AsPoint(GetAt(index));
    if (!pt) return {};
    if (pt->IsKind(CPmacPt::kGP)) {
        UINT axis = pt->GetAxisTextId();
        return AfxFormatStringId(IDS_AUTO_IP, axis ? AfxLoadString(axis).c_str() : "", pt->clearanceCs);
    }
    int kind = pt->GetKind();
    // A point with no kind bit set has no listing line.
    if (kind < 0) return {};
    return pt->GetKindText() + " : " + Coordinates(pt->position);
}

CString CPmacArray::GetMPText(int n) const {
    int index = GetMPIndex(n);
    return index < 0 ? CString() : FormatText(index);
}
