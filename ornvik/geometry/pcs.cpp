/*
 * Keeps the coordinate systems in a fixed table of slots and converts points and directions
 * between machine coordinates and a slot's system. NewSlot reserves a slot, MakeCurrent selects it
 * and, once finished, numbers it, and ReleaseSlot gives the top one back. Searching and storing go
 * no further than highest, so records above it are ignored even if they hold data. The free
 * functions at the end act on the single process-wide table.
 */
#include "pcs.h"
#include <cmath>
#include <vector>
#include "framework/core/archive.h"
#include "framework/core/trace.h"
#include "math.h"

CPcsTable theProcessPcsTable;
// These references alias the table's own fields, so a write through either name is seen by both.
view_tp (&PcsTable)[kPcsSlotCount] = theProcessPcsTable.records;
std::int16_t& CurrentPcsSlot = theProcessPcsTable.current;
std::int16_t& LatestPcsSlot = theProcessPcsTable.latest;
std::int16_t& HighestPcsSlot = theProcessPcsTable.highest;
std::int16_t& PcsNumberCounter = theProcessPcsTable.counter;

bool IsPcsSlot(int slot) { return slot >= 0 && slot < kPcsSlotCount; }

// The result is always a valid reference: a bad slot is traced and answered with record 0.
const view_tp& CPcsTable::Record(std::int16_t slot) const {
    if (IsPcsSlot(slot)) return records[slot];
    TRACE("coordinate-system slot %d outside the table", int(slot));
    return records[0];
}

bool IsScratchPcsSlot(int slot) { return slot >= 1 && slot < kFirstNewPcsSlot; }

// The scratch slots are skipped: an active clearance system's copy in slot 1 carries its PCS's number.
std::int16_t CPcsTable::Find(int number, bool last) const {
    // Without last the lowest matching slot is returned, with last the highest; -1 means no match.
    std::int16_t found = -1;
    for (std::int16_t slot = 0; slot <= highest && slot < kPcsSlotCount; ++slot) {
        if (IsScratchPcsSlot(slot) || records[slot].number != number) continue;
        found = slot;
        if (!last) break;
    }
    return found;
}

// A located part keeps its records; only the counters and the current slot start over. latest is
// left alone in both cases.
void CPcsTable::Reset(bool partLocated) {
    highest = 8;
    counter = 0;
    current = 0;
    if (partLocated) return;
    for (view_tp& record : records) record.Reset();
    records[0].primary = 2;
    records[0].secondary = 1;
    records[0].planeAxis = 2;
    records[0].number = 0;
}

std::int16_t CPcsTable::NewSlot() {
    // A full table used to overwrite its last system; refusing keeps that system intact.
    if (highest >= kLastNewPcsSlot) return -1;
    // Only the slot is reserved: its record is not cleared, and current stays put until
    // MakeCurrent.
    ++highest;
    return highest;
}

void CPcsTable::ReleaseSlot() {
    if (highest > kFirstNewPcsSlot - 1) --highest;
}

bool CPcsTable::MakeCurrent(std::int16_t slot, bool finished) {
    if (!IsPcsSlot(slot)) return false;
    current = slot;
    if (!finished) return true;
    latest = slot;
    // This can also lower highest, which drops the slots above from Find and Store. Finishing a
    // complete system again gives it a new number.
    highest = slot;
    if (records[slot].IsComplete()) records[slot].number = ++counter;
    return true;
}

void CPcsTable::Store(CArchive& ar) const {
    // Load reads these four values in the same order.
    ar << latest << highest << current << counter;
    // Serialize reads and writes alike; storing leaves the record as it is.
    for (int slot = 0; slot <= highest && slot < kPcsSlotCount; ++slot)
        const_cast<view_tp&>(records[slot]).Serialize(ar);
}

void CPcsTable::Load(CArchive& ar) {
    // Everything is read into locals first, so an exception from a bad index or a short archive
    // leaves the table as it was.
    std::int16_t newLatest, newHighest, newCurrent, newCounter;
    ar >> newLatest >> newHighest >> newCurrent >> newCounter;
    if (!IsPcsSlot(newLatest) || !IsPcsSlot(newHighest) || !IsPcsSlot(newCurrent))
        throw CArchiveException(CArchiveException::badIndex, ar.GetFile()->GetFilePath());
    // Tested before allocating and reading: a highest of 8 needs nine records' worth of bytes.
    if (ar.Remaining() < std::uint64_t(newHighest + 1) * kViewRecordSize)
        throw CArchiveException(CArchiveException::endOfFile, ar.GetFile()->GetFilePath());
    std::vector<view_tp> loaded(size_t(newHighest) + 1);
    for (view_tp& record : loaded) record.Serialize(ar);
    for (int slot = 0; slot <= newHighest; ++slot) records[slot] = loaded[size_t(slot)];
    latest = newLatest;
    highest = newHighest;
    current = newCurrent;
    counter = newCounter;
}

// The rows of axes are the system's axes in machine coordinates. With origin (10,0,0) and first
// axis (0,1,0), the point (10,5,0) becomes (0,5,0) after the shift and has first coordinate 5.
// Directions skip the shift.
void CPcsTable::McsToPcs(double* out, const double* in, std::int16_t slot, char isPoint) const {
    if (slot == 0 || !IsPcsSlot(slot)) {
        VecCopy(out, in, 3);
        return;
    }
    const view_tp& r = records[slot];
    // MatVecMul clears its output before reading, so this copy is what lets out be the same array
    // as in.
    double t[3];
    if (isPoint)
        VecSub(t, in, r.origin, 3);
    else
        VecCopy(t, in, 3);
    MatVecMul(out, &r.axes[0][0], t, 3, 3);
}

void CPcsTable::RotateToPcs(double* out, const double* in, std::int16_t slot) const { McsToPcs(out, in, slot, 0); }

// Undoes McsToPcs in reverse order, rotating first and then adding the origin. The transpose
// serves as the inverse, which holds only while the axes are orthonormal.
void CPcsTable::PcsToMcs(double* out, const double* in, std::int16_t slot, char isPoint) const {
    if (slot == 0 || !IsPcsSlot(slot)) {
        VecCopy(out, in, 3);
        return;
    }
    const view_tp& r = records[slot];
    double t[3];
    MatTransVecMul(t, in, &r.axes[0][0], 3, 3);
    if (isPoint)
        VecAdd(out, t, r.origin, 3);
    else
        VecCopy(out, t, 3);
}

// Finds which axis of b lies along a's third axis, in either sense, and returns that plane's code
// as PlaneAngle takes it; '9' means none does.
char CPcsTable::PlaneCode(std::int16_t a, std::int16_t b) const {
    const double* z = Record(a).axes[2];
    const view_tp& rb = Record(b);
    // A cosine within 2e-7 of 1 allows a tilt of about 0.036 degrees.
    auto aligned = [z](const double* axis) { return std::fabs(std::fabs(VecDot(z, axis, 3)) - 1.0) < 2e-7; };
    if (aligned(rb.axes[2])) return '2';
    if (aligned(rb.axes[0])) return '6';
    if (aligned(rb.axes[1])) return '4';
    return '9';
}

const view_tp& PcsRecord(std::int16_t slot) { return theProcessPcsTable.Record(slot); }
std::int16_t FindPcsSlot(int number, bool last) { return theProcessPcsTable.Find(number, last); }
void ResetPcsTable(bool partLocated) { theProcessPcsTable.Reset(partLocated); }
std::int16_t NewPcsSlot() { return theProcessPcsTable.NewSlot(); }
void ReleasePcsSlot() { theProcessPcsTable.ReleaseSlot(); }
void StorePcsTable(CArchive& ar) { theProcessPcsTable.Store(ar); }
void LoadPcsTable(CArchive& ar) { theProcessPcsTable.Load(ar); }
void McsToPcs(double* out, const double* in, std::int16_t slot, char isPoint) {
    theProcessPcsTable.McsToPcs(out, in, slot, isPoint);
}
void RotateToPcs(double* out, const double* in, std::int16_t slot) { theProcessPcsTable.RotateToPcs(out, in, slot); }
void PcsToMcs(double* out, const double* in, std::int16_t slot, char isPoint) {
    theProcessPcsTable.PcsToMcs(out, in, slot, isPoint);
}
char PcsPlaneCode(std::int16_t a, std::int16_t b) { return theProcessPcsTable.PlaneCode(a, b); }
