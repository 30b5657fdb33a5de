/*
 * Runs left clicks on a Qt tree view through check-box rules before and after the view's own
 * handling. The filter on the viewport first asks OnCheckClick, which may use the click up;
 * otherwise it lets the view handle the event and then calls AfterClick to bring the checks in
 * line with the new selection. With single check on, m_nCurrentItem follows the checked row, so
 * checks have to go through SetItemChecked.
 */
#include "fullsellistctrl.h"
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include "framework/gui/messages.h"

IMPLEMENT_DYNAMIC(CFullSelListCtrl, COwnerDrawListCtrl)

// Left clicks on the rows pass the list's check-box handling first.
class CFullSelListCtrl::ClickFilter : public QObject {
public:
    explicit ClickFilter(CFullSelListCtrl* list) : m_list(list) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        // While the event is being re-sent, m_inDefault lets the press through to the view;
        // without it sendEvent would enter this filter again without end.
        if (m_inDefault || e->type() != QEvent::MouseButtonPress) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton) return false;
        QPoint p = me->position().toPoint();
        CPoint point(p.x(), p.y());
        UINT flags = MK_LBUTTON | (me->modifiers() & Qt::ControlModifier ? MK_CONTROL : 0) |
                     (me->modifiers() & Qt::ShiftModifier ? MK_SHIFT : 0);
        if (m_list->OnCheckClick(flags, point)) return true;
        m_inDefault = true;
        QCoreApplication::sendEvent(watched, e);
        m_inDefault = false;
        m_list->AfterClick(point);
        // The view has had the press through sendEvent, so the original event stops here and isn't
        // handled twice.
        return true;
    }

private:
    CFullSelListCtrl* m_list;
    bool m_inDefault = false;
};

CFullSelListCtrl::CFullSelListCtrl() = default;

CFullSelListCtrl::~CFullSelListCtrl() = default;

LRESULT CFullSelListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The view may not exist yet when the object is constructed, so each message tries again; once
    // the filter is in place the call does nothing.
    InstallClickFilter();
    return COwnerDrawListCtrl::WindowProc(message, wParam, lParam);
}

void CFullSelListCtrl::InstallClickFilter() {
    QAbstractItemView* view = View();
    if (!view || m_clickFilter) return;
    m_clickFilter = std::make_unique<ClickFilter>(this);
    view->viewport()->installEventFilter(m_clickFilter.get());
}

BOOL CFullSelListCtrl::SetItemChecked(int nItem, BOOL bCheck) {
    InstallClickFilter();
    // State image 1 is the empty box and 2 the ticked one. A failed state change leaves the
    // current item as it was.
    if (!SetItemState(nItem, INDEXTOSTATEIMAGEMASK(bCheck ? 2 : 1), LVIS_STATEIMAGEMASK)) return FALSE;
    m_nCurrentItem = bCheck ? nItem : -1;
    return TRUE;
}

void CFullSelListCtrl::ChangeStyle(DWORD dwStyle, BOOL bSet) {
    if (!dwStyle) return;
    ModifyStyle(bSet ? 0 : dwStyle, bSet ? dwStyle : 0);
    Invalidate();
    UpdateWindow();
}

int CFullSelListCtrl::RowAt(CPoint point) const {
    auto* view = qobject_cast<QTreeWidget*>(View());
    QTreeWidgetItem* item = view ? view->itemAt(QPoint(point.x, point.y)) : nullptr;
    return item ? view->indexOfTopLevelItem(item) : -1;
}

bool CFullSelListCtrl::OnStateImage(int row, CPoint point) const {
    auto* view = qobject_cast<QTreeWidget*>(View());
    if (!view || row < 0 || !GetStateImageOffset()) return false;
    QRect r = view->visualItemRect(view->topLevelItem(row));
    return point.x >= r.left() && point.x < r.left() + kStateImageWidth;
}

bool CFullSelListCtrl::OnCheckClick(UINT nFlags, CPoint point) {
    int row = RowAt(point);
    if (m_bSingleCheck && OnStateImage(row, point)) {
        if (m_bCheckSelectedOnly && !GetItemState(row, LVIS_SELECTED)) return true;
        // The old row is cleared first because unchecking sets m_nCurrentItem to -1; done after
        // the new check, it would wipe the new current item.
        if (m_nCurrentItem >= 0 && m_nCurrentItem != row) SetItemChecked(m_nCurrentItem, FALSE);
        switch (GetItemState(row, LVIS_STATEIMAGEMASK) >> 12) {
        case 1: SetItemChecked(row, TRUE); break;
        case 2: SetItemChecked(row, FALSE); break;
        default: m_nCurrentItem = -1; break;
        }
        return true;
    }
    return m_bCheckSelectedOnly && (nFlags & MK_CONTROL);
}

void CFullSelListCtrl::AfterClick(CPoint point) {
    if (m_bSingleCheck) {
        // The click may have deselected the checked row, which then loses its check.
        if (m_nCurrentItem >= 0 && !GetItemState(m_nCurrentItem, LVIS_SELECTED)) SetItemChecked(m_nCurrentItem, FALSE);
        return;
    }
    // Without the single-check option a click on the check box ticks it, as any list does.
    int row = RowAt(point);
    if (OnStateImage(row, point)) SetCheck(row, !GetCheck(row));
}
