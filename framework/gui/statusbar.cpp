/*
 * Builds a status bar whose panes are labels in a QStatusBar. The labels hold all pane state: id
 * and style as widget properties, text and minimum width as their own. The pane methods collect
 * the labels afresh through Panes, so an index counts them in the order SetIndicators made them,
 * and without a bar the list is empty. SetIndicators has to come before anything that takes an
 * index.
 */
#include "statusbar.h"
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include "framework/core/stringtable.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

namespace {
const char* const kPaneId = "ornvikPaneId";
const char* const kPaneStyle = "ornvikPaneStyle";

// Only labels that carry the id property are panes; other labels of the bar are skipped.
QList<QLabel*> Panes(const CWnd* wnd) {
    QList<QLabel*> out;
    if (auto* bar = qobject_cast<QStatusBar*>(wnd->GetSafeHwnd()))
        for (QLabel* l : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->property(kPaneId).isValid()) out << l;
    return out;
}

QString PaneText(UINT id) {
    switch (id) {
    case ID_SEPARATOR: return {};
    case ID_INDICATOR_CAPS: return "CAP";
    case ID_INDICATOR_NUM: return "NUM";
    case ID_INDICATOR_SCRL: return "SCRL";
    default: return AfxHasString(id) ? ToQt(AfxLoadString(id)) : QString();
    }
}
}  // namespace

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (IsWindow() || !pParentWnd) return FALSE;
    QWidget* parent = pParentWnd->GetSafeHwnd();
    if (!parent) return FALSE;
    auto* bar = new QStatusBar(parent);
    bar->setSizeGripEnabled(false);
    // In a frame the bar has its place; any other window places it as a child.
    if (auto* frame = qobject_cast<QMainWindow*>(parent)) frame->setStatusBar(bar);
    AttachOwned(bar, nID);
    bar->setVisible(dwStyle & WS_VISIBLE);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    auto* bar = qobject_cast<QStatusBar*>(GetSafeHwnd());
    if (!bar) return FALSE;
    // Deleted at once, not later: a label still in the bar would be counted as a pane and shift
    // the indexes.
    for (QLabel* l : Panes(this)) delete l;
    for (int i = 0; i < nIDCount; ++i) {
        // Without an array all nIDCount panes are separators.
        UINT id = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        auto* pane = new QLabel(PaneText(id), bar);
        pane->setProperty(kPaneId, uint(id));
        pane->setProperty(kPaneStyle, uint(i == 0 ? SBPS_STRETCH : SBPS_NORMAL));
        bar->addWidget(pane, i == 0 ? 1 : 0);
    }
    return TRUE;
}

int CStatusBar::GetCount() const { return int(Panes(this).size()); }

// With the same id on two panes the first one is found; -1 when there is none.
int CStatusBar::CommandToIndex(UINT nIDFind) const {
    QList<QLabel*> panes = Panes(this);
    for (int i = 0; i < panes.size(); ++i)
        if (panes[i]->property(kPaneId).toUInt() == nIDFind) return i;
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
    QList<QLabel*> panes = Panes(this);
    return nIndex >= 0 && nIndex < panes.size() ? panes[nIndex]->property(kPaneId).toUInt() : 0;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    QList<QLabel*> panes = Panes(this);
    if (nIndex < 0 || nIndex >= panes.size()) return;
    QLabel* pane = panes[nIndex];
    pane->setProperty(kPaneId, uint(nID));
    pane->setProperty(kPaneStyle, uint(nStyle));
    // SBPS_NOBORDERS wins over SBPS_POPOUT when both are set.
    pane->setFrameStyle(nStyle & SBPS_NOBORDERS ? QFrame::NoFrame
                        : nStyle & SBPS_POPOUT  ? QFrame::Panel | QFrame::Raised
                                                : QFrame::Panel | QFrame::Sunken);
    // A width of 0 or less, or a stretching pane, leaves the minimum width as it was.
    if (!(nStyle & SBPS_STRETCH) && cxWidth > 0) pane->setMinimumWidth(cxWidth);
    // Text already set is kept; only an empty pane takes the text of the new id.
    if (pane->text().isEmpty()) pane->setText(PaneText(nID));
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    QList<QLabel*> panes = Panes(this);
    // Cleared first, so a wrong index gives zeros rather than old values.
    nID = nStyle = 0;
    cxWidth = 0;
    if (nIndex < 0 || nIndex >= panes.size()) return;
    nID = panes[nIndex]->property(kPaneId).toUInt();
    nStyle = panes[nIndex]->property(kPaneStyle).toUInt();
    cxWidth = panes[nIndex]->minimumWidth();
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* text, BOOL) {
    QList<QLabel*> panes = Panes(this);
    if (nIndex < 0 || nIndex >= panes.size()) return FALSE;
    panes[nIndex]->setText(ToQt(text));
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
    QList<QLabel*> panes = Panes(this);
    return nIndex >= 0 && nIndex < panes.size() ? FromQt(panes[nIndex]->text()) : CString();
}
