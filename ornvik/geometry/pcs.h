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

extern view_tp PcsTable[kPcsSlotCount];
extern std::int16_t CurrentPcsSlot;
extern std::int16_t LatestPcsSlot;
extern std::int16_t HighestPcsSlot;
extern std::int16_t PcsNumberCounter;

// The record of a slot; a slot outside the table (a damaged file) reads as the machine system.
const view_tp& PcsRecord(std::int16_t slot);
bool IsPcsSlot(int slot);

// Slots 1 to 8 are never given to a coordinate system; others use them as scratch frames.
bool IsScratchPcsSlot(int slot);
// The slot of the first record (from slot 0 to HighestPcsSlot, the scratch slots left out) carrying
// number, or with last the last such record; -1 when none does.
std::int16_t FindPcsSlot(int number, bool last = false);

// A new inspection; with partLocated the records keep their contents.
void ResetPcsTable(bool partLocated);
// The slot for a new coordinate system, or -1 when the table is full (IDS_PCS_TABLE_FULL is the callers' text).
std::int16_t NewPcsSlot();
// Gives back the slot of an abandoned command.
void ReleasePcsSlot();
// Makes the new slot current; a finished command makes it the latest and highest too, and a complete
// record gets the next number.
void MakePcsSlotCurrent(std::int16_t slot, bool finished);

// The four indexes, then slots 0 to HighestPcsSlot. Loading changes nothing unless the whole table reads;
// a bad index throws CArchiveException::badIndex.
void StorePcsTable(CArchive& ar);
void LoadPcsTable(CArchive& ar);

// out may be in. isPoint 0 means a direction: the origin plays no part.
void McsToPcs(double* out, const double* in, std::int16_t slot, char isPoint);
void RotateToPcs(double* out, const double* in, std::int16_t slot);
void PcsToMcs(double* out, const double* in, std::int16_t slot, char isPoint);
// '2', '6' or '4' when slot a's Z axis is (anti)parallel to slot b's Z, X or Y axis, else '9'.
char PcsPlaneCode(std::int16_t a, std::int16_t b);
