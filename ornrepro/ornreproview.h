// The report view of a study document: the feature report of the current characteristic or the
// summary of the whole study, drawn in hundredths of an inch for screen and printer alike, the
// batch printing, the Quick Select lists and the view's study commands.
#pragma once
#include "framework/gui/gdiobjects.h"
#include "framework/gui/scrollview.h"
#include <vector>
#include "featurestudy.h"
#include "records.h"

namespace ornrepro {

class COrnReproDoc;
class CQuickSelect;

class COrnReproView : public CScrollView {
    DECLARE_DYNCREATE(COrnReproView)
public:
    COrnReproView();
    ~COrnReproView() override;

    COrnReproDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    // The report of the current type recomputed, the title updated and the window redrawn.
    void RefreshReport();
    void UpdateTitle();
    // The report font and colour of the open database (or the profile's font).
    void LoadReportFont();
    void FillQuickSelectFeatures();
    void FillQuickSelectAttributes(DWORD featureNumber);
    void RecomputeFeatureStudy();

    // The pages: each returns its depth and gives its width (13 w) in width; page is m_rectPage.
    int DrawFeatureReport(CDC* pDC, COrnReproDoc* pDoc, int top, int& width);
    int DrawSummaryReport(CDC* pDC, COrnReproDoc* pDoc, int top, int& width);
    int DrawPartHeadings(CDC* pDC, int y, int tableWidth, int w, int x0, int parts);
    int DrawSummaryHeadings(CDC* pDC, int y, int tableWidth, int w, int x0);

    // Cells on the page grid: each is placed with its top at y and returns its bottom.
    enum Align { AlignLeft, AlignCenter, AlignRight };
    int MeasureText(CDC* pDC, const CString& text, int left, int right, int y, UINT wrap = 0);
    int DrawLabel(CDC* pDC, const CString& text, int col, int y, Align align, bool rightInset = false);
    int DrawValueCell(CDC* pDC, const CString& text, int col, int y, bool fill = false, bool outline = false);
    int DrawTextSpan(CDC* pDC, const CString& text, int first, int last, int y);
    int DrawTextFree(CDC* pDC, const CString& text, int col, int y);
    int DrawWrappedText(CDC* pDC, const CString& text, int first, int last, int y);
    int DrawCenteredSpan(CDC* pDC, const CString& text, int first, int last, int y);
    // Kinds: 1 left, 2 right, 3 both sides, 4 top, 8 bottom, 9 left and bottom, 12 top and bottom, 16 shadowed box.
    void DrawRule(CDC* pDC, int first, int last, int top, int bottom, int kind);

    int GetReportType() const { return m_nReportType; }
    const CFeatureStudy& GetStudy() const { return m_study; }
    // The page the reports lay out on: the client area, or the printed page's drawing rectangle.
    CRect m_rectPage;
    // The drawing rectangle of the page being printed.
    CRect m_rectPrint;

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnFilePrintDirect() { PrintView(TRUE); }

    void OnFeatureReport();
    void OnSummaryReport();
    void OnDisplayStudyHeader();
    void OnQuickSelectFeature();
    void OnQuickSelectAttribute();
    BOOL OnPrintReports(UINT nID);
    void OnDeleteStudy();
    void OnEditFeatureHeader();
    void OnGraphControls();
    void OnUpdateNeedsStudy(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // The main frame's Quick Select bar while it shows, else none.
    CQuickSelect* QuickSelect() const;
    // Steps 1 to 3 of both pages: the blank line, the company heading and the gap below it.
    int DrawCompanyHeading(CDC* pDC, COrnReproDoc* pDoc, int top);
    // The page grid of m_rectPage and the line height; the study header to report, or none.
    const CHeaderAttrib* BeginPage(CDC* pDC, COrnReproDoc* pDoc, int& width);
    // The company heading and the page's titles (with "Summary Report" first for the summary), then a gap.
    int DrawTitles(CDC* pDC, COrnReproDoc* pDoc, const CHeaderAttrib& header, int top, bool summary);
    // The header form of both pages in the given font: rows of a label in column 2 with its value over 3
    // to 4 and a label in column 7 with its value from column 8, the operator names, the notes and the box.
    struct FormRow {
        CString leftLabel, leftValue, rightLabel, rightValue;
        bool spanRight = false;
        bool leftFree = false;
    };
    int DrawHeaderForm(CDC* pDC, int y, CFont* font, const std::vector<FormRow>& rows, const CHeaderAttrib& header);
    // A row of the study table: its label in column 0, parts 1 to P and the summary in column 11;
    // appraiser k's flagged ranges marked when k is given.
    int DrawStudyRow(CDC* pDC, int y, const CString& label, int row, int parts, int appraiser = -1);
    int DrawTextAt(CDC* pDC, const CString& text, int x, int y);
    bool m_bMarkHighlight = false;
    bool m_bMarkOutline = true;

    CFeatureStudy m_study;
    int m_nReportType = 0;
    CFont m_fontTitle;
    CFont m_fontSection;
    CFont m_fontLabel;
    CFont m_fontValue;
    CFont m_fontReport;
    COLORREF m_crReport = RGB(0, 0, 192);
    CBrush m_brShadow;
    CBrush m_brHighlight;
    CPen m_penSilver;
    // The page grid of the page being drawn.
    int m_w = 50;
    int m_x0 = 25;
    int m_H = 12;
    int m_inset = 5;
    int m_h0 = 0;
};

}  // namespace ornrepro
