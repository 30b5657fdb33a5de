// "Form Ctrl": the form-error limits, the averaging defaults of the automatic run and the out-of-sequence
// limits, each field coloured by its validation.
#pragma once
#include "systemoptionpage.h"

class CDefFormCtrl : public CSystemOptionsPage {
    DECLARE_DYNCREATE(CDefFormCtrl)
public:
    enum {
        IDD = 3527,
        IDC_SIZE = 2040,
        IDC_CYCLES = 5022,
        IDC_EVAL_TOL = 5023,
        IDC_MAX_LIMIT = 5024,
        IDC_LOCATION = 5025,
        IDC_MULTI_PT = 5371,
        IDC_USE_CHECK = 5372,
    };
    // The fields in their order for the focus.
    enum Field { kMultiPt, kMaxLimit, kCycles, kEvalTol, kLocation, kSize, kFields };

    CDefFormCtrl() : CSystemOptionsPage(IDD) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    // The field's state from its text and range.
    void ValidateField(int field);

    // Lengths in inches.
    double m_dValues[kFields] = {};
    int m_bUseCheck = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void ValidateAll();
    CString m_strShown[kFields];
    int m_nPageIndex = -1;
};
