// What window tests do to Qt's own widgets as the user would: open a menu by its title, click a tree item's
// check box, press and release a mouse button at a point, type a key with its modifiers; and what a label
// shows.
#pragma once
#include <gtest/gtest.h>
#include <Qt>

class QLabel;
class QMenu;
class QPoint;
class QString;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The menu with that title below the menu bar or menu, searched through the submenus too; null for none.
QMenu* FindMenu(QWidget* in, const QString& title);
// A click on the check box of the tree's top-level item, or beside the box on its text.
void ClickTreeItem(QTreeWidget* tree, int rootIndex, bool onCheckBox = true);
// The same on any item, its parents expanded first as the user opens them.
void ClickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item, bool onCheckBox = true);
// A press and release of the button at the point of the widget, then the events it posted handled.
void ClickAt(QWidget* widget, const QPoint& at, Qt::MouseButton button);
// A key typed with its modifiers held, as a keyboard sends it: the modifiers go down first and come up last,
// and once they are up the toolkit knows none is held (QTest's own releases leave it thinking they still are).
void TypeKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Whether the label shows the text as drawn plainly, an underline beneath it aside; underlined (when given)
// tells whether there is one.
::testing::AssertionResult LabelShows(QLabel* label, const QString& shown, bool* underlined = nullptr);
