// What the row writers of the feature kinds share: the feature's tolerance table and tag words read once
// per block, the report filter of a kind and the plane and axis sets the writers branch on.
#pragma once
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "resultwin.h"

namespace rows {
constexpr UINT IDS_X = 1039;  // Y and Z follow
constexpr UINT IDS_ANGLE = 1093, IDS_PIERCE_POINT = 1096, IDS_ATTITUDE = 1216, IDS_EXCEEDS_LIMIT = 1157;
constexpr UINT IDS_POLAR_RADIUS = 1316, IDS_POS_ANGLE = 1392, IDS_PARALLEL = 1307;
constexpr UINT IDS_AXY = 1202, IDS_AZX = 1203, IDS_AYZ = 1204;
constexpr UINT IDS_AXY_LOWER = 1217, IDS_AYZ_LOWER = 1218, IDS_AZX_LOWER = 1219;
constexpr UINT IDS_TRUE_POSITION = 615;
constexpr int kSlotPolarRadius = 13, kSlotPolarAngle = 16;
constexpr int kTagSize = 3, kTagPolarRadius = 8, kTagPolarAngle = 9;
constexpr int kSpcTruePosition = 12, kPrintTruePosition = 13, kSpcPositionAngle = 13, kPrintPositionAngle = 14;

// The tag bit of an output slot: X 0, Y 1, Z 2, the projection angles 5, 6, 7.
inline int TagBitOfSlot(int slot) { return slot >= 4 && slot <= 6 ? slot + 1 : slot; }

// The label of an axis: 0 "X", 1 "Y", 2 "Z".
inline UINT AxisLabel(int axis) { return IDS_X + UINT(axis); }

// The feature's tolerance table and its tag words, read once per block.
struct Block {
    explicit Block(const ent_tp& f) : feature(f) { f.GetToleranceTable(table); }
    double* Row(int n) { return table + n * kTolTableColumns; }
    double Active(int n) const { return table[n * kTolTableColumns + 3]; }
    double Nominal(int n) const { return table[n * kTolTableColumns]; }
    double Output(int slot) const { return feature.GetOutputValue(slot, true, false); }
    double PlainOutput(int slot) const { return feature.GetOutputValue(slot, false, false); }
    bool Spc(int bit) const { return bit >= 0 && feature.spcFlags.TestBits(DWORD(1) << bit); }
    bool Print(int bit) const { return bit >= 0 && feature.printFlags.TestBits(DWORD(1) << bit); }
    bool Offset(int bit) const { return bit >= 0 && feature.offsetFlags.TestBits(DWORD(1) << bit); }

    const ent_tp& feature;
    double table[kTolTableSize];
};

// A characteristic row of an output slot against the tolerance row of the same number, with the slot's
// tag bit in all three tag words.
inline void SlotCharacteristic(ResultWin& w, Block& b, char kind, UINT label, UINT label2, int slot, bool angle,
                               int bit) {
    w.AddCharacteristicRow(kind, label, label2, b.Output(slot), b.Row(slot), angle, b.feature.flags, b.Spc(bit),
                           b.Print(bit), b.Offset(bit), false, b.feature);
}

// A position row of an output slot: its value, and its row's nominal when that row is active.
inline void SlotPosition(ResultWin& w, const Block& b, UINT label, int slot, int mode, int bit) {
    w.AddPositionRow(label, b.feature.GetDisplayPrecision(), b.Output(slot), b.Nominal(slot), b.Active(slot), mode,
                     b.feature.flags, b.Spc(bit), b.Print(bit), CString());
}

inline bool IsListedKind(const ent_tp& f, DWORD kindBit) {
    const ReportFlags& filter = systemState.reportFilter;
    return (f.method == 'F' && filter.TestBits(ReportFlags::FitFeatures)) || filter.TestBits(kindBit);
}

// The feature was taken while the part coordinate system had no origin.
inline bool NoOrigin(const ent_tp& f) { return f.flags.TestBits(Bitflags::PcsStatus); }

inline bool IsOneOf(char c, const char* set) {
    for (; *set; ++set)
        if (c == *set) return true;
    return false;
}

// The in-plane axes of a plane letter A, B, C in listing order; 0 for any other letter.
inline int PlaneLetterAxes(char letter, int axes[2]) {
    switch (letter) {
    case 'A': axes[0] = 0, axes[1] = 1; return 2;
    case 'B': axes[0] = 1, axes[1] = 2; return 2;
    case 'C': axes[0] = 2, axes[1] = 0; return 2;
    default: return 0;
    }
}

// The axis of a point or distance probed along one axis ('4'/'6' X, '1'/'9' Y, '2'/'8' Z); -1 otherwise.
inline int ProbedAxis(char plane) {
    return IsOneOf(plane, "46") ? 0 : IsOneOf(plane, "19") ? 1 : IsOneOf(plane, "28") ? 2 : -1;
}
}  // namespace rows
