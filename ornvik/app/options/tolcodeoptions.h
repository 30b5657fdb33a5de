// "Tolerance Codes": the default widths of the process-control zones A, B and C, in per cent of a row's
// tolerance, and whether a row without zones gets them when its limits dialog opens.
#pragma once
#include "systemoptionpage.h"

class CTolCodeOptions : public CSystemOptionsPage {
    DECLARE_DYNCREATE(CTolCodeOptions)
public:
    enum {
        IDD = 836,
        IDC_CODE_A = 5022,
        IDC_CODE_B = 5023,
        IDC_CODE_C = 5024,
        IDC_LABEL_A = 5096,
        IDC_LABEL_B = 5097,
        IDC_LABEL_C = 5098,
        IDC_NOTE = 5147,
        IDC_APPLY_DEFAULTS = 5048,
        IDC_RESET = 5432,
        IDC_EXPLAIN = 1000,
    };
    static constexpr UINT IDS_OUT_OF_RANGE = 599;

    CTolCodeOptions() : CSystemOptionsPage(IDD) {}

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    CString m_strCode[3];
    CString m_strLabel[3];
    CString m_strNote;
    int m_bApplyDefaults = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // False, with text 599 in the note and the focus on the first field at fault, when the percentages are
    // not 0 <= A <= B <= C <= 100.
    bool Validate();
    void ShowNote(UINT id);
};
