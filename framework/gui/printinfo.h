// What a view's printing carries from page to page: the print dialog (or the default printer), the
// page range, the page being printed and its drawing rectangle.
#pragma once
#include <memory>
#include "framework/core/cstring.h"
#include "printdialog.h"
#include "wintypes.h"

class CPrintInfo {
public:
    CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // 0xFFFF as the last page leaves the count open: the view ends the run by m_bContinuePrinting.
    void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = WORD(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = WORD(nMaxPage); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    // The range the user chose, or every page.
    UINT GetFromPage() const;
    UINT GetToPage() const;

    std::unique_ptr<CPrintDialog> m_pPD;
    // Printing on the default printer without the dialog.
    BOOL m_bDirect = FALSE;
    // Drawing the pages for the print preview: no dialog, every page.
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    // The printable area of the page in the logical units OnPrepareDC chose, set before each OnPrint.
    CRect m_rectDraw;
    void* m_lpUserData = nullptr;
};
