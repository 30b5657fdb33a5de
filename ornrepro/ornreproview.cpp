/*
 * Draws the feature or the summary report of the document's current study on screen and paper, and
 * answers the Quick Select bar and the study commands. The document holds the current study,
 * feature and attribute, and m_study holds what is computed from them, so handlers that change the
 * selection recompute it and repaint. Filling the bar can itself correct the selection, so it
 * comes before the recomputing. Batch printing steps the same selection through the study and puts
 * it back at the end.
 */
#include "ornreproview.h"
#include <QWidget>
#include "framework/core/paths.h"
#include "framework/gui/dc.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/printinfo.h"
#include "mainfrm.h"
#include "ornrepro.h"
#include "ornreprodoc.h"
#include "progress.h"
#include "resource.h"
#include "strings.h"
#include "featureheaderview.h"
#include "rangechartdlg.h"
#include "studyheaderdlg.h"

namespace ornrepro {

IMPLEMENT_DYNCREATE(COrnReproView, CScrollView)

BEGIN_MESSAGE_MAP(COrnReproView, CScrollView)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
    ON_COMMAND(ID_FEATURE_REPORT, OnFeatureReport)
    ON_COMMAND(ID_SUMMARY_REPORT, OnSummaryReport)
    ON_COMMAND(ID_DISPLAY_HEADER, OnDisplayStudyHeader)
    ON_UPDATE_COMMAND_UI(ID_DISPLAY_HEADER, OnUpdateNeedsStudy)
    ON_COMMAND(ID_QUICK_FEATURE, OnQuickSelectFeature)
    ON_COMMAND(ID_QUICK_ATTRIBUTE, OnQuickSelectAttribute)
    ON_COMMAND_EX(ID_PRINT_SELECTED, OnPrintReports)
    ON_COMMAND_EX(ID_PRINT_ALL, OnPrintReports)
    ON_COMMAND(ID_DELETE_STUDY, OnDeleteStudy)
    ON_UPDATE_COMMAND_UI(ID_DELETE_STUDY, OnUpdateNeedsStudy)
    ON_COMMAND(ID_EDIT_FEATURE_HEADER, OnEditFeatureHeader)
    ON_UPDATE_COMMAND_UI(ID_EDIT_FEATURE_HEADER, OnUpdateNeedsStudy)
    ON_COMMAND(ID_GRAPH_CONTROLS, OnGraphControls)
    ON_UPDATE_COMMAND_UI(ID_GRAPH_CONTROLS, OnUpdateNeedsStudy)
END_MESSAGE_MAP()

namespace {
// The scroll steps of one line in MM_LOENGLISH units of 0.01 inch: 0.15 inch across and 0.30 inch
// down.
constexpr int kLineX = 15;
constexpr int kLineY = 30;
}  // namespace

COrnReproView::COrnReproView() {
    // The sixth argument is the italic flag: title, section and label fonts are slanted, the value
    // font is upright.
    m_fontTitle.CreateFont(20, 0, 0, 0, FW_BOLD, TRUE, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    m_fontSection.CreateFont(16, 0, 0, 0, FW_NORMAL, TRUE, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    m_fontLabel.CreateFont(12, 0, 0, 0, FW_BOLD, TRUE, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    m_fontValue.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    // No document is attached yet, so the profile's font serves until LoadReportFont takes the
    // database's own.
    const LOGFONT lf = CDataArray::ProfileReportFont();
    m_fontReport.CreateFontIndirect(&lf);
    m_brShadow.CreateSolidBrush(RGB(192, 192, 192));
    m_brHighlight.CreateSolidBrush(RGB(255, 255, 0));
    m_penSilver.CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    // The same limit as the document starts with.
    m_study.m_dLimitPercent = 10.0;
}

COrnReproView::~COrnReproView() = default;

COrnReproDoc* COrnReproView::GetDocument() const { return dynamic_cast<COrnReproDoc*>(CScrollView::GetDocument()); }

CQuickSelect* COrnReproView::QuickSelect() const {
    COrnReproApp* app = GetReproApp();
    if (!app || !app->m_pMainFrame) return nullptr;
    CQuickSelect& bar = app->m_pMainFrame->m_wndQuickSelect;
    // A hidden bar counts as none. The fill methods then return at once and leave the document's
    // selection as it is.
    return bar.IsWindow() && !bar.GetSafeHwnd()->isHidden() ? &bar : nullptr;
}

// Drawing is also measuring: the width and depth the report took go to the document and from there
// into the scroll range.
void COrnReproView::OnDraw(CDC* pDC) {
    COrnReproDoc* doc = GetDocument();
    if (!doc) return;
    // One unit is 0.01 inch and y grows upwards, so positions down the page are negative.
    pDC->SetMapMode(MM_LOENGLISH);
    if (pDC->IsPrinting()) {
        m_rectPage = m_rectPrint;
    } else {
        CRect client;
        GetClientRect(&client);
        // The conversion includes the scroll offset, so only the differences of the edges are used
        // below. At 96 dots per inch a client area of 960 by 480 pixels gives a page of right 1000
        // and bottom -500.
        pDC->DPtoLP(&client);
        // The page starts at the report's top whatever the scroll position.
        m_rectPage = CRect(0, 0, std::abs(client.right - client.left), -std::abs(client.bottom - client.top));
    }
    if (doc->m_pDataArray) {
        int width = 0;
        const int depth = m_nReportType == ID_SUMMARY_REPORT ? DrawSummaryReport(pDC, doc, m_rectPage.top, width)
                                                             : DrawFeatureReport(pDC, doc, m_rectPage.top, width);
        UpdateTitle();
        doc->SetDrawExtent(width, depth);
    } else {
        doc->SetDrawExtent(10, 10);
    }
    // The scroll range belongs to the window and is left alone while printing.
    if (pDC->IsPrinting()) return;
    CRect client;
    GetClientRect(&client);
    SetScrollSizes(MM_LOENGLISH, doc->GetDrawExtent(), CSize(client.Width(), client.Height()), CSize(kLineX, kLineY));
}

void COrnReproView::OnUpdate(CView*, LPARAM, CObject*) {
    // This is the extent of the last drawing; the repaint asked for below measures the report
    // again.
    if (COrnReproDoc* doc = GetDocument()) SetScrollSizes(MM_LOENGLISH, doc->GetDrawExtent());
    Invalidate(TRUE);
}

void COrnReproView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    // The bar belongs to the main frame and is shared by the views, so the view that becomes
    // active fills it from its own document.
    if (bActivate) FillQuickSelectFeatures();
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void COrnReproView::RecomputeFeatureStudy() {
    COrnReproDoc* doc = GetDocument();
    if (!doc) return;
    m_study.RecomputeFeatureStudy(doc->m_pDataArray.get(), doc->m_nCurrentStudy, doc->m_nCurrentFeature,
                                  doc->m_nCurrentAttribute);
}

void COrnReproView::RefreshReport() {
    COrnReproDoc* doc = GetDocument();
    if (!doc) return;
    // Only the report being shown is recomputed.
    if (m_nReportType == ID_SUMMARY_REPORT) m_study.BuildSummary(doc->m_pDataArray.get(), doc->m_nCurrentStudy);
    else RecomputeFeatureStudy();
    UpdateTitle();
    Invalidate(TRUE);
    // Paints now and not at the next idle moment, so during a batch print the window follows the
    // report in hand.
    UpdateWindow();
}

void COrnReproView::UpdateTitle() {
    COrnReproDoc* doc = GetDocument();
    if (!doc) return;
    // A database chosen in the open dialog gives the document no path: its own name stands in.
    const CString file = doc->GetPathName().empty() ? doc->m_strDbName : PathFileName(doc->GetPathName());
    CString title;
    if (m_nReportType == ID_SUMMARY_REPORT) {
        title.Format("%s - %s", file.c_str(), "Summary Report");
    } else {
        RecomputeFeatureStudy();
        bool batch = false;
        const CString name = CDataArray::GetFeatureName(doc->m_pDataArray.get(), doc->m_nCurrentStudy,
                                                        doc->m_nCurrentFeature, doc->m_nCurrentAttribute, batch);
        title.Format("%s - %d (%s)", file.c_str(), int(doc->m_nCurrentFeature), name.c_str());
    }
    // Each paint comes through here, so a title that has not changed is not set again.
    if (title != doc->GetTitle()) doc->SetTitle(title.c_str());
}

void COrnReproView::LoadReportFont() {
    COrnReproDoc* doc = GetDocument();
    const LOGFONT lf = doc && doc->m_pDataArray ? doc->m_pDataArray->GetReportFont() : CDataArray::ProfileReportFont();
    // The font object still holds the former font, which has to go before a new one is created in
    // it.
    m_fontReport.DeleteObject();
    m_fontReport.CreateFontIndirect(&lf);
    // The view keeps a copy of the colour, so the document must have its own up to date before
    // this call.
    if (doc) m_crReport = doc->m_crReport;
}

// Lists only the feature numbers that have data in the current study, selects the document's
// current one and then fills the attribute box to match. With features 1, 3 and 5 the loop runs
// from 1 to 5 and adds three entries.
void COrnReproView::FillQuickSelectFeatures() {
    CQuickSelect* bar = QuickSelect();
    COrnReproDoc* doc = GetDocument();
    if (!bar || !doc) return;
    const CDataArray* db = doc->m_pDataArray.get();
    bar->ResetCombo(IDC_FEATURE_LIST);
    const DWORD first = CDataArray::FeatureNumberBound(db, doc->m_nCurrentStudy, true);
    const DWORD last = CDataArray::FeatureNumberBound(db, doc->m_nCurrentStudy, false);
    int current = -1;
    // A bound of 0 leaves the list empty, and the test for 0 also ends the loop should f wrap
    // around after the largest DWORD.
    for (DWORD f = first; f <= last && f != 0; ++f) {
        if (!CDataArray::HasFeatureData(db, doc->m_nCurrentStudy, f)) continue;
        const int index = bar->AddComboString(IDC_FEATURE_LIST, FormatString("%d", int(f)), f);
        if (index >= 0 && f == doc->m_nCurrentFeature) current = index;
    }
    // With no feature listed, the attribute box must not keep the entries of an earlier study.
    if (bar->m_cbFeature.GetCount() == 0) {
        bar->ResetCombo(IDC_ATTRIBUTE_LIST);
        return;
    }
    if (current < 0) {
        // The list and the report show the same feature.
        current = 0;
        doc->m_nCurrentFeature = bar->GetComboData(IDC_FEATURE_LIST, 0);
    }
    bar->SetComboSel(IDC_FEATURE_LIST, current);
    FillQuickSelectAttributes(bar->GetComboData(IDC_FEATURE_LIST, current));
}

// Keeps the current attribute if the given feature has data for it; otherwise the first one listed
// becomes current, or 0 if there is none.
void COrnReproView::FillQuickSelectAttributes(DWORD featureNumber) {
    CQuickSelect* bar = QuickSelect();
    COrnReproDoc* doc = GetDocument();
    if (!bar || !doc) return;
    bar->ResetCombo(IDC_ATTRIBUTE_LIST);
    int current = -1;
    for (DWORD code = kFirstAttributeCode; code <= kLastAttributeCode; ++code) {
        if (!CDataArray::HasAttributeData(doc->m_pDataArray.get(), doc->m_nCurrentStudy, featureNumber, code)) continue;
        // An attribute's code is also the number of the string that names it.
        const int index = bar->AddComboString(IDC_ATTRIBUTE_LIST, LoadString(code), code);
        if (index >= 0 && code == doc->m_nCurrentAttribute) current = index;
    }
    if (current < 0) {
        doc->m_nCurrentAttribute = bar->m_cbAttribute.GetCount() > 0 ? bar->GetComboData(IDC_ATTRIBUTE_LIST, 0) : 0;
        current = 0;
    }
    if (bar->m_cbAttribute.GetCount() > 0) bar->SetComboSel(IDC_ATTRIBUTE_LIST, current);
}

void COrnReproView::OnQuickSelectFeature() {
    COrnReproApp* app = GetReproApp();
    COrnReproDoc* doc = GetDocument();
    if (!app || !app->m_pMainFrame || !doc) return;
    // The bar stored the choice before it posted the command.
    const DWORD chosen = app->m_pMainFrame->m_wndQuickSelect.m_nSelFeature;
    // Choosing the same entry again changes nothing and costs no recomputing.
    if (chosen == doc->m_nCurrentFeature) return;
    doc->m_nCurrentFeature = chosen;
    // Comes before the recomputing, because the new feature may lack the current attribute and the
    // fill then picks another.
    FillQuickSelectAttributes(chosen);
    RecomputeFeatureStudy();
    Invalidate(TRUE);
}

void COrnReproView::OnQuickSelectAttribute() {
    COrnReproApp* app = GetReproApp();
    COrnReproDoc* doc = GetDocument();
    if (!app || !app->m_pMainFrame || !doc) return;
    const DWORD chosen = app->m_pMainFrame->m_wndQuickSelect.m_nSelAttribute;
    if (chosen == doc->m_nCurrentAttribute) return;
    doc->m_nCurrentAttribute = chosen;
    RecomputeFeatureStudy();
    Invalidate(TRUE);
}

void COrnReproView::OnFeatureReport() {
    // The summary's figures are dropped with the report that shows them; OnSummaryReport builds
    // them anew.
    m_study.FreeSummary();
    m_nReportType = ID_FEATURE_REPORT;
    Invalidate(TRUE);
}

void COrnReproView::OnSummaryReport() {
    COrnReproDoc* doc = GetDocument();
    // Built before the report type changes, so the drawing that follows finds it ready.
    if (doc) m_study.BuildSummary(doc->m_pDataArray.get(), doc->m_nCurrentStudy);
    m_nReportType = ID_SUMMARY_REPORT;
    UpdateTitle();
    Invalidate(TRUE);
}

void COrnReproView::OnEditFeatureHeader() {
    COrnReproDoc* doc = GetDocument();
    if (!doc) return;
    CFeatureAttrib* feature = CDataArray::FindFeatureHeader(doc->m_pDataArray.get(), doc->m_nCurrentStudy,
                                                            doc->m_nCurrentFeature, doc->m_nCurrentAttribute);
    // Without a feature header, or when the edit is not confirmed, the document is not marked as
    // changed.
    if (!feature || !CFeatureHeaderView::Edit(*feature, this)) return;
    RefreshReport();
    doc->SetChanged();
}

void COrnReproView::OnGraphControls() {
    COrnReproDoc* doc = GetDocument();
    if (!doc) return;
    const CHeaderAttrib* header = CDataArray::FindStudyHeader(doc->m_pDataArray.get(), doc->m_nCurrentStudy);
    CRangeChartDlg dlg(this);
    dlg.m_pDataArray = doc->m_pDataArray.get();
    dlg.m_nStudyKey = doc->m_nCurrentStudy;
    dlg.m_nFeatureNumber = doc->m_nCurrentFeature;
    dlg.m_nAttributeCode = doc->m_nCurrentAttribute;
    // A study without a header gives 0 operators.
    dlg.m_nOperators = header ? header->m_nAppraisers : 0;
    dlg.DoModal();
}

void COrnReproView::OnUpdateNeedsStudy(CCmdUI* pCmdUI) {
    COrnReproDoc* doc = GetDocument();
    pCmdUI->Enable(doc && doc->m_nCurrentStudy != 0);
}

void COrnReproView::OnDisplayStudyHeader() {
    COrnReproDoc* doc = GetDocument();
    if (!doc) return;
    CHeaderAttrib* header = CDataArray::FindStudyHeader(doc->m_pDataArray.get(), doc->m_nCurrentStudy);
    CStudyHeaderDlg dlg;
    // Without a study header the dialog opens unfilled, and OK then stores nothing and marks no
    // change.
    if (header) dlg.Fill(*header);
    if (dlg.DoModal() != IDOK) return;
    if (header) {
        dlg.Store(*header);
        doc->SetChanged();
    }
    RecomputeFeatureStudy();
    Invalidate(TRUE);
}

BOOL COrnReproView::OnPreparePrinting(CPrintInfo* pInfo) {
    COrnReproDoc* doc = GetDocument();
    const double band = doc ? CDataArray::GetToleranceBand(doc->m_pDataArray.get(), doc->m_nCurrentStudy,
                                                           doc->m_nCurrentFeature, doc->m_nCurrentAttribute)
                            : 0.0;
    // A band of 0 means that none is set, as does a missing document; the user is told and FALSE
    // calls the printing off.
    if (band == 0.0) {
        AfxMessageBox(LoadString(176).c_str(), MB_OK);
        return FALSE;
    }
    // Each print job is one page: a single report.
    pInfo->SetMaxPage(1);
    return DoPreparePrinting(pInfo);
}

void COrnReproView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void COrnReproView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    // Kept before the base class runs, since its OnPrint calls OnDraw, which takes the page from
    // m_rectPrint.
    m_rectPrint = pInfo->m_rectDraw;
    CScrollView::OnPrint(pDC, pInfo);
}

void COrnReproView::OnEndPrinting(CDC*, CPrintInfo*) {}

// Serves both print commands, told apart by nID. TRUE says that the command has been handled.
BOOL COrnReproView::OnPrintReports(UINT nID) {
    COrnReproDoc* doc = GetDocument();
    if (!doc) return TRUE;
    CDataArray* db = doc->m_pDataArray.get();
    const DWORD study = doc->m_nCurrentStudy;
    // The loop below prints by changing the document's selection, so the user's own is kept here.
    const DWORD keptFeature = doc->m_nCurrentFeature, keptAttribute = doc->m_nCurrentAttribute;
    {
        CProgressUse progress(0);
        const DWORD first = CDataArray::FeatureNumberBound(db, study, true);
        const DWORD last = CDataArray::FeatureNumberBound(db, study, false);
        bool stopped = false;
        for (DWORD f = first; f <= last && f != 0 && !stopped; ++f) {
            if (!CDataArray::HasFeatureData(db, study, f)) continue;
            for (DWORD code = kFirstAttributeCode; code <= kLastAttributeCode && !stopped; ++code) {
                if (!CDataArray::HasAttributeData(db, study, f, code)) continue;
                // Without a feature header there is no band, so neither command prints it.
                const CFeatureAttrib* header = CDataArray::FindFeatureHeader(db, study, f, code);
                if (!header) continue;
                // Print All skips this test; Print Selected takes only the headers marked for
                // batch printing.
                if (nID == ID_PRINT_SELECTED && !header->IsBatchPrinted()) continue;
                progress->SetText(FormatString("Printing %d (%s)", int(f), LoadString(code).c_str()));
                doc->m_nCurrentFeature = f;
                doc->m_nCurrentAttribute = code;
                RefreshReport();
                // Sent, not posted: the report must be printed before the loop moves the selection
                // on. A posted command would be handled only later, with another feature current.
                SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
                // Asked after each report, so a stop lets the one in hand finish and ends both
                // loops.
                stopped = progress->PollCancel();
            }
        }
    }
    // Reached after a stop as well as after a full run, so the user's selection comes back either
    // way.
    doc->m_nCurrentFeature = keptFeature;
    doc->m_nCurrentAttribute = keptAttribute;
    RecomputeFeatureStudy();
    Invalidate(TRUE);
    return TRUE;
}

void COrnReproView::OnDeleteStudy() {
    COrnReproDoc* doc = GetDocument();
    if (!doc) return;
    if (AfxMessageBox(LoadString(179).c_str(), MB_OKCANCEL) != IDOK) return;
    if (CDataArray::DeleteStudy(doc->m_pDataArray.get(), doc->m_nCurrentStudy)) doc->SetChanged();
    // The deleted study was the current one, so the first one left takes its place.
    doc->m_nCurrentStudy = CDataArray::FirstStudyKey(doc->m_pDataArray.get());
    // Moves the feature and attribute to ones the new current study has, before the report is
    // computed from them.
    FillQuickSelectFeatures();
    RefreshReport();
}

}  // namespace ornrepro
