// The tool tips of a dialog's controls, shown only while the tool-tip control is active.
#pragma once
#include <QPointer>
#include <QWidget>
#include <vector>
#include "framework/core/cstring.h"
#include "framework/gui/wnd.h"

class CToolTipCtrl {
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    // Shows (or hides) the texts of every tool.
    void Activate(BOOL bActivate);
    BOOL IsActive() const { return m_bActive; }
    BOOL AddTool(CWnd* pWnd, const char* text);
    void DelTool(CWnd* pWnd);
    // The text of the tool, empty when it has none.
    CString GetToolText(CWnd* pWnd) const;

private:
    struct Tool {
        QPointer<QWidget> widget;
        CString text;
    };
    // The index of the tool, or -1.
    int Find(const CWnd* pWnd) const;
    void ApplyTo(const Tool& tool) const;

    CWnd* m_pParent = nullptr;
    BOOL m_bActive = TRUE;
    std::vector<Tool> m_tools;
};
