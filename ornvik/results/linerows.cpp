// The rows of lines: an ordinary line lists its reported characteristics, and a digitised-point line
// with profile analysis the histogram of the deviations of its points from the CAD model.
#include <cmath>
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
// Turns one line feature into list rows, or into nothing when the report filter leaves out its
// class. AddLineRows makes that choice, resets the row cells and writes the header. From there an
// ordinary line goes through the shared characteristic rows, while a digitised one goes to
// AddProfileAnalysis, which finishes its own output. That method relies on the header already
// standing in the row cells, so it can't be called on its own.
constexpr int kMethodDigitisedPoints = 521;

// The line padded with blanks (or cut) to the column, then the text.
void AppendAt(CString& line, int column, const CString& text) {
    // With column 39, the 24 characters of a 16-blank indent plus "Cell # 0" get 15 blanks, so the
    // text starts at index 39. A line already longer than the column loses its tail, which keeps
    // the columns aligned.
    const int length = CharCount(line);
    if (length < column)
        line.append(size_t(column - length), ' ');
    else
        line = CharLeft(line, column);
    line += text;
}

// The total must not be zero; the calls below sit under total > 0. A count of 1 out of 8 gives
// "12.50%".
CString Percent(int count, int total) { return FixedText(100.0 * count / total, 2) + "%"; }
}  // namespace

void ResultWin::AddLineRows(const ent_tp& f) {
    if (f.method == 'P') return;
    const ReportFlags& filter = systemState.reportFilter;
    const bool digitised = f.methodId == kMethodDigitisedPoints;
    // A digitised line with method 'F' passes on either FitFeatures or PolyLines; with another
    // method it needs PolyLines.
    const bool listed = (f.method == 'F' && filter.TestBits(ReportFlags::FitFeatures)) ||
                        (f.method != 'F' && !digitised && filter.TestBits(ReportFlags::Lines)) ||
                        (digitised && filter.TestBits(ReportFlags::PolyLines));
    if (!listed) return;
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
    AddListedRows(f);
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
    // With no evaluated points there is nothing to divide by, so the header line and the separator
    // are all that appears.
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
            // The first and last cells show a single edge. For the last one, edges[i + 1] would
            // also lie past the end of the array.
            if (i > 0 && i < kProfileCells - 1) AppendAt(cell, 71, FixedText(factor * edges[i + 1], d));
            line(cell);
        }
        line(" ");
        auto bandLine = [&](int count, const char* text) {
            if (count > 0) line(indent + FormatString("%d (", count) + Percent(count, total) + text);
        };
        bandLine(bands[3], ") Data Points Outside Upper Profile Band");
        bandLine(bands[0], ") Data Points Outside Lower Profile Band");
        // The limit is held as a fraction: 0.75 is printed as "75.00%". Zero or less drops both
        // control lines.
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
