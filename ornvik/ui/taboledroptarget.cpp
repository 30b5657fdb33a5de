/*
 * Lets library entries be dragged from one tab's page to another. An event filter on the tab bar
 * turns Qt's drag events into the OnDrag calls and OnDrop. OnDragEnter stores the tab that was
 * current, and the later calls use it to refuse that tab as a target and to go back to it. OnDrop
 * checks the data, switches the tab with the notifications its parent expects, and gives each
 * known entry to the page.
 */
#include "taboledroptarget.h"
#include <QDropEvent>
#include <QMimeData>
#include <QTabBar>
#include "framework/core/trace.h"
#include "framework/gui/clipboard.h"
#include "framework/gui/messages.h"
#include "librarydragblock.h"

// Translates the tab bar's drag events for the target. Handled events return true and so do not
// reach the bar itself. Both pointers are borrowed, so the target and the tab control must outlive
// the filter.
class CTabOleDropTarget::Filter : public QObject {
public:
    Filter(CTabOleDropTarget* target, CTabCtrl* tab) : m_target(target), m_tab(tab) {}

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // A drag enter event derives from the drag move event, so one cast serves both.
            auto* de = static_cast<QDragMoveEvent*>(e);
            CPoint p(de->position().toPoint().x(), de->position().toPoint().y());
            DWORD effect = e->type() == QEvent::DragEnter
                               ? m_target->OnDragEnter(m_tab, de->mimeData(), de->source(), KeyState(de), p)
                               : m_target->OnDragOver(m_tab, de->mimeData(), de->source(), KeyState(de), p);
            if (effect == DROPEFFECT_NONE) {
                // An ignored drag enter would end our drag for the whole tab control, not this tab.
                if (e->type() == QEvent::DragEnter && m_target->IsOurDrag(de->mimeData(), de->source())) de->accept();
                else de->ignore();
                return true;
            }
            de->setDropAction(effect == DROPEFFECT_COPY ? Qt::CopyAction : Qt::MoveAction);
            // accept keeps the action set just before; acceptProposedAction would put the proposed
            // one back.
            de->accept();
            return true;
        }
        case QEvent::DragLeave: m_target->OnDragLeave(m_tab); return true;
        case QEvent::Drop: {
            auto* de = static_cast<QDropEvent*>(e);
            // Any action other than a move is passed on as a copy, which OnDrop refuses.
            DWORD effect = de->dropAction() == Qt::MoveAction ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
            CPoint p(de->position().toPoint().x(), de->position().toPoint().y());
            if (m_target->OnDrop(m_tab, de->mimeData(), de->source(), effect, p)) {
                de->setDropAction(Qt::MoveAction);
                de->accept();
            } else {
                de->ignore();
            }
            return true;
        }
        default: return false;
        }
    }

private:
    static DWORD KeyState(const QDropEvent* e) { return e->modifiers() & Qt::ControlModifier ? MK_CONTROL : 0; }

    CTabOleDropTarget* m_target;
    CTabCtrl* m_tab;
};

CTabOleDropTarget::CTabOleDropTarget() : m_nClipboardFormat(RegisterClipboardFormat("Library")) {}

CTabOleDropTarget::~CTabOleDropTarget() = default;

// The result is nullptr for a missing control, a missing window or a widget that is no tab bar;
// the callers test for it.
QTabBar* CTabOleDropTarget::TabBar(CTabCtrl* tab) { return tab ? qobject_cast<QTabBar*>(tab->GetSafeHwnd()) : nullptr; }

BOOL CTabOleDropTarget::Register(CTabCtrl* tab, std::function<CLibraryDropPage*(int)> pageOfTab) {
    QTabBar* bar = TabBar(tab);
    if (!bar) return FALSE;
    m_pageOfTab = std::move(pageOfTab);
    // A further call replaces the filter, and the old one leaves its bar when it is destroyed.
    m_filter = std::make_unique<Filter>(this, tab);
    bar->setAcceptDrops(true);
    bar->installEventFilter(m_filter.get());
    return TRUE;
}

bool CTabOleDropTarget::IsOurDrag(const QMimeData* data, const QObject* source) const {
    // Qt gives a source object only for drags begun in the same application, so a drag from
    // another program fails here even with the right format.
    return source && data && data->hasFormat(LibraryDragMimeType());
}

// With a drag begun on tab 0, tab 2 gives a move, or a copy while Ctrl is held; tab 0 itself and
// the space beside the tabs (-1) give none.
DWORD CTabOleDropTarget::Effect(int tabUnderPoint, DWORD keyState) const {
    if (tabUnderPoint < 0 || tabUnderPoint == m_nStartingTab) return DROPEFFECT_NONE;
    return keyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DWORD CTabOleDropTarget::OnDragEnter(CTabCtrl* tab, const QMimeData* data, const QObject* source, DWORD keyState,
                                     CPoint point) {
    QTabBar* bar = TabBar(tab);
    if (!bar) return DROPEFFECT_NONE;
    // Must be read before the SetCurSel below, which changes the current tab.
    m_nStartingTab = tab->GetCurSel();
    int under = bar->tabAt(QPoint(point.x, point.y));
    if (under < 0) return DROPEFFECT_NONE;
    tab->SetCurSel(under);
    return IsOurDrag(data, source) ? Effect(under, keyState) : DROPEFFECT_NONE;
}

DWORD CTabOleDropTarget::OnDragOver(CTabCtrl* tab, const QMimeData* data, const QObject* source, DWORD keyState,
                                    CPoint point) {
    QTabBar* bar = TabBar(tab);
    if (!bar || !IsOurDrag(data, source)) return DROPEFFECT_NONE;
    int under = bar->tabAt(QPoint(point.x, point.y));
    // Between tabs the last one shown stays, while the effect becomes none.
    if (under >= 0) tab->SetCurSel(under);
    return Effect(under, keyState);
}

void CTabOleDropTarget::OnDragLeave(CTabCtrl* tab) {
    if (tab && m_nStartingTab >= 0) tab->SetCurSel(m_nStartingTab);
}

BOOL CTabOleDropTarget::OnDrop(CTabCtrl* tab, const QMimeData* data, const QObject* source, DWORD dropEffect,
                               CPoint point) {
    QTabBar* bar = TabBar(tab);
    if (!bar) return FALSE;
    // A refused drop leaves the dialog on the tab it showed before the drag, as leaving does.
    if (m_nStartingTab >= 0) tab->SetCurSel(m_nStartingTab);
    // From here on a refusal needs no cleaning up, because the starting tab is already shown
    // again.
    if (dropEffect != DROPEFFECT_MOVE || !IsOurDrag(data, source)) return FALSE;
    int under = bar->tabAt(QPoint(point.x, point.y));
    if (under < 0 || under == m_nStartingTab) return FALSE;
    QByteArray bytes = data->data(LibraryDragMimeType());
    std::vector<CLibraryDragEntry> entries;
    // The block is read completely before the tab changes or the page gets anything, so a damaged
    // one has no partial effect.
    if (!ReadLibraryDragBlock(reinterpret_cast<const BYTE*>(bytes.constData()), std::size_t(bytes.size()), entries)) {
        TRACE("a damaged library drag block of %d bytes was refused", int(bytes.size()));
        return FALSE;
    }
    CLibraryDropPage* page = m_pageOfTab ? m_pageOfTab(under) : nullptr;
    if (!page) return FALSE;
    CWnd* parent = tab->GetParent();
    // The parent hears of the change while the old tab is still current and again after the
    // switch, the order a click on a tab gives. SendMessage returns only after handling, so one
    // header on the stack serves both messages.
    NMHDR header{tab, UINT_PTR(tab->GetDlgCtrlID()), TCN_SELCHANGING};
    if (parent) parent->SendMessage(WM_NOTIFY, header.idFrom, LPARAM(&header));
    tab->SetCurSel(under);
    header.code = TCN_SELCHANGE;
    if (parent) parent->SendMessage(WM_NOTIFY, header.idFrom, LPARAM(&header));
    CString tabText(bar->tabText(under).toUtf8().toStdString());
    for (const CLibraryDragEntry& e : entries) {
        if (!page->IsLibraryEntry(e.entryId)) {
            TRACE("Dropped entry |%s| has no library entry %u", e.name.c_str(), unsigned(e.entryId));
            // An unknown id skips only its own entry; the others are still added and the drop
            // still counts as taken.
            continue;
        }
        page->AddDroppedEntry(e.name, e.entryId);
        TRACE("Dropped |%s| on Tab |%s|\n", e.name.c_str(), tabText.c_str());
    }
    return TRUE;
}
