// The tool-tip control of a dialog: tips for its controls, shown while the control is active.
#pragma once
#include <QPointer>
#include <QWidget>
#include <vector>
#include "wnd.h"

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    // A dialog made again makes its tips again: creating starts with none.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    BOOL AddTool(CWnd* pWnd, const char* text);
    // The tip is the string of that number.
    BOOL AddTool(CWnd* pWnd, UINT nIDText);
    void DelTool(CWnd* pWnd);
    void UpdateTipText(const char* text, CWnd* pWnd);
    void Activate(BOOL bActivate);
    BOOL IsActive() const { return m_active; }
    // The platform shows tips from the mouse itself; the framework's callers still relay.
    void RelayEvent(MSG*) {}
    int GetToolCount() const { return int(m_tools.size()); }
    // The text of the tool, empty when it has none.
    CString GetToolText(CWnd* pWnd) const;

private:
    void Apply() const;
    std::vector<std::pair<QPointer<QWidget>, CString>> m_tools;
    bool m_created = false;
    bool m_active = true;
};
