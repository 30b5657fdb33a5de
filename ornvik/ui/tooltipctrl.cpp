/*
 * Keeps a list of widgets with their tip texts and passes the texts to Qt, which shows them.
 * Create must succeed before AddTool accepts anything, and it empties the list.
 */
#include "tooltipctrl.h"

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD) {
    if (!pParentWnd || !pParentWnd->IsWindow()) return FALSE;
    m_pParent = pParentWnd;
    m_tools.clear();
    return TRUE;
}

void CToolTipCtrl::Activate(BOOL bActivate) {
    m_bActive = bActivate;
    // Switching off blanks the tips on the widgets but keeps the stored texts, so switching on
    // restores them.
    for (const Tool& tool : m_tools) ApplyTo(tool);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const char* text) {
    if (!m_pParent || !pWnd || !pWnd->IsWindow()) return FALSE;
    int index = Find(pWnd);
    // A window already listed gets its text replaced, so it has one entry.
    Tool& tool = index >= 0 ? m_tools[size_t(index)] : m_tools.emplace_back(Tool{pWnd->GetSafeHwnd(), {}});
    tool.text = text ? text : "";
    ApplyTo(tool);
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* pWnd) {
    int index = Find(pWnd);
    if (index < 0) return;
    if (QWidget* w = m_tools[size_t(index)].widget) w->setToolTip(QString());
    m_tools.erase(m_tools.begin() + index);
}

CString CToolTipCtrl::GetToolText(CWnd* pWnd) const {
    int index = Find(pWnd);
    return index >= 0 ? m_tools[size_t(index)].text : CString();
}

int CToolTipCtrl::Find(const CWnd* pWnd) const {
    // A null window is never matched, even against an entry with a null widget.
    QWidget* w = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    for (size_t i = 0; w && i < m_tools.size(); ++i)
        if (m_tools[i].widget == w) return int(i);
    return -1;
}

void CToolTipCtrl::ApplyTo(const Tool& tool) const {
    if (tool.widget) tool.widget->setToolTip(m_bActive ? QString::fromUtf8(tool.text.c_str()) : QString());
}
