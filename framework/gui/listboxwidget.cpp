// The list box's own geometry for lines of one height: every place follows from a line's number, so no
// change walks the whole list. A list box never hides single lines, so none are left out of the count.
#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include "controlwidgets.h"

// Asks the delegate for the first line's size and keeps the answer until doItemsLayout clears it.
// An empty list gives an invalid size with a negative height, which is why callers test for height
// <= 0 before dividing.
QSize CListBoxWidget::LineSize() const {
    if (!m_lineSize.isValid() && RowCount() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex first = Row(0);
        m_lineSize = itemDelegateForIndex(first)->sizeHint(option, first);
    }
    return m_lineSize;
}

// As Qt's list does, a line is as wide as the view at least, so that its highlight fills the row.
int CListBoxWidget::LineWidth() const { return std::max(LineSize().width(), viewport()->width()); }

// Counts whole lines only: a view 170 pixels high with lines of 20 shows 8. The result is at least
// 1, so page steps and scroll sums never work with zero.
int CListBoxWidget::LinesShown() const {
    const int height = LineSize().height();
    return height > 0 ? std::max(1, viewport()->height() / height) : 1;
}

// Places are worked out from the row number alone, so an index of another model, parent or column
// would get a believable but wrong place. This test keeps such indexes out.
bool CListBoxWidget::IsListLine(const QModelIndex& index) const {
    return index.isValid() && index.model() == model() && index.parent() == rootIndex() &&
           index.column() == modelColumn();
}

void CListBoxWidget::doItemsLayout() {
    if (!LinesShareHeight()) {
        QListWidget::doItemsLayout();
        return;
    }
    // Fonts, the extent or the first line may have changed: the line size is measured again.
    m_lineSize = QSize();
    // Qt's list layout is skipped on purpose, as it would visit the items. The base class goes on
    // to updateGeometries, which reads the line size, so the old size has to be cleared first.
    QAbstractItemView::doItemsLayout();
}

void CListBoxWidget::updateGeometries() {
    if (!LinesShareHeight()) {
        QListWidget::updateGeometries();
        return;
    }
    const int count = RowCount();
    const QSize line = LineSize();
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    // With nothing to measure or show, both ranges shrink to zero and the view cannot stay
    // scrolled.
    if (geometry().isEmpty() || count <= 0 || line.height() <= 0) {
        horizontal->setRange(0, 0);
        vertical->setRange(0, 0);
    } else {
        const QSize view = viewport()->size();
        horizontal->setSingleStep(line.height());
        horizontal->setPageStep(view.width());
        horizontal->setRange(0, std::max(0, line.width() - view.width()));
        // In this mode the bar counts lines: 100 lines with 8 shown give the range 0 to 92. In
        // pixel mode, 100 lines of 20 pixels in a view of 170 give 0 to 1830.
        if (verticalScrollMode() == ScrollPerItem) {
            const int shown = LinesShown();
            vertical->setSingleStep(1);
            vertical->setPageStep(shown);
            vertical->setRange(0, std::max(0, count - shown));
        } else {
            vertical->setSingleStep(line.height());
            vertical->setPageStep(view.height());
            vertical->setRange(0, std::max(0, count * line.height() - view.height()));
        }
    }
    // Comes last because the base class places open editors by visualRect, which depends on the
    // scroll bars set above.
    QAbstractItemView::updateGeometries();
}

int CListBoxWidget::horizontalOffset() const {
    return LinesShareHeight() ? horizontalScrollBar()->value() : QListWidget::horizontalOffset();
}

int CListBoxWidget::verticalOffset() const {
    if (!LinesShareHeight()) return QListWidget::verticalOffset();
    const int value = verticalScrollBar()->value();
    return verticalScrollMode() == ScrollPerItem ? value * LineSize().height() : value;
}

void CListBoxWidget::scrollContentsBy(int dx, int dy) {
    if (!LinesShareHeight()) {
        QListWidget::scrollContentsBy(dx, dy);
        return;
    }
    // The bar's change is in lines in per-item mode and has to become pixels: one line down at 20
    // pixels is -20.
    QAbstractItemView::scrollContentsBy(dx, verticalScrollMode() == ScrollPerItem ? dy * LineSize().height() : dy);
}

// Row 5 with a height of 20 and an offset of 60 starts at 40. A line scrolled out of view gets a
// rectangle outside the viewport, not an empty one.
QRect CListBoxWidget::visualRect(const QModelIndex& index) const {
    if (!LinesShareHeight()) return QListWidget::visualRect(index);
    if (!IsListLine(index)) return {};
    const int height = LineSize().height();
    return {-horizontalOffset(), index.row() * height - verticalOffset(), LineWidth(), height};
}

QModelIndex CListBoxWidget::indexAt(const QPoint& point) const {
    if (!LinesShareHeight()) return QListWidget::indexAt(point);
    const int height = LineSize().height();
    const int x = point.x() + horizontalOffset();
    const int y = point.y() + verticalOffset();
    // Negative y is refused before the division, since -5 / 20 rounds to 0 and would name the
    // first line.
    if (height <= 0 || x < 0 || x >= LineWidth() || y < 0 || y / height >= RowCount()) return {};
    return Row(y / height);
}

void CListBoxWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!LinesShareHeight()) {
        QListWidget::scrollTo(index, hint);
        return;
    }
    if (!IsListLine(index) || LineSize().height() <= 0) return;
    // The scroll range has to count the lines added since the last layout.
    executeDelayedItemsLayout();
    const QRect rect = visualRect(index);
    const QRect area = viewport()->rect();
    // A line already in full view is only repainted, so the view does not move.
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    if (rect.left() < area.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + rect.left() - area.left());
    // In whole lines or in pixels, as the scroll bar counts.
    const bool perLine = verticalScrollMode() == ScrollPerItem;
    const int unit = perLine ? 1 : LineSize().height();
    const int page = perLine ? LinesShown() : area.height();
    const int top = index.row() * unit;
    const int bottom = top + unit - page;
    const int now = verticalScrollBar()->value();
    int value = now;
    switch (hint) {
    case PositionAtTop: value = top; break;
    case PositionAtBottom: value = bottom; break;
    case PositionAtCenter: value = top - (page - unit) / 2; break;
    // Moves as little as possible. For row 20 with 8 shown, a bar at 0 goes to 13, one at 15
    // stays, and one at 25 goes back to 20.
    default: value = top < now ? top : std::max(now, bottom); break;
    }
    verticalScrollBar()->setValue(value);
}

QModelIndex CListBoxWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (!LinesShareHeight()) return QListWidget::moveCursor(action, modifiers);
    const int count = RowCount();
    if (count == 0) return {};
    // The first enabled line from row on in the direction of step; -1 for none.
    auto enabledFrom = [&](int row, int step) {
        for (row = std::clamp(row, 0, count - 1); row >= 0 && row < count; row += step)
            if (model()->flags(Row(row)) & Qt::ItemIsEnabled) return row;
        return -1;
    };
    const QModelIndex current = currentIndex();
    // Without a current line, whatever the key, the first enabled line is chosen.
    if (!IsListLine(current)) {
        const int row = enabledFrom(0, 1);
        return row < 0 ? QModelIndex() : Row(row);
    }
    const int row = current.row();
    // One line less than is shown, so a page move keeps a line of the former page in sight.
    const int page = std::max(1, LinesShown() - 1);
    int to = row;
    switch (action) {
    case MoveUp:
    case MovePrevious: to = enabledFrom(row - 1, -1); break;
    case MoveDown:
    case MoveNext: to = enabledFrom(row + 1, 1); break;
    case MovePageUp: to = enabledFrom(row - page, -1); break;
    case MovePageDown: to = enabledFrom(row + page, 1); break;
    case MoveHome: to = enabledFrom(0, 1); break;
    case MoveEnd: to = enabledFrom(count - 1, -1); break;
    default: break;
    }
    // When no enabled line lies in that direction the cursor stays where it was.
    return to < 0 ? current : Row(to);
}

void CListBoxWidget::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!LinesShareHeight()) {
        QListWidget::setSelection(rect, command);
        return;
    }
    if (!selectionModel()) return;
    QItemSelection selection;
    const int height = LineSize().height();
    // The rectangle comes in viewport coordinates, and one dragged upwards or to the left has a
    // negative size. It is put in order first and then moved to content coordinates.
    const QRect area = rect.normalized().translated(horizontalOffset(), verticalOffset());
    if (height > 0 && area.right() >= 0 && area.left() < LineWidth() && area.bottom() >= 0) {
        auto enabled = [&](int row) { return bool(model()->flags(Row(row)) & Qt::ItemIsEnabled); };
        int first = std::max(0, area.top() / height);
        int last = std::min(RowCount() - 1, area.bottom() / height);
        while (first <= last && !enabled(first)) ++first;
        while (last >= first && !enabled(last)) --last;
        // Disabled lines are trimmed from both ends only; the range between stays in one piece.
        if (first <= last) selection.select(Row(first), Row(last));
    }
    // Applied even when empty, because the command may include clearing: a click below the last
    // line can then drop the old selection.
    selectionModel()->select(selection, command);
}

QRegion CListBoxWidget::visualRegionForSelection(const QItemSelection& selection) const {
    if (!LinesShareHeight()) return QListWidget::visualRegionForSelection(selection);
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex()) continue;
        // The lines of a range follow each other without gaps, so its first and last rectangles
        // span it and the rows between need no visit.
        const QRect rect = visualRect(Row(range.top())).united(visualRect(Row(range.bottom())));
        region += rect.intersected(viewport()->rect());
    }
    return region;
}

void CListBoxWidget::paintEvent(QPaintEvent* e) {
    if (!LinesShareHeight()) {
        QListWidget::paintEvent(e);
        return;
    }
    const int height = LineSize().height();
    const int count = RowCount();
    if (height <= 0 || count == 0) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Each line starts from this copy, so the selected or focus state of one line does not leak
    // into the next.
    const QStyle::State viewState = option.state;
    const QModelIndex current = currentIndex();
    const bool focused = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QModelIndex hover =
        viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    const int offset = verticalOffset();
    // Only lines touching the damaged area are painted. With its top at 45, an offset of 60 and
    // lines of 20, painting starts at row 105 / 20 = 5.
    const int first = std::max(0, (e->rect().top() + offset) / height);
    const int last = std::min(count - 1, (e->rect().bottom() + offset) / height);
    QPainter painter(viewport());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = Row(row);
        option.rect = visualRect(index);
        option.state = viewState;
        if (selectionModel() && selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
        // In a disabled view the lines keep the view's own state and colours; only an enabled view
        // tells its lines apart.
        if (viewState & QStyle::State_Enabled) {
            const bool enabled = model()->flags(index) & Qt::ItemIsEnabled;
            option.state.setFlag(QStyle::State_Enabled, enabled);
            option.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focused && index == current) {
            option.state |= QStyle::State_HasFocus;
            if (state() == EditingState) option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        option.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && row % 2 == 1);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}
