// The printed feature blocks: which steps the reports print, the header line of a block, the table of
// characteristic slots every block fills, its placement in the wide layout and the concise grid, and
// the blocks of every feature kind.
#include <algorithm>
#include <cmath>
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "ornvik/geometry/anglepair.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featdescription.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/reportedcharacteristics.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "inspectionreport.h"
#include "printlayout.h"
#include "reportcommon.h"

namespace {
constexpr UINT IDS_NOM = 4124006, IDS_MMC_BONUS = 4124007, IDS_LMC_BONUS = 4124008;
constexpr UINT IDS_RECALL = 1288, IDS_RECALL_BISECT = 4124009;
constexpr UINT IDS_AVERAGE = 686, IDS_MIN = 804, IDS_MAX = 805, IDS_SPREAD = 806, IDS_FIT = 1302;
constexpr UINT IDS_BISECT = 1445, IDS_INTERSECTION = 1098;
constexpr UINT IDS_IN_PER_FT = 995, IDS_MM_PER_M = 996;
constexpr int kTaperOutput = 50;
constexpr UINT IDS_NORMAL_DEV = 4124012;
constexpr UINT IDS_OFFSET = 4721, IDS_D = 1089, IDS_DEPTH = 4124017;
constexpr int kMissOutput = 37;
// Masks for ent_tp::flags. kCompact makes a block return before drawing, except in the distance
// and type 1000 blocks and in the concise plane block.
constexpr DWORD kMetric = 0x1, kCompact = 0x40, kMmc = 0x100, kLmc = 0x200, kDeleted = 0x1000;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
}  // namespace

// Fills one slot by hand, for the two cone form blocks. When the row filter answers -1 the slot
// stays as it came, and callers take a negative output as empty.
void CInspectionReport::FillSlot(Slot& s, const ent_tp& f, int kind, int output, UINT label, int tagBit,
                                 int angleMode, int tolRow) const {
    if (ReportRowFilter(kind, f.printFlags.TestBits(1u << tagBit), output, f) == -1) return;
    // The tolerance row may differ from the output: the cone size block checks output 18 against
    // row 3.
    s = {output, label, angleMode, tolRow == kSameRow ? output : tolRow, 0};
}

// Decides whether a step gets a block at all. The wide reports go by kind and step code alone; the
// concise report takes fewer of both and also drops compact and deleted steps. A step of code 710,
// for example, prints in the wide reports only.
bool CInspectionReport::IsStepReported(const ent_tp* f, int kind) const {
    if (!f || m_host.IsProgramEmpty(0)) return false;
    const int code = f->GetStepCode();
    if (IsWideReport(kind)) {
        switch (f->kind) {
        case 1: case 2: case 4: case 8: case 16: case 32: case 64: case 65: case 68: case 83: case 494: case 930:
        case 1000: case 2048: case 4096: return true;
        case kKindStep:
            return InRange(code, 100, 105) || code == 110 || code == 120 || InRange(code, 131, 143) || code == 200 ||
                   InRange(code, 301, 305) || InRange(code, 323, 326) || code == 452 || code == 710 || code == 711 ||
                   code == 713 || code == 720 || code == 721 || code == 730 || code == 731 || code == 735 ||
                   code == 736 || code == 750 || InRange(code, 754, 756) || InRange(code, 770, 773) ||
                   InRange(code, 920, 928) || code == 950 || code == 969;
        default: return false;
        }
    }
    // A report kind that is neither wide nor concise prints no steps.
    if (kind != kConciseReport || f->flags.TestBits(kCompact | kDeleted)) return false;
    switch (f->kind) {
    case 1: case 2: case 4: case 8: case 16: case 32: case 64: case 65: case 68: case 4096: return true;
    case kKindStep: return code == 200 || InRange(code, 301, 305) || InRange(code, 323, 326) || code == 969;
    default: return false;
    }
}

// Prints the feature number, its description and, in the wide reports, the features it was made
// from. A null feature counts as success. The viewport origin is moved along the line and put back
// at the end, and the row font is left selected for the cells that follow.
bool CInspectionReport::PrintFeatureHeader(CDC* dc, const ent_tp* f, double y, int W, int H, int kind) {
    (void)H;
    if (!f) return true;
    dc->SelectObject(&m_fonts[CReportFonts::kRow]);
    const CPoint old = dc->GetViewportOrg();
    MoveOrigin(dc, int(std::floor(0.01 * W)), int(y));
    const CString number = FormatString("%d", f->featureNumber);
    CRect box(0, 0, 0, 0);
    dc->DrawText(number, &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc->DrawText(number, &box, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    // This move adds to the first one: with W = 1000 the number starts at 10 and the description
    // at 50.
    MoveOrigin(dc, int(std::floor(0.04 * W)), 0);
    const int code = f->GetStepCode();
    if (f->kind == kKindPlanarProfile || code == 750 || InRange(code, 754, 756) || InRange(code, 920, 928))
        dc->SelectObject(&m_fonts[CReportFonts::kBoldItalic]);
    const CString description = f->GetDescription(true, false, false, 0, false, false);
    CRect text(0, 0, 0, 0);
    dc->DrawText(description, &text, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (kind == kConciseReport) {
        // The concise description has to end where the value columns begin, so it is cut to 0.14
        // of W, about 140 units for W = 1000. Without DT_NOCLIP, DrawText clips the rest.
        text.right = int(std::floor(0.18 * W - 0.04 * W));
        dc->DrawText(description, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    } else {
        dc->DrawText(description, &text, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        CString refs;
        const CDataArray& a = CDataArray::OrEmpty(f->attributes);
        auto list = [&](UINT label, int most) {
            return a.FormatFeatureRefs(label, kKeySourceFeature, most, true, CurrentFeatureNumber);
        };
        switch (f->method) {
        case 'A': refs = list(IDS_AVERAGE, 6); break;
        case 'C':
            if (f->auxInt1 == 'B') refs = list(IDS_BISECT, 2);
            else if (f->auxInt1 == 'D') refs = list(0, 2);
            else if (f->auxInt1 == 'T') refs = list(IDS_INTERSECTION, 2);
            break;
        case 'E': refs = list(0, 2); break;
        case 'F': refs = list(IDS_FIT, 6); break;
        case 'H': refs = list(IDS_MAX, 6); break;
        case 'L': refs = list(IDS_MIN, 6); break;
        case 's': refs = list(IDS_SPREAD, 6); break;
        case 'R': {
            MainObject* program = Program();
            // The recalled feature is stored by unique id, but the report shows its feature
            // number, or 0 when there is no program.
            const int n = program ? program->GetFeatureNumberById(f->reference) : 0;
            refs = AfxFormatStringId(f->auxInt1 == 'B' ? IDS_RECALL_BISECT : IDS_RECALL, n);
            break;
        }
        default: break;
        }
        if (!refs.IsEmpty()) {
            dc->SelectObject(&m_fonts[CReportFonts::kUnit]);
            CRect at(text.right, 0, text.right, 0);
            dc->DrawText(refs, &at, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            // Lines up the bottoms of the two fonts: with a description 20 high and references 14
            // high, the shift is 6 and the box runs from 6 to 20.
            const int shift = text.bottom - at.bottom;
            at.top += shift;
            at.bottom += shift;
            dc->DrawText(refs, &at, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_BOTTOM);
        }
    }
    dc->SelectObject(&m_fonts[CReportFonts::kRow]);
    dc->SetViewportOrg(old.x, old.y);
    return true;
}

// Draws the filled slots, each with its value and, where a tolerance is active, the tolerance
// cells one column further on. The return value counts filled slots, which equals printed lines
// only in the wide layout; the blocks work out the concise line count themselves. The concise
// tables need an entry for each of the count slots.
int CInspectionReport::PrintSlots(CDC* dc, const ent_tp& f, Slot* slots, int count, double y, int deviationStyle,
                                  int W, int kind, const int* conciseLine, const int* conciseColumn) {
    const bool metric = f.flags.TestBits(kMetric);
    const double unit = f.GetUnitFactor();
    int printed = 0;
    for (int i = 0; i < count; ++i) {
        const Slot& s = slots[i];
        if (s.output < 0) continue;
        const bool wide = IsWideReport(kind);
        const int column = wide ? 0 : conciseColumn[i];
        const double at = wide ? y - printed * m_lineHeight : y - conciseLine[i] * m_lineHeight;
        // Counted before the special cases below, because each of them leaves by continue.
        ++printed;
        if (s.output == 8) {
            DrawValueCell(dc, metric, 0, f.GetTruePosition(), m_currentPrecision, column, at, 0, s.label, 0, W, kind, 0,
                          CString());
            if (f.IsTolActive(8)) {
                // The tolerance for true position includes the bonus, so it comes from
                // GetBonusTolerance and not from a zone lookup.
                const double t = f.GetBonusTolerance(true, true);
                PrintCharacteristicCells(dc, true, metric, 0, 0.0, t, f.GetTruePosition(), t, column + 1, at,
                                         deviationStyle, unit, W, kind, false, true, CString(), 0);
            }
            continue;
        }
        // The deviation angle has no tolerance of its own. Columns 3 and 4 of its wide row carry
        // the nominal tolerance of output 8 and the bonus instead; with both modifier bits set,
        // the MMC label wins.
        if (s.output == 12) {
            DrawValueCell(dc, false, s.angleMode, f.GetPositionDeviationAngle(), AnglePrecision(), column, at, 0,
                          s.label, 0, W, kind, 0, CString());
            if (wide && f.flags.TestBits(kMmc | kLmc)) {
                DrawValueCell(dc, metric, 0, f.GetTolNominal(8) * unit, m_currentPrecision, 3, at, 0, 0, IDS_NOM, W,
                              kind, 0, CString());
                DrawValueCell(dc, metric, 0, f.GetBonusTolerance(false, true) * unit, m_currentPrecision, 4, at, 0, 0,
                              f.flags.TestBits(kMmc) ? IDS_MMC_BONUS : IDS_LMC_BONUS, W, kind, 0, CString());
            }
            continue;
        }
        if (s.output == kTaperOutput) {
            // The taper is a plain ratio, shown per metre or per foot: 0.05 prints as 50 mm per m
            // or 0.6 in per ft.
            const bool metricTaper = f.flags.TestBits(kMetric);
            DrawValueCell(dc, metric, 0, f.GetOutputValue(kTaperOutput, true, false) * (metricTaper ? 1000.0 : 12.0),
                          m_currentPrecision, column, at, 0, s.label, metricTaper ? IDS_MM_PER_M : IDS_IN_PER_FT, W,
                          kind, 0, CString());
            continue;
        }
        double value = f.GetOutputValue(s.output, true, false);
        DrawValueCell(dc, metric, s.angleMode, value, m_currentPrecision, column, at, 0, s.label, 0, W, kind, 0,
                      CString());
        // Without an active tolerance the value stands alone in its row.
        if (!f.IsTolActive(s.tolRow)) continue;
        double zone[3];
        // The zone is looked up with the value as measured, before any unwrapping. It returns the
        // nominal in zone[0] and the two limits in zone[1] and zone[2].
        const CString marker = f.GetToleranceZoneMarker(m_host, value, int(s.label), s.tolRow, zone);
        double nominal = zone[0];
        // Angles wrap at +-180 degrees; a length is compared as it is.
        if (s.angleMode != 0) UnwrapAnglePair(nominal, value);
        // Angles must not be scaled by the length unit, so they go out with factor 1 and the
        // metric flag off. For a nominal of 179 and a value of -179 the real difference is 2
        // degrees, though plain subtraction gives 358.
        const bool plain = s.angleMode == 0;
        PrintCharacteristicCells(dc, false, plain && metric, s.rowMode, zone[2], zone[1], value, nominal, column + 1,
                                 at, deviationStyle, plain ? unit : 1.0, W, kind, true, false, marker, s.angleMode);
    }
    return printed;
}

SizeSlot SizeOf(char mode) {
    const SizeLabel size = SizeLabelOf(mode);
    return {size.output, size.label};
}

// Places the characteristics of a feature into the slots of its block, using the wide or the
// concise slot number. The returned summary is taken from the whole list before filtering, so it
// can report a position or a second line whose rows the filter then leaves out.
CInspectionReport::ListedSlots CInspectionReport::FillListedSlots(const ent_tp& f, int kind, Slot* slots,
                                                                 int count) const {
    const bool wide = IsWideReport(kind);
    ListedSlots listed;
    const std::vector<ReportedCharacteristic> list =
        ReportedCharacteristics(f, ReportedOptions{systemState.tolerancingOn != 0});
    for (const ReportedCharacteristic& c : list) {
        listed.position = listed.position || (c.report.slot >= 0 && c.output == 8);
        // The concise grids hold three slots per line, so slot 3 or above means a second line.
        if (c.report.conciseSlot >= 3) listed.conciseLines = 1;
        listed.directions += c.form == CharacteristicForm::Direction;
    }
    // A value that takes over a slot does so once the slot holds what it would have shown.
    for (bool takingOver : {false, true}) {
        for (const ReportedCharacteristic& c : list) {
            const ReportedSlot& r = c.report;
            const int at = wide ? r.slot : r.conciseSlot;
            // A slot number beyond count is dropped. The type 1000 block relies on this when it
            // passes a single slot.
            if (r.takesOver != takingOver || at < 0 || at >= count) continue;
            // A negative tag bit means the row has no tag; the test also keeps the shift from
            // getting a negative count.
            const bool tagged = r.tagBit >= 0 && f.printFlags.TestBits(1u << r.tagBit);
            if (!r.unfiltered && ReportRowFilter(kind, tagged, c.output, f) == -1) continue;
            // A value taking over replaces output, label and angle mode only. The tolerance row
            // and row mode set in the first pass remain, so the new value is still judged by the
            // old tolerance.
            Slot& s = slots[at];
            if (takingOver)
                s.output = c.output, s.label = r.label, s.angleMode = r.angleMode;
            else
                s = {c.output, r.label, r.angleMode, r.tolRow, r.rowMode};
        }
    }
    return listed;
}

// The blocks return the lines they used: printed rows in the wide layout, and in the concise one
// the lines below the first. A circle with a position therefore returns 1 there.
int CInspectionReport::PrintCircleBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int,
                                        int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    Slot slots[6];
    const bool position = FillListedSlots(f, kind, slots, 6).position;
    static constexpr int line[6] = {0, 0, 0, 1, 1, 1}, column[6] = {0, 2, 4, 0, 2, 4};
    const int printed = PrintSlots(dc, f, slots, 6, y, deviationStyle, W, kind, line, column);
    return IsWideReport(kind) ? printed : position ? 1 : 0;
}

int CInspectionReport::PrintCylinderBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int,
                                          int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    Slot slots[8];
    const bool position = FillListedSlots(f, kind, slots, 8).position;
    // Entries 6 and 7 are fillers that point at the cell of slot 0, so without a position the list
    // has to leave those slots empty in the concise report.
    static constexpr int plainLine[8] = {0, 0, 0, 1, 1, 1, 0, 0}, plainColumn[8] = {0, 2, 4, 0, 2, 4, 0, 0};
    // With a position, slots 5 to 7 move to a third line of their own, hence the concise count of
    // 2.
    static constexpr int posLine[8] = {0, 0, 0, 1, 1, 2, 2, 2}, posColumn[8] = {0, 2, 4, 0, 2, 0, 2, 4};
    const int printed = PrintSlots(dc, f, slots, 8, y, deviationStyle, W, kind, position ? posLine : plainLine,
                                   position ? posColumn : plainColumn);
    return IsWideReport(kind) ? printed : position ? 2 : 1;
}

int CInspectionReport::PrintSphereBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int,
                                        int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    Slot slots[6];
    FillListedSlots(f, kind, slots, 6);
    static constexpr int line[6] = {0, 0, 0, 1, 1, 1}, column[6] = {0, 2, 4, 0, 2, 4};
    const int printed = PrintSlots(dc, f, slots, 6, y, deviationStyle, W, kind, line, column);
    return IsWideReport(kind) ? printed : 1;
}

// Prints a point and, for one with direction characteristics, a closing line with its I, J and K.
// In the wide layout such a point is drawn in two passes over the same rows: nominal and deviation
// first, then the values through PrintSlots.
int CInspectionReport::PrintPointBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int,
                                       int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    Slot slots[6];
    const bool wide = IsWideReport(kind);
    static constexpr int line[6] = {0, 0, 0, 1, 1, 1}, column[6] = {0, 2, 4, 0, 2, 4};
    const ListedSlots listed = FillListedSlots(f, kind, slots, 6);
    int counter = listed.conciseLines;
    const bool direction = listed.directions > 0;
    if (direction && wide) {
        // Each coordinate first shows its nominal and deviation.
        const bool metric = f.flags.TestBits(kMetric);
        // Separate from the count below. PrintSlots starts again at y and draws its values on
        // these rows.
        int printed = 0;
        for (int i = 0; i < 3; ++i) {
            // Slot i holds coordinate i here, so the loop index also serves as output and
            // tolerance number. A slot showing output 37 has no coordinate to compare.
            if (slots[i].output < 0 || slots[i].output == kMissOutput) continue;
            const double at = y - printed * m_lineHeight;
            PrintCharacteristicCells(dc, false, metric, 4, 0.0, 0.0, f.GetOutputValue(i, true, false),
                                     f.GetTolNominal(i), 1, at, deviationStyle, f.GetUnitFactor(), W, kind, false,
                                     false, CString(), 0);
            ++printed;
        }
    }
    int printed = PrintSlots(dc, f, slots, 6, y, deviationStyle, W, kind, line, column);
    if (direction) {
        // Direction components get one decimal more than the lengths.
        const int p = m_currentPrecision + 1;
        const CString text = FormatString("I = %s,   J = %s,   K = %s",
                                          f.FormatOutputValue(30, p, false, false, true).c_str(),
                                          f.FormatOutputValue(31, p, false, false, true).c_str(),
                                          f.FormatOutputValue(32, p, false, false, true).c_str());
        // The wide text follows the last printed row, whereas the concise text has a fixed place
        // two lines below y.
        const double at = wide ? y - printed * m_lineHeight : y - 2 * m_lineHeight;
        const CPoint old = dc->GetViewportOrg();
        MoveOrigin(dc, int(std::floor(W * (reportlayout::kColumnFraction[0][1] - 0.08))), int(at));
        dc->SetTextColor(RGB(0, 0, 0));
        CRect box(0, 0, 0, 0);
        dc->DrawText(text, &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        dc->DrawText(text, &box, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        dc->SetViewportOrg(old.x, old.y);
        ++printed;
        ++counter;
    }
    return wide ? printed : counter;
}

int CInspectionReport::PrintConeBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int,
                                      int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    Slot slots[10];
    // All ten slots are offered even for cone mode 3, which prints only the first four.
    FillListedSlots(f, kind, slots, 10);
    if (f.block.cone.coneMode == 3) {
        static constexpr int line[4] = {0, 0, 0, 1}, column[4] = {0, 2, 4, 0};
        const int printed = PrintSlots(dc, f, slots, 4, y, deviationStyle, W, kind, line, column);
        return IsWideReport(kind) ? printed : 2;
    }
    static constexpr int line[10] = {0, 0, 0, 1, 1, 0, 1, 2, 2, 2}, column[10] = {0, 2, 4, 0, 2, 4, 4, 0, 2, 4};
    const int printed = PrintSlots(dc, f, slots, 10, y, deviationStyle, W, kind, line, column);
    return IsWideReport(kind) ? printed : 2;
}

// Shared by the two cone form blocks: one toleranced value plus the place where it applies. Both
// numbers must arrive in display units, because only the tolerance cells are given the unit
// factor.
int CInspectionReport::PrintConeFormBlock(CDC* dc, double y, int deviationStyle, const ent_tp& f, int W, int kind,
                                          double value, UINT label, int tolRow, double at, UINT atLabel) {
    const bool wide = IsWideReport(kind);
    const bool metric = f.flags.TestBits(kMetric);
    DrawValueCell(dc, metric, 0, value, m_currentPrecision, 0, y, 0, label, 0, W, kind, 0, CString());
    // In the wide layout the place goes one line above the value, as y grows upwards. The concise
    // layout puts it beside the value in column 2, so no further line is used and the block
    // returns 0.
    DrawValueCell(dc, metric, 0, at, m_currentPrecision, wide ? 0 : 2, wide ? y + m_lineHeight : y, 0, atLabel, 0, W,
                  kind, 1, CString());
    dc->SelectObject(&m_fonts[CReportFonts::kRow]);
    if (f.IsTolActive(tolRow)) {
        double zone[3];
        const CString marker = f.GetToleranceZoneMarker(m_host, value, int(label), tolRow, zone);
        PrintCharacteristicCells(dc, false, metric, 0, zone[2], zone[1], value, zone[0], 1, y, deviationStyle,
                                 f.GetUnitFactor(), W, kind, true, false, marker, 0);
    }
    return wide ? 1 : 0;
}

// Reports the size of the cone at a given distance along it. Here coneOffset is that distance.
int CInspectionReport::PrintConeSizeAtOffsetBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W,
                                                  int, int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    const ConeBlock& cone = f.block.cone;
    const SizeSlot size = SizeOf(cone.sizeMode);
    Slot slot;
    FillSlot(slot, f, kind, size.output, size.label, 3, 0, 3);
    if (slot.output < 0) return 0;
    const double unit = f.GetUnitFactor();
    // Output 18 shows the full width, so the radius is doubled: a radius of 0.25 with a unit
    // factor of 25.4 prints as 12.7. Other size outputs show the radius itself.
    const double across = size.output == 18 ? 2.0 : 1.0;
    return PrintConeFormBlock(dc, y, deviationStyle, f, W, kind,
                              ConeRadiusAtOffset(cone, cone.coneOffset) * across * unit, size.label, 3,
                              cone.coneOffset * unit, IDS_OFFSET);
}

// The inverse of the block above: it reports the depth at which the cone reaches a given size.
// Here coneOffset holds a radius, which is why it is passed as one and doubled for the printed
// place.
int CInspectionReport::PrintConeDepthAtSizeBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W,
                                                 int, int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    const ConeBlock& cone = f.block.cone;
    Slot slot;
    FillSlot(slot, f, kind, 0, IDS_DEPTH, 0);
    if (slot.output < 0) return 0;
    const double unit = f.GetUnitFactor();
    // Needed only as an output argument; the point is not printed.
    double axisPoint[3];
    const double depth = ConeOffsetAtRadius(cone, cone.coneOffset, std::int16_t(f.pcsSlot), axisPoint);
    return PrintConeFormBlock(dc, y, deviationStyle, f, W, kind, depth * unit, IDS_DEPTH, 0,
                              2.0 * cone.coneOffset * unit, IDS_D);
}

namespace {
constexpr UINT IDS_DIST = 4708, IDS_XYZ = 4124016;
constexpr int kDigitisedPoints = 521;
constexpr int kGridLine[6] = {0, 0, 0, 1, 1, 1}, kGridColumn[6] = {0, 2, 4, 0, 2, 4};
}  // namespace

// Chooses the block for a slot or web from how it was made. A recalled feature, method 'R', goes
// by its method id: 342 prints as an intersection, 436 as a slot or web, and others get no block.
SlotPrint SlotPrintOf(const ent_tp& f) {
    constexpr int kIntersect = 342, kSlotWeb = 436;
    if (f.method == 'I' || (f.method == 'R' && f.methodId == kIntersect)) return SlotPrint::Intersection;
    // Must come before the next test, which accepts methods other than 'R' and would take 'O' too.
    if (f.method == 'O') return SlotPrint::OvalSlot;
    if (f.method != 'R' || f.methodId == kSlotWeb) return SlotPrint::SlotOrWeb;
    return SlotPrint::None;
}

int CInspectionReport::PrintLineBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int,
                                      int kind) {
    // Lines made with method 'P' or from digitised points get no characteristic rows.
    if (f.method == 'P' || f.flags.TestBits(kCompact) || f.methodId == kDigitisedPoints) return 0;
    Slot slots[6];
    const int counter = FillListedSlots(f, kind, slots, 6).conciseLines;
    const int printed = PrintSlots(dc, f, slots, 6, y, deviationStyle, W, kind, kGridLine, kGridColumn);
    return IsWideReport(kind) ? printed : counter;
}

int CInspectionReport::PrintAngleBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int,
                                       int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    Slot slots[3];
    FillListedSlots(f, kind, slots, 3);
    const int printed = PrintSlots(dc, f, slots, 3, y, deviationStyle, W, kind, kGridLine, kGridColumn);
    // Three slots fit on the first grid line, so the concise block needs no further line.
    return IsWideReport(kind) ? printed : 0;
}

// Has no test for kCompact, so a compact distance still prints its rows when this is called.
int CInspectionReport::PrintDistanceBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int,
                                          int kind) {
    Slot slots[6];
    const int counter = FillListedSlots(f, kind, slots, 6).conciseLines;
    const int printed = PrintSlots(dc, f, slots, 6, y, deviationStyle, W, kind, kGridLine, kGridColumn);
    return IsWideReport(kind) ? printed : counter;
}

// Prints one bare value without tolerance cells. The slot only decides whether the row passes the
// filter; the label is fixed here. The result is 1 in both layouts.
int CInspectionReport::PrintType1000Block(CDC* dc, double y, const ent_tp& f, int W, int kind) {
    Slot slot;
    FillListedSlots(f, kind, &slot, 1);
    if (slot.output < 0) return 0;
    DrawValueCell(dc, f.flags.TestBits(kMetric), 0, f.GetOutputValue(0, true, false), m_currentPrecision, 0, y, 0,
                  IDS_DIST, 0, W, kind, 0, CString());
    return 1;
}

int CInspectionReport::PrintIntersectionBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W,
                                              int, int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    Slot slots[5];
    FillListedSlots(f, kind, slots, 5);
    const int printed = PrintSlots(dc, f, slots, 5, y, deviationStyle, W, kind, kGridLine, kGridColumn);
    // Slots 3 and 4 lie on the second grid line, which the concise count reserves even when they
    // are empty.
    return IsWideReport(kind) ? printed : 1;
}

int CInspectionReport::PrintSlotBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int,
                                      int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    Slot slots[2];
    FillListedSlots(f, kind, slots, 2);
    const int printed = PrintSlots(dc, f, slots, 2, y, deviationStyle, W, kind, kGridLine, kGridColumn);
    return IsWideReport(kind) ? printed : 0;
}

int CInspectionReport::PrintOvalSlotBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int,
                                          int kind) {
    if (f.flags.TestBits(kCompact)) return 0;
    Slot slots[4];
    FillListedSlots(f, kind, slots, 4);
    // Two slots per line instead of three, so kGridLine and kGridColumn do not fit here.
    static constexpr int line[4] = {0, 0, 1, 1}, column[4] = {0, 2, 0, 2};
    const int printed = PrintSlots(dc, f, slots, 4, y, deviationStyle, W, kind, line, column);
    if (IsWideReport(kind)) return printed;
    // Tests the slots after filtering, so the second line is counted only if something was printed
    // on it.
    return slots[2].output >= 0 || slots[3].output >= 0 ? 1 : 0;
}

// Prints the plane's characteristics and, if the feature asks for it, a row for each measured
// point with its deviation and coordinates. The point list can run over several pages, so counter
// holds the lines used on the current page only.
int CInspectionReport::PrintPlaneBlock(CDC* dc, double y, int, int deviationStyle, const ent_tp& f, int W, int H,
                                       int kind) {
    const bool wide = IsWideReport(kind);
    if (wide && f.flags.TestBits(kCompact)) return 0;
    Slot slots[4];
    FillListedSlots(f, kind, slots, 4);
    int counter = PrintSlots(dc, f, slots, 4, y, deviationStyle, W, kind, kGridLine, kGridColumn);
    if (!wide) counter = 0;
    CObList* points = f.GetPointList();
    if (!CDataArray::OrEmpty(f.attributes).HasAttrib(kKeyPrintAllPoints) || !points || points->IsEmpty())
        return counter;
    if (!wide) counter = 1;
    const PlaneBlock& geometry = f.block.plane;
    double radius = 0.0;
    // The radius of the first point's stylus is applied to all points. It stays 0 when no stylus
    // has that id, and the points are then used without compensation.
    const int firstStylus = static_cast<const hit_tp*>(points->GetHead())->stylusId;
    for (const Stylus_tp* stylus : m_host.GetStylusDatabase())
        if (stylus && stylus->id == firstStylus) radius = Stylus_tp::GetRadius(stylus);
    const double unit = f.flags.TestBits(kMetric) ? 25.4 : 1.0;
    const bool metric = f.flags.TestBits(kMetric);
    const int precision = m_currentPrecision + 1;
    bool firstOnPage = true;
    int n = 0;
    for (POSITION pos = points->GetHeadPosition(); pos;) {
        const hit_tp* hit = static_cast<const hit_tp*>(points->GetNext(pos));
        ++n;
        // With 60 lines per page, 50 used, 7 in this block and a line count of 4, the sum of 61
        // forces a new page.
        if (m_linesPerPage < m_linesOnPage + counter + f.GetReportLineCount(kind)) {
            int top = 0;
            if (!BreakPage(dc, kind, W, H, top)) return counter;
            // After a break the block starts again from the new top, and firstOnPage brings the
            // column labels back.
            y = top;
            counter = 0;
            firstOnPage = true;
        }
        double surface[3], projected[3], offset[3];
        // Moves the probe centre back along the normal to the point touched. For a plane at z = 0
        // with normal +Z, a centre at z = 0.127 and a radius of 0.125 give a surface point at
        // 0.002.
        for (int k = 0; k < 3; ++k) surface[k] = hit->point[k] - geometry.normal[k] * radius;
        ProjectPointToPlane(hit->point, geometry.point, geometry.normal, projected);
        int largest = 0;
        double length = 0.0;
        for (int k = 0; k < 3; ++k) {
            offset[k] = surface[k] - projected[k];
            length += offset[k] * offset[k];
            if (std::fabs(offset[k]) > std::fabs(offset[largest])) largest = k;
        }
        double deviation = std::sqrt(length);
        // The square root loses the sign, so it is taken from the offset's largest component, the
        // one least affected by rounding. In the example above the deviation is +0.002.
        if (offset[largest] < 0.0) deviation = -deviation;
        // The tolerances are kept in inches whatever the feature's display unit.
        double zone[3];
        const int status = f.CheckPlaneZone(deviation, zone);
        // Scaled only after the zone check; the example then prints as 0.0508 mm.
        deviation *= unit;
        double xyz[3];
        // The conversion works on the unscaled surface point, and the unit is applied to each
        // coordinate as it is drawn.
        McsToPcs(xyz, surface, std::int16_t(f.pcsSlot), 1);
        const double at = y - counter * m_lineHeight;
        DrawValueCell(dc, metric, 0, deviation, precision, 0, at, status, firstOnPage ? IDS_NORMAL_DEV : 0, 0, W, kind,
                      2, FormatString(" Pt #%d", n));
        const UINT labels[3] = {IDS_XYZ, 0, 0};
        for (int k = 0; k < 3; ++k)
            DrawValueCell(dc, metric, 0, xyz[k] * unit, precision, 2 + k, at, status, labels[k], 0, W, kind, 2,
                          CString());
        firstOnPage = false;
        ++counter;
    }
    // Leaves one empty line after the list of points.
    ++counter;
    dc->SelectObject(&m_fonts[CReportFonts::kRow]);
    return counter;
}
