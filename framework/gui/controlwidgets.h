// The widgets behind the framework's controls and the wiring of their notifications to the parent
// window. Internal to the framework.
#pragma once
#include <QIcon>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QTreeWidget>
#include <optional>
#include <vector>
#include "dlgtemplate.h"
#include "wintypes.h"

// Set on combo and list boxes whose AddString keeps the items sorted.
inline constexpr const char* kSortedProperty = "ornvikSorted";

// A control's widget of the kind, as a dialog template makes it.
QWidget* AfxCreateControlWidget(DlgItemKind kind, const char* text, DWORD style, QWidget* parent);
// Buttons, edits, combo and list boxes, sliders and tabs send their notifications to the parent.
void AfxConnectNotifications(QWidget* control);

// The list box. Once its lines are set to share one height (uniformItemSizes), a line's place is its
// number times that height, so adding, removing and painting lines costs the same in a long list as in
// a short one; Qt's own list layout places every line again on each change.
class CListBoxWidget : public QListWidget {
public:
    explicit CListBoxWidget(QWidget* parent) : QListWidget(parent) {}
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    void updateGeometries() override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool LinesShareHeight() const { return uniformItemSizes(); }
    // The size of every line: the first line's, measured once per layout; empty for an empty list.
    QSize LineSize() const;
    int LineWidth() const;
    // Whole lines the viewport shows, at least 1.
    int LinesShown() const;
    int RowCount() const { return model()->rowCount(rootIndex()); }
    QModelIndex Row(int row) const { return model()->index(row, modelColumn(), rootIndex()); }
    bool IsListLine(const QModelIndex& index) const;
    mutable QSize m_lineSize;
};

// The report-view list: rows are top-level items, their data and image in roles of column 0.
class CListCtrlWidget : public QTreeWidget {
public:
    CListCtrlWidget(QWidget* parent, DWORD style);
    DWORD m_extendedStyle = 0;
    std::vector<int> m_columnFormats;
    bool m_editLabels = false;
    // Set while the framework changes items itself, so that item changes are not taken for clicks.
    int m_updating = 0;
    // The image lists set by type, and the small icons shown, copied when the list was set.
    class CImageList* m_imageLists[2] = {nullptr, nullptr};
    std::vector<QIcon> m_icons;
    // The label being edited, its text before the edit, and the text the edit left (if it changed it).
    QPersistentModelIndex m_editIndex;
    QString m_editOldText;
    std::optional<QString> m_editNewText;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
QWidget* AfxCreateListCtrlWidget(QWidget* parent, DWORD style);

class CTreeCtrlWidget : public QTreeWidget {
public:
    CTreeCtrlWidget(QWidget* parent, DWORD style);
    class CImageList* m_imageList = nullptr;
    std::vector<QIcon> m_icons;
    // The item whose label is being edited, and its text before the edit.
    QPersistentModelIndex m_editIndex;
    QString m_editOldText;
    // The owner is asked before an edit starts.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // The drop target and the insert mark the owner set, drawn over the items.
    QPersistentModelIndex m_dropTarget, m_insertMark;
    bool m_insertAfter = true;
    // A left press on an item that may become a drag, and whether the drag began.
    QPersistentModelIndex m_pressIndex;
    QPoint m_pressAt;
    bool m_dragging = false;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// The icon of an image index: null outside the list.
QIcon AfxIconAt(const std::vector<QIcon>& icons, int index);
// The pictures of the list as icons, and the widget's icon size set to theirs.
std::vector<QIcon> AfxIconsOf(const class CImageList* list, QAbstractItemView* view);
QWidget* AfxCreateTreeCtrlWidget(QWidget* parent, DWORD style);

// Roles of the items' column 0.
constexpr int kItemDataRole = Qt::UserRole;
constexpr int kItemImageRole = Qt::UserRole + 1;
constexpr int kItemCheckedRole = Qt::UserRole + 2;
constexpr int kItemSelectedImageRole = Qt::UserRole + 3;
