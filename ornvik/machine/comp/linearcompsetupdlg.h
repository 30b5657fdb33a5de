// "Linear Compensation Setup Tool": the per-axis factors, typed or taken as reference length over the
// length the machine reported, with a live comparison of one axis with and without its factor.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CCompToolHost;

class CLinearCompSetupDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CLinearCompSetupDlg)
public:
    enum {
        IDD = 4015,
        IDC_FACTOR_ENTRY = 5048,
        IDC_X_POSITION = 5021,
        IDC_Y_POSITION = 5035,
        IDC_Z_POSITION = 5036,
        IDC_NO_COMP = 2136,
        IDC_WITH_COMP = 5534,
        IDC_DIFFERENCE = 2039,
        IDC_TEST = 1005,
        IDC_MINIMUM = 5643,
        IDC_MAXIMUM = 5644,
        IDC_SPREAD = 5582,
        IDC_DRO_XFER = 1000,
        IDC_DRO = 1003,
        IDC_UPDATE_COMP = 1004,
        IDC_ZERO_AXIS = 5781,
        IDC_CLEAR_ZERO = 5782,
    };
    static constexpr int kRefIds[4] = {5151, 5152, 5153, 5161};
    static constexpr int kMeasIds[4] = {5154, 5155, 5156, 5162};
    static constexpr int kFactorIds[4] = {2048, 5158, 5159, 5163};
    static constexpr int kZeroIds[3] = {5219, 5220, 5658};
    static constexpr UINT_PTR kCompareTimer = 1;
    static constexpr double kNoMinimum = 100000.0;

    CLinearCompSetupDlg(CCompToolHost& host, CWnd* parent = nullptr);

    // Before the dialog opens: the lengths and the factor entry from the settings, the program-wide factors.
    void LoadValues();
    // The factors in the edits become the program-wide ones (a 0 keeps the one in force); all is written
    // to the settings.
    void SaveValues();
    // One tick of the position comparison.
    void ComparePosition();

    void OnLengthChange(UINT nID);
    void OnFactorChange(UINT nID);
    void OnFactorEntry();
    void OnDroXfer();
    void OnDro();
    void OnUpdateCompensation();
    void OnZeroAxis();
    void OnClearZero();
    void OnSelectAxis(UINT nID);
    void OnTest();

    bool IsModified() const { return m_bModified; }
    bool IsTestRunning() const { return m_bTest; }
    double GetZero(int axis) const { return m_dZero[axis]; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    DECLARE_MESSAGE_MAP()

private:
    int ComparisonAxis() const;
    double Value(int id) const;
    void SetValue(int id, double value, bool withSign);
    // A value the dialog computed, with its sign, without recomputing from it.
    void ShowComputed(int id, double value);
    double RawPosition(int axis) const;
    // The factor from the axis's lengths, or 0 when they give none.
    double FactorFromLengths(int axis) const;
    void ShowFactorEntry();
    void ResetTest();
    void PauseTimer() { KillTimer(kCompareTimer); }
    void ResumeTimer() { SetTimer(kCompareTimer, kTickMs); }

    static constexpr UINT kFirstTickMs = 500, kTickMs = 200;

    CCompToolHost& m_host;
    double m_dRef[4] = {1.0, 1.0, 1.0, 1.0};
    double m_dMeas[4] = {1.0, 1.0, 1.0, 1.0};
    BOOL m_bFactorEntry = FALSE;
    double m_dZero[3] = {0.0, 0.0, 0.0};
    bool m_bTest = false;
    double m_dMinimum = kNoMinimum;
    double m_dMaximum = -kNoMinimum;
    bool m_bModified = false;
    // Set while the dialog writes an edit itself, so that the edit's change does not recompute again.
    bool m_bWriting = false;
};
