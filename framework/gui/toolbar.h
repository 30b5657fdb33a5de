// A tool bar of command buttons from a table of command ids (ID_SEPARATOR between groups). A button's
// text and tip are the string of its id ("prompt\ntip"), its picture the suite's picture of the id
// (pictures.h); its commands go to the owning frame.
#pragma once
#include <vector>
#include "wnd.h"

constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr DWORD CBRS_TOP = 0x2000;
constexpr DWORD CBRS_BOTTOM = 0x8000;
constexpr DWORD CBRS_LEFT = 0x1000;
constexpr DWORD CBRS_RIGHT = 0x4000;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;

class CToolBar : public CWnd {
    DECLARE_DYNAMIC(CToolBar)
public:
    // The parent is the frame (CFrameWnd) the bar docks to.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                  UINT nID = AFX_IDW_TOOLBAR);
    // The buttons of the table registered under the id.
    BOOL LoadToolBar(UINT nIDResource);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    BOOL IsButtonEnabled(UINT nID) const;
    BOOL IsButtonChecked(UINT nID) const;
    // Runs the target's update handlers for every button.
    void UpdateButtons(CCmdTarget* target, bool disableIfNoHandler);
    // The table LoadToolBar set last; 0 when the buttons were set otherwise.
    UINT GetResourceId() const { return m_nResourceId; }

private:
    UINT m_nResourceId = 0;
};

bool AfxRegisterToolBar(UINT nIDResource, std::vector<UINT> buttons);
const std::vector<UINT>* AfxFindToolBar(UINT nIDResource);
class CToolBarRegistration {
public:
    CToolBarRegistration(UINT nIDResource, std::vector<UINT> buttons) {
        AfxRegisterToolBar(nIDResource, std::move(buttons));
    }
};
