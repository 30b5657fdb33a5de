/*
 * Puts a handle-based tree control on top of a QTreeWidget. A handle is the address of a tree
 * item, and the caller's data and picture numbers are stored in the item's roles. Signals and
 * input events of the widget become WM_NOTIFY messages to the owner window, whose answer can
 * refuse a label edit or its new text. Children may be made late: an item marked as having some
 * asks the owner for them when it is first opened, walked into, sorted or counted. Most public
 * methods turn the handle into an item, act on the widget, and return FALSE, 0 or null without
 * one.
 */
#include "treectrl.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <cstring>
#include <utility>
#include <vector>
#include "controls.h"
#include "controlwidgets.h"
#include "imagelist.h"
#include "keyboard.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {
// A plain cast with no check: the handle must belong to a living item. TVI_ROOT is no item, so
// callers sort it out with IsRoot first.
QTreeWidgetItem* ItemOf(HTREEITEM h) { return reinterpret_cast<QTreeWidgetItem*>(h); }
HTREEITEM HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }
// Null and TVI_ROOT both stand for the invisible root, the parent of the top-level items.
bool IsRoot(HTREEITEM h) { return !h || h == TVI_ROOT; }
LPARAM DataOf(const QTreeWidgetItem* item) {
    return item ? LPARAM(item->data(0, kItemDataRole).value<quint64>()) : 0;
}

CTreeCtrlWidget* TreeOf(const CWnd* wnd) { return dynamic_cast<CTreeCtrlWidget*>(wnd->GetSafeHwnd()); }

// A null item is allowed and gives a null handle with data 0, as when a selection change has no
// previous item.
TVITEM Describe(QTreeWidgetItem* item) {
    TVITEM tv;
    tv.mask = TVIF_HANDLE | TVIF_PARAM;
    tv.hItem = HandleOf(item);
    tv.lParam = DataOf(item);
    return tv;
}

// An item waiting for its children shows its button although it has none yet.
bool ChildrenLater(const QTreeWidgetItem* item) {
    return item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

// The indicator policy itself serves as the mark, so no separate flag has to be kept in step with
// it.
void SetChildrenLater(QTreeWidgetItem* item, bool later) {
    item->setChildIndicatorPolicy(later ? QTreeWidgetItem::ShowIndicator
                                        : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// The tree's window and its owner, looked up once for a run of notifications such as one per deleted item.
class TreeNotifier {
public:
    // The control's number is read from the widget's object name as decimal text; a name that is
    // no number gives 0.
    explicit TreeNotifier(CTreeCtrlWidget* w)
        : m_tree(CWnd::FromHandle(w)), m_id(w->objectName().toUInt()), m_owner(AfxFindOwnerWnd(w->parentWidget())) {}
    void Send(int code, UINT action, QTreeWidgetItem* oldItem, QTreeWidgetItem* newItem) const {
        if (!m_owner) return;
        NMTREEVIEW nm;
        nm.hdr.hwndFrom = m_tree;
        nm.hdr.idFrom = m_id;
        nm.hdr.code = code;
        nm.action = action;
        nm.itemOld = Describe(oldItem);
        nm.itemNew = Describe(newItem);
        // The structure lives on this stack frame, so a handler must copy what it wants to keep
        // beyond the call.
        m_owner->Impl()->Dispatch(WM_NOTIFY, m_id, LPARAM(&nm.hdr));
    }
    // An item on its way out gets no children, even if a handler walks into it.
    void SendDeleted(QTreeWidgetItem* item) const {
        if (ChildrenLater(item)) SetChildrenLater(item, false);
        // Children are reported before their parent: for A holding B and C the order is B, C, A.
        for (int i = 0; i < item->childCount(); ++i) SendDeleted(item->child(i));
        Send(TVN_DELETEITEM, 0, item, nullptr);
    }

private:
    CWnd* m_tree;
    UINT m_id;
    CWnd* m_owner;
};

void SendTreeNotification(CTreeCtrlWidget* w, int code, UINT action, QTreeWidgetItem* oldItem,
                          QTreeWidgetItem* newItem) {
    TreeNotifier(w).Send(code, action, oldItem, newItem);
}

// The owner's answer to a label notification of the item.
LRESULT SendLabelNotification(CTreeCtrlWidget* w, int code, QTreeWidgetItem* item, const QByteArray* text) {
    CWnd* owner = AfxFindOwnerWnd(w->parentWidget());
    // Without an owner the answer is 0, which lets an edit begin but rejects the new text at its
    // end.
    if (!owner) return 0;
    NMTVDISPINFO nm;
    nm.hdr.hwndFrom = CWnd::FromHandle(w);
    nm.hdr.idFrom = w->objectName().toUInt();
    nm.hdr.code = code;
    nm.item = Describe(item);
    nm.item.mask |= TVIF_TEXT;
    // At the end of an edit a null text tells the owner that it was cancelled. The pointer is good
    // only during the dispatch.
    nm.item.pszText = text ? const_cast<char*>(text->constData()) : nullptr;
    return owner->Impl()->Dispatch(WM_NOTIFY, nm.hdr.idFrom, LPARAM(&nm.hdr));
}

// Runs when the editor closes. A committed text is already in the item by then, so a refusal has
// to put the old one back.
void FinishLabelEdit(CTreeCtrlWidget* w, bool cancelled) {
    if (!w->m_editIndex.isValid()) return;
    QTreeWidgetItem* item = w->itemFromIndex(w->m_editIndex);
    const QString old = w->m_editOldText;
    // Cleared before the owner is told, so that its handler finds no edit running. The old text is
    // copied first, since an edit begun by that handler would overwrite the member.
    w->m_editIndex = QPersistentModelIndex();
    if (!item) return;
    const QByteArray text = item->text(0).toUtf8();
    const bool accepted = SendLabelNotification(w, TVN_ENDLABELEDIT, item, cancelled ? nullptr : &text) != 0;
    if (cancelled || !accepted) item->setText(0, old);
}

// Counts all descendants, not the item itself.
int CountItems(const QTreeWidgetItem* item) {
    int n = item->childCount();
    for (int i = 0; i < item->childCount(); ++i) n += CountItems(item->child(i));
    return n;
}

bool TextLess(const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    return QString::compare(a->text(0), b->text(0), Qt::CaseInsensitive) < 0;
}

void ReorderChildren(QTreeWidgetItem* parent,
                     const std::function<bool(const QTreeWidgetItem*, const QTreeWidgetItem*)>& less) {
    QList<QTreeWidgetItem*> children = parent->takeChildren();
    // A stable sort leaves children that compare equal in their former order.
    std::stable_sort(children.begin(), children.end(), less);
    parent->addChildren(children);
}

void ShowImage(CTreeCtrlWidget* w, QTreeWidgetItem* item) {
    const QIcon normal = AfxIconAt(w->m_icons, item->data(0, kItemImageRole).toInt());
    const QIcon selected = AfxIconAt(w->m_icons, item->data(0, kItemSelectedImageRole).toInt());
    QIcon icon = normal;
    // The second picture is used only while the item is selected; without one the normal picture
    // serves both states.
    if (!selected.isNull()) icon.addPixmap(selected.pixmap(w->iconSize()), QIcon::Selected);
    item->setIcon(0, icon);
}

void SetImages(CTreeCtrlWidget* w, QTreeWidgetItem* item, const TVITEM& tv) {
    // Only the numbers named in the mask are stored, and the icon is rebuilt only if at least one
    // of them was.
    if (tv.mask & TVIF_IMAGE) item->setData(0, kItemImageRole, tv.iImage);
    if (tv.mask & TVIF_SELECTEDIMAGE) item->setData(0, kItemSelectedImageRole, tv.iSelectedImage);
    if (tv.mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE)) ShowImage(w, item);
}

// Each item holds an icon of its own, so a new image list has to be carried through the whole
// tree.
void ShowAllImages(CTreeCtrlWidget* w, QTreeWidgetItem* parent) {
    for (int i = 0; i < parent->childCount(); ++i) {
        ShowImage(w, parent->child(i));
        ShowAllImages(w, parent->child(i));
    }
}

// Read at every insert: kept on the root item, where a lookup costs less than a widget property's.
constexpr int kCheckBoxesRole = Qt::UserRole + 16;
bool HasCheckBoxes(CTreeCtrlWidget* w) { return w->invisibleRootItem()->data(0, kCheckBoxesRole).toBool(); }

// Cleared before the parent window is asked, so that its handler may walk into the item.
void MakeChildren(CTreeCtrlWidget* w, QTreeWidgetItem* item) {
    // Does nothing for an item whose children are already made, so callers can run it before any
    // access to children. The owner is asked once for each time the mark is set.
    if (!item || !ChildrenLater(item)) return;
    SetChildrenLater(item, false);
    SendTreeNotification(w, TVN_ITEMEXPANDING, TVE_EXPAND, nullptr, item);
}

void MakeAllChildren(CTreeCtrlWidget* w, QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i) {
        // The child's own children are made before the descent, so that the descent reaches them
        // too.
        MakeChildren(w, item->child(i));
        MakeAllChildren(w, item->child(i));
    }
}

// The mask picks the states to change and nState gives their new values: TVIS_BOLD in the mask
// with nState 0 turns bold off, while states outside the mask stay as they are.
void ApplyState(CTreeCtrlWidget* w, QTreeWidgetItem* item, UINT nState, UINT nStateMask) {
    if (nStateMask & TVIS_BOLD) {
        QFont f = item->font(0);
        f.setBold(nState & TVIS_BOLD);
        item->setFont(0, f);
    }
    if (nStateMask & TVIS_EXPANDED) {
        // Children are made before the item opens. The expansion signal then finds the mark
        // cleared and does not ask the owner a second time.
        if (nState & TVIS_EXPANDED) MakeChildren(w, item);
        item->setExpanded(nState & TVIS_EXPANDED);
    }
    if (nStateMask & TVIS_SELECTED) {
        // Making the item current also selects it, and a change of the current item sends
        // TVN_SELCHANGED just as a user's click does.
        if (nState & TVIS_SELECTED) w->setCurrentItem(item);
        else item->setSelected(false);
    }
    if (nStateMask & TVIS_STATEIMAGEMASK) {
        // The state image number sits above bit 11: 0x2000 >> 12 is 2, a checked box, and 1 is an
        // unchecked one.
        UINT image = (nState & TVIS_STATEIMAGEMASK) >> 12;
        if (image == 0) {
            // An empty value takes the check box away altogether, which GetItemState then reports
            // as image 0.
            item->setData(0, Qt::CheckStateRole, QVariant());
        } else {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, image == 2 ? Qt::Checked : Qt::Unchecked);
        }
    }
}

HTREEITEM Insert(CTreeCtrlWidget* w, const TVINSERTSTRUCT& insert) {
    const TVITEM& tv = insert.item;
    const HTREEITEM hParent = insert.hParent;
    const HTREEITEM hInsertAfter = insert.hInsertAfter;
    QTreeWidgetItem* parent = IsRoot(hParent) ? w->invisibleRootItem() : ItemOf(hParent);
    // Children still to come are made first, so the new item takes its place among them. When the
    // owner inserts them from its handler, the mark is already cleared and this call does nothing.
    MakeChildren(w, parent);
    // Text, data and pictures are set before the item joins the tree, because sorting below needs
    // the text.
    auto* item = new QTreeWidgetItem;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (HasCheckBoxes(w)) flags |= Qt::ItemIsUserCheckable;
    item->setFlags(flags);
    if (tv.mask & TVIF_TEXT) item->setText(0, ToQt(tv.pszText));
    item->setData(0, kItemDataRole, QVariant::fromValue<quint64>(tv.mask & TVIF_PARAM ? quint64(tv.lParam) : 0));
    if (flags & Qt::ItemIsUserCheckable) item->setCheckState(0, Qt::Unchecked);
    item->setData(0, kItemImageRole, 0);
    item->setData(0, kItemSelectedImageRole, 0);
    SetImages(w, item, tv);
    ShowImage(w, item);
    if ((tv.mask & TVIF_CHILDREN) && tv.cChildren) SetChildrenLater(item, true);
    // The end is the default, also for an hInsertAfter that is not a child of this parent.
    int index = parent->childCount();
    if (hInsertAfter == TVI_FIRST) {
        index = 0;
    } else if (hInsertAfter == TVI_SORT) {
        // Expects siblings already in order and stops at the first one that is greater, so an
        // equal text goes behind: "b" among "A", "B", "C" passes "A" and "B" and gets index 2.
        index = 0;
        while (index < parent->childCount() && !TextLess(item, parent->child(index))) ++index;
    } else if (hInsertAfter && hInsertAfter != TVI_LAST &&
               ItemOf(hInsertAfter)->parent() == (IsRoot(hParent) ? nullptr : parent)) {
        // The parent test above compares with null for the top level, because a top-level item
        // reports no parent rather than the invisible root.
        index = parent->indexOfChild(ItemOf(hInsertAfter)) + 1;
    }
    parent->insertChild(index, item);
    // States come after the insertion, since expanding and selecting need an item that is in the
    // tree.
    if (tv.mask & TVIF_STATE) ApplyState(w, item, tv.state, tv.stateMask);
    return HandleOf(item);
}
}  // namespace

// Turns the style bits into view settings and connects the view's signals to notifications. The
// lambdas have this widget as context, so they end with it.
CTreeCtrlWidget::CTreeCtrlWidget(QWidget* parent, DWORD style) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(style & TVS_LINESATROOT);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // All rows of a tree control are one height; the view then lays out large trees without measuring each row.
    setUniformRowHeights(true);
    invisibleRootItem()->setData(0, kCheckBoxesRole, bool(style & TVS_CHECKBOXES));
    // Fires for changes made by code as well as by the user; either item may be null.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
        SendTreeNotification(this, TVN_SELCHANGED, 0, previous, current);
    });
    // The release that ends a drag is no click.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!m_dragging) SendTreeNotification(this, NM_CLICK, 0, nullptr, item);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { SendTreeNotification(this, NM_DBLCLK, 0, nullptr, item); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // For an item with children to come, the owner first gets TVN_ITEMEXPANDING and can insert
        // them, then TVN_ITEMEXPANDED.
        MakeChildren(this, item);
        SendTreeNotification(this, TVN_ITEMEXPANDED, TVE_EXPAND, nullptr, item);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        SendTreeNotification(this, TVN_ITEMEXPANDED, TVE_COLLAPSE, nullptr, item);
    });
    // Without TVS_EDITLABELS neither key nor click starts an edit, but EditLabel still can.
    setEditTriggers(style & TVS_EDITLABELS ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                                           : QAbstractItemView::NoEditTriggers);
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Only the revert hint, given for Escape, counts as cancelled; other ways of
                // closing offer the text to the owner.
                FinishLabelEdit(this, hint == QAbstractItemDelegate::RevertModelCache);
            });
}

void CTreeCtrlWidget::keyPressEvent(QKeyEvent* e) {
    // The owner hears of the key before the tree acts on it. Its answer is not used, and a key
    // without a virtual key code goes to the tree alone.
    if (const UINT vk = AfxVirtualKeyFromQt(e->key())) {
        NMTVKEYDOWN nm;
        nm.hdr.code = TVN_KEYDOWN;
        nm.wVKey = WORD(vk);
        AfxNotifyParent(this, &nm.hdr);
    }
    QTreeWidget::keyPressEvent(e);
}

void CTreeCtrlWidget::mousePressEvent(QMouseEvent* e) {
    m_dragging = false;
    // The index stays invalid for another button or a press on empty space, so no drag can begin
    // from there.
    m_pressIndex = e->button() == Qt::LeftButton ? QPersistentModelIndex(indexAt(e->position().toPoint()))
                                                 : QPersistentModelIndex();
    m_pressAt = e->position().toPoint();
    QTreeWidget::mousePressEvent(e);
}

// Once the pointer has moved far enough from a press on an item the owner is told the drag began; from then
// on the tree leaves the pointer to the owner, so its selection stays as the owner made it.
void CTreeCtrlWidget::mouseMoveEvent(QMouseEvent* e) {
    if (m_dragging) return;
    const QPoint at = e->position().toPoint();
    // The distance is the sum of both axes: with a start distance of 10, a move by 6 and 4 begins
    // the drag.
    if ((e->buttons() & Qt::LeftButton) && m_pressIndex.isValid() &&
        (at - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
        QTreeWidgetItem* item = itemFromIndex(m_pressIndex);
        NMTREEVIEW nm;
        nm.hdr.code = TVN_BEGINDRAG;
        nm.action = 0;
        nm.itemNew = Describe(item);
        nm.ptDrag = {at.x(), at.y()};
        AfxNotifyParent(this, &nm.hdr);
        return;
    }
    QTreeWidget::mouseMoveEvent(e);
}

void CTreeCtrlWidget::mouseReleaseEvent(QMouseEvent* e) {
    // The base class emits the click from here, so m_dragging must still be set when it runs;
    // clearing it first would report the end of a drag as a click.
    QTreeWidget::mouseReleaseEvent(e);
    m_dragging = false;
    m_pressIndex = QPersistentModelIndex();
}

void CTreeCtrlWidget::paintEvent(QPaintEvent* e) {
    // The rows are painted first, so that the marks lie on top of them.
    QTreeWidget::paintEvent(e);
    if (!m_dropTarget.isValid() && !m_insertMark.isValid()) return;
    QPainter painter(viewport());
    const QColor mark = palette().color(QPalette::Highlight);
    if (m_dropTarget.isValid()) {
        painter.setPen(QPen(mark, 2));
        // Drawn one pixel inside the row, so that the two-pixel pen stays within it.
        painter.drawRect(visualRect(m_dropTarget).adjusted(1, 1, -1, -1));
    }
    if (m_insertMark.isValid()) {
        const QRect r = visualRect(m_insertMark);
        const int y = m_insertAfter ? r.bottom() : r.top();
        painter.fillRect(QRect(0, y - 1, viewport()->width(), 2), palette().color(QPalette::Text));
    }
}

// Both the user's triggers and EditLabel come through here. AllEditTriggers passes whatever the
// style permits, which is how an edit from code works on a tree without TVS_EDITLABELS.
bool CTreeCtrlWidget::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (trigger == QAbstractItemView::AllEditTriggers || (editTriggers() & trigger)) {
        QTreeWidgetItem* item = itemFromIndex(index);
        // Only one edit runs at a time, because there is one saved index and one saved text.
        if (!item || m_editIndex.isValid()) return false;
        // Any answer but 0 refuses the edit.
        if (SendLabelNotification(this, TVN_BEGINLABELEDIT, item, nullptr) != 0) return false;
        // Qt opens an editor only for an editable item, and Insert does not set that flag.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // Index and text are kept for FinishLabelEdit, which needs them when the editor closes.
        m_editIndex = QPersistentModelIndex(index);
        m_editOldText = item->text(0);
        if (QTreeWidget::edit(index, trigger, event)) return true;
        // No editor opened, so the index is given up; left set, it would block every later edit.
        m_editIndex = QPersistentModelIndex();
        return false;
    }
    return QTreeWidget::edit(index, trigger, event);
}

BOOL CTreeCtrl::EditLabel(HTREEITEM hItem) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w || IsRoot(hItem)) return FALSE;
    QTreeWidgetItem* item = ItemOf(hItem);
    w->scrollToItem(item);
    w->edit(w->indexFromItem(item), QAbstractItemView::AllEditTriggers, nullptr);
    // The saved index tells whether an edit is running now, also when the owner refused it.
    return w->m_editIndex.isValid();
}

BOOL CTreeCtrl::EndEditLabelNow(BOOL fCancelWithoutSave) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w || !w->m_editIndex.isValid()) return FALSE;
    QWidget* editor = w->indexWidget(w->m_editIndex);
    if (!editor) return FALSE;
    auto* delegate = w->itemDelegate();
    // The commit must come before the close: it writes the editor's text into the item, where
    // FinishLabelEdit reads it during the closing signal.
    if (!fCancelWithoutSave) emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, fCancelWithoutSave ? QAbstractItemDelegate::RevertModelCache
                                                          : QAbstractItemDelegate::SubmitModelCache);
    return TRUE;
}

QWidget* AfxCreateTreeCtrlWidget(QWidget* parent, DWORD style) { return new CTreeCtrlWidget(parent, style); }

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    return AfxCreateControl(this, DlgItemKind::TreeView, "", style, rect, parent, nID);
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* insert) {
    CTreeCtrlWidget* w = TreeOf(this);
    return w && insert ? Insert(w, *insert) : nullptr;
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, const char* text, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCT insert;
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    // This form has no parameter for cChildren, so the flag is dropped and the field is not read.
    insert.item.mask = nMask & ~TVIF_CHILDREN;
    insert.item.pszText = const_cast<char*>(text);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    insert.item.state = nState;
    insert.item.stateMask = nStateMask;
    insert.item.lParam = lParam;
    return InsertItem(&insert);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w || !hItem) return FALSE;
    if (hItem == TVI_ROOT) return DeleteAllItems();
    // The owner is told while the items still exist, so its handler can read their data and free
    // what it refers to. Deleting the item then takes it out of the tree with its children.
    TreeNotifier(w).SendDeleted(ItemOf(hItem));
    delete ItemOf(hItem);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w) return FALSE;
    QTreeWidgetItem* root = w->invisibleRootItem();
    const TreeNotifier notifier(w);
    // All items are reported before the first is destroyed.
    for (int i = 0; i < root->childCount(); ++i) notifier.SendDeleted(root->child(i));
    w->clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w) return 0;
    // Counting makes the children still to come at every level, so this call can send many
    // notifications and fill the whole tree.
    MakeAllChildren(w, w->invisibleRootItem());
    return UINT(CountItems(w->invisibleRootItem()));
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, const char* text) {
    if (!TreeOf(this) || IsRoot(hItem)) return FALSE;
    ItemOf(hItem)->setText(0, ToQt(text));
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    return TreeOf(this) && !IsRoot(hItem) ? FromQt(ItemOf(hItem)->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR data) {
    if (!TreeOf(this) || IsRoot(hItem)) return FALSE;
    ItemOf(hItem)->setData(0, kItemDataRole, QVariant::fromValue<quint64>(data));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    return TreeOf(this) && !IsRoot(hItem) ? DWORD_PTR(DataOf(ItemOf(hItem))) : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w || IsRoot(hItem)) return FALSE;
    ApplyState(w, ItemOf(hItem), nState, nStateMask);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    if (!TreeOf(this) || IsRoot(hItem)) return 0;
    QTreeWidgetItem* item = ItemOf(hItem);
    UINT state = 0;
    if (item->isSelected()) state |= TVIS_SELECTED;
    if (item->isExpanded()) state |= TVIS_EXPANDED;
    if (item->font(0).bold()) state |= TVIS_BOLD;
    if (hItem == GetDropHilightItem()) state |= TVIS_DROPHILITED;
    // An item without a check box has no such value and reports no state image; otherwise 2 << 12
    // means checked and 1 << 12 unchecked.
    if (item->data(0, Qt::CheckStateRole).isValid())
        state |= (item->checkState(0) == Qt::Checked ? 2u : 1u) << 12;
    return state & nStateMask;
}

BOOL CTreeCtrl::SetItem(const TVITEM* tv) {
    if (!tv || IsRoot(tv->hItem) || !TreeOf(this)) return FALSE;
    if (tv->mask & TVIF_TEXT) SetItemText(tv->hItem, tv->pszText);
    if (tv->mask & TVIF_PARAM) SetItemData(tv->hItem, DWORD_PTR(tv->lParam));
    if (tv->mask & TVIF_STATE) SetItemState(tv->hItem, tv->state, tv->stateMask);
    SetImages(TreeOf(this), ItemOf(tv->hItem), *tv);
    if (tv->mask & TVIF_CHILDREN) {
        QTreeWidgetItem* item = ItemOf(tv->hItem);
        // The mark is set only on an item without children; for one that has some, the call clears
        // it.
        SetChildrenLater(item, tv->cChildren && !item->childCount());
    }
    return TRUE;
}

BOOL CTreeCtrl::GetItem(TVITEM* tv) const {
    if (!tv || IsRoot(tv->hItem) || !TreeOf(this)) return FALSE;
    if ((tv->mask & TVIF_TEXT) && tv->pszText && tv->cchTextMax > 0) {
        CString text = GetItemText(tv->hItem);
        // One byte is kept for the closing zero: a buffer of 8 takes at most 7 bytes of text.
        size_t n = std::min(text.size(), size_t(tv->cchTextMax - 1));
        std::memcpy(tv->pszText, text.c_str(), n);
        tv->pszText[n] = 0;
    }
    if (tv->mask & TVIF_PARAM) tv->lParam = LPARAM(GetItemData(tv->hItem));
    if (tv->mask & TVIF_STATE) tv->state = GetItemState(tv->hItem, tv->stateMask);
    if (tv->mask & TVIF_IMAGE) tv->iImage = ItemOf(tv->hItem)->data(0, kItemImageRole).toInt();
    if (tv->mask & TVIF_SELECTEDIMAGE) tv->iSelectedImage = ItemOf(tv->hItem)->data(0, kItemSelectedImageRole).toInt();
    if (tv->mask & TVIF_CHILDREN) tv->cChildren = ItemHasChildren(tv->hItem) ? 1 : 0;
    return TRUE;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck) {
    // The box is state image 2 when checked and 1 when not, so an item without a box gets one.
    return SetItemState(hItem, (fCheck ? 2u : 1u) << 12, TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const { return (GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) == 2; }

COLORREF CTreeCtrl::SetBkColor(COLORREF color) {
    // Read before the palette changes, as the caller is given the old colour.
    const COLORREF previous = GetBkColor();
    if (CTreeCtrlWidget* w = TreeOf(this)) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
        w->setPalette(p);
    }
    return previous;
}

COLORREF CTreeCtrl::GetBkColor() const {
    const CTreeCtrlWidget* w = TreeOf(this);
    if (!w) return RGB(255, 255, 255);
    const QColor c = w->palette().color(QPalette::Base);
    return RGB(c.red(), c.green(), c.blue());
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    CTreeCtrlWidget* w = TreeOf(this);
    return w && w->topLevelItemCount() ? HandleOf(w->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w) return nullptr;
    QTreeWidgetItem* item = IsRoot(hItem) ? w->invisibleRootItem() : ItemOf(hItem);
    // Asking for the first child makes late children, so a plain walk through the handles reaches
    // them.
    MakeChildren(w, item);
    return item->childCount() ? HandleOf(item->child(0)) : nullptr;
}

namespace {
HTREEITEM Sibling(CTreeCtrlWidget* w, HTREEITEM hItem, int offset) {
    if (!w || IsRoot(hItem)) return nullptr;
    QTreeWidgetItem* item = ItemOf(hItem);
    // Top-level items report no parent, so their siblings are looked up under the invisible root.
    QTreeWidgetItem* parent = item->parent() ? item->parent() : w->invisibleRootItem();
    int i = parent->indexOfChild(item) + offset;
    // Past either end there is no sibling and the result is null.
    return i >= 0 && i < parent->childCount() ? HandleOf(parent->child(i)) : nullptr;
}
}  // namespace

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const { return Sibling(TreeOf(this), hItem, +1); }

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const { return Sibling(TreeOf(this), hItem, -1); }

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const {
    if (!TreeOf(this) || IsRoot(hItem)) return nullptr;
    // Null for a top-level item, not TVI_ROOT.
    return HandleOf(ItemOf(hItem)->parent());
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    switch (nCode) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(hItem);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(hItem);
    case TVGN_PARENT: return GetParentItem(hItem);
    case TVGN_CHILD: return GetChildItem(hItem);
    case TVGN_CARET: return GetSelectedItem();
    case TVGN_DROPHILITE: return GetDropHilightItem();
    default: return nullptr;
    }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w) return FALSE;
    QTreeWidgetItem* item = IsRoot(hItem) ? w->invisibleRootItem() : ItemOf(hItem);
    // Children still to come count as present, and the owner is not asked for them here.
    return item->childCount() > 0 || ChildrenLater(item);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    CTreeCtrlWidget* w = TreeOf(this);
    return w ? HandleOf(w->currentItem()) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w) return FALSE;
    // The root stands for no selection: the current item is cleared, and the owner gets a null new
    // item if there was one before.
    w->setCurrentItem(IsRoot(hItem) ? nullptr : ItemOf(hItem));
    return TRUE;
}

// The point is taken in the coordinates of the tree's viewport. The flags tell only whether an
// item was hit, not which part of it.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    CTreeCtrlWidget* w = TreeOf(this);
    QTreeWidgetItem* item = w ? w->itemAt(QPoint(pt.x, pt.y)) : nullptr;
    if (pFlags) *pFlags = item ? TVHT_ONITEM : TVHT_NOWHERE;
    return item ? HandleOf(item) : nullptr;
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w) return FALSE;
    // A persistent index follows its item when rows move and turns invalid when the item is
    // deleted, so no mark is left on a dead item.
    w->m_dropTarget = IsRoot(hItem) ? QPersistentModelIndex() : QPersistentModelIndex(w->indexFromItem(ItemOf(hItem)));
    // The mark is drawn by paintEvent, so it appears or goes only with a repaint.
    w->viewport()->update();
    return TRUE;
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const {
    CTreeCtrlWidget* w = TreeOf(this);
    return w && w->m_dropTarget.isValid() ? HandleOf(w->itemFromIndex(w->m_dropTarget)) : nullptr;
}

BOOL CTreeCtrl::SetInsertMark(HTREEITEM hItem, BOOL fAfter) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w) return FALSE;
    w->m_insertMark = IsRoot(hItem) ? QPersistentModelIndex() : QPersistentModelIndex(w->indexFromItem(ItemOf(hItem)));
    w->m_insertAfter = fAfter != FALSE;
    w->viewport()->update();
    return TRUE;
}

HTREEITEM CTreeCtrl::GetInsertMark(BOOL* pAfter) const {
    CTreeCtrlWidget* w = TreeOf(this);
    if (pAfter) *pAfter = w && w->m_insertAfter;
    return w && w->m_insertMark.isValid() ? HandleOf(w->itemFromIndex(w->m_insertMark)) : nullptr;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
    if (!TreeOf(this) || IsRoot(hItem)) return FALSE;
    QTreeWidgetItem* item = ItemOf(hItem);
    bool expand = false;
    // Only the low two bits name the action; further flags are ignored, and a code with neither
    // bit set fails.
    switch (nCode & 0x3) {
    case TVE_EXPAND: expand = true; break;
    case TVE_COLLAPSE: expand = false; break;
    case TVE_TOGGLE: expand = !item->isExpanded(); break;
    default: return FALSE;
    }
    // Goes through ApplyState so that late children are made before the item opens.
    ApplyState(TreeOf(this), item, expand ? TVIS_EXPANDED : 0, TVIS_EXPANDED);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w || IsRoot(hItem)) return FALSE;
    w->scrollToItem(ItemOf(hItem));
    return TRUE;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM hItem) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w) return FALSE;
    QTreeWidgetItem* parent = IsRoot(hItem) ? w->invisibleRootItem() : ItemOf(hItem);
    // Late children are made first; otherwise they would arrive after the sort and stand unsorted.
    MakeChildren(w, parent);
    ReorderChildren(parent, TextLess);
    return TRUE;
}

BOOL CTreeCtrl::SortChildrenCB(const TVSORTCB* sort) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w || !sort || !sort->lpfnCompare) return FALSE;
    QTreeWidgetItem* parent = IsRoot(sort->hParent) ? w->invisibleRootItem() : ItemOf(sort->hParent);
    MakeChildren(w, parent);
    ReorderChildren(parent, [sort](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        // The callback gets the items' data, not their handles, and a negative result puts the
        // first one ahead. It must order the items consistently, as std::stable_sort requires.
        return sort->lpfnCompare(DataOf(a), DataOf(b), sort->lParam) < 0;
    });
    return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    CTreeCtrlWidget* w = TreeOf(this);
    if (!w || nImageListType != TVSIL_NORMAL) return nullptr;
    // The tree keeps the pointer and hands back the previous one without deleting it.
    CImageList* old = std::exchange(w->m_imageList, pImageList);
    w->m_icons = AfxIconsOf(pImageList, w);
    // Items already in the tree still carry icons from the former list.
    ShowAllImages(w, w->invisibleRootItem());
    return old;
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const {
    CTreeCtrlWidget* w = TreeOf(this);
    return w && nImageListType == TVSIL_NORMAL ? w->m_imageList : nullptr;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    TVITEM tv;
    tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    tv.hItem = hItem;
    tv.iImage = nImage;
    tv.iSelectedImage = nSelectedImage;
    return SetItem(&tv);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    TVITEM tv;
    tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    tv.hItem = hItem;
    // On failure the caller's two numbers stay unchanged.
    if (!GetItem(&tv)) return FALSE;
    nImage = tv.iImage;
    nSelectedImage = tv.iSelectedImage;
    return TRUE;
}
