// The widgets behind the framework's controls and the wiring of their notifications to the parent
// window. Internal to the framework.
#pragma once
#include <QTreeWidget>
#include "dlgtemplate.h"
#include "wintypes.h"

// Set on combo and list boxes whose AddString keeps the items sorted.
inline constexpr const char* kSortedProperty = "ornvikSorted";

// A control's widget of the kind, as a dialog template makes it.
QWidget* AfxCreateControlWidget(DlgItemKind kind, const char* text, DWORD style, QWidget* parent);
// Buttons, edits, combo and list boxes, sliders and tabs send their notifications to the parent.
void AfxConnectNotifications(QWidget* control);

// The report-view list: rows are top-level items, their data and image in roles of column 0.
class CListCtrlWidget : public QTreeWidget {
public:
    CListCtrlWidget(QWidget* parent, DWORD style);
    DWORD m_extendedStyle = 0;
    std::vector<int> m_columnFormats;
    // Set while the framework changes items itself, so that item changes are not taken for clicks.
    int m_updating = 0;
};
QWidget* AfxCreateListCtrlWidget(QWidget* parent, DWORD style);

class CTreeCtrlWidget : public QTreeWidget {
public:
    CTreeCtrlWidget(QWidget* parent, DWORD style);
};
QWidget* AfxCreateTreeCtrlWidget(QWidget* parent, DWORD style);

// Roles of the items' column 0.
constexpr int kItemDataRole = Qt::UserRole;
constexpr int kItemImageRole = Qt::UserRole + 1;
constexpr int kItemCheckedRole = Qt::UserRole + 2;
