/*
 * Provides a Win32-style list control on top of a QTreeWidget whose top-level items are the rows.
 * The control's methods look up the widget behind the window and work on its items; a row's data
 * value, image index and check state live in item roles of column 0. User actions travel the other
 * way: Qt signals become notification structures handed to the parent. Programmatic changes that
 * must stay silent run under a guard that raises m_updating, which the signal handlers test. The
 * number of columns is the size of m_columnFormats, since the widget itself keeps one column even
 * when the list has none.
 */
#include "listctrl.h"
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <algorithm>
#include <cstring>
#include <utility>
#include "controls.h"
#include "controlwidgets.h"
#include "imagelist.h"
#include "keyboard.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {
// Silences the signal handlers for its lifetime, early returns included. It counts instead of
// setting a flag, so guards may nest and only the last one to end lets notifications through
// again.
struct Updating {
    explicit Updating(CListCtrlWidget* w) : m_w(w) { ++m_w->m_updating; }
    ~Updating() { --m_w->m_updating; }
    CListCtrlWidget* m_w;
};

Qt::Alignment ColumnAlignment(int fmt) {
    // Only the two low bits hold the alignment; other format bits are ignored and anything else
    // means left.
    switch (fmt & 0x3) {
    case LVCFMT_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The check state last recorded, kept beside Qt's own so that the itemChanged handler can tell a
// real tick from some other change of the item.
bool IsChecked(const QTreeWidgetItem* item) { return item->data(0, kItemCheckedRole).toBool(); }

void SendItemChanged(CListCtrlWidget* w, int row, UINT oldState, UINT newState) {
    NMLISTVIEW nm;
    nm.hdr.code = LVN_ITEMCHANGED;
    nm.iItem = row;
    nm.uOldState = oldState;
    nm.uNewState = newState;
    nm.uChanged = LVIF_STATE;
    if (QTreeWidgetItem* item = w->topLevelItem(row)) nm.lParam = LPARAM(item->data(0, kItemDataRole).value<quint64>());
    AfxNotifyParent(w, &nm.hdr);
}

void SendRowNotification(CListCtrlWidget* w, int code, int row, int column) {
    NMLISTVIEW nm;
    nm.hdr.code = code;
    nm.iItem = row;
    nm.iSubItem = column;
    // A header click passes row -1, which belongs to no item, so lParam is then not filled in.
    if (QTreeWidgetItem* item = row >= 0 ? w->topLevelItem(row) : nullptr)
        nm.lParam = LPARAM(item->data(0, kItemDataRole).value<quint64>());
    AfxNotifyParent(w, &nm.hdr);
}

void ShowImage(CListCtrlWidget* w, QTreeWidgetItem* item) {
    item->setIcon(0, AfxIconAt(w->m_icons, item->data(0, kItemImageRole).toInt()));
}

// The end of an in-place edit: the parent is told the new label and may refuse it.
void FinishLabelEdit(CListCtrlWidget* w) {
    // The delegate can close an editor for which no label edit is on record; then there is nothing
    // to report.
    if (!w->m_editIndex.isValid()) return;
    const int row = w->m_editIndex.row();
    // The edit's state is taken out and reset before the parent is called, so its handler may
    // start another edit without mixing the two. No text means that the label was not changed or
    // the edit was cancelled.
    const std::optional<QString> text = std::exchange(w->m_editNewText, std::nullopt);
    const QString old = w->m_editOldText;
    w->m_editIndex = QPersistentModelIndex();
    // Must live until the notification returns, as pszText points into it.
    const QByteArray bytes = text ? text->toUtf8() : QByteArray();
    NMLVDISPINFO nm;
    nm.hdr.code = LVN_ENDLABELEDIT;
    nm.item.mask = LVIF_TEXT | LVIF_PARAM;
    nm.item.iItem = row;
    nm.item.pszText = text ? const_cast<char*>(bytes.constData()) : nullptr;
    QTreeWidgetItem* item = w->topLevelItem(row);
    nm.item.lParam = item ? LPARAM(item->data(0, kItemDataRole).value<quint64>()) : 0;
    // Follows the row if the handler inserts or removes others, and turns invalid if the row
    // itself goes.
    const QPersistentModelIndex still(w->model()->index(row, 0));
    const bool accepted = AfxNotifyParent(w, &nm.hdr) != 0;
    // The handler may have refilled the list: only the same row gets its old label back.
    if (text && !accepted && still.isValid()) {
        // Putting the old label back is no edit and must not be taken for one by the itemChanged
        // handler.
        Updating guard(w);
        w->topLevelItem(still.row())->setText(0, old);
    }
}

UINT VirtualKeyOf(const QKeyEvent* e) {
    // The general table gives the main keyboard's codes, so the keypad's plus and minus are picked
    // out first.
    if (e->modifiers() & Qt::KeypadModifier) {
        if (e->key() == Qt::Key_Plus) return VK_ADD;
        if (e->key() == Qt::Key_Minus) return VK_SUBTRACT;
    }
    return AfxVirtualKeyFromQt(e->key());
}

// Callers hold an Updating guard, because on an item already in the list these steps emit
// itemChanged, with the two check states briefly apart.
void MakeCheckable(QTreeWidgetItem* item, bool checked) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(0, kItemCheckedRole, checked);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}
}  // namespace

CListCtrlWidget::CListCtrlWidget(QWidget* parent, DWORD style) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets Qt measure one row instead of all of them.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection
                                           : QAbstractItemView::ExtendedSelection);
    // This column exists before any InsertColumn, so rows can have a label from the start; the
    // first InsertColumn takes it over.
    setColumnCount(1);
    setHeaderLabels({QString()});
    header()->setStretchLastSection(false);
    header()->setVisible(!(style & LVS_NOCOLUMNHEADER));
    header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    // Labels are edited only when the owner asks (EditLabel).
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Read when a row is inserted: it decides whether the row's label may be edited.
    m_editLabels = style & LVS_EDITLABELS;
    // The delegate commits the text before it closes the editor, so m_editNewText is already set
    // here when the label was changed.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this](QWidget*) { FinishLabelEdit(this); });

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                if (m_updating) return;
                // The selection holds one index for each column of a row; only column 0 is kept,
                // so a row is reported once.
                auto rows = [](const QItemSelection& s) {
                    std::vector<int> out;
                    for (const QModelIndex& i : s.indexes())
                        if (i.column() == 0) out.push_back(i.row());
                    return out;
                };
                // Rows that lose the selection are reported before those that gain it. Moving from
                // row 2 to row 5 sends row 2 with the old state selected, then row 5 with the new
                // one.
                for (int row : rows(deselected)) SendItemChanged(this, row, LVIS_SELECTED, 0);
                for (int row : rows(selected)) SendItemChanged(this, row, 0, LVIS_SELECTED);
            });
    // Serves two purposes: it collects the text typed during a label edit, and it notices ticks of
    // the check box.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!m_updating && column == 0 && m_editIndex.isValid() && m_editIndex.row() == indexOfTopLevelItem(item) &&
            item->text(0) != m_editOldText)
            m_editNewText = item->text(0);
        if (column != 0 || !(item->flags() & Qt::ItemIsUserCheckable)) return;
        bool checked = item->checkState(0) == Qt::Checked;
        // Changes of text, image or data in column 0 come here too; equal states show that the box
        // was not touched.
        if (checked == IsChecked(item)) return;
        // Stored before the parent is told. This call emits itemChanged again, and that nested run
        // stops at the comparison above because both states now agree.
        item->setData(0, kItemCheckedRole, checked);
        if (m_updating) return;
        // State image 1 is an empty box and 2 a ticked one, so a fresh tick reports old 1 and new
        // 2.
        SendItemChanged(this, indexOfTopLevelItem(item), INDEXTOSTATEIMAGEMASK(checked ? 1 : 2),
                        INDEXTOSTATEIMAGEMASK(checked ? 2 : 1));
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        SendRowNotification(this, NM_CLICK, indexOfTopLevelItem(item), column);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        SendRowNotification(this, NM_DBLCLK, indexOfTopLevelItem(item), column);
    });
    connect(header(), &QHeaderView::sectionClicked, this,
            [this](int column) { SendRowNotification(this, LVN_COLUMNCLICK, -1, column); });
}

void CListCtrlWidget::keyPressEvent(QKeyEvent* e) {
    // Keys without a virtual code go straight to Qt. For the others the parent hears of the key
    // before the list acts on it.
    if (const UINT vk = VirtualKeyOf(e)) {
        NMLVKEYDOWN nm;
        nm.hdr.code = LVN_KEYDOWN;
        nm.wVKey = WORD(vk);
        AfxNotifyParent(this, &nm.hdr);
        // The key that opened a label editor is not also the list's search key.
        if (state() == QAbstractItemView::EditingState) return;
    }
    QTreeWidget::keyPressEvent(e);
}

QWidget* AfxCreateListCtrlWidget(QWidget* parent, DWORD style) { return new CListCtrlWidget(parent, style); }

namespace {
// Null when the window has no widget or one of another kind; callers test for that before using
// it.
CListCtrlWidget* ListOf(const CWnd* wnd) { return dynamic_cast<CListCtrlWidget*>(wnd->GetSafeHwnd()); }
}  // namespace

int CHeaderCtrl::GetItemCount() const {
    CListCtrlWidget* w = ListOf(m_list);
    // The widget's own column count would say 1 for a list without columns.
    return w ? int(w->m_columnFormats.size()) : 0;
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    return AfxCreateControl(this, DlgItemKind::ListView, "", style, rect, parent, nID);
}

int CListCtrl::InsertColumn(int nCol, const char* heading, int nFormat, int nWidth, int) {
    CListCtrlWidget* w = ListOf(this);
    if (!w || nCol < 0) return -1;
    Updating guard(w);
    int count = int(w->m_columnFormats.size());
    // A position past the end appends, and the position really used is returned.
    int col = std::min(nCol, count);
    // The first column needs no shifting: it takes over the widget's existing column along with
    // the texts already in it.
    if (count > 0) {
        w->setColumnCount(count + 1);
        // Columns after the new one move one place right, with their texts.
        for (int i = 0; i < w->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = w->topLevelItem(i);
            // Runs from right to left so that no text is overwritten before it is copied.
            // Inserting at 1 among 3 columns moves 2 to 3, then 1 to 2, and then clears 1.
            for (int c = count; c > col; --c) {
                item->setText(c, item->text(c - 1));
                item->setTextAlignment(c, ColumnAlignment(w->m_columnFormats[size_t(c - 1)]));
            }
            item->setText(col, QString());
            item->setTextAlignment(col, ColumnAlignment(nFormat));
        }
        QTreeWidgetItem* h = w->headerItem();
        for (int c = count; c > col; --c) {
            h->setText(c, h->text(c - 1));
            h->setTextAlignment(c, Qt::Alignment(QFlag(h->textAlignment(c - 1))));
            w->setColumnWidth(c, w->columnWidth(c - 1));
        }
    }
    // Done after the loops, which still look up the formats by the old column numbers.
    w->m_columnFormats.insert(w->m_columnFormats.begin() + col, nFormat);
    w->headerItem()->setText(col, ToQt(heading));
    w->headerItem()->setTextAlignment(col, ColumnAlignment(nFormat));
    // A negative width fits the column to its contents.
    if (nWidth >= 0) w->setColumnWidth(col, nWidth);
    else w->resizeColumnToContents(col);
    return col;
}

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* column) {
    if (!column) return -1;
    // Fields the mask does not name get defaults: an empty heading, left alignment and a width
    // that fits the contents.
    return InsertColumn(nCol, column->mask & LVCF_TEXT ? column->pszText : "",
                        column->mask & LVCF_FMT ? column->fmt : LVCFMT_LEFT,
                        column->mask & LVCF_WIDTH ? column->cx : -1);
}

BOOL CListCtrl::DeleteColumn(int nCol) {
    CListCtrlWidget* w = ListOf(this);
    int count = w ? int(w->m_columnFormats.size()) : 0;
    if (nCol < 0 || nCol >= count) return FALSE;
    Updating guard(w);
    QTreeWidgetItem* h = w->headerItem();
    // Runs from left to right, the reverse of insertion: deleting 0 of 3 copies 1 to 0 and 2 to 1,
    // and the spare last column is then cut off.
    for (int c = nCol; c + 1 < count; ++c) {
        for (int i = 0; i < w->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = w->topLevelItem(i);
            item->setText(c, item->text(c + 1));
            item->setTextAlignment(c, Qt::Alignment(QFlag(item->textAlignment(c + 1))));
        }
        h->setText(c, h->text(c + 1));
        h->setTextAlignment(c, Qt::Alignment(QFlag(h->textAlignment(c + 1))));
        w->setColumnWidth(c, w->columnWidth(c + 1));
    }
    w->m_columnFormats.erase(w->m_columnFormats.begin() + nCol);
    // One widget column remains after the last deletion. Its heading is cleared below, while the
    // rows keep their labels.
    w->setColumnCount(std::max(1, count - 1));
    if (count == 1) h->setText(0, QString());
    return TRUE;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    CListCtrlWidget* w = ListOf(this);
    if (!w || nCol < 0 || nCol >= int(w->m_columnFormats.size())) return FALSE;
    if (cx < 0) w->resizeColumnToContents(nCol);
    else w->setColumnWidth(nCol, cx);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const {
    CListCtrlWidget* w = ListOf(this);
    return w && nCol >= 0 && nCol < int(w->m_columnFormats.size()) ? w->columnWidth(nCol) : 0;
}

int CListCtrl::InsertItem(int nItem, const char* text) { return InsertItem(nItem, text, 0); }

int CListCtrl::InsertItem(int nItem, const char* text, int nImage) {
    CListCtrlWidget* w = ListOf(this);
    if (!w || nItem < 0) return -1;
    // The item belongs to no list until it is inserted below, so filling it in emits no signals.
    auto* item = new QTreeWidgetItem;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (w->m_editLabels) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setText(0, ToQt(text));
    // Before any column exists there is no format to read, so the label is aligned left.
    item->setTextAlignment(0, ColumnAlignment(w->m_columnFormats.empty() ? LVCFMT_LEFT : w->m_columnFormats[0]));
    item->setData(0, kItemDataRole, QVariant::fromValue<quint64>(0));
    item->setData(0, kItemImageRole, nImage);
    ShowImage(w, item);
    for (size_t c = 1; c < w->m_columnFormats.size(); ++c)
        item->setTextAlignment(int(c), ColumnAlignment(w->m_columnFormats[c]));
    // A position past the end appends. Callers must use the returned row, which can be smaller
    // than the one asked for.
    int row = std::min(nItem, w->topLevelItemCount());
    Updating guard(w);
    if (w->m_extendedStyle & LVS_EX_CHECKBOXES) MakeCheckable(item, false);
    w->insertTopLevelItem(row, item);
    return row;
}

int CListCtrl::InsertItem(const LVITEM* lv) {
    if (!lv) return -1;
    int row = InsertItem(lv->iItem, lv->mask & LVIF_TEXT ? lv->pszText : "", lv->mask & LVIF_IMAGE ? lv->iImage : 0);
    if (row < 0) return row;
    // Uses the row actually given, not iItem, which may lie past the end.
    if (lv->mask & LVIF_PARAM) SetItemData(row, DWORD_PTR(lv->lParam));
    if (lv->mask & LVIF_STATE) SetItemState(row, lv->state, lv->stateMask);
    return row;
}

BOOL CListCtrl::SetItem(const LVITEM* lv) {
    CListCtrlWidget* w = ListOf(this);
    QTreeWidgetItem* item = w && lv ? w->topLevelItem(lv->iItem) : nullptr;
    if (!item) return FALSE;
    if (lv->mask & LVIF_TEXT) SetItemText(lv->iItem, lv->iSubItem, lv->pszText);
    if (lv->mask & LVIF_IMAGE) {
        Updating guard(w);
        item->setData(0, kItemImageRole, lv->iImage);
        ShowImage(w, item);
    }
    if (lv->mask & LVIF_PARAM) SetItemData(lv->iItem, DWORD_PTR(lv->lParam));
    if (lv->mask & LVIF_STATE) SetItemState(lv->iItem, lv->state, lv->stateMask);
    return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* lv) const {
    CListCtrlWidget* w = ListOf(this);
    QTreeWidgetItem* item = w && lv ? w->topLevelItem(lv->iItem) : nullptr;
    if (!item) return FALSE;
    if ((lv->mask & LVIF_TEXT) && lv->pszText && lv->cchTextMax > 0) {
        CString text = GetItemText(lv->iItem, lv->iSubItem);
        // Leaves room for the closing zero: a buffer of 10 takes at most 9 bytes of text. The test
        // above ensures that cchTextMax - 1 is not negative.
        size_t n = std::min(text.size(), size_t(lv->cchTextMax - 1));
        std::memcpy(lv->pszText, text.c_str(), n);
        lv->pszText[n] = 0;
    }
    if (lv->mask & LVIF_IMAGE) lv->iImage = item->data(0, kItemImageRole).toInt();
    if (lv->mask & LVIF_PARAM) lv->lParam = LPARAM(GetItemData(lv->iItem));
    if (lv->mask & LVIF_STATE) lv->state = GetItemState(lv->iItem, lv->stateMask);
    return TRUE;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const char* text) {
    CListCtrlWidget* w = ListOf(this);
    QTreeWidgetItem* item = w ? w->topLevelItem(nItem) : nullptr;
    // Column 0 can be written even when the list has no columns, as it holds the row's label.
    if (!item || nSubItem < 0 || nSubItem >= std::max<int>(1, int(w->m_columnFormats.size()))) return FALSE;
    Updating guard(w);
    item->setText(nSubItem, ToQt(text));
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    CListCtrlWidget* w = ListOf(this);
    QTreeWidgetItem* item = w ? w->topLevelItem(nItem) : nullptr;
    return item && nSubItem >= 0 ? FromQt(item->text(nSubItem)) : CString();
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR data) {
    CListCtrlWidget* w = ListOf(this);
    QTreeWidgetItem* item = w ? w->topLevelItem(nItem) : nullptr;
    if (!item) return FALSE;
    Updating guard(w);
    item->setData(0, kItemDataRole, QVariant::fromValue<quint64>(data));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    CListCtrlWidget* w = ListOf(this);
    QTreeWidgetItem* item = w ? w->topLevelItem(nItem) : nullptr;
    // 0 is returned both for a missing row and for a row whose data was never set.
    return item ? DWORD_PTR(item->data(0, kItemDataRole).value<quint64>()) : 0;
}

int CListCtrl::GetItemImage(int nItem) const {
    CListCtrlWidget* w = ListOf(this);
    QTreeWidgetItem* item = w ? w->topLevelItem(nItem) : nullptr;
    return item ? item->data(0, kItemImageRole).toInt() : -1;
}

BOOL CListCtrl::DeleteItem(int nItem) {
    CListCtrlWidget* w = ListOf(this);
    if (!w || nItem < 0 || nItem >= w->topLevelItemCount()) return FALSE;
    // Sent while the row still exists, so the parent can read its data and release what belongs to
    // it.
    SendRowNotification(w, LVN_DELETEITEM, nItem, 0);
    Updating guard(w);
    // Taking the item out hands its ownership to the caller, so it has to be deleted here.
    delete w->takeTopLevelItem(nItem);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    CListCtrlWidget* w = ListOf(this);
    if (!w) return FALSE;
    NMLISTVIEW all;
    all.hdr.code = LVN_DELETEALLITEMS;
    // A parent that answers TRUE does without the notification of each row.
    bool perRow = AfxNotifyParent(w, &all.hdr) == 0;
    if (perRow)
        for (int i = 0; i < w->topLevelItemCount(); ++i) SendRowNotification(w, LVN_DELETEITEM, i, 0);
    // Starts only after the notifications; the loss of the selection through clearing is not
    // reported.
    Updating guard(w);
    w->clear();
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    CListCtrlWidget* w = ListOf(this);
    return w ? w->topLevelItemCount() : 0;
}

// Changes only the parts named in nMask. Selection is changed without a guard, so the parent is
// told of it through the selectionChanged handler.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    CListCtrlWidget* w = ListOf(this);
    if (!w) return FALSE;
    // Row -1 means every row; the result is then TRUE even for an empty list.
    if (nItem == -1) {
        for (int i = 0; i < w->topLevelItemCount(); ++i) SetItemState(i, nState, nMask);
        return TRUE;
    }
    QTreeWidgetItem* item = w->topLevelItem(nItem);
    if (!item) return FALSE;
    if (nMask & LVIS_SELECTED) {
        bool select = nState & LVIS_SELECTED;
        // The old choice is dropped first, so a single-selection list does not end up with two
        // selected rows. A row already selected is left alone and causes no notification.
        if (select && w->selectionMode() == QAbstractItemView::SingleSelection && !item->isSelected())
            w->clearSelection();
        item->setSelected(select);
    }
    if (nMask & LVIS_FOCUSED) {
        QModelIndex index = w->model()->index(nItem, 0);
        // NoUpdate moves the focus without touching the selection.
        w->selectionModel()->setCurrentIndex(nState & LVIS_FOCUSED ? index : QModelIndex(),
                                             QItemSelectionModel::NoUpdate);
    }
    if (nMask & LVIS_STATEIMAGEMASK) {
        // The image number sits above the low 12 bits: 0x2000 gives 2. 0 removes the box, 1 shows
        // it empty and 2 shows it ticked.
        UINT image = (nState & LVIS_STATEIMAGEMASK) >> 12;
        if (image == 0) {
            // The stored check state has to go as well as the flag, since Qt draws a box for any
            // item that has one.
            item->setData(0, Qt::CheckStateRole, QVariant());
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        } else {
            bool wasChecked = IsChecked(item);
            bool wasCheckable = item->flags() & Qt::ItemIsUserCheckable;
            {
                // Ends with this block, before the notification, so that changes made by the
                // parent's handler are reported as usual.
                Updating guard(w);
                MakeCheckable(item, image == 2);
            }
            // A box that newly appears counts as a change even when it is empty, while setting the
            // same image again is not reported.
            if (!wasCheckable || wasChecked != (image == 2))
                SendItemChanged(w, nItem, INDEXTOSTATEIMAGEMASK(wasChecked ? 2 : 1), INDEXTOSTATEIMAGEMASK(image));
        }
    }
    return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    CListCtrlWidget* w = ListOf(this);
    QTreeWidgetItem* item = w ? w->topLevelItem(nItem) : nullptr;
    if (!item) return 0;
    UINT state = 0;
    if (item->isSelected()) state |= LVIS_SELECTED;
    if (w->currentItem() == item) state |= LVIS_FOCUSED;
    // A row without a box leaves these bits 0, which tells it apart from an empty box with 1.
    if (item->flags() & Qt::ItemIsUserCheckable) state |= INDEXTOSTATEIMAGEMASK(IsChecked(item) ? 2 : 1);
    return state & nMask;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL bCheck) {
    // Goes through the state image, so a row that had no box gets one.
    return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(bCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
}

BOOL CListCtrl::GetCheck(int nItem) const {
    // Needs image 2 exactly; a row without a box therefore reads as not checked.
    return (GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) == 2;
}

int CListCtrl::GetSelectedCount() const {
    CListCtrlWidget* w = ListOf(this);
    return w ? int(w->selectedItems().size()) : 0;
}

int CListCtrl::GetNextItem(int nItem, UINT nFlags) const {
    int count = GetItemCount();
    // The search starts behind nItem, so -1 begins at the first row. Each flag given must hold,
    // and with neither of them the next row is returned.
    for (int i = std::max(nItem + 1, 0); i < count; ++i) {
        UINT state = GetItemState(i, LVIS_SELECTED | LVIS_FOCUSED);
        if ((nFlags & LVNI_SELECTED) && !(state & LVIS_SELECTED)) continue;
        if ((nFlags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED)) continue;
        return i;
    }
    return -1;
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int first = GetNextItem(-1, LVNI_SELECTED);
    // The position holds the row plus one, because row 0 would otherwise look like the null that
    // ends the walk.
    return first < 0 ? nullptr : reinterpret_cast<POSITION>(std::intptr_t(first) + 1);
}

// Returns the row the position stands for and moves the position on. With rows 2 and 5 selected it
// starts at 3; the first call returns 2 and leaves 6, the second returns 5 and leaves null.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int current = int(reinterpret_cast<std::intptr_t>(pos)) - 1;
    int next = GetNextItem(current, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(std::intptr_t(next) + 1);
    return current;
}

int CListCtrl::FindItem(const LVFINDINFO* info, int nStart) const {
    if (!info) return -1;
    int count = GetItemCount();
    // Like GetNextItem, the search starts behind nStart, so -1 includes the first row.
    for (int i = std::max(nStart + 1, 0); i < count; ++i) {
        // A search by data value ignores the text altogether.
        if (info->flags & LVFI_PARAM) {
            if (LPARAM(GetItemData(i)) == info->lParam) return i;
            continue;
        }
        QString text = ToQt(GetItemText(i, 0));
        QString wanted = ToQt(info->psz);
        // Upper and lower case count as equal. With LVFI_PARTIAL the wanted text must begin the
        // label; "rep" finds "Report".
        bool hit = info->flags & LVFI_PARTIAL ? text.startsWith(wanted, Qt::CaseInsensitive)
                                              : QString::compare(text, wanted, Qt::CaseInsensitive) == 0;
        if (hit) return i;
    }
    return -1;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL) {
    CListCtrlWidget* w = ListOf(this);
    QTreeWidgetItem* item = w ? w->topLevelItem(nItem) : nullptr;
    if (!item) return FALSE;
    w->scrollToItem(item);
    return TRUE;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    CListCtrlWidget* w = ListOf(this);
    if (!w) return 0;
    DWORD old = w->m_extendedStyle;
    // Replaces the whole style instead of adding to it. It is stored because InsertItem reads it
    // to give later rows their box.
    w->m_extendedStyle = dwNewStyle;
    bool checks = dwNewStyle & LVS_EX_CHECKBOXES;
    // Rows are touched only when the check box bit changes, so setting the same style again keeps
    // the ticks. Turning boxes on starts every row unticked.
    if (checks != bool(old & LVS_EX_CHECKBOXES)) {
        Updating guard(w);
        for (int i = 0; i < w->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = w->topLevelItem(i);
            if (checks) {
                MakeCheckable(item, false);
            } else {
                item->setData(0, Qt::CheckStateRole, QVariant());
                item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            }
        }
    }
    return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
    CListCtrlWidget* w = ListOf(this);
    return w ? w->m_extendedStyle : 0;
}

namespace {
BOOL SetListColour(CListCtrlWidget* w, QPalette::ColorRole role, COLORREF cr) {
    if (!w) return FALSE;
    QPalette p = w->palette();
    // A COLORREF keeps red in its lowest byte, so the parts are taken out one by one.
    p.setColor(role, QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr)));
    w->setPalette(p);
    return TRUE;
}
}  // namespace

BOOL CListCtrl::SetTextColor(COLORREF cr) { return SetListColour(ListOf(this), QPalette::Text, cr); }

// Text background and list background share one palette colour, so the later of the two calls
// wins.
BOOL CListCtrl::SetTextBkColor(COLORREF cr) { return SetBkColor(cr); }

BOOL CListCtrl::SetBkColor(COLORREF cr) { return SetListColour(ListOf(this), QPalette::Base, cr); }

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
    CListCtrlWidget* w = ListOf(this);
    if (!w || !pfnCompare) return FALSE;
    // Taking rows out and putting them back changes the selection several times; none of that is
    // reported.
    Updating guard(w);
    // Current row and selection are lost when the items leave the list, so both are remembered
    // first. The item pointers stay valid, as taking an item out does not delete it.
    QTreeWidgetItem* current = w->currentItem();
    std::vector<QTreeWidgetItem*> rows;
    std::vector<QTreeWidgetItem*> selected;
    for (QTreeWidgetItem* item : w->selectedItems()) selected.push_back(item);
    while (w->topLevelItemCount()) rows.push_back(w->takeTopLevelItem(0));
    auto data = [](const QTreeWidgetItem* item) { return LPARAM(item->data(0, kItemDataRole).value<quint64>()); };
    // Rows the callback calls equal keep their order. The callback gets the rows' data values, not
    // their texts, so those must be set before sorting.
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return pfnCompare(data(a), data(b), LPARAM(dwData)) < 0;
    });
    for (QTreeWidgetItem* item : rows) w->addTopLevelItem(item);
    // Possible only once the items are back in the list, as the selection belongs to the widget.
    for (QTreeWidgetItem* item : selected) item->setSelected(true);
    if (current) w->selectionModel()->setCurrentIndex(w->model()->index(w->indexOfTopLevelItem(current), 0),
                                             QItemSelectionModel::NoUpdate);
    return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    CListCtrlWidget* w = ListOf(this);
    // The type is also the index into m_imageLists, so other values must be refused.
    if (!w || (nImageListType != LVSIL_NORMAL && nImageListType != LVSIL_SMALL)) return nullptr;
    CImageList* old = std::exchange(w->m_imageLists[nImageListType], pImageList);
    // Rows draw their pictures from the small list; the normal one is only stored and given back.
    if (nImageListType == LVSIL_SMALL) {
        w->m_icons = AfxIconsOf(pImageList, w);
        Updating guard(w);
        // Each row keeps its image index, so the same numbers now show the new list's pictures.
        for (int i = 0; i < w->topLevelItemCount(); ++i) ShowImage(w, w->topLevelItem(i));
    }
    return old;
}

CImageList* CListCtrl::GetImageList(int nImageListType) const {
    CListCtrlWidget* w = ListOf(this);
    if (!w || (nImageListType != LVSIL_NORMAL && nImageListType != LVSIL_SMALL)) return nullptr;
    return w->m_imageLists[nImageListType];
}

BOOL CListCtrl::EditLabel(int nItem) {
    CListCtrlWidget* w = ListOf(this);
    QTreeWidgetItem* item = w ? w->topLevelItem(nItem) : nullptr;
    // The editable flag is given at insertion, and only when the control has LVS_EDITLABELS.
    if (!item || !(item->flags() & Qt::ItemIsEditable)) return FALSE;
    // Recorded before the editor opens, because the itemChanged and closeEditor handlers recognise
    // the edit by it.
    w->m_editIndex = QPersistentModelIndex(w->model()->index(nItem, 0));
    w->m_editOldText = item->text(0);
    // Clears any text left over, so closing the editor untouched reports no new label.
    w->m_editNewText.reset();
    w->scrollToItem(item);
    w->editItem(item, 0);
    return TRUE;
}
