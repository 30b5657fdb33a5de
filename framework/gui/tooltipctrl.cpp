/*
 * Keeps a list of widgets with their tip texts and shows them through the widgets' own tool tips.
 * Create makes no widget; it only empties the list and lets AddTool succeed. Changes are made in
 * the list, and Apply then writes the whole list out, with empty tips while inactive.
 */
#include "tooltipctrl.h"
#include "framework/core/stringtable.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD) {
    if (!pParentWnd || !pParentWnd->IsWindow()) return FALSE;
    m_tools.clear();
    m_created = true;
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const char* text) {
    if (!m_created || !pWnd || !pWnd->IsWindow()) return FALSE;
    // Removing an earlier entry first keeps one entry per widget.
    DelTool(pWnd);
    m_tools.emplace_back(pWnd->GetSafeHwnd(), CString(text ? text : ""));
    Apply();
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText) { return AddTool(pWnd, AfxLoadString(nIDText).c_str()); }

void CToolTipCtrl::DelTool(CWnd* pWnd) {
    if (!pWnd) return;
    for (auto it = m_tools.begin(); it != m_tools.end(); ++it) {
        if (it->first != pWnd->GetSafeHwnd()) continue;
        if (it->first) it->first->setToolTip(QString());
        m_tools.erase(it);
        return;
    }
}

void CToolTipCtrl::UpdateTipText(const char* text, CWnd* pWnd) {
    for (auto& [widget, tip] : m_tools)
        if (pWnd && widget == pWnd->GetSafeHwnd()) tip = text ? text : "";
    Apply();
}

CString CToolTipCtrl::GetToolText(CWnd* pWnd) const {
    for (const auto& [widget, tip] : m_tools)
        if (pWnd && widget == pWnd->GetSafeHwnd()) return tip;
    return {};
}

void CToolTipCtrl::Activate(BOOL bActivate) {
    m_active = bActivate;
    Apply();
}

// A QPointer turns null when its widget is destroyed, so such entries are skipped.
void CToolTipCtrl::Apply() const {
    for (const auto& [widget, tip] : m_tools)
        if (widget) widget->setToolTip(m_active ? ToQt(tip) : QString());
}
