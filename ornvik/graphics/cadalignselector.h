// "CAD Align": the origin step's choice of the origin coordinates that a picked CAD entity sets. The
// align choices are kept beside them, each on its own.
#pragma once
#include "framework/gui/dialog.h"

class CCadAlignSelector : public CDialog {
    DECLARE_DYNAMIC(CCadAlignSelector)
public:
    enum {
        IDD = 2564,
        IDC_ORIGIN_X = 5048,
        IDC_ORIGIN_Y = 5049,
        IDC_ORIGIN_Z = 5050,
        IDC_ALIGN_X = 5051,
        IDC_ALIGN_Y = 5751,
        IDC_ALIGN_Z = 5053,
    };
    // The choices by their codes.
    enum : int {
        kOriginX = 1162,
        kOriginY = 1163,
        kOriginZ = 1164,
        kAlignX = 1198,
        kAlignY = 1199,
        kAlignZ = 1200,
    };
    static constexpr int kChoiceCount = 6;

    explicit CCadAlignSelector(CWnd* parent = nullptr);

    // 0 for a code that names no choice.
    int GetChoice(int code) const;
    // Checks the choice and enables its box; other codes are ignored.
    void SetChoice(int code);
    // Every box enabled or disabled; the values stay.
    void EnableChoices(bool enable);
    bool IsChoiceEnabled(int code) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

    void OnAlignChoice(UINT nID);

private:
    // The choices from the one at first on.
    void ReadControls(int first);
    void WriteControls(int first);

    int m_choice[kChoiceCount] = {};
    bool m_enabled[kChoiceCount] = {};
};
