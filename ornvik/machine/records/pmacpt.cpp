/*
 * Implements one motion point, whose kind, option, unit and axis are packed into one flags word,
 * with setters that change only their own bits. The position is held in the coordinates of the
 * slot in pcsSlot, so changing the slot or comparing two points goes through machine coordinates.
 * Storing and loading must keep the same field order.
 */
#include "ornvik/machine/records/pmacpt.h"
#include <cmath>
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/motionhooks.h"

// The versionable schema lets Serialize see the schema of an older object and adapt to it.
IMPLEMENT_SERIAL(CPmacPt, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_FIXED_ALLOC(CPmacPt, 256)

namespace {
// Indexed by Kind, so the order must follow the enum. The GP bit is not next to the others, which
// rules out a plain shift.
constexpr int kKindBits[] = {CPmacPt::FlagIP, CPmacPt::FlagMP, CPmacPt::FlagSO, CPmacPt::FlagGP};
}

CPmacPt::CPmacPt(int kind) { SetKind(kind); }

bool CPmacPt::operator==(const CPmacPt& other) const {
    for (int i = 0; i < 3; ++i)
        if (position[i] != other.position[i] || stylusOffset[i] != other.stylusOffset[i]) return false;
    return flags == other.flags && rotary == other.rotary && pcsSlot == other.pcsSlot && stylus == other.stylus &&
           wobble == other.wobble && clearanceCs == other.clearanceCs;
}

void CPmacPt::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        for (double v : position) ar << v;
        for (double v : stylusOffset) ar << v;
        ar << rotary << std::int32_t(flags) << std::int32_t(pcsSlot) << std::int32_t(stylus) << std::int32_t(wobble)
           << std::int32_t(clearanceCs);
        return;
    }
    for (double& v : position) ar >> v;
    for (double& v : stylusOffset) ar >> v;
    ar >> rotary >> flags >> pcsSlot >> stylus >> wobble;
    // A schema 0 object ends before this field; reading it there would eat into the data that
    // follows.
    if (ar.GetObjectSchema() == 1) ar >> clearanceCs;
}

bool CPmacPt::SetKind(int kind) {
    if (kind < kIP || kind > kGP) return false;
    flags = (flags & ~int(KindFlags)) | kKindBits[kind];
    return true;
}

int CPmacPt::GetKind() const {
    for (int kind = kIP; kind <= kGP; ++kind)
        if (flags & kKindBits[kind]) return kind;
    return -1;
}

CString CPmacPt::GetKindText() const {
    static const char* const texts[] = {"IP", "MP", "SO", "GP"};
    int kind = GetKind();
    return kind < 0 ? CString() : CString(texts[kind]);
}

void CPmacPt::SetOption(bool on) {
    flags = (flags & ~int(FlagOptionOn | FlagOptionOff)) | (on ? FlagOptionOn : FlagOptionOff);
}

void CPmacPt::SetUnitFlag(bool on) { flags = on ? flags | FlagMetric : flags & ~int(FlagMetric); }

int CPmacPt::GetAxis() const {
    if (IsAxisX()) return 0;
    if (IsAxisY()) return 1;
    if (IsAxisZ()) return 2;
    return -1;
}

UINT CPmacPt::GetAxisTextId() const {
    int axis = GetAxis();
    // The axis names have consecutive string ids, so Z, axis 2, gives 1041.
    return axis < 0 ? 0 : UINT(1039 + axis);
}

void CPmacPt::SetCurrentProbe() { stylus = MotionCurrentStylus(); }

void CPmacPt::ApplyStylusVector() {
    // Copying a point copies this mark, while a loaded point starts without it and can be stamped
    // again.
    if (offsetStamped) return;
    MotionStylusOffset(stylusOffset);
    stylus = MotionCurrentStylus();
    offsetStamped = 1;
}

void CPmacPt::ChangePcs(int slot) {
    double machine[3];
    // Must run while pcsSlot still names the old slot.
    PcsToMcs(machine, position, std::int16_t(pcsSlot), 1);
    McsToPcs(position, machine, std::int16_t(slot), 1);
    pcsSlot = slot;
}

// The limit covers only the distance in machine coordinates; rotary angle, slot and wobble must
// match exactly.
bool CPmacPt::IsSameTarget(const CPmacPt& other, double limit) const {
    double a[3], b[3];
    PcsToMcs(a, position, std::int16_t(pcsSlot), 1);
    PcsToMcs(b, other.position, std::int16_t(other.pcsSlot), 1);
    if (std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) > limit) return false;
    return rotary == other.rotary && pcsSlot == other.pcsSlot && wobble == other.wobble;
}

void CPmacPt::Offset(double dx, double dy, double dz, double dr) {
    if (IsKind(kGP)) return;
    position[0] += dx;
    position[1] += dy;
    position[2] += dz;
    rotary += dr;
}
