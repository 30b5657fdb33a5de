// The tolerance list of a feature and its 26-row table.
#include "framework/core/oneof.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"

namespace {
// The letter of each row; ' ' for the rows no letter fills.
constexpr char kRowLetters[kTolTableRows + 1] = "XYZRIJKCFGADPEMLW     V  U";

// Letters whose values are kept in inches; the others are stored as they arrive.
bool IsLengthLetter(char letter) { return !IsOneOf(letter, "IJKCPW"); }

// The offsets of lengths are entered in the feature's own unit.
bool BaseScaled(char letter) { return IsOneOf(letter, "XYZE"); }

// The working plane's entry of the plane offsets, or -1.
int PlaneIndex(char plane) {
    if (IsOneOf(plane, "2A")) return 0;
    if (IsOneOf(plane, "6B")) return 1;
    if (IsOneOf(plane, "4C")) return 2;
    return -1;
}

// The reporting offset added to the stored nominal, without the unit factor.
double RowBase(const ent_tp& f, char letter) {
    if (IsOneOf(letter, "XYZ")) return f.reportOffset[letter - 'X'];
    if (IsOneOf(letter, "IJK")) return f.reportOffsetIJK[letter - 'I'];
    if (letter == 'E') return f.reportOffsetPolar;
    int plane = letter == 'W' ? PlaneIndex(f.plane) : -1;
    return plane < 0 ? 0.0 : f.reportOffsetPlane[plane];
}
}  // namespace

int ent_tp::ToleranceRow(char letter) {
    if (letter == ' ') return -1;
    for (int row = 0; row < kTolTableRows; ++row)
        if (kRowLetters[row] == letter) return row;
    return -1;
}

void ent_tp::SetTolerance(char letter, double nominal, double plus, double minus, BYTE active, bool convert) {
    double factor = GetUnitFactor();
    if (convert) {
        nominal *= factor;
        plus *= factor;
        minus *= factor;
    }
    if (tolerances)
        RemoveTolerance(letter);
    else
        tolerances = new CObList;
    if (ToleranceRow(letter) < 0) return;

    auto* t = new tol_tp;
    t->letter = letter;
    nominal -= BaseScaled(letter) ? factor * RowBase(*this, letter) : RowBase(*this, letter);
    if (IsLengthLetter(letter)) {
        nominal /= factor;
        plus /= factor;
        minus /= factor;
    }
    t->nominal = nominal;
    t->plus = plus;
    t->minus = minus;
    t->active = active;
    tolerances->AddTail(t);
    tolFormat = systemState.tolFormatDefault;
    if (!flags.HasToleranceFormat()) flags.CopyToleranceFormat(systemState.generalFlags);
}

void ent_tp::RemoveTolerance(char letter) {
    if (!tolerances) return;
    for (POSITION pos = tolerances->GetHeadPosition(); pos;) {
        POSITION at = pos;
        auto* t = static_cast<tol_tp*>(tolerances->GetNext(pos));
        if (t && t->letter == letter) {
            tolerances->RemoveAt(at);
            delete t;
            return;
        }
    }
}

void ent_tp::CopyTolerances(const ent_tp* source) {
    if (!source || source == this) return;
    DeleteObList(&tolerances, 'T');
    if (!source->tolerances) return;
    tolerances = new CObList;
    for (POSITION pos = source->tolerances->GetHeadPosition(); pos;)
        if (auto* t = static_cast<const tol_tp*>(source->tolerances->GetNext(pos))) tolerances->AddTail(new tol_tp(*t));
    tolFormat = source->tolFormat;
}

void ent_tp::GetToleranceTable(double table[kTolTableSize]) const {
    for (int i = 0; i < kTolTableSize; ++i) table[i] = 0.0;
    if (!tolerances) return;
    int visited = 0;
    for (POSITION pos = tolerances->GetHeadPosition(); pos && visited < kTolTableRows; ++visited) {
        auto* t = static_cast<const tol_tp*>(tolerances->GetNext(pos));
        int row = t ? ToleranceRow(t->letter) : -1;
        if (row < 0) continue;
        double* r = table + row * kTolTableColumns;
        double base = RowBase(*this, t->letter);
        r[0] = base + t->nominal;
        r[1] = t->plus;
        r[2] = t->minus;
        r[3] = double(t->active);
        r[4] = double(static_cast<unsigned char>(t->letter));
    }
}

double ent_tp::GetTolRowOffset(int row) const {
    double offset = 0.0;
    if (row < 0 || row >= kTolTableRows || !tolerances) return offset;
    // The record the table takes for the row: the last of the first 26.
    int visited = 0;
    for (POSITION pos = tolerances->GetHeadPosition(); pos && visited < kTolTableRows; ++visited) {
        auto* t = static_cast<const tol_tp*>(tolerances->GetNext(pos));
        if (t && ToleranceRow(t->letter) == row) offset = RowBase(*this, t->letter);
    }
    return offset;
}
