// The rows of lines: where an ordinary line pierces the axes and its angles, and for a digitised-point
// line with profile analysis the histogram of the deviations of its points from the CAD model.
#include <cmath>
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/profilehistogram.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "resulthost.h"
#include "resultwin.h"
#include "rowblock.h"
#include "textcells.h"

using namespace rows;

namespace {
constexpr UINT IDS_SUPPLEMENT = 4717;
constexpr int kMethodDigitisedPoints = 521;
constexpr int kSlotSupplement = 34;
constexpr double kParallelBand = 10.0;  // degrees

// The line padded with blanks (or cut) to the column, then the text.
void AppendAt(CString& line, int column, const CString& text) {
    const int length = CharCount(line);
    if (length < column)
        line.append(size_t(column - length), ' ');
    else
        line = CharLeft(line, column);
    line += text;
}

CString Percent(int count, int total) { return FixedText(100.0 * count / total, 2) + "%"; }

// Whether the line from p1 to p2 runs within the band of each axis.
void ParallelAxes(const double p1[3], const double p2[3], bool parallel[3]) {
    double d[3], length = 0.0;
    for (int i = 0; i < 3; ++i) {
        d[i] = p2[i] - p1[i];
        length += d[i] * d[i];
    }
    length = std::sqrt(length);
    const double limit = std::cos(kParallelBand * M_PI / 180.0);
    for (int i = 0; i < 3; ++i) parallel[i] = length > 0.0 && std::fabs(d[i]) / length >= limit;
}
}  // namespace

void ResultWin::AddLineRows(const ent_tp& f) {
    if (f.method == 'P') return;
    const ReportFlags& filter = systemState.reportFilter;
    const bool digitised = f.methodId == kMethodDigitisedPoints;
    const bool listed = (f.method == 'F' && filter.TestBits(ReportFlags::FitFeatures)) ||
                        (f.method != 'F' && !digitised && filter.TestBits(ReportFlags::Lines)) ||
                        (digitised && filter.TestBits(ReportFlags::PolyLines));
    if (!listed) return;
    Block b(f);
    ResetRowCells();
    AddFeatureHeader(f, f.method == 'C' ? 1 : 0);
    if (NoOrigin(f)) {
        CommitRow(false, 0, f.flags);
        return;
    }
    if (digitised) {
        AddProfileAnalysis(f);
        return;
    }
    const Bitflags& units = f.flags;
    double p1[3], p2[3];
    McsToPcs(p1, f.block.line.start, std::int16_t(f.pcsSlot), 1);
    McsToPcs(p2, f.block.line.end, std::int16_t(f.pcsSlot), 1);
    bool parallel[3];
    ParallelAxes(p1, p2, parallel);
    const double limit = maxLimit * f.GetUnitFactor();
    auto row = [&](int axis) {
        AddCharacteristicRow(f.method, AxisLabel(axis), 0, b.Output(axis), b.Row(axis), false, units, b.Spc(axis),
                             b.Print(axis), b.Offset(axis), false, f);
    };
    // An axis the line does not cross: its label and why.
    auto axisRow = [&](int axis) {
        if (parallel[axis] || b.Output(axis) > limit)
            AddLabelLine(AxisLabel(axis), IDS_PARALLEL);
        else
            row(axis);
    };
    auto planeRows = [&](int first, int second, bool magnitude) {
        for (int axis : {first, second}) {
            const double value = magnitude ? std::fabs(b.Output(axis)) : b.Output(axis);
            if (value > limit)
                AddLabelLine(AxisLabel(axis), IDS_EXCEEDS_LIMIT);
            else
                row(axis);
        }
    };
    AddLabelLine(0, IDS_PIERCE_POINT);
    switch (f.axisCode) {
    case 0: case '4': case '6': axisRow(0); break;
    case 1: case '1': case '9': axisRow(1); break;
    case 2: case '2': case '8': axisRow(2); break;
    case 'A': planeRows(0, 1, true); break;
    case 'B': planeRows(1, 2, false); break;
    case 'C': planeRows(2, 0, false); break;
    default: break;
    }
    auto angleRow = [&](UINT label, UINT label2, int slot, int bit) {
        AddCharacteristicRow(f.method, label, label2, b.Output(slot), b.Row(slot), true, units, b.Spc(bit),
                             b.Print(bit), b.Offset(bit), false, f);
    };
    if (f.GetPlaneLetter() == '5') {
        UINT labels[3] = {IDS_AXY_LOWER, IDS_AYZ, IDS_AZX};
        if (f.axisCode == 'B') labels[0] = IDS_AXY, labels[1] = IDS_AYZ_LOWER;
        if (f.axisCode == 'C') labels[0] = IDS_AXY, labels[2] = IDS_AZX_LOWER;
        for (int slot = 4; slot <= 6; ++slot) angleRow(labels[slot - 4], IDS_ANGLE, slot, TagBitOfSlot(slot));
    } else {
        const int p = IsOneOf(f.plane, "2A") ? 0 : IsOneOf(f.plane, "6B") ? 1 : IsOneOf(f.plane, "4C") ? 2 : -1;
        if (p >= 0) angleRow(IDS_ANGLE, 0, 4 + p, 5 + p);
        double noTolerance[kTolTableColumns] = {};
        AddCharacteristicRow(f.method, IDS_SUPPLEMENT, 0, b.Output(kSlotSupplement + (p < 0 ? 0 : p)), noTolerance,
                             true, units, false, false, false, false, f);
    }
    CommitFeatureRow(f);
}

void ResultWin::AddProfileAnalysis(const ent_tp& f) {
    const CDataArray& attributes = CDataArray::OrEmpty(f.attributes);
    if (!attributes.HasAttrib(kKeyBandDisplayAnalysis)) {
        CommitRow(false, f.featureNumber, f.flags);
        return;
    }
    const int item = f.featureNumber + kItemOffset;
    auto line = [&](const CString& text) { AddLine(text, false, item); };
    line(m_cells[0]);
    int counts[kProfileCells] = {}, bands[kProfileBands] = {};
    double edges[kProfileCells] = {}, lowest[3], highest[3];
    const CProfileModel* model = m_pMainWnd ? m_pMainWnd->GetProfileModel() : nullptr;
    const int total = f.EvaluateProfileHistogram(model, lowest, highest, kProfileCells, counts, bands, edges);
    if (total > 0) {
        // Width and edges in the feature's display unit, as every other value of it.
        const double factor = f.GetUnitFactor();
        const int d = f.GetDisplayPrecision();
        const CString indent(' ', 16);
        line(" ");
        CString heading = indent + "Cell Width: " + FixedText(factor * std::fabs(edges[7] - edges[6]), d);
        AppendAt(heading, 39, "Qty.");
        AppendAt(heading, 49, "%(Total)");
        AppendAt(heading, 60, "Range");
        line(heading);
        for (int i = 0; i < kProfileCells; ++i) {
            CString cell = indent + FormatString("Cell # %d", i);
            AppendAt(cell, 39, FormatString("%d", counts[i]));
            AppendAt(cell, 49, Percent(counts[i], total));
            AppendAt(cell, 60, FixedText(factor * edges[i], d));
            if (i > 0 && i < kProfileCells - 1) AppendAt(cell, 71, FixedText(factor * edges[i + 1], d));
            line(cell);
        }
        line(" ");
        auto bandLine = [&](int count, const char* text) {
            if (count > 0) line(indent + FormatString("%d (", count) + Percent(count, total) + text);
        };
        bandLine(bands[3], ") Data Points Outside Upper Profile Band");
        bandLine(bands[0], ") Data Points Outside Lower Profile Band");
        const double control = attributes.GetAttribValue(kKeyBandWarning);
        if (control > 0.0) {
            const CString controlText = FixedText(100.0 * control, 2) + "%";
            auto controlLine = [&](int count, const char* side) {
                if (count > 0)
                    line(indent + FormatString("%d (%s) Data Points Outside %s Control Limits (%s)", count,
                                               Percent(count, total).c_str(), side, controlText.c_str()));
            };
            controlLine(bands[2], "Upper");
            controlLine(bands[1], "User");
        }
    }
    AddSeparatorLine(NoOrigin(f));
}
