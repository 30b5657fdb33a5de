// Report value cells: one number on a report column, aligned on its decimal point; the cells of one
// characteristic against its limits (deviation, out-of-tolerance excess, deviation bar or signs); the
// per-row report filter and the tolerance counters.
#include <algorithm>
#include <cmath>
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/reportfilters.h"
#include "ornvik/model/tolerancesigns.h"
#include "ornvik/ui/textformat.h"
#include "inspectionreport.h"
#include "printlayout.h"
#include "reportcommon.h"
#include "tolerancestate.h"

namespace {
constexpr UINT IDS_DOT = 613;
constexpr UINT IDS_INCH_MARK = 1615;

// The box of a single line from the origin; the text extent is cheaper than a laid-out rectangle.
CRect Measure(CDC* dc, const CString& text) {
    const CSize size = dc->GetTextExtent(text);
    // Only MM_TEXT has y growing downwards; in the other mapping modes the height is negated so
    // that the bottom still lies below the top.
    const bool yDown = dc->GetMapMode() == MM_TEXT;
    return CRect(0, 0, size.cx, yDown ? size.cy : -size.cy);
}

// Star markers flag a failing value, so PrintCharacteristicCells keeps them off the cells that
// merely accompany it. Other markers go on those cells too.
bool IsStarMarker(const CString& marker) { return marker == "*" || marker == "**"; }
}  // namespace

// Decides two things: which variant of the column fractions applies, and whether the nominal,
// deviation and limit cells are printed at all.
bool IsWideReport(int kind) {
    return kind == CInspectionReport::kFullReport || kind == CInspectionReport::kOrderedReport;
}

// Out of range falls back to 1 instead of the nearest bound, so 21 gives one decimal and not
// twenty.
int ReportPrecision(int precision) { return precision < 1 || precision > 20 ? 1 : precision; }

int AnglePrecision() {
    // An unusable tolerance column reads entry 0, which keeps the index inside the array.
    const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
    return ReportPrecision(anglePrecision[column]);
}

// The column is used as a table index without a check, so the caller must keep it in range, as
// DrawValueCell does.
int ValueColumnX(int column, int W, int kind) {
    return int(std::floor(W * reportlayout::kColumnFraction[column][IsWideReport(kind) ? 1 : 0]));
}

// The conversion works from the current viewport origin, so two calls in a row would add up.
// Restore the old origin before moving it again.
void MoveOrigin(CDC* dc, int x, int y) {
    POINT at{x, y};
    dc->LPtoDP(&at);
    dc->SetViewportOrg(at.x, at.y);
}

// Puts the viewport origin on the column and draws the number around it, so numbers of different
// lengths line up on their decimal point. A unit follows the number, and a label is drawn to the
// left in a second step with its own origin.
void CInspectionReport::DrawValueCell(CDC* dc, bool metric, int angleMode, double value, int precision, int column,
                                      double y, int status, UINT labelId, UINT unitId, int W, int kind,
                                      int fontMode, const CString& suffix) {
    if (!dc || column < 0 || column > 5) return;
    const CString label = labelId ? AfxLoadString(labelId) : CString();
    const CString unit = unitId ? AfxLoadString(unitId) : CString();
    dc->SelectObject(&m_fonts.OfMode(fontMode));
    if (angleMode == 1) precision = AnglePrecision();
    const CString text = FormatString("%.*lf", ReportPrecision(precision), value);
    const CString dot = AfxLoadString(IDS_DOT);
    const CRect dotBox = Measure(dc, dot);
    // The whole part ends at the first character that is neither sign nor digit: "-12.345" splits
    // into "-12" and "345". The dot between them is drawn from the string table.
    const size_t intEnd = text.find_first_not_of("+-0123456789");
    const CString integer = text.substr(0, intEnd == CString::npos ? text.size() : intEnd);
    const size_t point = text.find('.');
    CString fraction = point == CString::npos ? CString() : CString(text.substr(point + 1));
    if (angleMode == 1) fraction += "\u00B0";
    const CRect intBox = Measure(dc, integer);
    dc->SetTextColor(reportlayout::StatusColor(status));
    const CRect fracBox = Measure(dc, fraction);
    // The left edge is one whole-part width left of the origin, so the dot starts exactly on the
    // column. With widths of 14, 4 and 20 the box runs from -14 to 24.
    CRect numberBox(-intBox.Width(), 0, dotBox.Width() + fracBox.Width(), dotBox.bottom);
    const CPoint oldOrigin = dc->GetViewportOrg();
    const int x = ValueColumnX(column, W, kind);
    MoveOrigin(dc, x, int(y));
    // Added after the fraction was measured, so the box is still too narrow here; the right edge
    // is widened further down.
    if (!metric && column == 0 && angleMode == 0) fraction += AfxLoadString(IDS_INCH_MARK);
    CString number = integer + dot + fraction;
    if (angleMode == 2) {
        // Only the text and font change; the left edge stays where the decimal form put it, which
        // keeps both angle forms aligned.
        number = FormatDMS(value);
        dc->SelectObject(&m_fonts[CReportFonts::kSmall]);
    }
    if (!suffix.IsEmpty()) number += suffix;
    const CRect drawn = Measure(dc, number);
    // The right edge can only grow here. The unit is placed against it, so it must cover the inch
    // mark, the suffix and the longer angle text.
    numberBox.right = std::max<LONG>(numberBox.right, numberBox.left + drawn.Width());
    dc->DrawText(number, &numberBox, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    // Drops the small font of angle mode 2, which would otherwise be used to measure and draw the
    // label.
    dc->SelectObject(&m_fonts.OfMode(fontMode));
    if (!unit.IsEmpty() && unitId != IDS_INCH_MARK) {
        dc->SelectObject(&m_fonts[CReportFonts::kUnit]);
        const CRect unitBox = Measure(dc, unit);
        CRect at(numberBox.right, 0, numberBox.right + unitBox.Width(), unitBox.bottom);
        dc->DrawText(unit, &at, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        dc->SelectObject(&m_fonts[CReportFonts::kRow]);
    }
    // The label's origin is converted from the current one, so the column shift has to be undone
    // first.
    dc->SetViewportOrg(oldOrigin.x, oldOrigin.y);
    if (label.IsEmpty()) return;
    CRect labelBox = Measure(dc, label);
    // The label starts 8 percent of the page width left of its column: for a width of 1000 and a
    // fraction of 0.5 that is 420.
    const int labelX = int(std::floor(W * (reportlayout::kColumnFraction[column][IsWideReport(kind) ? 1 : 0] - 0.08)));
    MoveOrigin(dc, labelX, int(y));
    dc->DrawText(label, &labelBox, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    dc->SetViewportOrg(oldOrigin.x, oldOrigin.y);
}

// Prints the companion cells of a wide report according to the layout mode, then, unless the mode
// only shows values, compares the actual with its limits and fills the deviation column with a red
// value, a bar, signs or the plain deviation.
void CInspectionReport::PrintCharacteristicCells(CDC* dc, bool zeroNominalBar, bool metric, int layoutMode,
                                                 double lower, double upper, double actual, double nominal,
                                                 int deviationColumn, double y, int deviationStyle, double unitFactor,
                                                 int W, int kind, bool showTolerances, bool deviationGiven,
                                                 const CString& marker, int angleMode) {
    // Limits and nominal are scaled here but the actual is not, so the caller must pass the actual
    // in display units already.
    lower *= unitFactor;
    upper *= unitFactor;
    nominal *= unitFactor;
    // With deviationGiven the actual already is the deviation, and the limits below are then used
    // without the nominal.
    const double deviation = deviationGiven ? actual : actual - nominal;
    // Counted before the mode is examined, so modes that skip the comparison are included in the
    // total.
    ++m_counters[0];
    const int precision = m_currentPrecision;
    const CString plain = IsStarMarker(marker) ? CString() : marker;
    auto cell = [&](int column, double value, const CString& suffix) {
        DrawValueCell(dc, metric, angleMode, value, precision, column, y, 0, 0, 0, W, kFullReport, 0, suffix);
    };
    bool test = true;
    if (IsWideReport(kind)) {
        switch (layoutMode) {
        case 0:
            if (!deviationGiven) cell(2, deviation, plain);
            cell(3, nominal, plain);
            if (showTolerances) {
                cell(4, upper, plain);
                cell(5, lower, plain);
            }
            break;
        case 1: cell(3, nominal, plain); test = false; break;
        case 2:
            cell(3, actual, marker);
            cell(2, nominal, marker);
            test = false;
            break;
        case 3: cell(2, nominal, marker); test = false; break;
        case 4:
            cell(3, nominal, marker);
            cell(2, deviation, marker);
            test = false;
            break;
        case 5:
            cell(4, nominal, marker);
            cell(3, 0.0, marker);
            cell(2, deviation, marker);
            if (showTolerances) {
                cell(4, upper, plain);
                cell(5, lower, plain);
            }
            break;
        default: break;
        }
    }
    if (!test) return;
    const double low = deviationGiven ? lower : nominal + lower;
    const double high = deviationGiven ? upper : nominal + upper;
    // Strict on both sides, so a value exactly on a limit passes.
    if (actual < low || actual > high) {
        ++m_counters[4];
        // A wide report shows how far the value lies beyond the limit, a concise one the whole
        // deviation. For nominal 10, high limit 10.1 and actual 10.25 that is 0.15 against 0.25.
        const double shown = !IsWideReport(kind) ? deviation : actual < low ? actual - low : actual - high;
        DrawValueCell(dc, metric, angleMode, shown, precision, deviationColumn, y, 1, 0, 0, W, kind, 0, marker);
        return;
    }
    if (deviationStyle == 1) {
        // zeroNominalBar places the nominal tick at 0, which suits limits given as plain
        // deviations.
        DrawDeviationBar(dc, zeroNominalBar ? 0.0 : nominal, actual, low, high, deviationColumn, y, W, kind);
    } else if (deviationStyle == 2) {
        reportlayout::DrawTextCell(dc, m_fonts, Signs(layoutMode, actual, nominal, low, high), deviationColumn, y, true, 0, 0, W,
                           kind);
    } else {
        DrawValueCell(dc, metric, angleMode, deviation, precision, deviationColumn, y, 0, 0, 0, W, kind, 0, CString());
    }
}

CString CInspectionReport::Signs(int layoutMode, double actual, double nominal, double low, double high) {
    const double steps[3] = {0.25, 0.5, 0.75};
    CString signs;
    // Here the signs follow the share of the upper limit alone: with a high of 0.2, an actual of
    // 0.12 passes 0.05 and 0.1 but not 0.15, which gives "+++".
    if (layoutMode == 5) {
        signs = "+";
        for (double s : steps) {
            if (!(actual > s * high)) break;
            signs += "+";
        }
    } else {
        signs = ToleranceSigns(actual, nominal, low, high).c_str();
    }
    return signs;
}

// Fills the stretch between nominal and actual inside a frame that spans the limits, so the frame
// ends stand for low and high.
void CInspectionReport::DrawDeviationBar(CDC* dc, double nominal, double actual, double low, double high,
                                         int deviationColumn, double y, int W, int kind) {
    double from = 0.41, to = 0.51;
    if (!IsWideReport(kind)) {
        from = deviationColumn == 1 ? 0.36 : deviationColumn == 3 ? 0.63 : 0.90;
        to = deviationColumn == 1 ? 0.45 : deviationColumn == 3 ? 0.72 : 0.99;
    }
    const int x1 = int(std::floor(from * W)), x2 = int(std::floor(to * W));
    // Keeps the bar at least 3 units high when lines are very small.
    const int h = std::max(3, int(std::floor(0.5 * m_lineHeight)));
    const int yb = int(y - std::floor(0.25 * m_lineHeight));
    const double span = high - low;
    // Maps a value linearly onto the frame: with ends 410 and 510 and limits 9.5 and 10.5, 10.25
    // lands on 485. Equal limits would divide by zero, so every value then goes to the left end.
    auto place = [&](double v, bool& clamped) {
        const double t = span == 0.0 ? 0.0 : (v - low) / span;
        int x = x1 + int(std::floor((x2 - x1) * t));
        clamped = x < x1 || x > x2;
        return std::clamp(x, x1, x2);
    };
    bool nominalClamped = false, actualClamped = false;
    const int xN = place(nominal, nominalClamped);
    const int xA = place(actual, actualClamped);
    // The actual can lie on either side of the nominal, so the ends are sorted to keep left before
    // right.
    CRect bar(std::min(xN, xA), yb, std::max(xN, xA), yb - h);
    dc->FillRect(&bar, &m_brushes[1]);
    // When both limits lie on the same side of the nominal, it falls outside the frame and gets no
    // tick, since one at the frame's end would show a wrong position.
    if (!nominalClamped) {
        dc->MoveTo(xN, int(y - 1));
        dc->LineTo(xN, int(y - m_lineHeight + 2));
    }
    const POINT outline[5] = {{x1, yb}, {x2, yb}, {x2, yb - h}, {x1, yb - h}, {x1, yb}};
    dc->Polyline(outline, 5);
}

// Returns the row index to print the row or -1 to leave it out.
int CInspectionReport::ReportRowFilter(int kind, bool rowTagged, int index, const ent_tp& f) const {
    int result = index;
    if ((kind == kFullReport || kind == kOrderedReport) && TagFilter() && !rowTagged) result = -1;
    // Runs after the tag check because it can bring back a row that check dropped. It never
    // removes one, and it applies to the full report only.
    if (kind == kFullReport && OotFilter() && IsOutOfTolerance(f)) result = index;
    return result;
}

int CInspectionReport::ConciseColumn(int n) {
    if (n == 1 || n == 4) return 2;
    if (n == 2 || n == 5) return 4;
    return 0;
}

void CInspectionReport::CountToleranceZone(int zone) {
    // Set even for a zone outside 0 to 4, which records that zones are in use without counting
    // anything. Counters 0 and 4 are the ones PrintCharacteristicCells also raises.
    m_zonesUsed = true;
    if (zone >= 0 && zone < 5) ++m_counters[zone];
}
