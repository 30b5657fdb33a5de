// The main window's bars as the user chooses them: the pop-up menu a right click on any bar opens (the
// Pimora controls, the full read-out's controls or the bar toggles, by the display mode in force), and
// View/Tool Bar Status, which shows and hides the bars by the boxes of one dialog.
#pragma once
#include <memory>
#include "framework/gui/cmdtarget.h"
#include "framework/gui/wintypes.h"

class CMachinePart;
class MainWnd;
class QObject;
class QWidget;

class CMainWndBarMenus : public CCmdTarget {
public:
    // The menus of the right click.
    enum : UINT { IDR_TOOL_BAR_STATUS = 321, IDR_PIMORA_CONTROLS = 336, IDR_FULL_DRO_MCS = 744, IDR_FULL_DRO_PCS = 745 };

    // Turning the full read-out on puts the machine's small one away.
    CMainWndBarMenus(MainWnd& wnd, CMachinePart& machine);
    ~CMainWndBarMenus() override;

    // Every mouse message before its dispatch: a right-button press on a bar opens the menu of the mode
    // at the press; the message goes on either way.
    BOOL PreTranslateMessage(MSG* pMsg);
    // The menu for the mode in force, loaded into menu; its first pop-up is what opens.
    UINT MenuOfMode() const;

    bool IsOnBar(QWidget* widget) const;

    // Command 40239.
    void OnToolBarStatus();

private:
    // The bar (tool bar, dialog bar or status bar) of the main window that holds the widget, or null.
    QWidget* BarOf(QWidget* widget) const;

    MainWnd& m_wnd;
    CMachinePart& m_machine;
    std::unique_ptr<QObject> m_filter;

    DECLARE_MESSAGE_MAP()
};
