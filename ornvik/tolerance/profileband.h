// "WhiskerPlot - Profile Band": the band of a feature's profile, its whisker length, and the options of the
// whisker-plot evaluation that the profile keeps.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CProbeSound;
class MainObject;
struct ProfileBandEdit;

class CProfileBand : public CDialogDefault {
    DECLARE_DYNAMIC(CProfileBand)
public:
    static constexpr UINT IDD = 2596;
    enum {
        IDC_UPPER = 5022,
        IDC_LOWER = 5023,
        IDC_WHISKER = 2040,
        IDC_CONTROL = 2043,
        IDC_CLIPPING = 2048,
        IDC_UPPER_LABEL = 5024,
        IDC_LOWER_LABEL = 5025,
        IDC_WHISKER_LABEL = 2041,
        IDC_CONTROL_LABEL = 2042,
        IDC_CLIPPING_LABEL = 2051,
        IDC_REPORT = 5049,
        IDC_SHOW_WHISKERS = 5050,
        IDC_SHOW_DISKS = 5048,
        IDC_FILTERING = 5051,
        IDC_ANALYSIS = 5751,
        IDC_ONLY_OOT = 5053,
    };
    static constexpr double kMinimumClipping = 500.0;  // per cent

    explicit CProfileBand(CWnd* pParent = nullptr);
    // The dialog on the edit, modal; true on OK with the edit as the operator left it.
    static bool Run(ProfileBandEdit& edit, CWnd* parent, MainObject* program, CProbeSound* sound);

    void SetBand(double upper, double lower, double whisker);
    double GetBandHigh() const { return m_dUpperBand; }
    double GetBandLow() const { return m_dLowerBand; }
    double GetWhisker() const { return m_dWhisker; }
    // The program whose header keeps the report path; none leaves "Report Vector Points" without a file.
    void SetProgram(MainObject* program) { m_pProgram = program; }
    void SetSound(CProbeSound* sound) { m_pSound = sound; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;

    double m_dClipping = 0.0;
    double m_dControl = 0.0;
    double m_dWhisker = 0.0;
    double m_dLowerBand = 0.0;
    double m_dUpperBand = 0.0;
    CString m_strUpper, m_strLower, m_strWhisker;
    int m_bReport = 0;
    int m_bShowWhiskers = 0;
    CString m_strControl, m_strClipping;
    int m_bShowDisks = 0;
    int m_bFiltering = 0;
    int m_bAnalysis = 0;
    int m_bOnlyOot = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ControlLeft();
    void ClippingLeft();
    void EnableAnalysisOptions();
    void ReportClicked();
    void ShowCaption(const CString& path);
    // False, after a message and with the focus on the field, when a text is no number.
    bool ReadNumbers(double values[5]);

    MainObject* m_pProgram = nullptr;
    CProbeSound* m_pSound = nullptr;
};
