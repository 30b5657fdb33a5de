// What window tests do to Qt's own widgets as the user would: open a menu by its title, click a tree item's
// check box.
#pragma once

class QMenu;
class QString;
class QTreeWidget;
class QWidget;

// The menu with that title below the menu bar or menu, searched through the submenus too; null for none.
QMenu* FindMenu(QWidget* in, const QString& title);
// A click on the check box of the tree's top-level item, or beside the box on its text.
void ClickTreeItem(QTreeWidget* tree, int rootIndex, bool onCheckBox = true);
