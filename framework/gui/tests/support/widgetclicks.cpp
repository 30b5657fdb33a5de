/*
 * Plays the user's part on Qt widgets by sending them mouse and key events, and compares a label's
 * drawing with that of a plain text. Tree clicks work out their point from the style's own layout
 * of the item, so they follow whatever style is in use. A key or click may set off code that
 * destroys widgets, which TypeKey watches for between its events. LabelShows changes the label for
 * its comparison pictures and puts it back before it judges.
 */
#include "widgetclicks.h"
#include <gtest/gtest.h>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>
#include <utility>
#include "framework/gui/winapp.h"

QMenu* FindMenu(QWidget* in, const QString& title) {
    for (QAction* a : in->actions())
        if (QMenu* m = a->menu()) {
            // Titles must match exactly, "&" marks included. A menu is tested before its submenus,
            // so the outer of two nested menus with the same title wins.
            if (a->text() == title) return m;
            if (QMenu* found = FindMenu(m, title)) return found;
        }
    return nullptr;
}

void ClickTreeItem(QTreeWidget* tree, int rootIndex, bool onCheckBox) {
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* item = tree->topLevelItem(rootIndex);
    ASSERT_NE(item, nullptr) << "no item " << rootIndex;
    ClickTreeItem(tree, item, onCheckBox);
}

void ClickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item, bool onCheckBox) {
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(item, nullptr);
    // An item below a collapsed parent has no rectangle in the view, and the click would have no
    // place to go.
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
    tree->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.rect = tree->visualItemRect(item);
    // Without this feature the style reserves no room for a check box, and the rectangle asked for
    // below would not be that of the box.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    // Beside the box means 30 pixels right of its edge at the same height, where the text is
    // expected to be.
    const QPoint at = onCheckBox ? box.center() : QPoint(box.right() + 30, box.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void ClickAt(QWidget* widget, const QPoint& at, Qt::MouseButton button) {
    // The press names the button as held, the release below names none: Qt's button state covers
    // what is down after the event.
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    AfxPumpUntilIdle();
}

void TypeKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ASSERT_NE(widget, nullptr);
    // The key press may close and delete the widget; the guarded pointer turns null then, and no
    // release is sent to it.
    QPointer<QWidget> alive(widget);
    QTest::keyPress(widget, key, modifiers);
    if (!alive) return;
    QTest::simulateEvent(widget, false, key, modifiers, QString(), false);
    // Backwards of the order QTest presses them, each release carrying only those still down.
    const std::pair<Qt::KeyboardModifier, Qt::Key> held[] = {{Qt::MetaModifier, Qt::Key_Meta},
                                                             {Qt::AltModifier, Qt::Key_Alt},
                                                             {Qt::ControlModifier, Qt::Key_Control},
                                                             {Qt::ShiftModifier, Qt::Key_Shift}};
    Qt::KeyboardModifiers down = modifiers;
    for (const auto& [modifier, modifierKey] : held) {
        if (!(down & modifier) || !alive) continue;
        // Taken off before the event is sent, so a release no longer reports its own modifier. For
        // Ctrl+Shift, Control comes up with Shift still held, then Shift with none.
        down &= ~modifier;
        QTest::simulateEvent(widget, false, modifierKey, down, QString(), false);
    }
}

::testing::AssertionResult LabelShows(QLabel* label, const QString& shown, bool* underlined) {
    if (!label) return ::testing::AssertionFailure() << "no label";
    const QImage actual = label->grab().toImage();
    // The same label, its text swapped for the plain one: without a buddy Qt draws every character as it is.
    const QString text = label->text();
    QWidget* buddy = label->buddy();
    // With a buddy set, Qt would read "&" in the plain text as a mnemonic mark instead of drawing
    // it.
    label->setBuddy(nullptr);
    label->setText(QString());
    // The empty picture is the background: pixels of the plain one that differ from it are ink.
    const QImage empty = label->grab().toImage();
    label->setText(shown);
    const QImage plain = label->grab().toImage();
    label->setText(QString());
    label->setBuddy(buddy);
    label->setText(text);
    if (actual.size() != plain.size()) return ::testing::AssertionFailure() << "the label changed its size";
    int lastTextRow = -1, firstOtherRow = -1, otherRows = 0;
    for (int y = 0; y < plain.height(); ++y) {
        bool ink = false, other = false;
        for (int x = 0; x < plain.width(); ++x) {
            ink = ink || plain.pixel(x, y) != empty.pixel(x, y);
            other = other || actual.pixel(x, y) != plain.pixel(x, y);
        }
        if (ink) lastTextRow = y;
        if (other) {
            if (firstOtherRow < 0) firstOtherRow = y;
            ++otherRows;
        }
    }
    // Set before the verdicts below, so it tells of any difference in the drawing, even one that
    // then fails. The returns above leave it untouched.
    if (underlined) *underlined = otherRows > 0;
    if (lastTextRow < 0) return ::testing::AssertionFailure() << "\"" << shown.toStdString() << "\" draws nothing";
    if (otherRows == 0) return ::testing::AssertionSuccess();
    // An underline may differ in at most three rows, all below the text. With ink down to row 11,
    // a difference in row 13 passes, while one starting in row 11 means other characters.
    if (firstOtherRow <= lastTextRow || otherRows > 3)
        return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" does not show as \""
                                             << shown.toStdString() << "\"";
    return ::testing::AssertionSuccess();
}
