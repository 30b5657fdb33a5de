#include "pcs.h"
#include <cmath>
#include <vector>
#include "framework/core/archive.h"
#include "framework/core/trace.h"
#include "math.h"

view_tp PcsTable[kPcsSlotCount];
std::int16_t CurrentPcsSlot = 0;
std::int16_t LatestPcsSlot = 0;
std::int16_t HighestPcsSlot = 8;
std::int16_t PcsNumberCounter = 0;

bool IsPcsSlot(int slot) { return slot >= 0 && slot < kPcsSlotCount; }

const view_tp& PcsRecord(std::int16_t slot) {
    if (IsPcsSlot(slot)) return PcsTable[slot];
    TRACE("coordinate-system slot %d outside the table", int(slot));
    return PcsTable[0];
}

bool IsScratchPcsSlot(int slot) { return slot >= 1 && slot < kFirstNewPcsSlot; }

// The scratch slots are skipped: an active clearance system's copy in slot 1 carries its PCS's number.
std::int16_t FindPcsSlot(int number, bool last) {
    std::int16_t found = -1;
    for (std::int16_t slot = 0; slot <= HighestPcsSlot && slot < kPcsSlotCount; ++slot) {
        if (IsScratchPcsSlot(slot) || PcsTable[slot].number != number) continue;
        found = slot;
        if (!last) break;
    }
    return found;
}

void ResetPcsTable(bool partLocated) {
    HighestPcsSlot = 8;
    PcsNumberCounter = 0;
    CurrentPcsSlot = 0;
    if (partLocated) return;
    for (view_tp& record : PcsTable) record.Reset();
    PcsTable[0].primary = 2;
    PcsTable[0].secondary = 1;
    PcsTable[0].planeAxis = 2;
    PcsTable[0].number = 0;
}

std::int16_t NewPcsSlot() {
    // A full table used to overwrite its last system; refusing keeps that system intact.
    if (HighestPcsSlot >= kLastNewPcsSlot) return -1;
    ++HighestPcsSlot;
    return HighestPcsSlot;
}

void ReleasePcsSlot() {
    if (HighestPcsSlot > kFirstNewPcsSlot - 1) --HighestPcsSlot;
}

void MakePcsSlotCurrent(std::int16_t slot, bool finished) {
    if (!IsPcsSlot(slot)) return;
    CurrentPcsSlot = slot;
    if (!finished) return;
    LatestPcsSlot = slot;
    HighestPcsSlot = slot;
    if (PcsTable[slot].IsComplete()) PcsTable[slot].number = ++PcsNumberCounter;
}

void StorePcsTable(CArchive& ar) {
    ar << LatestPcsSlot << HighestPcsSlot << CurrentPcsSlot << PcsNumberCounter;
    for (int slot = 0; slot <= HighestPcsSlot && slot < kPcsSlotCount; ++slot) PcsTable[slot].Serialize(ar);
}

void LoadPcsTable(CArchive& ar) {
    std::int16_t latest, highest, current, counter;
    ar >> latest >> highest >> current >> counter;
    if (!IsPcsSlot(latest) || !IsPcsSlot(highest) || !IsPcsSlot(current))
        throw CArchiveException(CArchiveException::badIndex, ar.GetFile()->GetFilePath());
    if (ar.Remaining() < std::uint64_t(highest + 1) * kViewRecordSize)
        throw CArchiveException(CArchiveException::endOfFile, ar.GetFile()->GetFilePath());
    std::vector<view_tp> records(size_t(highest) + 1);
    for (view_tp& record : records) record.Serialize(ar);
    for (int slot = 0; slot <= highest; ++slot) PcsTable[slot] = records[size_t(slot)];
    LatestPcsSlot = latest;
    HighestPcsSlot = highest;
    CurrentPcsSlot = current;
    PcsNumberCounter = counter;
}

void McsToPcs(double* out, const double* in, std::int16_t slot, char isPoint) {
    if (slot == 0 || !IsPcsSlot(slot)) {
        VecCopy(out, in, 3);
        return;
    }
    const view_tp& r = PcsTable[slot];
    double t[3];
    if (isPoint)
        VecSub(t, in, r.origin, 3);
    else
        VecCopy(t, in, 3);
    MatVecMul(out, &r.axes[0][0], t, 3, 3);
}

void RotateToPcs(double* out, const double* in, std::int16_t slot) { McsToPcs(out, in, slot, 0); }

void PcsToMcs(double* out, const double* in, std::int16_t slot, char isPoint) {
    if (slot == 0 || !IsPcsSlot(slot)) {
        VecCopy(out, in, 3);
        return;
    }
    const view_tp& r = PcsTable[slot];
    double t[3];
    MatTransVecMul(t, in, &r.axes[0][0], 3, 3);
    if (isPoint)
        VecAdd(out, t, r.origin, 3);
    else
        VecCopy(out, t, 3);
}

char PcsPlaneCode(std::int16_t a, std::int16_t b) {
    const double* z = PcsRecord(a).axes[2];
    const view_tp& rb = PcsRecord(b);
    auto aligned = [z](const double* axis) { return std::fabs(std::fabs(VecDot(z, axis, 3)) - 1.0) < 2e-7; };
    if (aligned(rb.axes[2])) return '2';
    if (aligned(rb.axes[0])) return '6';
    if (aligned(rb.axes[1])) return '4';
    return '9';
}
