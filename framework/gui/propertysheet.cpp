/*
 * Runs a row of caller-owned pages in one window, either under tabs with OK, Cancel and Apply or
 * as a wizard. BuildSheet makes the tab bar, the page stack and the buttons, which later code
 * finds again by object name, and Activate gives a page its window when it is first shown. Button
 * commands arrive in OnCommand, ask the pages for consent and lead to Activate or EndDialog.
 * m_nActive is the index of the shown page, -1 while there is none, and the tab bar is moved with
 * its signals blocked so that it follows that index and does not drive it.
 */
#include "propertysheet.h"
#include <QBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>
#include "framework/core/stringtable.h"
#include "controlwidgets.h"
#include "dlgtemplate.h"
#include "winapp.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {
QTabBar* TabsOf(QWidget* sheet) { return sheet ? sheet->findChild<QTabBar*>("tabs") : nullptr; }
QStackedWidget* StackOf(QWidget* sheet) { return sheet ? sheet->findChild<QStackedWidget*>("pages") : nullptr; }
// Null when there is no window or the sheet was built without that button, such as OK in a wizard;
// callers test for it instead of asking for the mode.
QPushButton* ButtonOf(QWidget* sheet, int id) {
    return sheet ? sheet->findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly) : nullptr;
}
}  // namespace

CPropertySheet::CPropertySheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption ? pszCaption : ""), m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage) {}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(AfxLoadString(nIDCaption)), m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage) {}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    if (!pPage) return;
    // Only the pointer is kept, so the page must stay alive as long as the sheet uses it.
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    UpdateTabs();
}

void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return;
    CPropertyPage* page = m_pages[size_t(nPage)];
    m_pages.erase(m_pages.begin() + nPage);
    if (page->IsWindow()) page->DestroyWindow();
    if (m_nActive == nPage) {
        // The page is already erased, so the index now names the one after it; after the last page
        // it is clamped: removing page 2 of 3 activates page 1. Setting -1 first keeps Activate
        // from going back to the removed page.
        m_nActive = -1;
        if (!m_pages.empty() && IsWindow()) Activate(std::min(nPage, GetPageCount() - 1), 0);
    } else if (m_nActive > nPage) {
        // The shown page moved down one place: with page 2 active, removing page 0 makes it page
        // 1.
        --m_nActive;
    }
    UpdateTabs();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[size_t(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    // Before a page is active this is the page the sheet will start on; a start index past the end
    // falls back to page 0, and a sheet without pages gives null.
    return m_nActive >= 0 ? GetPage(m_nActive) : GetPage(int(m_nStartPage) < GetPageCount() ? int(m_nStartPage) : 0);
}

int CPropertySheet::GetActiveIndex() const { return m_nActive >= 0 ? m_nActive : GetPageIndex(GetActivePage()); }

BOOL CPropertySheet::SetActivePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    if (!IsWindow()) {
        // Without a window there is nothing to leave or show: the index is kept for BuildSheet to
        // start on.
        m_nStartPage = UINT(nPage);
        return TRUE;
    }
    if (nPage == m_nActive) return TRUE;
    // The old page is asked here because Activate does not ask it; on refusal neither the index
    // nor the shown page has changed.
    if (CPropertyPage* active = GetPage(m_nActive); active && !active->OnKillActive()) return FALSE;
    return Activate(nPage, 0);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

bool CPropertySheet::Activate(int nPage, int direction) {
    QStackedWidget* stack = StackOf(GetSafeHwnd());
    if (!stack) return false;
    int previous = m_nActive;
    // In a wizard, Next from page 1 starts at 2; if 2 refuses and 3 accepts, the wizard is on 3.
    // With direction 0 the index would not advance, so the last test in the loop ends it on the
    // first pass.
    for (int i = nPage; i >= 0 && i < GetPageCount(); i += direction) {
        CPropertyPage* page = m_pages[size_t(i)];
        // Pages get their window on first showing, so one never visited has none; ApplyPages and
        // OnCancel skip such pages.
        if (!page->IsWindow()) {
            page->m_pSheet = this;
            page->CreatePage(stack);
            stack->addWidget(page->GetSafeHwnd());
        }
        stack->setCurrentWidget(page->GetSafeHwnd());
        if (QTabBar* tabs = TabsOf(GetSafeHwnd())) {
            // m_nActive still names the old page here, so an unblocked currentChanged would run
            // the tab handler and call SetActivePage again from inside this call.
            QSignalBlocker block(tabs);
            tabs->setCurrentIndex(i);
        }
        // Set before OnSetActive, so that a page asking the sheet for the active page from there
        // finds itself.
        m_nActive = i;
        if (page->OnSetActive() || !m_bWizard || direction == 0) return true;
    }
    // Every page in that direction refused: back to where the wizard was.
    if (previous >= 0 && previous != m_nActive) {
        stack->setCurrentWidget(m_pages[size_t(previous)]->GetSafeHwnd());
        m_nActive = previous;
    }
    return false;
}

void CPropertySheet::UpdateTabs() {
    QTabBar* tabs = TabsOf(GetSafeHwnd());
    if (!tabs) return;
    // Removing and adding tabs changes the bar's current index, which would otherwise look like
    // the user choosing a page.
    QSignalBlocker block(tabs);
    while (tabs->count()) tabs->removeTab(0);
    for (CPropertyPage* page : m_pages) tabs->addTab(ToQt(page->GetCaption()));
    if (m_nActive >= 0) tabs->setCurrentIndex(m_nActive);
}

bool CPropertySheet::BuildSheet(CWnd* pParentWnd, bool asChild) {
    if (IsWindow()) return false;
    QWidget* parent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    // A child sheet is part of its parent's window: the parent's own buttons act for it.
    QWidget* w = asChild ? static_cast<QWidget*>(new CWndWidget(this, pParentWnd ? pParentWnd->GetClientWidget() : nullptr))
                         : new CDialogWidget(this, parent ? parent->window() : nullptr);
    w->setWindowTitle(ToQt(m_strCaption));
    auto* layout = new QVBoxLayout(w);
    auto* tabs = new QTabBar(w);
    tabs->setObjectName("tabs");
    tabs->setVisible(!m_bWizard);
    layout->addWidget(tabs);
    auto* stack = new QStackedWidget(w);
    stack->setObjectName("pages");
    // Pages are built only when shown, so their widgets cannot give a size yet; the templates do,
    // and the stack is made large enough for the widest and the tallest of them.
    QSize largest;
    for (CPropertyPage* page : m_pages)
        if (const CDialogTemplate* tpl = AfxFindDialogTemplate(page->GetTemplateID()))
            largest = largest.expandedTo(QSize(AfxMapDialogRect(CRect(0, 0, tpl->cx, tpl->cy)).Width(),
                                               AfxMapDialogRect(CRect(0, 0, tpl->cx, tpl->cy)).Height()));
    stack->setMinimumSize(largest);
    layout->addWidget(stack, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto addButton = [&](int id, const char* text) {
        auto* b = new QPushButton(QObject::tr(text), w);
        // The id in decimal is the name ButtonOf searches for.
        b->setObjectName(QString::number(id));
        buttons->addWidget(b);
        AfxConnectNotifications(b);
        return b;
    };
    if (asChild) {
        // No buttons of its own.
    } else if (m_bWizard) {
        addButton(ID_WIZBACK, "< &Back");
        addButton(ID_WIZNEXT, "&Next >")->setDefault(true);
        // Finish stays hidden until SetWizardButtons or SetFinishText shows it.
        addButton(ID_WIZFINISH, "Finish")->hide();
        addButton(IDCANCEL, "Cancel");
    } else {
        addButton(IDOK, "OK")->setDefault(true);
        addButton(IDCANCEL, "Cancel");
        QPushButton* apply = addButton(ID_APPLY_NOW, "&Apply");
        // Nothing is modified yet; SetModified enables it.
        apply->setEnabled(false);
        if (m_psh.dwFlags & PSH_NOAPPLYNOW) apply->hide();
    }
    layout->addLayout(buttons);
    AttachOwned(w, 0);
    // Clears what an earlier run left, as the same sheet can be built again. It must come before
    // UpdateTabs, which would select the old index.
    m_nActive = -1;
    m_bEnded = false;
    m_nModalResult = -1;
    UpdateTabs();
    // A click has already moved the bar, so it is put back before the active page is asked. With
    // page 0 active and tab 2 clicked, the bar returns to 0 and moves to 2 only if page 0 lets go.
    QObject::connect(tabs, &QTabBar::currentChanged, tabs, [this, tabs](int index) {
        if (index == m_nActive) return;
        {
            QSignalBlocker block(tabs);
            tabs->setCurrentIndex(m_nActive);
        }
        SetActivePage(index);
    });
    int start = int(m_nStartPage) < GetPageCount() ? int(m_nStartPage) : 0;
    if (!m_pages.empty()) Activate(start, 0);
    return true;
}

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

INT_PTR CPropertySheet::DoModal() {
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (!BuildSheet(parent)) return -1;
    // The cast holds because BuildSheet makes a dialog widget whenever asChild is false.
    auto* dialog = static_cast<QDialog*>(GetSafeHwnd());
    AfxPushModalWindow(dialog);
    OnInitDialog();
    // OnInitDialog may already have called EndDialog; then the loop is not entered and that result
    // is returned.
    if (!m_bEnded) AfxRunDialogModal(this, dialog, m_bEnded, m_nModalResult);
    AfxPopModalWindow(dialog);
    DestroyWindow();
    m_nActive = -1;
    return m_nModalResult;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle) {
    if (pParentWnd) m_pParentWnd = pParentWnd;
    if (!BuildSheet(m_pParentWnd ? m_pParentWnd : AfxGetMainWnd(), dwStyle & WS_CHILD)) return FALSE;
    OnInitDialog();
    // A top-level sheet is shown in any case, a child sheet only when WS_VISIBLE asks for it.
    if (!(dwStyle & WS_CHILD) || (dwStyle & WS_VISIBLE)) ShowWindow(SW_SHOW);
    return TRUE;
}

void CPropertySheet::EndDialog(int nEndID) {
    m_nModalResult = nEndID;
    m_bEnded = true;
    // A child sheet's window is no dialog, so for it only the result and the flag are recorded.
    if (auto* d = qobject_cast<QDialog*>(GetSafeHwnd())) d->done(nEndID);
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
    QWidget* w = GetSafeHwnd();
    QPushButton* back = ButtonOf(w, ID_WIZBACK);
    QPushButton* next = ButtonOf(w, ID_WIZNEXT);
    QPushButton* finish = ButtonOf(w, ID_WIZFINISH);
    if (!back || !next || !finish) return;
    back->setEnabled(dwFlags & PSWIZB_BACK);
    next->setEnabled(dwFlags & PSWIZB_NEXT);
    // Finish takes the place of Next. PSWIZB_BACK with PSWIZB_DISABLEDFINISH (0x9) enables Back,
    // shows Finish greyed and hides Next.
    bool showFinish = dwFlags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH);
    finish->setVisible(showFinish);
    finish->setEnabled(dwFlags & PSWIZB_FINISH);
    next->setVisible(!showFinish);
    (showFinish ? finish : next)->setDefault(true);
}

void CPropertySheet::SetFinishText(const char* text) {
    m_strFinishText = text ? text : "";
    QWidget* w = GetSafeHwnd();
    if (QPushButton* finish = ButtonOf(w, ID_WIZFINISH)) {
        finish->setText(ToQt(m_strFinishText));
        finish->setVisible(true);
        finish->setEnabled(true);
        finish->setDefault(true);
    }
    // Hiding is enough to end the steps: OnWizardStep ignores a hidden button.
    if (QPushButton* back = ButtonOf(w, ID_WIZBACK)) back->hide();
    if (QPushButton* next = ButtonOf(w, ID_WIZNEXT)) next->hide();
}

void CPropertySheet::SetTitle(const char* text) {
    m_strCaption = text ? text : "";
    if (QWidget* w = GetSafeHwnd()) w->setWindowTitle(ToQt(m_strCaption));
}

void CPropertySheet::CancelToClose() {
    QWidget* w = GetSafeHwnd();
    if (QPushButton* ok = ButtonOf(w, IDOK)) ok->setText(QObject::tr("Close"));
    if (QPushButton* cancel = ButtonOf(w, IDCANCEL)) cancel->setEnabled(false);
}

void CPropertySheet::SetModified(BOOL bChanged) {
    bool any = bChanged;
    // FALSE from one page does not switch Apply off while another page is still modified.
    for (CPropertyPage* page : m_pages) any = any || page->IsModified();
    if (QPushButton* apply = ButtonOf(GetSafeHwnd(), ID_APPLY_NOW)) apply->setEnabled(any);
}

BOOL CPropertySheet::PressButton(int nButton) {
    // The order is that of the PSBTN_ constants, which index it: PSBTN_OK is 3 and gives IDOK.
    static const int ids[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, ID_APPLY_NOW, IDCANCEL};
    if (nButton < 0 || nButton >= int(std::size(ids)) || !IsWindow()) return FALSE;
    // The command goes the way of any WM_COMMAND, so the handlers themselves check whether the
    // button is enabled or hidden.
    Impl()->Dispatch(WM_COMMAND, MAKEWPARAM(WORD(ids[nButton]), BN_CLICKED), 0);
    return TRUE;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    case ID_APPLY_NOW: OnApplyNow(); return TRUE;
    case ID_WIZBACK: OnWizardStep(-1); return TRUE;
    case ID_WIZNEXT: OnWizardStep(+1); return TRUE;
    case ID_WIZFINISH: OnWizardFinish(); return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
    }
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        OnCancel();
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

bool CPropertySheet::ApplyPages() {
    // The shown page's controls are read first; the other pages were read when they were left.
    if (CPropertyPage* active = GetPage(m_nActive); active && !active->OnKillActive()) return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_pages[size_t(i)];
        if (!page->IsWindow()) continue;
        if (!page->OnApply()) {
            // The refusing page is brought to the front. Pages before it have already been
            // applied, and all modified flags stay set.
            if (i != m_nActive) Activate(i, 0);
            return false;
        }
    }
    // The flags are cleared before SetModified, which would otherwise find them set and leave
    // Apply enabled.
    for (CPropertyPage* page : m_pages) page->m_bModified = FALSE;
    SetModified(FALSE);
    return true;
}

void CPropertySheet::OnOK() {
    if (QPushButton* ok = ButtonOf(GetSafeHwnd(), IDOK); ok && !ok->isEnabled()) return;
    if (ApplyPages()) EndDialog(IDOK);
}

void CPropertySheet::OnApplyNow() {
    if (QPushButton* apply = ButtonOf(GetSafeHwnd(), ID_APPLY_NOW); !apply || !apply->isEnabled()) return;
    ApplyPages();
}

void CPropertySheet::OnCancel() {
    // Closing the window comes here too, so a Cancel disabled by CancelToClose also keeps WM_CLOSE
    // from ending the sheet.
    if (QPushButton* cancel = ButtonOf(GetSafeHwnd(), IDCANCEL); cancel && !cancel->isEnabled()) return;
    // Only the active page can refuse, but each page that has a window gets OnReset.
    if (CPropertyPage* active = GetPage(m_nActive); active && !active->OnQueryCancel()) return;
    for (CPropertyPage* page : m_pages)
        if (page->IsWindow()) page->OnReset();
    EndDialog(IDCANCEL);
}

int CPropertySheet::IndexOfTemplate(UINT nIDTemplate) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[size_t(i)]->GetTemplateID() == nIDTemplate) return i;
    return -1;
}

void CPropertySheet::OnWizardStep(int direction) {
    QPushButton* button = ButtonOf(GetSafeHwnd(), direction < 0 ? ID_WIZBACK : ID_WIZNEXT);
    CPropertyPage* active = GetPage(m_nActive);
    if (!active || !button || !button->isEnabled() || button->isHidden()) return;
    // Runs before the wizard question, so OnWizardNext and OnWizardBack can decide on members
    // already filled from the controls.
    if (!active->OnKillActive()) return;
    LRESULT r = direction < 0 ? active->OnWizardBack() : active->OnWizardNext();
    if (r == -1) return;
    // From page 1, Next with answer 0 gives 2, and a template id gives that page's index. An
    // unknown id gives -1 and Next on the last page gives the count; both fail the range test and
    // the wizard stays.
    int target = r == 0 ? m_nActive + direction : IndexOfTemplate(UINT(r));
    if (target >= 0 && target < GetPageCount()) Activate(target, direction);
}

void CPropertySheet::OnWizardFinish() {
    QPushButton* finish = ButtonOf(GetSafeHwnd(), ID_WIZFINISH);
    CPropertyPage* active = GetPage(m_nActive);
    if (!active || !finish || !finish->isEnabled() || finish->isHidden()) return;
    // Finish does not go through OnKillActive, so an override that needs the control values in its
    // members calls UpdateData itself.
    if (active->OnWizardFinish()) EndDialog(ID_WIZFINISH);
}
