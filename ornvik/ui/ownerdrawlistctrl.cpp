#include "ownerdrawlistctrl.h"
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include "framework/gui/messages.h"

IMPLEMENT_DYNAMIC(COwnerDrawListCtrl, CListCtrl)

namespace {
constexpr int kMaxShortText = 259;
const char* const kEllipsis = "...";

COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(COwnerDrawListCtrl* list, QObject* parent) : QStyledItemDelegate(parent), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!m_list->GetFullRowSelection()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        bool focused = view && view->hasFocus();
        bool showAlways = m_list->GetStyle() & LVS_SHOWSELALWAYS;
        bool selected = (focused || showAlways) && (option.state & QStyle::State_Selected);
        const QPalette& pal = option.palette;
        painter->save();
        painter->fillRect(option.rect, selected ? pal.color(QPalette::Highlight) : ToQColor(m_list->GetTextBkColor()));
        painter->setPen(selected ? pal.color(QPalette::HighlightedText) : ToQColor(m_list->GetTextColor()));
        painter->setFont(option.font);
        QFontMetrics metrics(option.font);
        auto width = [&](const CString& s) { return metrics.horizontalAdvance(QString::fromUtf8(s.c_str())); };
        int row = index.row(), column = index.column();
        QRect cell = option.rect;
        CString text = m_list->GetCellText(row, column);
        if (column == 0) {
            QVariant check = index.data(Qt::CheckStateRole);
            if (check.isValid()) {
                QStyleOptionViewItem box(option);
                box.rect = QRect(cell.left(), cell.top(), kStateImageWidth, cell.height());
                box.state = QStyle::State_Enabled | (check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
                QApplication::style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
            }
            QRect label = cell.adjusted(m_list->GetStateImageOffset(), 0, 0, 0);
            CString shown = MakeShortString(text, label.width(), 2 * kFirstColumnMargin, width);
            painter->drawText(label.adjusted(kFirstColumnMargin, 0, -kFirstColumnMargin, 0),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromUtf8(shown.c_str()));
        } else if (!text.IsEmpty()) {
            CString shown = MakeShortString(text, cell.width(), 2 * kColumnMargin, width);
            Qt::Alignment align = Qt::AlignLeft;
            // A shortened text is always left-aligned.
            if (shown == text) align = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
            painter->drawText(cell.adjusted(kColumnMargin, 0, -kColumnMargin, 0),
                              align | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromUtf8(shown.c_str()));
        }
        if ((option.state & QStyle::State_HasFocus) && focused) {
            painter->setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
            QRect r = option.rect.adjusted(0, 0, -1, -1);
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            if (column == 0) painter->drawLine(r.topLeft(), r.bottomLeft());
            if (view && column == view->model()->columnCount() - 1) painter->drawLine(r.topRight(), r.bottomRight());
        }
        painter->restore();
    }

    // The list's own click handling decides about check boxes.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override {
        return false;
    }

private:
    COwnerDrawListCtrl* m_list;
};
}  // namespace

CString MakeShortString(const CString& text, int width, int margins,
                        const std::function<int(const CString&)>& textWidth) {
    CString s = text.Left(kMaxShortText);
    if (s.IsEmpty() || textWidth(s) + margins <= width) return s;
    int ellipsis = textWidth(kEllipsis);
    // Whole UTF-8 characters go, one at a time.
    auto dropLast = [](CString& t) {
        int i = t.GetLength() - 1;
        while (i > 0 && (BYTE(t[size_t(i)]) & 0xC0) == 0x80) --i;
        t = t.Left(i);
    };
    auto characters = [](const CString& t) {
        int n = 0;
        for (char c : t) n += (BYTE(c) & 0xC0) != 0x80;
        return n;
    };
    while (characters(s) > 1) {
        dropLast(s);
        if (textWidth(s) + margins + ellipsis <= width) break;
    }
    return s + kEllipsis;
}

COwnerDrawListCtrl::COwnerDrawListCtrl() {
    QPalette p = QApplication::palette();
    m_clrText = FromQColor(p.color(QPalette::Text));
    m_clrTextBk = m_clrBkgnd = FromQColor(p.color(QPalette::Base));
}

COwnerDrawListCtrl::~COwnerDrawListCtrl() {
    // The widget may outlive this object; its rows must not be drawn by it any more.
    if (QAbstractItemView* view = View(); view && m_delegate && view->itemDelegate() == m_delegate)
        view->setItemDelegate(nullptr);
    delete m_delegate.data();
}

BOOL COwnerDrawListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    if (!CListCtrl::Create(style | LVS_REPORT | LVS_OWNERDRAWFIXED, rect, parent, nID)) return FALSE;
    InstallRowDrawing();
    return TRUE;
}

QAbstractItemView* COwnerDrawListCtrl::View() const { return qobject_cast<QAbstractItemView*>(GetSafeHwnd()); }

void COwnerDrawListCtrl::InstallRowDrawing() {
    QAbstractItemView* view = View();
    if (!view || (m_delegate && view->itemDelegate() == m_delegate)) return;
    delete m_delegate.data();
    m_delegate = new RowDelegate(this, view);
    view->setItemDelegate(m_delegate);
}

LRESULT COwnerDrawListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    InstallRowDrawing();
    return CListCtrl::WindowProc(message, wParam, lParam);
}

BOOL COwnerDrawListCtrl::SetFullRowSelection(BOOL bFullRow) {
    InstallRowDrawing();
    m_bFullRow = bFullRow ? 1 : 0;
    DWORD before = GetStyle() & LVS_OWNERDRAWFIXED;
    ModifyStyle(bFullRow ? 0 : LVS_OWNERDRAWFIXED, bFullRow ? LVS_OWNERDRAWFIXED : 0);
    BOOL changed = before != (GetStyle() & LVS_OWNERDRAWFIXED);
    if (changed) Invalidate();
    return changed;
}

BOOL COwnerDrawListCtrl::SetTextColor(COLORREF cr) {
    m_clrText = cr;
    return CListCtrl::SetTextColor(cr);
}

BOOL COwnerDrawListCtrl::SetTextBkColor(COLORREF cr) {
    m_clrTextBk = cr;
    return CListCtrl::SetTextBkColor(cr);
}

BOOL COwnerDrawListCtrl::SetBkColor(COLORREF cr) {
    m_clrBkgnd = cr;
    return CListCtrl::SetBkColor(cr);
}

int COwnerDrawListCtrl::GetStateImageOffset() const {
    return GetExtendedStyle() & LVS_EX_CHECKBOXES ? kStateImageWidth : 0;
}

CString COwnerDrawListCtrl::GetCellText(int nItem, int nSubItem) const { return GetItemText(nItem, nSubItem); }

void COwnerDrawListCtrl::OnSetFocus(CWnd* pOldWnd) {
    CListCtrl::OnSetFocus(pOldWnd);
    if (m_bFullRow) RepaintSelectedItems();
}

void COwnerDrawListCtrl::OnKillFocus(CWnd* pNewWnd) {
    CListCtrl::OnKillFocus(pNewWnd);
    if (m_bFullRow) RepaintSelectedItems();
}

void COwnerDrawListCtrl::RepaintSelectedItems() {
    auto* view = qobject_cast<QTreeWidget*>(View());
    if (!view) return;
    QRegion rows;
    auto add = [&](QTreeWidgetItem* item) {
        if (!item) return;
        QRect r = view->visualItemRect(item);
        r.setRight(view->viewport()->width());
        rows += r;
    };
    add(view->currentItem());
    if (!(GetStyle() & LVS_SHOWSELALWAYS))
        for (QTreeWidgetItem* item : view->selectedItems()) add(item);
    if (view->viewport()->isVisible()) view->viewport()->repaint(rows);
}
