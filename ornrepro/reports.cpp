// The feature and summary report pages of the report view, on the page grid of 13 columns.
#include <algorithm>
#include <cstdlib>
#include "framework/gui/dc.h"
#include "ornreprodoc.h"
#include "ornreproview.h"
#include "strings.h"

namespace ornrepro {

namespace {
// Shared by flagged ranges, an invalid collection, a failing R&R figure and failing summary rows,
// so a change here recolours both reports.
constexpr COLORREF kFailColour = RGB(192, 0, 0);
constexpr COLORREF kTitleColour = RGB(0, 0, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The tables fill columns 0 to 11; the thirteenth is the margin, half a column on each side, since
// m_x0 is half a column.
constexpr int kColumns = 13;
// Part p takes string 1073 + p, so part 1 is 1074 ("#1") and part 10 is 1083 ("#10").
constexpr UINT kPartNumberStrings = 1073;

// The precision is passed as an argument, so 0.1 prints as 0.10000.
CString Number(double v) { return FormatString("%.*lf", 5, v); }

// An alignment other than right or center falls through to left.
UINT AlignFlag(COrnReproView::Align align) {
    return align == COrnReproView::AlignRight ? DT_RIGHT : align == COrnReproView::AlignCenter ? DT_CENTER : DT_LEFT;
}
}  // namespace

// Sets the grid that the drawing helpers read (m_w, m_x0, m_inset, m_H), so it has to run before
// any of them. The width is handed back even when the result is null, and the device's own state
// is put back before returning.
const CHeaderAttrib* COrnReproView::BeginPage(CDC* pDC, COrnReproDoc* pDoc, int& width) {
    const int pageWidth = std::abs(m_rectPage.right - m_rectPage.left);
    // A page 1300 wide gives columns of 100, a left margin of 50 and an inset of 10. A page 500
    // wide would give less than 50, so the minimum of 50 applies and the grid, at 650, is wider
    // than the page.
    m_w = pageWidth / 12 < 50 ? 50 : pageWidth / 13;
    m_x0 = m_w / 2;
    m_inset = m_w / 10;
    width = kColumns * m_w;
    const int saved = pDC->SaveDC();
    pDC->SelectObject(&m_fontLabel);
    // Measured from 0, the bottom is minus the line height, so the sign is turned to make m_H a
    // positive step.
    m_H = -MeasureText(pDC, LoadString(159), 0, m_w, 0);
    pDC->RestoreDC(saved);
    // A study key that names no header has nothing to report.
    return CDataArray::FindStudyHeader(pDoc->m_pDataArray.get(), pDoc->m_nCurrentStudy);
}

// Returns the y of the text's lower edge without drawing anything. The pages are drawn with y
// falling towards the foot, so the height is subtracted and a lower edge is the smaller number.
// The font must already be selected, because the height is that of the current one.
int COrnReproView::MeasureText(CDC* pDC, const CString& text, int left, int right, int y, UINT wrap) {
    // One line is as high as the font's cell whatever its text.
    TEXTMETRIC tm;
    if (!wrap && pDC->GetTextMetrics(&tm)) return y - tm.tmHeight;
    CRect r(left, y, right, y);
    // DT_CALCRECT only sizes the rectangle. An empty text is measured as one blank so that its
    // line still has a height.
    pDC->DrawText(text.empty() ? CString(" ") : text, &r, DT_CALCRECT | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
    return y - std::abs(r.bottom - r.top);
}

// Draws one line in a single column and returns its bottom, like the other text helpers, so a
// caller can take the lowest of several cells.
int COrnReproView::DrawLabel(CDC* pDC, const CString& text, int col, int y, Align align, bool rightInset) {
    const int left = m_x0 + col * m_w + m_inset, right = m_x0 + (col + 1) * m_w - (rightInset ? m_inset : 0);
    const int bottom = MeasureText(pDC, text, left, right, y);
    CRect r(left, y, right, bottom);
    // DT_NOCLIP lets a label longer than its column run over the edge: a right-aligned one grows
    // to the left, which is how the long captions in the results box fit.
    pDC->DrawText(text, &r, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | AlignFlag(align));
    return bottom;
}

// Draws a right-aligned figure. The text area is the whole cell moved left by one inset, which
// keeps the digits off the column line, while the highlight and the outline use the cell's true
// edges.
int COrnReproView::DrawValueCell(CDC* pDC, const CString& text, int col, int y, bool fill, bool outline) {
    const int left = m_x0 + col * m_w - m_inset, right = m_x0 + (col + 1) * m_w - m_inset;
    const int bottom = MeasureText(pDC, text, left, right, y);
    CRect box(m_x0 + col * m_w, y, m_x0 + (col + 1) * m_w, bottom);
    // The fill comes first, so that the outline and the text are drawn over it.
    if (fill) pDC->FillRect(&box, &m_brHighlight);
    if (outline) {
        // Rectangle also paints its inside with the current brush; the hollow one keeps it from
        // covering the highlight.
        CGdiObject* old = pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(&box);
        if (auto* brush = dynamic_cast<CBrush*>(old)) pDC->SelectObject(brush);
    }
    CRect r(left, y, right, bottom);
    pDC->DrawText(text, &r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    return bottom;
}

// Both column numbers are inclusive: 3 to 4 is two columns wide. Text that does not fit is clipped
// at the right inset.
int COrnReproView::DrawTextSpan(CDC* pDC, const CString& text, int first, int last, int y) {
    const int left = m_x0 + first * m_w + m_inset, right = m_x0 + (last + 1) * m_w - m_inset;
    const int bottom = MeasureText(pDC, text, left, right, y);
    CRect r(left, y, right, bottom);
    pDC->DrawText(text, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    return bottom;
}

// For text that may run on past its column; the rectangle is as wide as the whole grid and
// clipping is off.
int COrnReproView::DrawTextAt(CDC* pDC, const CString& text, int x, int y) {
    const int right = x + kColumns * m_w;
    const int bottom = MeasureText(pDC, text, x, right, y);
    CRect r(x, y, right, bottom);
    pDC->DrawText(text, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOCLIP);
    return bottom;
}

int COrnReproView::DrawTextFree(CDC* pDC, const CString& text, int col, int y) {
    return DrawTextAt(pDC, text, m_x0 + col * m_w + m_inset, y);
}

// Measuring and drawing must both break words within the same width, or the returned bottom would
// not match the lines drawn.
int COrnReproView::DrawWrappedText(CDC* pDC, const CString& text, int first, int last, int y) {
    const int left = m_x0 + first * m_w + m_inset, right = m_x0 + (last + 1) * m_w - m_inset;
    const int bottom = MeasureText(pDC, text, left, right, y, DT_WORDBREAK);
    CRect r(left, y, right, bottom);
    pDC->DrawText(text, &r, DT_WORDBREAK | DT_LEFT);
    return bottom;
}

int COrnReproView::DrawCenteredSpan(CDC* pDC, const CString& text, int first, int last, int y) {
    const int left = m_x0 + first * m_w, right = m_x0 + (last + 1) * m_w;
    const int bottom = MeasureText(pDC, text, left, right, y);
    CRect r(left, y, right, bottom);
    pDC->DrawText(text, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    return bottom;
}

// Draws edges of the block from column first to column last, with the current pen. Kinds below 16
// are sums of 1 left, 2 right, 4 top and 8 bottom, so 12 gives top and bottom. Kind 16 gives all
// four edges and a shadow; an unlisted kind draws nothing.
void COrnReproView::DrawRule(CDC* pDC, int first, int last, int top, int bottom, int kind) {
    const int left = m_x0 + first * m_w, right = m_x0 + (last + 1) * m_w;
    auto line = [&](int x1, int y1, int x2, int y2) {
        pDC->MoveTo(x1, y1);
        pDC->LineTo(x2, y2);
    };
    int edges = 0;
    switch (kind) {
    case 1: case 2: case 3: case 4: case 8: case 9: case 12: edges = kind; break;
    case 16: {
        // The shadow is a tenth of a column thick and is shifted right and down. The bottom strip
        // stops at the right edge, where the other strip covers the corner.
        const int s = m_w / 10;
        CRect right_strip(right, top - s, right + s, bottom - s);
        CRect bottom_strip(left + s, bottom, right, bottom - s);
        pDC->FillRect(&right_strip, &m_brShadow);
        pDC->FillRect(&bottom_strip, &m_brShadow);
        edges = 15;
        break;
    }
    default: return;
    }
    // With top equal to bottom, as many callers pass, kind 8 is a single horizontal line at that
    // y.
    if (edges & 1) line(left, top, left, bottom);
    if (edges & 2) line(right, top, right, bottom);
    if (edges & 4) line(left, top, right, top);
    if (edges & 8) line(left, bottom, right, bottom);
}

// Prints the customer's lines, or the built-in pair when there is no first customer line. It
// changes the font, the colour and the background mode and does not restore them; the report
// methods do that with SaveDC and RestoreDC.
int COrnReproView::DrawCompanyHeading(CDC* pDC, COrnReproDoc* pDoc, int top) {
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crReport);
    pDC->SelectObject(&m_fontValue);
    int y = top - m_w / 2;
    // Drawing a blank is a way to get the height of a line in the value font, which goes into the
    // gap below the heading.
    m_h0 = y - DrawCenteredSpan(pDC, " ", 0, 11, y);
    if (pDoc->m_strCustName1.empty()) {
        pDC->SelectObject(&m_fontReport);
        y = DrawCenteredSpan(pDC, LoadString(184), 0, 11, y);
        pDC->SelectObject(&m_fontSection);
        y = DrawCenteredSpan(pDC, LoadString(185), 0, 11, y);
    } else {
        pDC->SelectObject(&m_fontReport);
        y = DrawCenteredSpan(pDC, pDoc->m_strCustName1, 0, 11, y);
        pDC->SelectObject(&m_fontSection);
        // An empty line is skipped, so the ones after it move up and leave no hole.
        for (const CString* line : {&pDoc->m_strDivision, &pDoc->m_strCustName2, &pDoc->m_strCustName3})
            if (!line->empty()) y = DrawCenteredSpan(pDC, *line, 0, 11, y);
    }
    // With a column of 100 and a blank line of 20, the gap is (50 + 20) / 2 = 35.
    return y - (m_w / 2 + m_h0) / 2;
}

// Leaves the text colour black for the form that follows, and returns a y one line height below
// the title.
int COrnReproView::DrawTitles(CDC* pDC, COrnReproDoc* pDoc, const CHeaderAttrib& header, int top, bool summary) {
    int y = DrawCompanyHeading(pDC, pDoc, top);
    pDC->SelectObject(&m_fontTitle);
    pDC->SetTextColor(kTitleColour);
    if (summary) y = DrawCenteredSpan(pDC, "Summary Report", 0, 11, y);
    y = DrawCenteredSpan(pDC, FormatString("Gage Repeatability and Reproducibility Study :%s", header.m_strStudyName.c_str()),
                         0, 11, y);
    pDC->SetTextColor(kBlack);
    return y - m_H;
}

// Each row is as tall as its tallest cell, so the rows are drawn first and the frame and column
// lines only once the final height is known.
int COrnReproView::DrawHeaderForm(CDC* pDC, int y, CFont* font, const std::vector<FormRow>& rows,
                                  const CHeaderAttrib& header) {
    pDC->SelectObject(font);
    const int top = y;
    for (const FormRow& row : rows) {
        // Since y falls down the page, std::min picks the lowest bottom among the cells.
        int bottom = y;
        // A row without a left label leaves columns 2 to 4 blank, and only its right half sets the
        // height.
        if (!row.leftLabel.empty()) {
            bottom = std::min(bottom, DrawLabel(pDC, row.leftLabel, 2, y, AlignRight));
            bottom = std::min(bottom, row.leftFree ? DrawTextFree(pDC, row.leftValue, 3, y)
                                                   : DrawTextSpan(pDC, row.leftValue, 3, 4, y));
        }
        bottom = std::min(bottom, DrawLabel(pDC, row.rightLabel, 7, y, AlignRight));
        bottom = std::min(bottom, row.spanRight ? DrawTextSpan(pDC, row.rightValue, 8, 10, y)
                                                : DrawTextFree(pDC, row.rightValue, 8, y));
        y = bottom;
        DrawRule(pDC, 1, 10, y, y, 8);
    }
    // The operator names, one per line.
    int bottom = DrawLabel(pDC, "Operator Names", 7, y, AlignRight);
    // Two name lines are printed unless the study has exactly three appraisers.
    const int names = header.m_nAppraisers == 3 ? 3 : 2;
    int nameY = y;
    for (int i = 1; i <= names; ++i) nameY = DrawTextFree(pDC, header.GetAppraiserName(i), 8, nameY);
    // The caption is one line high and the names are two or three, so the lower of the two ends
    // closes the block.
    y = std::min(bottom, nameY);
    DrawRule(pDC, 1, 10, y, y, 8);
    const int rowsEnd = y;
    bottom = DrawLabel(pDC, "Notes :", 2, y, AlignRight);
    y = std::min(bottom, DrawWrappedText(pDC, header.GetNoteText(), 3, 10, y));
    DrawRule(pDC, 1, 10, top, y, 16);
    DrawRule(pDC, 2, 2, top, y, 2);
    // These two column lines stop above the notes, whose wrapped text runs across columns 3 to 10;
    // the line beside the labels goes on to the bottom.
    DrawRule(pDC, 4, 4, top, rowsEnd, 2);
    DrawRule(pDC, 7, 7, top, rowsEnd, 2);
    return y;
}

// The texts are placed by m_w and m_x0 but the lines by w and x0, so callers must pass the same
// grid in both. Parts take columns 1 to 10 and the average column 11, which leaves room for ten
// parts.
int COrnReproView::DrawPartHeadings(CDC* pDC, int y, int tableWidth, int w, int x0, int parts) {
    pDC->SelectObject(&m_fontLabel);
    int bottom = DrawLabel(pDC, LoadString(147), 0, y, AlignRight);
    pDC->SelectObject(&m_fontValue);
    for (int p = 1; p <= parts; ++p) bottom = std::min(bottom, DrawCenteredSpan(pDC, LoadString(kPartNumberStrings + p), p, p, y));
    bottom = std::min(bottom, DrawCenteredSpan(pDC, LoadString(146), 11, 11, y));
    // Twelve columns need thirteen vertical lines, counting both outer edges.
    for (int i = 0; i <= 12; ++i) {
        pDC->MoveTo(x0 + i * w, y);
        pDC->LineTo(x0 + i * w, bottom);
    }
    pDC->MoveTo(x0, y);
    pDC->LineTo(x0 + tableWidth, y);
    pDC->MoveTo(x0, bottom);
    pDC->LineTo(x0 + tableWidth, bottom);
    return bottom;
}

// Draws one row of the study's text table: the label, one cell for each part and the summary cell
// in column 11. Pass an appraiser index only for a range row, because the flags looked up are
// range flags; a negative one turns flagging off.
int COrnReproView::DrawStudyRow(CDC* pDC, int y, const CString& label, int row, int parts, int appraiser) {
    pDC->SelectObject(&m_fontLabel);
    pDC->SetTextColor(kBlack);
    int bottom = DrawLabel(pDC, label, 0, y, AlignRight);
    pDC->SelectObject(&m_fontValue);
    for (int p = 1; p <= parts; ++p) {
        // Parts count from 1 on the page and from 0 in the table and the flags, so part 1 is read
        // from index 0.
        const bool flagged = appraiser >= 0 && m_study.m_bRangeFlags[appraiser][p - 1];
        // A flagged cell turns red whatever the settings are; the highlight and the outline follow
        // the two mark settings.
        pDC->SetTextColor(flagged ? kFailColour : kBlack);
        bottom = std::min(bottom, DrawValueCell(pDC, m_study.m_strTable[row][p - 1], p, y, flagged && m_bMarkHighlight,
                                                flagged && m_bMarkOutline));
    }
    pDC->SetTextColor(kBlack);
    return std::min(bottom, DrawValueCell(pDC, m_study.m_strTable[row][CFeatureStudy::kSummaryCell], 11, y));
}

// Draws the page for the current feature and returns the height it used, or 0 when the study has
// no header. The figures are only read from m_study, which must already hold the results of the
// selected feature.
int COrnReproView::DrawFeatureReport(CDC* pDC, COrnReproDoc* pDoc, int top, int& width) {
    const CHeaderAttrib* header = BeginPage(pDC, pDoc, width);
    // BeginPage has restored the device itself, so nothing needs undoing on this way out.
    if (!header) return 0;
    const int saved = pDC->SaveDC();
    int y = DrawTitles(pDC, pDoc, *header, top, false);
    bool batch = false;
    const CString featureName = CDataArray::GetFeatureName(pDoc->m_pDataArray.get(), pDoc->m_nCurrentStudy,
                                                           pDoc->m_nCurrentFeature, pDoc->m_nCurrentAttribute, batch);
    const double band = CDataArray::GetToleranceBand(pDoc->m_pDataArray.get(), pDoc->m_nCurrentStudy,
                                                     pDoc->m_nCurrentFeature, pDoc->m_nCurrentAttribute);
    // The attribute code is itself a string number: code 118 prints as Diameter.
    std::vector<FormRow> rows = {
        {"Study ID", header->m_strStudyName, "Date", header->FormatCreatedDate()},
        {"Drawing Number", header->m_strDrawingNumber, "Feature Number",
         FormatString("%d (%s)", int(pDoc->m_nCurrentFeature), featureName.c_str()), true},
        {"Part Description", header->m_strPartDescription, "Feature Attribute", LoadString(pDoc->m_nCurrentAttribute)},
        {"Engineer", header->m_strPreparedBy, "Number of Trials", FormatString("%d", int(header->m_nTrials))},
        {"Gage ID", header->m_strGageId, "Number of Parts", FormatString("%d", int(header->m_nParts))},
        {"Tolerance", Number(band), "Number of Operators", FormatString("%d", int(header->m_nAppraisers)), false, true},
    };
    y = DrawHeaderForm(pDC, y, &m_fontSection, rows, *header);
    y -= 2 * m_H;
    if (pDoc->m_nCurrentStudy != 0) {
        // DrawStudyRow reads these members and not the document, so they must be copied before the
        // first row is drawn.
        m_bMarkHighlight = pDoc->m_bHighlightFails;
        m_bMarkOutline = pDoc->m_bOutlineFails;
        const int P = m_study.m_nParts;
        const int T = header->m_nTrials;
        for (int k = 0; k < m_study.m_nAppraisers; ++k) {
            pDC->SelectObject(&m_fontSection);
            y = DrawTextAt(pDC, FormatStringId(144, m_study.m_strAppraiserNames[k].c_str()), m_x0, y);
            y = DrawPartHeadings(pDC, y, 12 * m_w, m_w, m_x0, P);
            // The trial count comes from the header, so it is capped at kMaxTrials before it is
            // used to pick a table row.
            for (int t = 1; t <= T && t <= kMaxTrials; ++t)
                y = DrawStudyRow(pDC, y, FormatString("Trial #%d", t), CFeatureStudy::TrialRow(k, t), P);
            pDC->MoveTo(m_x0, y);
            pDC->LineTo(m_x0 + 12 * m_w, y);
            y -= m_H;
            y = DrawStudyRow(pDC, y, LoadString(146), CFeatureStudy::AverageRow(k), P);
            // The one row that passes the appraiser, which lets its out-of-limit ranges be marked.
            y = DrawStudyRow(pDC, y, LoadString(148), CFeatureStudy::RangeRow(k), P, k);
            y -= m_H;
        }
        pDC->SelectObject(&m_fontSection);
        y = DrawTextAt(pDC, "Study Results", m_x0, y);
        y = DrawPartHeadings(pDC, y, 12 * m_w, m_w, m_x0, P);
        y = DrawStudyRow(pDC, y, LoadString(149), CFeatureStudy::kGrandAverageRow, P);
        y = DrawStudyRow(pDC, y, LoadString(148), CFeatureStudy::kRangeSpreadRow, P);
        y -= 2 * m_H;

        // The results box.
        const int boxTop = y;
        pDC->SelectObject(&m_fontSection);
        y = DrawCenteredSpan(pDC, LoadString(158), 1, 10, y);
        DrawRule(pDC, 1, 10, y, y, 8);
        pDC->SelectObject(&m_fontValue);
        // Both captions start at the same y, and the lower bottom sets where the rows begin.
        y = std::min(DrawCenteredSpan(pDC, LoadString(187), 9, 9, y), DrawCenteredSpan(pDC, LoadString(188), 10, 10, y));
        DrawRule(pDC, 1, 10, y, y, 8);
        const int captionBottom = y;
        struct ResultRow {
            const char* leftLabel;
            double leftValue;
            const char* rightLabel;
            double rightValue;
        };
        // The doubled ampersands print as single ones, because DrawText takes a lone one as the
        // mark to underline the next letter. The last row has neither a left label nor
        // percentages.
        const ResultRow results[] = {
            {"R-BarBar", m_study.m_dRBarBar, "Repeatability - Equipment Variation ( EV )", m_study.m_dEV},
            {"X-Bar diff", m_study.m_dXBarDiff, "Reproducibility - Appraiser Variation ( AV )", m_study.m_dAV},
            {"UCL r", m_study.m_dUclR, "Repeatability && Reproducibility ( R&&R )", m_study.m_dRR},
            {"LCL r", m_study.m_dLclR, "Part Variation ( PV )", m_study.m_dPV},
            {nullptr, 0.0, "Total Variation ( TV )", m_study.m_dTV},
        };
        int fourthBottom = y;
        for (int i = 0; i < 5; ++i) {
            const ResultRow& r = results[i];
            int bottom = y;
            if (r.leftLabel) {
                pDC->SelectObject(&m_fontLabel);
                bottom = std::min(bottom, DrawLabel(pDC, r.leftLabel, 1, y, AlignRight, true));
                pDC->SelectObject(&m_fontValue);
                bottom = std::min(bottom, DrawValueCell(pDC, Number(r.leftValue), 2, y));
            }
            pDC->SelectObject(&m_fontLabel);
            bottom = std::min(bottom, DrawLabel(pDC, r.rightLabel, 7, y, AlignRight, true));
            pDC->SelectObject(&m_fontValue);
            bottom = std::min(bottom, DrawValueCell(pDC, Number(r.rightValue), 8, y));
            if (i < 4) {
                // Only the R&R row, index 2, carries the verdict. A failure shows its % Tol figure
                // in the label font and in red, and both are set back before the % TV figure.
                const bool fails = i == 2 && m_study.VerdictFails();
                pDC->SelectObject(fails ? &m_fontLabel : &m_fontValue);
                pDC->SetTextColor(fails ? kFailColour : kBlack);
                bottom = std::min(bottom, DrawValueCell(pDC, m_study.m_strResults[i], 9, y));
                pDC->SelectObject(&m_fontValue);
                pDC->SetTextColor(kBlack);
                // The eight result texts hold the % Tol figures in 0 to 3 and the % TV figures in
                // 4 to 7, so the R&R row uses 2 and 6.
                const int tvBottom = DrawValueCell(pDC, m_study.m_strResults[4 + i], 10, y);
                bottom = std::min(bottom, tvBottom);
                if (i == 3) fourthBottom = tvBottom;
            }
            y = bottom;
            // The last row gets no rule of its own, as the frame of the box closes it.
            if (r.leftLabel) DrawRule(pDC, 1, 10, y, y, 8);
        }
        DrawRule(pDC, 1, 10, boxTop, y, 16);
        // The column lines begin below the captions, so that the box title is not cut by them.
        for (int c : {1, 2, 7, 8, 9}) DrawRule(pDC, c, c, captionBottom, y, 2);

        // The results area.
        const int Y = fourthBottom - 3 * m_H;
        // The area is nine line heights tall and hangs from the fourth row, so the Total Variation
        // row takes up part of the three-line gap above it.
        DrawRule(pDC, 1, 10, Y, Y - 9 * m_H, 16);
        pDC->SelectObject(&m_fontLabel);
        DrawLabel(pDC, LoadString(177), 1, Y - m_H, AlignRight);
        CPen* oldPen = pDC->SelectObject(&m_penSilver);
        // The silver lines lie 2, 4, 6 and 8 line heights down. Texts start at 1, 3 and 5, so each
        // one stands on a line.
        for (int n = 2; n <= 8; n += 2) DrawRule(pDC, 2, 9, Y - n * m_H, Y - n * m_H, 8);
        pDC->SelectObject(oldPen);
        pDC->SelectObject(&m_fontValue);
        pDC->SetTextColor(m_study.IsCollectionValid() ? kBlack : kFailColour);
        DrawTextFree(pDC, m_study.CollectionText(), 2, Y - m_H);
        pDC->SetTextColor(kBlack);
        DrawTextFree(pDC, m_study.VerdictText(), 2, Y - 3 * m_H);
        pDC->SelectObject(&m_fontLabel);
        DrawLabel(pDC, "Notes :", 1, Y - 5 * m_H, AlignRight);
        // The texts' own bottoms are ignored in this area; its fixed foot is what counts towards
        // the page height.
        y = Y - 9 * m_H;
    }
    pDC->RestoreDC(saved);
    // With top 0, y at -3000 and a line height of 20, the result is 3040; the two extra lines are
    // space below the page's content.
    return (top - y) + 2 * m_H;
}

// Draws the captions and grid lines of the summary table, which uses columns 1 to 10 only. As with
// the part headings, w and x0 must match m_w and m_x0.
int COrnReproView::DrawSummaryHeadings(CDC* pDC, int y, int tableWidth, int w, int x0) {
    pDC->SelectObject(&m_fontLabel);
    const int bottom = MeasureText(pDC, LoadString(147), 0, w, y);
    // Edges 3, 4 and 5 are left out because the feature name runs across those columns.
    for (int e : {1, 2, 6, 7, 8, 9, 10, 11}) {
        pDC->MoveTo(x0 + e * w, y);
        pDC->LineTo(x0 + e * w, bottom);
    }
    pDC->MoveTo(x0 + w, y);
    pDC->LineTo(x0 + tableWidth - w, y);
    pDC->MoveTo(x0 + w, bottom);
    pDC->LineTo(x0 + tableWidth - w, bottom);
    DrawLabel(pDC, LoadString(191), 1, y, AlignRight, true);
    DrawCenteredSpan(pDC, LoadString(192), 2, 6, y);
    const std::pair<int, UINT> headings[] = {{6, 193}, {7, 170}, {8, 194}, {9, 195}, {10, 187}};
    for (auto [col, id] : headings) DrawCenteredSpan(pDC, LoadString(id), col, col, y);
    return bottom;
}

// Follows the feature report's order, but lists every row of m_study.m_summary, which has to be
// built beforehand. An empty list gives just the form and the headings.
int COrnReproView::DrawSummaryReport(CDC* pDC, COrnReproDoc* pDoc, int top, int& width) {
    const CHeaderAttrib* header = BeginPage(pDC, pDoc, width);
    if (!header) return 0;
    const int saved = pDC->SaveDC();
    int y = DrawTitles(pDC, pDoc, *header, top, true);
    const std::vector<FormRow> rows = {
        {"Drawing Number", header->m_strDrawingNumber, "Date", header->FormatCreatedDate()},
        {"Part Description", header->m_strPartDescription, "Number of Trials", FormatString("%d", int(header->m_nTrials))},
        {"Engineer", header->m_strPreparedBy, "Number of Parts", FormatString("%d", int(header->m_nParts))},
        {"Gage ID", header->m_strGageId, "Number of Operators", FormatString("%d", int(header->m_nAppraisers))},
    };
    y = DrawHeaderForm(pDC, y, &m_fontLabel, rows, *header);
    y -= 2 * m_H;
    y = DrawSummaryHeadings(pDC, y, 12 * m_w, m_w, m_x0);
    int line = 0;
    for (const CSummaryRow& row : m_study.m_summary) {
        const bool fails = row.Fails();
        // Font and colour are chosen before any cell, so a failing row stands out as a whole, and
        // they are chosen again for each row.
        pDC->SelectObject(fails ? &m_fontLabel : &m_fontValue);
        pDC->SetTextColor(fails ? kFailColour : kBlack);
        int bottom = DrawValueCell(pDC, FormatString("%d", int(row.m_nFeatureNumber)), 1, y);
        bottom = std::min(bottom, DrawTextSpan(pDC, row.m_strFeatureName, 2, 6, y));
        bottom = std::min(bottom, DrawTextSpan(pDC, LoadString(row.m_nAttributeCode), 6, 6, y));
        bottom = std::min(bottom, DrawValueCell(pDC, Number(row.m_dToleranceBand), 7, y));
        bottom = std::min(bottom, DrawValueCell(pDC, Number(row.m_dRR), 8, y));
        // The doubled percent sign prints one, so 12.5 comes out as 12.50%.
        bottom = std::min(bottom, DrawValueCell(pDC, FormatString("%.*lf%%", 2, row.m_dLimitPercent), 9, y));
        bottom = std::min(bottom, DrawValueCell(pDC, FormatString("%.*lf%%", 2, row.m_dPercentOfTolerance), 10, y));
        y = bottom;
        // A rule follows rows 5, 10, 15 and so on to guide the eye; a shorter last group ends
        // without one.
        if (++line % 5 == 0) DrawRule(pDC, 1, 10, y, y, 8);
    }
    pDC->RestoreDC(saved);
    return (top - y) + 2 * m_H;
}

}  // namespace ornrepro
