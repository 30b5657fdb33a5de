/*
 * Shows a list of ready-drawn page images one at a time in a dialog built from the template below.
 * Next and Prev change m_nCurrent and call ShowPage, which brings the page text, the buttons and
 * the scaled picture into line with it. Print draws nothing itself: it ends the dialog with a
 * command id for the caller to act on.
 */
#include "printpreview.h"
#include <QLabel>
#include <QPixmap>
#include "docids.h"
#include "dlgtemplate.h"

IMPLEMENT_DYNAMIC(CPrintPreviewDlg, CDialog)

namespace {
using D = CPrintPreviewDlg;
using K = DlgItemKind;
const CDialogTemplateRegistration kTemplate({D::IDD, "Print Preview", 300, 360, {
    {K::PushButton, int(D::IDC_PRINT), "&Print...", 4, 4, 50, 14},
    {K::PushButton, int(D::IDC_NEXT), "&Next Page", 58, 4, 50, 14},
    {K::PushButton, int(D::IDC_PREV), "Pre&v Page", 112, 4, 50, 14},
    {K::DefPushButton, IDCANCEL, "&Close", 166, 4, 50, 14},
    {K::LText, int(D::IDC_PAGE_NUMBER), "", 222, 7, 74, 10},
    {K::Picture, int(D::IDC_PAGE), "", 4, 22, 292, 334},
}});
}  // namespace

BEGIN_MESSAGE_MAP(CPrintPreviewDlg, CDialog)
    ON_BN_CLICKED(IDC_NEXT, OnNext)
    ON_BN_CLICKED(IDC_PREV, OnPrev)
    ON_BN_CLICKED(IDC_PRINT, OnPrint)
END_MESSAGE_MAP()

CPrintPreviewDlg::CPrintPreviewDlg(std::vector<QImage> pages, CWnd* pParent)
    : CDialog(IDD, pParent), m_pages(std::move(pages)) {}

BOOL CPrintPreviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowPage();
    return TRUE;
}

void CPrintPreviewDlg::ShowPage() {
    const int count = GetPageCount();
    // The index counts from 0 and the text from 1: index 0 of 3 pages gives "Page 1 of 3", with
    // Next enabled (1 < 3) and Prev disabled.
    SetDlgItemText(IDC_PAGE_NUMBER, count ? FormatString("Page %d of %d", m_nCurrent + 1, count).c_str() : "No pages");
    if (CWnd* next = GetDlgItem(IDC_NEXT)) next->EnableWindow(m_nCurrent + 1 < count);
    if (CWnd* prev = GetDlgItem(IDC_PREV)) prev->EnableWindow(m_nCurrent > 0);
    if (CWnd* print = GetDlgItem(IDC_PRINT)) print->EnableWindow(count > 0);
    CWnd* frame = GetDlgItem(IDC_PAGE);
    QWidget* area = frame ? frame->GetSafeHwnd() : nullptr;
    if (!area) return;
    QLabel* shown = area->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // The label is made on the first call and found again as the area's direct child later.
    if (!shown) {
        shown = new QLabel(area);
        shown->setAlignment(Qt::AlignCenter);
    }
    shown->setGeometry(0, 0, area->width(), area->height());
    if (count == 0) {
        shown->clear();
        return;
    }
    shown->setPixmap(QPixmap::fromImage(m_pages[size_t(m_nCurrent)])
                         .scaled(area->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    shown->show();
}

void CPrintPreviewDlg::OnNext() {
    // Keeps the index below the count, since ShowPage indexes m_pages without a check.
    if (m_nCurrent + 1 >= GetPageCount()) return;
    ++m_nCurrent;
    ShowPage();
}

void CPrintPreviewDlg::OnPrev() {
    if (m_nCurrent <= 0) return;
    --m_nCurrent;
    ShowPage();
}

void CPrintPreviewDlg::OnPrint() { EndDialog(int(ID_FILE_PRINT)); }
