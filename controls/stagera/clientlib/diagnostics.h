// The table control's service windows: the command window that sends any line to the controller and
// jogs the machine, the floating status window of the controller's status bits, the about box with the
// controller's firmware, and the control's empty property page.
#pragma once
#include <vector>
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/propertypage.h"
#include "framework/gui/wnd.h"
#include "pmacflags.h"
#include "stageraresources.h"

class CJoystickState;
class CPmacDevice;

// "Pmac Command Window" (modal).
class CPmacCommandDlg : public CDialog {
    DECLARE_DYNAMIC(CPmacCommandDlg)
public:
    static constexpr UINT IDD = kStageraResourceBase + 214;
    enum {
        IDC_ACTIVATE_JOG = 202, IDC_SEND = 205, IDC_CLEAR = 206, IDC_PLUS_Z = 207, IDC_MINUS_Z = 208,
        IDC_PLUS_X = 209, IDC_MINUS_X = 210, IDC_PLUS_Y = 211, IDC_MINUS_Y = 212, IDC_STOP_JOG = 213,
        IDC_COMMAND_LIST = 219, IDC_RESULTS = 220, IDC_SPEED = 221, IDC_SPEED_TEXT = 222, IDC_COMMAND = 238,
    };
    static constexpr int kMinSpeed = 20, kMaxSpeed = 200, kPage = 20, kStartSpeed = 50;

    CPmacCommandDlg(CPmacDevice& device, CJoystickState& joystick, CWnd* parent = nullptr);

    // Sends the line and lists it with its reply; an empty line is not sent.
    void SendLine(const CString& line);
    void OnSend();
    void OnClear();
    void OnResultsDoubleClick();
    void OnCommandList();
    void OnActivateJog();
    void OnJogButton(UINT nID);
    void OnStopJog();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;

    int GetJogSpeed() const { return m_speed; }
    bool IsJogActive() const { return m_jogActive; }

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void SendJog();
    void StopJogging();
    void EnableJog();

    CPmacDevice& m_device;
    CJoystickState& m_joystick;
    int m_jog[3] = {0, 0, 0};
    double m_factor[3] = {1.0, 1.0, 1.0};
    int m_speed = kStartSpeed;
    bool m_jogActive = false;
};

// "Status Window": a top-most pop-up with the approach direction and a label per status bit, green when set.
class CStageraStatusWnd : public CWnd {
    DECLARE_DYNAMIC(CStageraStatusWnd)
public:
    static constexpr int kBits = 23;
    static constexpr COLORREF kBackground = RGB(192, 192, 192), kBitSet = RGB(158, 250, 20), kBitClear = RGB(0, 0, 0);

    struct Cell {
        int x = 0, y = 0;
        CString text;
        COLORREF color = kBitClear;
        bool slanted = false;  // a bit label, drawn at 45 degrees
    };

    // Top-most at the screen's top left corner, 600 by 160, owned by no window.
    BOOL CreateStatusWindow();
    void Update(const CPmacFlags& status, double i, double j, double k);
    // What a paint of a client area that wide draws: the direction line, then the bits' labels, each the
    // control's text or "Bit %d" where it has none.
    std::vector<Cell> Cells(int clientWidth) const;

protected:
    void OnPaint() override;

private:
    CPmacFlags m_status;
    double m_i = 0, m_j = 0, m_k = 0;
};

// "About Stagera Control": the controller's version, firmware date and type.
class CStageraAboutDlg : public CDialog {
    DECLARE_DYNAMIC(CStageraAboutDlg)
public:
    static constexpr UINT IDD = kStageraResourceBase + 1;
    enum { IDC_VERSION = 218, IDC_TYPE = 219, IDC_DATE = 220 };
    CStageraAboutDlg(CPmacDevice& device, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    CPmacDevice& m_device;
};

// The client-library build's own page; the command-queue builds have theirs.
namespace clientlib {
class CStageraPropPage : public CPropertyPage {
    DECLARE_DYNAMIC(CStageraPropPage)
public:
    static constexpr UINT IDD = kStageraResourceBase + 200;
    CStageraPropPage();
    static CDialogTemplate Template();
};
}  // namespace clientlib
