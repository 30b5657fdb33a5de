// "Fit features": one click or key starts one of the fitted constructions.
#pragma once
#include <functional>
#include "ornvik/ui/cdialogdefault.h"

class CFitDialog : public CDialogDefault {
    DECLARE_DYNAMIC(CFitDialog)
public:
    enum { IDD = 165, IDC_LINE = 2201, IDC_SURFACE = 2207 };

    // construct starts the construction of a choice (0 line to 5 sphere) once the dialog is told to end;
    // cancelled tidies the window's command up.
    CFitDialog(std::function<void(int choice)> construct, std::function<void()> cancelled);

    const CToolTipCtrl& GetToolTips() const { return m_toolTip; }

    BOOL OnInitDialog() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChoice(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    std::function<void(int)> m_construct;
    std::function<void()> m_cancelled;
    int m_nChoice = 0;
};
