// "Bisect": the operator's choice between the two bisectors of crossing lines or crossing planes. Each
// column shows one candidate's pierce points on the axes and its attitudes; one is pre-selected.
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class ent_tp;

class CBisectDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CBisectDlg)
public:
    enum {
        IDD = 147,
        IDC_ITEM_1 = 5021,
        IDC_ITEM_2 = 5028,
        // Per column, three pierce-point rows and three attitude rows: label and value.
        IDC_PIERCE_VALUE_1 = 5022,
        IDC_ATTITUDE_VALUE_1 = 5025,
        IDC_PIERCE_VALUE_2 = 5029,
        IDC_ATTITUDE_VALUE_2 = 5032,
        IDC_PIERCE_LABEL_1 = 5035,
        IDC_ATTITUDE_LABEL_1 = 5038,
        IDC_PIERCE_LABEL_2 = 5041,
        IDC_ATTITUDE_LABEL_2 = 5044,
    };
    static constexpr int kRows = 3;

    // The candidates stay the caller's.
    CBisectDlg(const ent_tp& first, const ent_tp& second, CWnd* pParent = nullptr);

    // Row texts of a column (0 or 1).
    const CString& PierceLabel(int column, int row) const { return m_pierceLabel[column][row]; }
    const CString& PierceValue(int column, int row) const { return m_pierceValue[column][row]; }
    const CString& AttitudeLabel(int column, int row) const { return m_attitudeLabel[column][row]; }
    const CString& AttitudeValue(int column, int row) const { return m_attitudeValue[column][row]; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int m_nChoice = 1;  // 1 or 2

private:
    // False when the column decides the choice without the operator.
    bool ShowLineDetails(int column);
    void ShowPlaneDetails(int column);
    void ShowColumns();
    const ent_tp& Candidate(int column) const { return column == 0 ? m_first : m_second; }

    const ent_tp& m_first;
    const ent_tp& m_second;
    CString m_pierceLabel[2][kRows], m_pierceValue[2][kRows];
    CString m_attitudeLabel[2][kRows], m_attitudeValue[2][kRows];
};

// The setting beyond which a length shows as "EXCEEDS LIMIT".
double BisectMaxLimit();
// The length in display units at the current tolerance column's precision, or "EXCEEDS LIMIT".
CString FormatBisectLength(double inches, bool within);
