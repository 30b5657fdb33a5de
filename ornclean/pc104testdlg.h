// The motor and joystick test of a PC/104 motion controller: typed and named controller commands with their
// replies, the status word and positions read five times a second, jog buttons, and a game controller whose
// deflections and buttons go to the controller about thirty times a second. It writes no settings or log.
#pragma once
#include <functional>
#include <memory>
#include "framework/gui/dialog.h"
#include "platform/joystick/gamecontroller.h"
#include "platform/pmac/protocol/pmacloader.h"

namespace ornclean {

// The five numbers of a reply to "q65 q66 q67 q68 q69": each the next run of "+-.0123456789" after the
// last and one separator; a leading control character 24 is dropped, a number missing reads as 0.
void ReadControllerValues(const CString& reply, double values[5]);

// One status update's exchanges with the controller: the snapshot request, settleMs on the suite's clock,
// the handshake until it reads 0 (false when it still does not after handshakeLimitMs), the status word and
// the five values.
bool ReadControllerStatus(const std::function<CString(const CString& line)>& send, DWORD& status, double values[5],
                          int settleMs, int handshakeLimitMs);

class CPc104TestDlg : public CDialog {
public:
    CPc104TestDlg();
    ~CPc104TestDlg() override;

    static constexpr int kStatusBits = 24;
    static constexpr UINT kStatusTimer = 1, kJoystickTimer = 2;
    static constexpr UINT kStatusMs = 200, kJoystickMs = 33;
    // How long the status update waits for the controller to clear "M752" (suite's clock).
    static constexpr int kHandshakeLimitMs = 2000;
    static constexpr int kSettleMs = 50;
    static constexpr int kMaxCommand = 255;

    void OnCaptureJoy();
    void OnLinkPmac();
    void OnSend();
    void OnClear();
    void OnNamedCommand();
    void OnRepliesDoubleClick();
    void OnCommandKillFocus();
    void OnCommandChange();
    void OnUpdate();
    void OnAutoUpdate();
    void OnRev(UINT nID);
    void OnJog(UINT nID);
    // One status update: the status word and the five values; nothing while not linked.
    void UpdateStatus();
    // One poll of the game controller.
    void PollJoystick();

    DWORD m_nDevice = 0;
    bool m_bLinked = false;
    double m_dValues[5] = {};  // X, Y, Z, the fourth position and the fifth value of the last update
    DWORD m_nStatus = 0;
    bool m_bStatusRead = false;  // a status update has read the word since linking
    double m_dJoystick[4] = {};
    BOOL m_bReverse[4] = {};
    int m_nSpeedState = 0;
    bool m_bMotorState = false;
    bool m_bEnterHandled = false, m_bIpHandled = false, m_bSpeedHandled = false, m_bMotorHandled = false;
    CString m_strCommand;
    // The controller library, loaded by name at the first link.
    CString m_strLibrary = "libPmac.so";
    BOOL m_bAutoUpdate = FALSE;
    std::unique_ptr<CGameController> m_pJoystick;

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnPaint() override;
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // The controller's reply to the line; empty while not linked.
    CString Send(const CString& line);
    void SendIfLinked(const CString& line);
    void ShowJoystick();
    void ShowStatus();
    void EnableCommandControls();
    void ButtonPressed(int button);

    CPmacLibrary m_library;
};

}  // namespace ornclean
