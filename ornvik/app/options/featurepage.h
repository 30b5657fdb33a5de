// "Feature Characteristics": the minimum number of hits the measure commands ask for, per feature type,
// each field coloured by its validation.
#pragma once
#include "systemoptionpage.h"

class DefaultFeaturePage : public CSystemOptionsPage {
    DECLARE_DYNCREATE(DefaultFeaturePage)
public:
    enum { IDD = 4028, IDC_RESET = 1000, IDC_LINE = 5365, IDC_CIRCLE, IDC_PLANE, IDC_SPHERE, IDC_CYLINDER, IDC_CONE };
    static constexpr int kFields = 6;
    static constexpr int kMaximum = 32767;

    DefaultFeaturePage() : CSystemOptionsPage(IDD) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    void OnReset();
    // The field's state from its text: 2 when it is no whole number in range.
    void ValidateField(int index);

    int m_nValues[kFields] = {};
    int m_nShown[kFields] = {};

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowValues();
    void ValidateAll();
};
