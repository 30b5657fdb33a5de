// "PH9 Controls": a page of the stylus set-up sheets that indexes the motorised probe head to angles A and B
// by jog buttons, keypad and sliders, and shows the head's angles and its C, E and M lamps.
#pragma once
#include "framework/gui/propertypage.h"
#include "ornvik/ui/bitmapbutton.h"

class CPivotra;
class CSliderCtrl;
class StylusDb;

class StylusPH9Ctrl : public CPropertyPage {
    DECLARE_DYNAMIC(StylusPH9Ctrl)
public:
    enum {
        IDD = 411,
        IDC_NOTE = 5147,
        IDC_A_UP = 5569,
        IDC_B_UP = 5570,
        IDC_B_DOWN = 5571,
        IDC_A_DOWN = 5572,
        IDC_LAMP_C = 5573,
        IDC_LAMP_E = 5574,
        IDC_LAMP_M = 5575,
        IDC_SLIDER_A = 5578,
        IDC_SLIDER_B = 5579,
        IDC_MIN_A = 5580,
        IDC_MAX_A = 5581,
        IDC_MAX_B = 5582,
        IDC_MIN_B = 5583,
        IDC_TEXT_A = 5584,
        IDC_TEXT_B = 5585,
        ID_JOG_B_DOWN = 5587,
        ID_JOG_B_UP = 5588,
        ID_JOG_A_UP = 5589,
        ID_JOG_A_DOWN = 5590,
        IDC_HOME = 5591,
        IDD_QUALIFICATION = 485,
        IDD_RACK_BAYS = 419,
        IDD_RACK_ORIENT = 701,
        IDD_QUALIFY = 4048,
    };
    // The commands that open the page: the jog panel, the two rack set-up sheets, the stylus manager.
    enum { kJogPanel = 227, kScr200Setup = 234, kMcr20Setup = 284, kStylusManager = 10028 };
    // Timer 1 sends a change once the operator has paused; timer 2 polls the head.
    enum { kSendTimer = 1, kPollTimer = 2 };
    static constexpr UINT kSendDelayMs = 800;
    static constexpr UINT kPollMs = 1000;

    StylusPH9Ctrl(CPivotra& head, int command, StylusDb& db);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

    double GetA() const { return m_a; }
    double GetB() const { return m_b; }
    bool IsChangeWaiting() const { return m_bChangeWaiting; }

    // The lamps as the head last reported them, for whichever page paints them.
    static bool s_bFlagC, s_bFlagE, s_bFlagM;

    CString m_strA, m_strB, m_strMinA, m_strMaxA, m_strMinB, m_strMaxB, m_strNote;
    // The jog buttons A up, A down, B up, B down and Home, shown as pictures.
    CBitmapButton m_jogButtons[5];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnJog(UINT id);
    void OnHome();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnPaint() override;

    DECLARE_MESSAGE_MAP()

private:
    void ReadSettings();
    void ShowAngles();
    void SetSliders();
    void ReadFlags();
    // Reads flags and angles from the head and shows them.
    void Poll();
    void StopTimers();
    void StartSendTimer();
    // Sends a change still waiting for timer 1 now.
    void SendWaitingChange();
    bool IsRackSetup() const { return m_nCommand == kScr200Setup || m_nCommand == kMcr20Setup; }
    CSliderCtrl* Slider(int id);
    // The operator moved that slider: its angle snapped, shown and sent after the pause.
    void TakeSlider(CWnd* pScrollBar, int id, double& angle, double step, double lo, double hi);

    CPivotra& m_head;
    StylusDb& m_db;
    const int m_nCommand;
    const bool m_bScr200Staging;
    const bool m_bMcr20Staging;
    bool m_bChangeWaiting = false;
    double m_a = 0.0, m_b = 0.0;
    double m_minA = 0.0, m_maxA = 105.0, m_minB = -180.0, m_maxB = 180.0;
    double m_stepA = 7.5, m_stepB = 7.5;
};
