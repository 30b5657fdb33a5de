// OrnRepro's main window: the tool bar, the status bar and the Quick Select bar of feature number
// and attribute, whose choices the active report view answers.
#pragma once
#include "framework/gui/controls.h"
#include "framework/gui/dialogbar.h"
#include "framework/gui/mdiframe.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/toolbar.h"

namespace ornrepro {

class CQuickSelect : public CDialogBar {
public:
    BOOL Create(CWnd* pParentWnd);
    // The entry's index, or -1 when the box refuses the text.
    int AddComboString(UINT nID, const CString& text, DWORD data);
    void ResetCombo(UINT nID);
    int SetComboSel(UINT nID, int index);
    DWORD GetComboData(UINT nID, int index);

    CComboBox m_cbAttribute;
    CComboBox m_cbFeature;
    DWORD m_nSelAttribute = 0;
    DWORD m_nSelFeature = 0;

protected:
    // A choice of the user only: filling the boxes by program posts nothing.
    void OnSelChangeFeature();
    void OnSelChangeAttribute();

    DECLARE_MESSAGE_MAP()

private:
    CComboBox* Combo(UINT nID);
};

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    CQuickSelect m_wndQuickSelect;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void PostNcDestroy() override { delete this; }
};

}  // namespace ornrepro
