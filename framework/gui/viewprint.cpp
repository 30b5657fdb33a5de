/*
 * Runs a view's print job and its preview through the same page loop, RunPages, with only the
 * device context differing. The order is OnPreparePrinting, creation of the context,
 * OnBeginPrinting, then OnPrepareDC and OnPrint for each page, and OnEndPrinting. CPrintInfo
 * carries the page range and the current page between these steps.
 */
#include "docview.h"
#include "dc.h"
#include "msgbox.h"
#include "printinfo.h"
#include "docids.h"
#include "framewnd.h"
#include "printpreview.h"

namespace {
constexpr UINT kOpenPageCount = 0xFFFF;
}

CPrintInfo::CPrintInfo() : m_pPD(std::make_unique<CPrintDialog>(FALSE)) {
    m_pPD->m_pd.nMinPage = 1;
    m_pPD->m_pd.nMaxPage = WORD(kOpenPageCount);
}

UINT CPrintInfo::GetFromPage() const { return m_pPD->PrintAll() ? GetMinPage() : UINT(m_pPD->GetFromPage()); }

UINT CPrintInfo::GetToPage() const { return m_pPD->PrintAll() ? GetMaxPage() : UINT(m_pPD->GetToPage()); }

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo->m_bPreview) return TRUE;
    if (pInfo->m_bDirect) return pInfo->m_pPD->GetDefaults();
    // A known page count lets the user choose a range.
    if (pInfo->GetMaxPage() != kOpenPageCount && pInfo->GetMaxPage() > pInfo->GetMinPage())
        pInfo->m_pPD->m_pd.Flags &= ~PD_NOPAGENUMS;
    pInfo->m_pPD->m_pd.nFromPage = WORD(pInfo->GetMinPage());
    pInfo->m_pPD->m_pd.nToPage = WORD(pInfo->GetMaxPage());
    return pInfo->m_pPD->DoModal() == IDOK;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
    // With an open page count the default stops after page 1. A view that finds its end only while
    // printing overrides this and sets m_bContinuePrinting itself.
    if (pInfo) pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != kOpenPageCount || pInfo->m_nCurPage == 1;
}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

int CView::RunPages(CDC& dc, CPrintInfo& info, const CString& title) {
    // Returns -1 when the job never started, 0 when it failed later and 1 on success; PrintView
    // shows its message only for -1.
    if (dc.StartDoc(title.c_str()) == SP_ERROR) return -1;
    bool ok = true;
    const UINT last = info.GetToPage();
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= last; ++info.m_nCurPage) {
        OnPrepareDC(&dc, &info);
        // Leaving before StartPage avoids a blank last page, and the job still counts as good.
        if (!info.m_bContinuePrinting) break;
        if (dc.StartPage() <= 0) {
            ok = false;
            break;
        }
        // Set anew for each page, and after OnPrepareDC, because DPtoLP depends on the mapping
        // chosen there.
        info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&info.m_rectDraw);
        OnPrint(&dc, &info);
        if (dc.EndPage() <= 0) {
            ok = false;
            break;
        }
        if (info.m_nCurPage == kOpenPageCount) break;
    }
    if (ok) ok = dc.EndDoc() > 0;
    else dc.AbortDoc();
    return ok ? 1 : 0;
}

BOOL CView::PrintView(BOOL bDirect) {
    CPrintInfo info;
    info.m_bDirect = bDirect;
    if (!OnPreparePrinting(&info)) return FALSE;
    CDC dc;
    if (!info.m_pPD->CreatePrinterDC(dc)) {
        AfxMessageBox("Failed to start print.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    OnBeginPrinting(&dc, &info);
    const int ok = RunPages(dc, info, GetDocument() ? GetDocument()->GetTitle() : CString());
    // Runs even when RunPages failed, so whatever OnBeginPrinting set up can be released.
    OnEndPrinting(&dc, &info);
    if (ok < 0) AfxMessageBox("Failed to start print.", MB_OK | MB_ICONEXCLAMATION);
    return ok > 0;
}

BOOL CView::PreviewPages(std::vector<QImage>& pages, int dpi) {
    CPrintInfo info;
    // Must be set before OnPreparePrinting, since it makes DoPreparePrinting skip the dialog.
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info)) return FALSE;
    CDC dc;
    if (!dc.CreatePreviewDC(8.5, 11.0, dpi)) return FALSE;
    OnBeginPrinting(&dc, &info);
    const int ok = RunPages(dc, info, CString());
    OnEndPrinting(&dc, &info);
    pages = dc.TakePreviewPages();
    return ok > 0;
}

void CView::OnFilePrintPreview() {
    std::vector<QImage> pages;
    if (!PreviewPages(pages)) return;
    CPrintPreviewDlg dlg(std::move(pages), GetParentFrame());
    // Printing from the preview starts over with a new CPrintInfo and, as bDirect is FALSE, goes
    // through the print dialog.
    if (dlg.DoModal() == int(ID_FILE_PRINT)) PrintView(FALSE);
}
