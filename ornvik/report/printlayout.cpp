/*
 * Places and paints single text cells of the printed report. A column and the report kind give the
 * x position, a status gives the colour, and DrawTextCell draws there before putting font, colour
 * and origin back.
 */
#include "printlayout.h"
#include <cmath>
#include "framework/gui/dc.h"
#include "inspectionreport.h"
#include "reportfonts.h"

namespace reportlayout {

int TextColumnX(int column, int pageWidth, int reportKind) {
    const int variant = reportKind == CInspectionReport::kConciseReport ? 3 : 2;
    // On a page 1010 wide, column 1 starts at 373 in the concise report and at 424 in the full
    // one.
    return int(std::floor(pageWidth * kColumnFraction[column][variant]));
}

COLORREF StatusColor(int status) {
    switch (status) {
    case 1: return RGB(192, 0, 0);
    case 2: return RGB(0, 0, 192);
    case 3: return RGB(0, 150, 0);
    default: return RGB(0, 0, 0);
    }
}

void DrawTextCell(CDC* dc, CReportFonts& fonts, const CString& text, int column, double y, bool clip, int status,
                  int fontMode, int pageWidth, int reportKind) {
    if (!dc || column < 0 || column > 5) return;
    CFont& font = fonts.OfMode(fontMode);
    CFont* oldFont = font.IsCreated() ? dc->SelectObject(&font) : nullptr;
    const COLORREF oldColor = dc->SetTextColor(StatusColor(status));
    POINT at{TextColumnX(column, pageWidth, reportKind), LONG(std::lround(y))};
    // SetViewportOrg takes device units, so the logical point is converted first, while the old
    // origin still applies.
    dc->LPtoDP(&at);
    const CPoint oldOrigin = dc->SetViewportOrg(at.x, at.y);
    // Measured in the current mapping mode, so that the text runs down from y on paper too.
    RECT rect{0, 0, 0, 0};
    dc->DrawText(text, &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc->DrawText(text, &rect, DT_SINGLELINE | DT_NOPREFIX | (clip ? 0 : DT_NOCLIP));
    dc->SetViewportOrg(oldOrigin.x, oldOrigin.y);
    dc->SetTextColor(oldColor);
    if (oldFont) dc->SelectObject(oldFont);
}

}  // namespace reportlayout
