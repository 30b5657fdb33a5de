// The characteristic writers: one line per reported value in fixed columns (label with "=" in column 15,
// actual, Dev.Tol., Dev.Nom., nominal, +TOL., -TOL.), evaluated against the tolerance or the
// process-control bands, marked when out of tolerance and counted for the inspection tracker.
#include <cmath>
#include "framework/core/stringtable.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/reportedcharacteristics.h"
#include "ornvik/model/reportstate.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "filters.h"
#include "resulthost.h"
#include "resultwin.h"
#include "textcells.h"

namespace {
constexpr UINT IDS_EXCEEDS_LIMIT = 1157;
constexpr UINT IDS_INCH_MARK = 1615;
constexpr UINT IDS_TOL = 1389, IDS_POS_ANGLE = 1392;
constexpr UINT IDS_CONE_TAPER = 994, IDS_IN_PER_FT = 995, IDS_MM_PER_M = 996;
constexpr int kTaperOutput = 50;
constexpr char kOffsetMark[] = "\u00BB";
// A value lower than the nominal by no more than this still counts as on nominal, so
// WriteCharacteristicCells shows it with plus bars instead of minus bars.
constexpr double kOnNominal = 0.0000001;

// Columns of the row array passed to the writers. Plus and minus are signed distances from the
// nominal, so the lower limit is nominal + minus with minus normally negative. An active column of
// 0.0 means the row has no tolerance to judge against.
enum Col { kNominal = 0, kPlus = 1, kMinus = 2, kActive = 3, kFifth = 4 };

// Converts row entries, which are kept in inches, to the unit being displayed. The actual values
// passed to the writers are already in that unit, so multiplying them as well would scale them
// twice.
double UnitFactor(const Bitflags& units) { return units.TestBits(Bitflags::Metric) ? 25.4 : 1.0; }

CString Fixed(double value, int decimals) { return FixedText(value, decimals); }

// Divides the displayed value back to inches first, so that maxLimit means the same length in
// either unit system.
bool Exceeds(double value, double factor) { return std::fabs(value / factor) >= maxLimit; }

// "+" and one more for each quarter of the allowance the value has used up.
CString UpperBars(double value, double base, double allowance) {
    // The comparison is strict and stops at the first quarter not passed. With base 10 and
    // allowance 0.4, a value of 10.25 is above 10.1 and 10.2 but not 10.3, which gives "+++".
    CString bars = "+";
    for (double q : {0.25, 0.5, 0.75}) {
        if (!(value > base + q * allowance)) break;
        bars += "+";
    }
    return bars;
}

// Mirror of UpperBars for values under the base; the allowance must be negative here. With base 10
// and allowance -0.4, a value of 9.85 is below 9.9 but not below 9.8, which gives "--".
CString LowerBars(double value, double base, double allowance) {
    CString bars = "-";
    for (double q : {0.25, 0.5, 0.75}) {
        if (!(value < base + q * allowance)) break;
        bars += "-";
    }
    return bars;
}
}  // namespace

// The machine flag is raised whatever the filter. Under the out-of-tolerance filter, the current
// cell and cell 0 are marked together, so the failing line is not shown without the cell that
// heads its block.
void ResultWin::MarkOutOfTolerance() {
    systemState.machineFlags.SetBits(CMMflags::OotExists, true);
    if (OotFilter()) m_show[m_currentCell] = m_show[0] = true;
}

// Builds the label from right to left: each mark is put in front of what is already there, so the
// offset mark ends up outermost. The print mark and the offset mark are left out while either
// filter is on, but the tag flags are stored regardless. Tagged rows raise the flag of cell 0 too;
// an untagged row lowers it only with clearCellZero, which AddFormRow passes.
void ResultWin::WriteLabel(UINT labelId, UINT label2Id, bool spcTagged, bool printTagged, bool offset,
                           bool clearCellZero) {
    const bool marksShown = !TagFilter() && !OotFilter();
    const int cell = m_currentCell;
    CString text = " " + LoadResString(labelId);
    m_spcTagged[cell] = spcTagged;
    if (spcTagged) {
        m_spcTagged[0] = true;
        text = " " + Reporting().spcSymbol + text;
    } else if (clearCellZero) {
        m_spcTagged[0] = false;
    }
    m_tagged[cell] = printTagged;
    if (printTagged) {
        m_tagged[0] = true;
        if (marksShown) text = Reporting().peSymbol + text;
    } else if (clearCellZero) {
        m_tagged[0] = false;
    }
    if (offset && marksShown) text = kOffsetMark + text;
    if (label2Id == 0) {
        PadCell(short(15 - CharCount(text)));
        Append(text + "=");
    } else {
        // The pad is one shorter than for a single label because of the space between the two
        // texts. Labels of 5 and 6 characters give a pad of 3, and 3 + 5 + 1 + 6 again puts "=" in
        // column 15.
        const CString second = LoadResString(label2Id);
        PadCell(short(14 - CharCount(text) - CharCount(second)));
        Append(text + " " + second + "=");
    }
}

// Counterpart of WriteLabel's tagging for position rows. It only raises flags and never lowers
// them, and it puts the SPC symbol ahead of the print symbol, the reverse of WriteLabel.
CString ResultWin::TagPrefix(bool spcTagged, bool printTagged) {
    CString prefix;
    if (spcTagged) {
        m_spcTagged[m_currentCell] = m_spcTagged[0] = true;
        prefix += " " + Reporting().spcSymbol;
    }
    if (printTagged) {
        m_tagged[m_currentCell] = m_tagged[0] = true;
        if (!TagFilter() && !OotFilter()) prefix += Reporting().peSymbol;
    }
    return prefix;
}

// Returns false when a length is beyond the limit and its text has been replaced by the message.
// Callers must then stop, or tolerance columns would follow a value that was not printed. Angles
// skip both the limit and the inch mark.
bool ResultWin::WriteActual(double value, bool angle, const Bitflags& units, const CString& text) {
    if (!angle && Exceeds(value, UnitFactor(units))) {
        Append(AfxLoadString(IDS_EXCEEDS_LIMIT));
        return false;
    }
    PadCell(16);
    CString actual = text;
    if (!angle && !units.TestBits(Bitflags::Metric)) actual += AfxLoadString(IDS_INCH_MARK);
    AppendAligned(actual, 4);
    return true;
}

// Expects value in display units and row in stored units; f brings the row to the value's scale,
// and is 1 for angles. A null row ends the line after the actual. An inactive row does the same,
// except that kind 'T' still shows its nominal in column 49.
void ResultWin::WriteCharacteristicCells(char kind, UINT labelId, UINT label2Id, double value, const double* row,
                                         bool angle, const Bitflags& units, bool spcTagged, bool printTagged,
                                         bool offset, bool noToleranceColumns, const CString& marker,
                                         int precision) {
    NextCell();
    const int d = angle ? AngleColumnPrecision() : ClampPrecision(precision);
    const double f = angle ? 1.0 : UnitFactor(units);
    const bool dms = angle && units.TestBits(Bitflags::DMS);
    auto text = [&](double v) { return dms ? FormatDMS(v) : Fixed(v, d); };
    WriteLabel(labelId, label2Id, spcTagged, printTagged, offset, false);
    if (!WriteActual(value, angle, units, text(value))) return;
    if (!row) return;
    if (row[kActive] == 0.0) {
        if (kind == 'T') {
            PadCell(49);
            AppendAligned(text(f * row[kNominal]), 4);
        }
        return;
    }
    PadCell(28);
    // Wrapping works on the copies n and a, so the comparison and the deviation use the wrapped
    // pair while the printed actual and nominal keep the angles as given.
    double n = f * row[kNominal], a = value;
    if (angle) WrapAnglePair(n, a);
    if (!noToleranceColumns) {
        const double upper = n + f * row[kPlus], lower = n + f * row[kMinus];
        // The text is the distance beyond the limit that was broken, sign included. For nominal
        // 10, plus 0.2 and minus -0.1, an actual of 10.25 gives 0.05 and one of 9.85 gives -0.05.
        // A value exactly on a limit passes and gets bars.
        if (a > upper || a < lower) {
            MarkOutOfTolerance();
            AppendAligned(text(a > upper ? a - upper : a - lower) + marker, 3);
        } else if (a < n - kOnNominal) {
            Append(LowerBars(a, n, f * row[kMinus]));
        } else {
            Append(UpperBars(a, n, f * row[kPlus]));
        }
    }
    PadCell(39);
    // In degrees, minutes and seconds the deviation is printed without its sign; in decimals the
    // sign is kept.
    AppendAligned(dms ? FormatDMS(std::fabs(a - n)) : Fixed(a - n, d), 3);
    PadCell(49);
    AppendAligned(text(f * row[kNominal]), 4);
    if (noToleranceColumns) return;
    PadCell(60);
    AppendAligned(text(f * row[kPlus]), 2);
    PadCell(71);
    AppendAligned(text(f * row[kMinus]), 2);
}

// Writing and counting are separate so that WriteCharacteristicRow can be used without touching
// the counts. Nothing is counted when RowCounts gives null.
void ResultWin::AddCharacteristicRow(char kind, UINT labelId, UINT label2Id, double value, double* row, bool angle,
                                     const Bitflags& units, bool spcTagged, bool printTagged, bool offset,
                                     bool noToleranceColumns, const ent_tp& feature) {
    const CharacteristicState state = WriteCharacteristicRow(kind, labelId, label2Id, value, row, angle, units,
                                                             spcTagged, printTagged, offset, noToleranceColumns,
                                                             feature);
    if (CCharacteristicCounts* counts = RowCounts()) counts->Count(state);
}

CharacteristicState ResultWin::WriteCharacteristicRow(char kind, UINT labelId, UINT label2Id, double value,
                                                      double* row, bool angle, const Bitflags& units, bool spcTagged,
                                                      bool printTagged, bool offset, bool noToleranceColumns,
                                                      const ent_tp& feature) {
    // Evaluation has to come before the cells are written, because its marker is printed behind an
    // out-of-tolerance amount.
    const CharacteristicState state = EvaluateCharacteristic(feature, labelId, value, row, angle, UnitFactor(units));
    WriteCharacteristicCells(kind, labelId, label2Id, value, row, angle, units, spcTagged, printTagged, offset,
                             noToleranceColumns, state.marker, feature.GetDisplayPrecision());
    return state;
}

// Form values are judged on one side only: the nominal column holds the permitted value, and the
// actual is compared with it starting from zero. The plus and minus columns are not read here. Of
// the evaluation only the marker is used, since this method does its own counting.
void ResultWin::AddFormRow(char kind, UINT labelId, UINT label2Id, double value, double* row, bool angle,
                           const Bitflags& units, bool spcTagged, bool printTagged, bool offset,
                           const ent_tp& feature) {
    CCharacteristicCounts none;
    // Without a tracker the increments go to a local object that is thrown away, which saves a
    // null test at each count.
    CCharacteristicCounts& counts = RowCounts() ? *RowCounts() : none;
    const double f = angle ? 1.0 : UnitFactor(units);
    const CString marker = EvaluateFormValue(feature, labelId, value, row, angle, f).marker;
    // Counted once, so that the tracker's zone A (the total less the other four) cannot go negative.
    ++counts.total;
    NextCell();
    const int d = angle ? AngleColumnPrecision() : ClampPrecision(feature.GetDisplayPrecision());
    const bool dms = angle && units.TestBits(Bitflags::DMS);
    auto text = [&](double v) { return dms ? FormatDMS(v) : Fixed(v, d); };
    WriteLabel(labelId, label2Id, spcTagged, printTagged, offset, true);
    if (!WriteActual(value, angle, units, text(value))) return;
    if (!row || row[kActive] == 0.0) {
        if (row && kind == 'T') {
            PadCell(49);
            AppendAligned(text(f * row[kNominal]), 4);
        }
        return;
    }
    PadCell(28);
    const double t = f * row[kNominal];
    if (value <= t) {
        // Zero is the base and the whole limit is the allowance. With a limit of 0.02, a value of
        // 0.012 has passed 0.005 and 0.01 but not 0.015, so it shows "+++".
        Append(UpperBars(value, 0.0, t));
    } else {
        MarkOutOfTolerance();
        ++counts.outOfTolerance;
        AppendAligned(text(value - t) + marker, 3);
    }
    if (dms) {
        PadCell(49);
        AppendAligned(FormatDMS(row[kNominal]), 4);
        return;
    }
    // The decimal form fills the remaining columns as if the nominal were zero: the deviation
    // equals the value, then 0, then the limit as the plus tolerance.
    PadCell(39);
    AppendAligned(Fixed(value, d), 4);
    AppendAligned(Fixed(0.0, d), 5);
    AppendAligned(Fixed(t, d), 4);
}

// The mode selects the line: 1 is the position value against its limit, 2 a bare angle, 3 a length
// and 4 an angle, the last two with a nominal when active. For modes 1 and 3 second is in stored
// units and is scaled by f; for mode 4 it is an angle and is not.
void ResultWin::AddPositionRow(UINT labelId, int precision, double value, double second, double active, int mode,
                               const Bitflags& units, bool spcTagged, bool printTagged, const CString& marker) {
    NextCell();
    const CString prefix = TagPrefix(spcTagged, printTagged);
    const double f = UnitFactor(units);
    const bool dms = units.TestBits(Bitflags::DMS);
    auto angleText = [&](double v) { return dms ? FormatDMS(v) : Fixed(v, AngleColumnPrecision()); };
    auto label = [&](const CString& name) {
        const CString text = prefix + name;
        PadCell(short(15 - CharCount(text)));
        Append(text + "=");
        PadCell(16);
    };
    switch (mode) {
    case 1: {
        // The position value and its limit get one decimal more than the feature's other lengths,
        // within what ClampPrecision allows.
        const int d = ClampPrecision(precision + 1);
        PadCell(short(12 - CharCount(prefix)));
        Append(prefix + AfxLoadString(IDS_TOL) + "=");
        PadCell(16);
        AppendAligned(Fixed(value, d), 4);
        if (active == 0.0) return;
        PadCell(28);
        const double t = f * second;
        if (value <= t) {
            Append(UpperBars(value, 0.0, t));
        } else {
            // Only the filter marks are set here; the machine flag for position is raised in
            // WriteTruePositionRow.
            if (OotFilter()) m_show[m_currentCell] = m_show[0] = true;
            AppendAligned(Fixed(value - t, d) + marker, 4);
        }
        PadCell(49);
        AppendAligned(Fixed(t, d), 4);
        return;
    }
    case 2:
        label(AfxLoadString(IDS_POS_ANGLE));
        AppendAligned(angleText(value), 4);
        return;
    case 3: {
        const int d = ClampPrecision(precision);
        label(LoadResString(labelId));
        AppendAligned(Fixed(value, d), 4);
        if (active == 0.0) return;
        PadCell(49);
        AppendAligned(Fixed(f * second, d), 4);
        return;
    }
    case 4:
        label(LoadResString(labelId));
        AppendAligned(angleText(value), 4);
        if (active == 0.0) return;
        PadCell(49);
        AppendAligned(angleText(second), 4);
        return;
    default:
        return;
    }
}

// Only an active mode 1 row is counted. The other modes write accompanying values of the same
// position, and counting them would enter one position several times.
void ResultWin::AddTruePositionRow(UINT labelId, double value, double tolerance, double active, int mode,
                                   const Bitflags& units, bool spcTagged, bool printTagged, const ent_tp& feature) {
    const CharacteristicState state =
        WriteTruePositionRow(labelId, value, tolerance, active, mode, units, spcTagged, printTagged, feature);
    if (mode == 1 && active != 0.0)
        if (CCharacteristicCounts* counts = RowCounts()) counts->Count(state);
}

CharacteristicState ResultWin::WriteTruePositionRow(UINT labelId, double value, double tolerance, double active,
                                                    int mode, const Bitflags& units, bool spcTagged, bool printTagged,
                                                    const ent_tp& feature) {
    // A local copy goes into the evaluation, so the caller's tolerance stays as it was; the flag
    // test and the written row both read this copy afterwards.
    double second = tolerance;
    const CharacteristicState state = EvaluateTruePosition(feature, value, second, active, UnitFactor(units));
    // A part that fails on position alone is watermarked like one that fails on a length.
    if (mode == 1 && active != 0.0 && m_pMainWnd && value / UnitFactor(units) > second)
        systemState.machineFlags.SetBits(CMMflags::OotExists, true);
    AddPositionRow(labelId, feature.GetDisplayPrecision(), value, second, active, mode, units, spcTagged, printTagged,
                   state.marker);
    return state;
}

// Starts no new cell. The label is added to the given cell if that index is valid; with an index
// such as -1 the value is written without a label.
void ResultWin::AddPlainValue(UINT labelId, double value, bool angle, const Bitflags& units, short cell,
                              bool noInchMark, int precision) {
    if (cell >= 0 && cell < kCellCount) m_cells[cell] += "  " + LoadResString(labelId) + "=";
    CString text;
    if (angle) {
        text = units.TestBits(Bitflags::DMS) ? FormatDMS(value) : Fixed(value, AngleColumnPrecision());
    } else if (Exceeds(value, UnitFactor(units))) {
        text = AfxLoadString(IDS_EXCEEDS_LIMIT);
    } else {
        text = Fixed(value, ClampPrecision(precision));
        if (!noInchMark && !units.TestBits(Bitflags::Metric)) text += AfxLoadString(IDS_INCH_MARK);
    }
    AppendAligned(text, 4);
}

void ResultWin::AddSizeRow(bool plain, char sizeMode, double value, double* row, const Bitflags& units,
                           bool spcTagged, bool printTagged, bool offset, const ent_tp& feature) {
    const SizeLabel size = SizeLabelOf(sizeMode);
    const UINT label = size.label;
    // Only the value is multiplied by across. The row is passed on unchanged, so its nominal and
    // tolerances must already be in the form that the size label names.
    const double shown = UnitFactor(units) * size.across * value;
    if (plain)
        AddPlainValue(label, shown, false, units, 0, false, feature.GetDisplayPrecision());
    else
        AddCharacteristicRow(0, label, 0, shown, row, false, units, spcTagged, printTagged, offset, false, feature);
}

void ResultWin::AddTaperRow(bool spcTagged, bool printTagged, const ent_tp& feature) {
    const bool metric = feature.flags.TestBits(Bitflags::Metric);
    // The taper is a ratio, so no 25.4 is involved: it is shown per metre in millimetres or per
    // foot in inches. A ratio of 0.05 becomes 50 or 0.6. The row has no tolerance and is not
    // counted.
    const double taper = feature.GetOutputValue(kTaperOutput, true, false) * (metric ? 1000.0 : 12.0);
    NextCell();
    WriteLabel(IDS_CONE_TAPER, 0, spcTagged, printTagged, false, false);
    PadCell(16);
    CString text = Fixed(taper, ClampPrecision(feature.GetDisplayPrecision()));
    text += metric ? " " + AfxLoadString(IDS_MM_PER_M)
                   : AfxLoadString(IDS_INCH_MARK) + " " + AfxLoadString(IDS_IN_PER_FT);
    AppendAligned(text, 4);
}
