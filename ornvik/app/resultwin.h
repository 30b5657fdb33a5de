// Stands in for the results window until it is built: the list control the main window creates, places
// and hands the main window to.
#pragma once
#include "framework/gui/listctrl.h"

class MainWnd;

class ResultWin : public CListCtrl {
    DECLARE_DYNAMIC(ResultWin)
public:
    void SetMainWnd(MainWnd* pMainWnd) { m_pMainWnd = pMainWnd; }
    MainWnd* GetMainWnd() const { return m_pMainWnd; }

private:
    MainWnd* m_pMainWnd = nullptr;
};
