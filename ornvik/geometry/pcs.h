// The table of part coordinate systems with its four indexes, the slot allocation of new systems, the
// table's stored form, and the transforms between machine and part coordinates.
#pragma once
#include <cstdint>
#include "viewtp.h"

class CArchive;

constexpr int kPcsSlotCount = 405;
constexpr std::int16_t kFirstNewPcsSlot = 9;
constexpr std::int16_t kLastNewPcsSlot = 399;
constexpr std::int16_t kCadPcsSlot = 404;

bool IsPcsSlot(int slot);
// Slots 1 to 8 are never given to a coordinate system; others use them as scratch frames.
bool IsScratchPcsSlot(int slot);

class CPcsTable {
public:
    // The record of a slot; a slot outside the table (a damaged file) reads as the machine system.
    const view_tp& Record(std::int16_t slot) const;
    // The slot of the first record (from slot 0 to highest, the scratch slots left out) carrying number,
    // or with last the last such record; -1 when none does.
    std::int16_t Find(int number, bool last = false) const;

    // A new inspection; with partLocated the records keep their contents.
    void Reset(bool partLocated);
    // The slot for a new coordinate system, or -1 when the table is full (IDS_PCS_TABLE_FULL is the
    // callers' text).
    std::int16_t NewSlot();
    // Gives back the slot of an abandoned command.
    void ReleaseSlot();
    // Makes the new slot current; a finished command makes it the latest and highest too, and a complete
    // record gets the next number. False, and nothing changes, for a slot outside the table.
    bool MakeCurrent(std::int16_t slot, bool finished);

    // The four indexes, then slots 0 to highest. Loading changes nothing unless the whole table reads;
    // a bad index throws CArchiveException::badIndex.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    // out may be in. isPoint 0 means a direction: the origin plays no part.
    void McsToPcs(double* out, const double* in, std::int16_t slot, char isPoint) const;
    void RotateToPcs(double* out, const double* in, std::int16_t slot) const;
    void PcsToMcs(double* out, const double* in, std::int16_t slot, char isPoint) const;
    // '2', '6' or '4' when slot a's Z axis is (anti)parallel to slot b's Z, X or Y axis, else '9'.
    char PlaneCode(std::int16_t a, std::int16_t b) const;

    view_tp records[kPcsSlotCount];
    std::int16_t current = 0;   // the coordinate system features are reported in
    std::int16_t latest = 0;    // the last one a finished command made
    std::int16_t highest = 8;   // the last slot in use
    std::int16_t counter = 0;   // the number the last complete system got
};

// The one table of the process, which the inspection document reads until every user is handed the
// document's; the names below are its fields under their old names.
extern CPcsTable theProcessPcsTable;
extern view_tp (&PcsTable)[kPcsSlotCount];
extern std::int16_t& CurrentPcsSlot;
extern std::int16_t& LatestPcsSlot;
extern std::int16_t& HighestPcsSlot;
extern std::int16_t& PcsNumberCounter;

const view_tp& PcsRecord(std::int16_t slot);
std::int16_t FindPcsSlot(int number, bool last = false);
void ResetPcsTable(bool partLocated);
std::int16_t NewPcsSlot();
void ReleasePcsSlot();
void StorePcsTable(CArchive& ar);
void LoadPcsTable(CArchive& ar);
void McsToPcs(double* out, const double* in, std::int16_t slot, char isPoint);
void RotateToPcs(double* out, const double* in, std::int16_t slot);
void PcsToMcs(double* out, const double* in, std::int16_t slot, char isPoint);
char PcsPlaneCode(std::int16_t a, std::int16_t b);
