// The frame window: a top-level window with a menu bar, tool bars and accelerators whose commands go
// through its message map, then its command parts' maps in the order they were added, then the
// application's; its update handlers enable and check the menu items and buttons after each handled message.
#pragma once
#include <memory>
#include <vector>
#include "keyboard.h"
#include "menu.h"
#include "wnd.h"

class CFrameStandardCommands;
class CToolBar;
class QMenuBar;

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = CRect(0, 0, 800, 600), CWnd* pParentWnd = nullptr, UINT nIDMenu = 0) override;

    // The menu stays the caller's; the frame shows it and sends its commands to itself.
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetMenu() const { return m_pMenu; }
    void DrawMenuBar();
    // The accelerator table registered under the id, or a table of the frame's own.
    BOOL LoadAccelTable(UINT nIDResource);
    void SetAccelTable(std::vector<ACCEL> table);
    void DestroyAccelTable();
    HACCEL GetAccelTable() const { return m_bHasAccel ? &m_accel : nullptr; }
    void ShowControlBar(CWnd* pBar, BOOL bShow, BOOL bDelay);
    void RecalcLayout();
    // Runs the update handlers of every menu item and tool-bar button now.
    void UpdateCmdUI();

    // A part of the frame that owns a subsystem's commands: the frame routes to it the commands and the
    // updates its own map leaves. The part outlives its routing; a part is added once.
    void AddCommandPart(CCmdTarget* part);
    void RemoveCommandPart(CCmdTarget* part);

    // An opening popup of the menu bar: its items are brought up to date one by one (CMenu::UpdatePopupItems).
    virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // The tip of a control inside one of the frame's bars: the string whose number is the control id.
    virtual BOOL OnToolTipText(UINT nControlId, CString& text);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    bool HasCommandHandler(UINT nID) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    QWidget* GetClientWidget() const override;

    // Commands without a handler are greyed in menus and on tool bars.
    BOOL m_bAutoMenuEnable = TRUE;

protected:
    void OnIdleUpdate() override;

private:
    QMenuBar* MenuBar() const;

    CMenu* m_pMenu = nullptr;
    std::unique_ptr<CMenu> m_ownMenu;
    QWidget* m_client = nullptr;
    QWidget* m_menuHost = nullptr;
    std::vector<ACCEL> m_accel;
    bool m_bHasAccel = false;
    std::vector<CCmdTarget*> m_commandParts;
    // Asked after the parts, before the application.
    std::unique_ptr<CFrameStandardCommands> m_standardCommands;
};

bool AfxRegisterAccelerators(UINT nIDResource, std::vector<ACCEL> table);
const std::vector<ACCEL>* AfxFindAccelerators(UINT nIDResource);
class CAcceleratorRegistration {
public:
    CAcceleratorRegistration(UINT nIDResource, std::vector<ACCEL> table) {
        AfxRegisterAccelerators(nIDResource, std::move(table));
    }
};
