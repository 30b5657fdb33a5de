// "Process Control Tolerance Limits": the inner zones A, B and C of one tolerance row of a feature, kept in
// the feature's attributes under the row's label id, and whether zone C is the row's own limit.
#pragma once
#include "framework/gui/dialog.h"

class ent_tp;

class CTolCodeDlg : public CDialog {
    DECLARE_DYNAMIC(CTolCodeDlg)
public:
    static constexpr UINT IDD = 835;
    enum {
        IDC_A_PLUS = 5022,
        IDC_A_MINUS = 5023,
        IDC_B_PLUS = 5024,
        IDC_B_MINUS = 5025,
        IDC_C_PLUS = 2040,
        IDC_C_MINUS = 2041,
        IDC_ZONE_A = 5098,
        IDC_ZONE_B = 5099,
        IDC_ZONE_C = 5100,
        IDC_ACTUAL = 5375,
        IDC_NOMINAL = 26,
        IDC_PLUS = 5376,
        IDC_MINUS = 5377,
        IDC_ROW = 5101,
        IDC_THREE_LEVEL = 5048,
        IDC_USE_DEFAULTS = 598,
        IDC_CLEAR_ALL = 1000,
    };
    CTolCodeDlg();

    // Set by the caller before the dialog runs.
    int m_nPrecision = 4;
    bool m_bAngle = false;
    bool m_bOneSided = false;  // only the plus side has limits
    bool m_bNoScaling = false;  // the row's values are shown as stored
    UINT m_nCharacteristic = 0;  // the row label's string id
    CString m_strActual, m_strNominal, m_strPlus, m_strMinus;
    ent_tp* m_pFeature = nullptr;

    CString m_strAPlus, m_strAMinus, m_strBPlus, m_strBMinus, m_strCPlus, m_strCMinus;
    CString m_strZoneA, m_strZoneB, m_strZoneC, m_strRow;
    int m_bThreeLevel = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void UseDefaults();
    void ClearAll();
    void ApplyThreeLevel();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool LoadZones();
    // The zones as loaded: a limit whose text is left as shown keeps its stored value, whatever the
    // decimals shown.
    CString m_loadedText[3][2];
    double m_loaded[3][2] = {};
    void MirrorPlus(int plusId, int minusId);
};
