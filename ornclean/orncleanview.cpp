/*
 * Paints the title and the result log, and keeps the scroll range in step with their size.
 * OnUpdate first sets the document's extent to the client area, then OnDraw measures the lines as
 * it paints them and replaces the height with what they need. Both work in hundredths of an inch,
 * and the extent passes through the document's SetExtent, where a zero leaves a dimension as it
 * was.
 */
#include "orncleanview.h"
#include <QWidget>
#include <algorithm>
#include "cleanprofile.h"
#include "framework/gui/dc.h"
#include "ornclean.h"
#include "orncleandoc.h"
#include "resource.h"
#include "resultlog.h"
#include "strings.h"

namespace ornclean {

IMPLEMENT_DYNCREATE(COrnCleanView, CScrollView)

BEGIN_MESSAGE_MAP(COrnCleanView, CScrollView)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND(ID_REBUILD_REGISTRY, OnRebuildRegistry)
    ON_COMMAND(ID_TEST_REGISTRY, OnTestRegistry)
    ON_COMMAND(ID_BACKUP_FCS, OnBackupFcs)
    ON_COMMAND(ID_BACKUP_LINEARCOMP, OnBackupLinearComp)
    ON_COMMAND(ID_BACKUP_REGISTRY, OnBackupRegistry)
    ON_UPDATE_COMMAND_UI(ID_BACKUP_REGISTRY, OnUpdateBackupRegistry)
    ON_COMMAND(ID_RESTORE_REGISTRY, OnRestoreRegistry)
    ON_COMMAND(ID_BACKUP_FASTSTART, OnBackupFastStart)
    ON_COMMAND(ID_RESTORE_FASTSTART, OnRestoreFastStart)
    ON_COMMAND(ID_REBUILD_TOOLBARS, OnRebuildToolBars)
    ON_COMMAND(ID_REGISTER_INTERFACE, OnRegisterInterface)
    ON_COMMAND(ID_UNREGISTER_INTERFACE, OnUnregisterInterface)
    ON_COMMAND(ID_RESET_INTERFACE, OnResetInterface)
END_MESSAGE_MAP()

namespace {
// The colours of the title and ordinary lines, and of lines that report a problem.
constexpr COLORREF kOrdinary = RGB(0, 0, 192);
constexpr COLORREF kProblem = RGB(192, 0, 0);
}  // namespace

COrnCleanView::COrnCleanView() {
    // The tools reach the main program's profile only while they run.
    SwitchToOwnProfile();
    m_fontTitle.CreateFont(20, 0, 0, 0, FW_BOLD, TRUE, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    m_fontLine.CreateFont(16, 0, 0, 0, FW_NORMAL, FALSE, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
}

// Null for a document of another class or none, which OnDraw and OnUpdate test for.
COrnCleanDoc* COrnCleanView::GetDocument() const { return dynamic_cast<COrnCleanDoc*>(CScrollView::GetDocument()); }

void COrnCleanView::OnDraw(CDC* pDC) {
    COrnCleanDoc* doc = GetDocument();
    if (!doc) return;
    // Set before anything is measured, so that text extents come in the same units as the
    // positions. In this mode y grows upwards, so positions down the page are negative.
    pDC->SetMapMode(MM_LOENGLISH);
    pDC->SetBkMode(TRANSPARENT);
    CFont* old = pDC->SelectObject(&m_fontTitle);
    pDC->SetTextColor(kOrdinary);
    const CString title = LoadString(IDS_TITLE_LINE);
    const CSize titleSize = pDC->GetTextExtent(title);
    // The band is twice the text height with the title centred in it: a title 20 high gives a band
    // of 40 and is drawn at -10.
    m_nTitleHeight = 2 * titleSize.cy;
    pDC->TextOut(0, -(m_nTitleHeight - titleSize.cy) / 2, title);

    pDC->SelectObject(&m_fontLine);
    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);
    int y = -m_nTitleHeight;
    int rows = 0;
    for (const CString& line : ResultLog().Lines()) {
        // The first character of a stored line is a marker and is not painted: '1' means ordinary,
        // anything else a problem.
        const CString text = line.empty() ? CString() : line.substr(1);
        pDC->SetTextColor(!line.empty() && line[0] == '1' ? kOrdinary : kProblem);
        // An empty text has no useful extent, so the font's height keeps its row open.
        const int height = text.empty() ? int(tm.tmHeight) : pDC->GetTextExtent(text).cy;
        if (!text.empty()) pDC->TextOut(0, y, text);
        y -= height;
        rows += height;
    }
    // The old font must be selected back before the function returns, as the view's own font
    // should not stay in the device context.
    pDC->SelectObject(old);
    // A printer's measurements must not change the scroll range of the window.
    if (pDC->IsPrinting()) return;
    // The zero keeps the width that OnUpdate stored; the three title heights cover the title band
    // and leave room below the last line.
    doc->SetExtent(0, rows + 3 * m_nTitleHeight);
    SetScrollSizes(MM_LOENGLISH, doc->GetExtent());
}

void COrnCleanView::OnUpdate(CView*, LPARAM, CObject*) {
    COrnCleanDoc* doc = GetDocument();
    if (!doc) return;
    CRect client;
    GetClientRect(&client);
    const QWidget* widget = GetSafeHwnd();
    // Pixels become hundredths of an inch: 960 pixels at 96 dpi give 1000. The lower limit of 1
    // prevents a division by zero.
    doc->SetExtent(client.Width() * 100 / std::max(widget->logicalDpiX(), 1),
                   client.Height() * 100 / std::max(widget->logicalDpiY(), 1));
    SetScrollSizes(MM_LOENGLISH, doc->GetExtent());
    Invalidate(TRUE);
}

void COrnCleanView::OnUpdateBackupRegistry(CCmdUI* pCmdUI) {
    pCmdUI->SetText(LoadString(IDS_BACKUP_REGISTRY_ITEM).c_str());
    pCmdUI->Enable(TRUE);
}

}  // namespace ornclean
