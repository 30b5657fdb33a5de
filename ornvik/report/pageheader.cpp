// The page header (report header fields, out-of-tolerance watermark, column titles, rulings and the rows
// that fit below it) and the page footer (product line and page number).
#include <algorithm>
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/reportlisting.h"
#include "ornvik/ui/textformat.h"
#include "inspectionreport.h"
#include "reportcommon.h"

namespace {
constexpr const char* kSystemSettings = "SYSTEM SETTINGS";
constexpr UINT IDS_PRODUCT_LINE = 611, IDS_VERSION = 1, IDS_OOT_DEFAULT = 2815;

// Rounds down to a whole unit: 0.01 of a width of 850 is 8.5 and gives 8.
int FloorW(double f, int W) { return int(std::floor(f * W)); }

// One text of a header stack at x, its top at y; returns the bottom.
int StackText(CDC* dc, int x, int y, const CString& text, UINT drawFlags, int clipWidth = 0) {
    // An empty text is replaced by a space so that it still takes the height of a line; otherwise
    // the values below it would move up and no longer stand beside their labels.
    const CString shown = text.IsEmpty() ? CString(" ") : text;
    CRect box(x, y, x, y);
    dc->DrawText(shown, &box, DT_CALCRECT | DT_NOPREFIX);
    // A clip width replaces the measured right edge, and DT_NOCLIP is then left out below, so a
    // long text is cut at that width.
    if (clipWidth > 0) box.right = x + clipWidth;
    // With DT_CALCRECT in drawFlags the text is only measured. The returned bottom is the same in
    // both cases, which lets a caller measure first and draw later.
    if (!(drawFlags & DT_CALCRECT))
        dc->DrawText(shown, &box, DT_NOPREFIX | (clipWidth > 0 ? 0 : DT_NOCLIP));
    return box.bottom;
}

CString FileNameOf(const CString& path) {
    const size_t slash = path.find_last_of('/');
    return slash == CString::npos ? path : CString(path.substr(slash + 1));
}
}  // namespace

// Returns the y below the column titles. Here y falls from 0 at the top edge to -H at the bottom,
// so lower positions are more negative. The order of the steps is the painting order: fills come
// before the rulings and texts that lie on them.
int CInspectionReport::PrintPageHeader(CDC* dc, int W, int H, int kind) {
    // This pass draws nothing. It finds where the header ends, because the watermark starts from
    // there and has to be painted before the header text.
    const int measured = PrintReportHeader(dc, W, H, DT_CALCRECT);
    PrintOotMessage(dc, W, H, measured);
    const CPoint origin = dc->GetViewportOrg();
    dc->SelectObject(&m_pens[0]);
    int h = PrintReportHeader(dc, W, H, 0) - 4;
    // Counting starts one line below h because the column titles take the first line. In the
    // concise report this call also paints the row shading, so it must come before the rulings,
    // which the shading would cover.
    m_linesPerPage = ComputeLinesPerPage(dc, h - m_lineHeight, m_lineHeight, W, H, kind);
    const bool bars = AfxGetProfile().GetProfileInt(kSystemSettings, "Rprt bars", 1) != 0;
    if (bars) {
        CRect band(0, h, W, h - m_lineHeight);
        dc->FillSolidRect(&band, RGB(240, 240, 240));
    }
    dc->SelectObject(&m_pens[1]);
    if (m_reportLines) {
        // The concise report has three pairs of columns. The second pen divides each pair below
        // the title line; the first pen then separates the pairs from the title line down to the
        // page bottom.
        if (kind == kConciseReport) {
            for (double f : {0.35, 0.62, 0.89}) {
                dc->MoveTo(FloorW(f, W), h - m_lineHeight);
                dc->LineTo(FloorW(f, W), -H);
            }
            dc->SelectObject(&m_pens[0]);
            for (double f : {0.19, 0.46, 0.73}) {
                dc->MoveTo(FloorW(f, W), h);
                dc->LineTo(FloorW(f, W), -H);
            }
        } else {
            // In the other reports the rulings cross the title line only and do not run down
            // between the rows.
            for (double f : {0.19, 0.40, 0.52, 0.64, 0.76, 0.88}) {
                dc->MoveTo(FloorW(f, W), h);
                dc->LineTo(FloorW(f, W), h - m_lineHeight);
            }
        }
    }
    dc->SelectObject(&m_pens[0]);
    if (m_reportLines) {
        const POINT frame[5] = {{0, 0}, {W, 0}, {W, -H}, {0, -H}, {0, 0}};
        dc->Polyline(frame, 5);
    }
    dc->MoveTo(0, h);
    dc->LineTo(W, h);
    // The titles are drawn from y = 0, so the origin moves to h first. The bottom they return is
    // relative to that origin, which is why it is added to h; the saved origin is put back
    // afterwards.
    MoveOrigin(dc, 0, h);
    CSize device(W, H);
    dc->LPtoDP(&device);
    h += PrintColumnTitles(dc, device.cx, device.cy, kind);
    dc->SetViewportOrg(origin.x, origin.y);
    dc->MoveTo(0, h);
    dc->LineTo(W, h);
    return h;
}

int CInspectionReport::PrintReportHeader(CDC* dc, int W, int H, UINT drawFlags) {
    (void)H;
    dc->SelectObject(&m_fonts[CReportFonts::kRow]);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    const CProgramHeader& s = m_host.header;
    const CString fixtures = FormatString("[ %s \\ %s \\ %s ]", s.headerText1.c_str(), s.headerText2.c_str(),
                                          s.headerText3.c_str());
    const CString leftLabels[5] = {"Company Name", "Drawing #", "Date", "Operator", "Fixture Usage"};
    const CString leftValues[5] = {s.companyName, s.drawingNumber, s.inspectionDate, s.operatorName, fixtures};
    const CString rightLabels[5] = {"Part Name", "File Name", "UOM (Last Step) :", "Serial #", "Note"};
    const CString rightValues[5] = {s.partName, FileNameOf(m_host.programFileName), UnitsLabel(), s.serialNumber,
                                    s.note};
    int bottom = 0;
    // Each of the four stacks keeps its own y and goes on from the bottom of its last text. All
    // start 2 units below the top edge.
    int yl = -2, yv = -2, yr = -2, yw = -2;
    for (int i = 0; i < 5; ++i) {
        const int b = StackText(dc, FloorW(0.01, W), yl, leftLabels[i], drawFlags);
        if (i == 0) bottom = std::min(bottom, b);
        yl = b;
        yv = StackText(dc, int(0.15 * W), yv, leftValues[i], drawFlags);
        yr = StackText(dc, W / 2, yr, rightLabels[i], drawFlags);
        // The returned bottom follows the labels, not the values beside them.
        bottom = std::min(bottom, yr);
        // Only the note is clipped: it starts at 0.65 of the width and may take 0.34 of it, so it
        // ends just before the right edge.
        yw = StackText(dc, int(0.65 * W), yw, rightValues[i], drawFlags, i == 4 ? int(0.34 * W) : 0);
    }
    return bottom;
}

// Draws only when the setting is on and the listing counts at least one feature out of tolerance.
// The result is 1 whether or not anything was drawn.
int CInspectionReport::PrintOotMessage(CDC* dc, int W, int H, int yTop) {
    const CProfile& profile = AfxGetProfile();
    if (profile.GetProfileInt(kSystemSettings, "OOT Msg Flag", 0) == 0) return 1;
    if (m_listing.OutOfToleranceCount() <= 0) return 1;
    CString text = profile.GetProfileString(kSystemSettings, "OOT Msg Text", "");
    if (text.IsEmpty()) text = AfxLoadString(IDS_OOT_DEFAULT);
    text = CString(text.substr(0, 25));
    CFont* old = dc->SelectObject(&m_fonts[CReportFonts::kTitle]);
    dc->SetTextColor(RGB(225, 225, 225));
    // One text for every 36 units of page height and one more: H = 1000 gives 27 + 1 = 28.
    const int boxes = H / 36 + 1;
    for (int i = 0; i < boxes; ++i) {
        const int top = yTop - 36 * (i + 1);
        CRect box(0, top, W, top - 36);
        dc->DrawText(text, &box, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    dc->SelectObject(old);
    dc->SetTextColor(RGB(0, 0, 0));
    return 1;
}

int CInspectionReport::ComputeLinesPerPage(CDC* dc, double yStart, int lineHeight, int W, int H, int kind) {
    const bool bars = kind == kConciseReport && AfxGetProfile().GetProfileInt(kSystemSettings, "Rprt bars", 1) != 0;
    int count = 0;
    // A row counts while its top leaves a full line above the page bottom. With yStart -100, line
    // height 12 and H 1000, the tops run from -100 to -976, which makes 74 rows.
    for (double y = yStart; std::fabs(y) < H - lineHeight; y -= lineHeight) {
        ++count;
        // Shades the second, fourth and further even rows.
        if (bars && count % 2 == 0) {
            CRect bar(0, int(y), W, int(y) - lineHeight);
            dc->FillRect(&bar, &m_brushes[0]);
        }
    }
    return count;
}

int CInspectionReport::PrintColumnTitles(CDC* dc, int W, int H, int kind) {
    (void)H;
    CSize logical(W, 0);
    dc->DPtoLP(&logical);
    const int w = std::abs(logical.cx);
    dc->SelectObject(&m_fonts[CReportFonts::kRow]);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    const bool concise = kind == kConciseReport;
    // Each title starts 0.01 of the width to the right of its ruling in PrintPageHeader, so the
    // two sets of fractions have to change together.
    const double wide[6] = {0.20, 0.41, 0.53, 0.65, 0.77, 0.89};
    const double narrow[6] = {0.20, 0.36, 0.47, 0.63, 0.74, 0.90};
    const char* wideTitles[6] = {"Actual", "Dev. Tol.", "Dev. Nom.", "Nominal", "Tol. Plus", "Tol. Minus"};
    const char* narrowTitles[6] = {"Actual", "Dev. Nom.", "Actual", "Dev. Nom.", "Actual", "Dev. Nom."};
    CRect first(FloorW(0.01, w), 0, FloorW(0.01, w), 0);
    dc->DrawText("No.  Feature", &first, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc->DrawText("No.  Feature", &first, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    const CPoint restore = dc->GetViewportOrg();
    int bottom = first.bottom;
    for (int i = 0; i < 6; ++i) {
        // Starts again from the saved origin, so that each offset counts from the left edge and
        // not from the previous title.
        dc->SetViewportOrg(restore.x, restore.y);
        MoveOrigin(dc, FloorW(concise ? narrow[i] : wide[i], w), 0);
        const char* title = concise ? narrowTitles[i] : wideTitles[i];
        CRect box(0, 0, 0, 0);
        dc->DrawText(title, &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        dc->DrawText(title, &box, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        bottom = box.bottom;
    }
    dc->SetViewportOrg(restore.x, restore.y);
    return bottom;
}

void CInspectionReport::PrintPageFooter(CDC* dc, int W, int H, int page) {
    dc->SelectObject(&m_fonts[CReportFonts::kRow]);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    const CString product = FormatString("%s (%s)", AfxLoadString(IDS_PRODUCT_LINE).c_str(),
                                         AfxLoadString(IDS_VERSION).c_str());
    // The footer lies 2 units below the page frame, outside the height H that the rows use.
    CRect left(4, -H - 2, 4, -H - 2);
    dc->DrawText(product, &left, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc->DrawText(product, &left, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    const CString number = FormatString("Page - %d", page);
    CRect right(0, -H - 2, 0, -H - 2);
    dc->DrawText(number, &right, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // The measured width places the box against the right edge: with W = 1000 and a width of 60 it
    // runs from 936 to 996.
    right.left = W - 4 - right.Width();
    right.right = W - 4;
    dc->DrawText(number, &right, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}
