// What the machine part asks of the main window, answered by the main window.
#pragma once
#include "ornvik/machine/machineparthost.h"
#include "ornvik/machine/readouthost.h"

class CFeatureHost;
class MainWnd;

// One object stands behind two interfaces, the machine part's and the read-out commands', so both
// reach the same window and document. It owns neither and holds only references, so both have to
// outlive it.
class CMainWndMachineHost : public CMachinePartHost, public CReadoutHost {
public:
    // Only binds the references and calls nothing on them.
    CMainWndMachineHost(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    // The read-out commands' bars and views.
    CFrameWnd& ReadoutFrame() override;
    CToolBar& GraphicControlsBar() override;
    PimDialogBar& PimBar() override;
    void RefillResults() override;
    void RelayoutViews() override;

    void WriteTraceLog(int mask, const CString& message, const CString& source, int command, UINT number) override;
    void InterceptLine(const CString& text) override;
    int SessionCommand() const override;
    int RequiredHits() const override;
    void ShowPrompt(const CString& text) override;
    void SetStatusText(const CString& text) override;
    void FlashStatusText(const CString& text, UINT milliseconds) override;
    void SetLinkNotice(const CString& text) override;
    void InvalidateStatus() override;
    void RefreshMotorBar() override;
    CWnd* Frame() override;
    // Callers use the interface's own timer names; the window's timer ids stay in the
    // implementation, so machine code does not depend on them.
    void StartTimer(Timer timer, UINT milliseconds) override;
    void StopTimer(Timer timer) override;
    void PostCommand(UINT command) override;
    void StopAutoRun() override;
    const Stylus_tp* GetCurrentStylus() const override;
    void TogglePromptFlag() override;
    void SendCommand(UINT command) override;
    void TakeFocus() override;
    int ReloadToolBar(UINT barId) override;
    void SetStageMoveOffered(bool offered) override;
    bool AskSysAdminPassword(CString& storedPassword) override;
    bool IsProgramEmpty() const override;
    MainObject* GetProgramObject(int slot) const override;
    // A reference to the document's own pointer, so a caller can create, replace or clear the path
    // and the document sees it. The pointer can be null, which a caller has to test before using
    // the path.
    CPmacArray*& PendingPath() override;
    int DccSetting() const override;
    const CMotionHost& Motion() const override;
    double GetCurrentStylusRadius() const override;
    const CObList* SessionHits() const override;
    void RedrawProfileWindow() override;
    void DrivePendingPath(bool intermediateOnly) override;
    // The returned value has no effect by itself; the caller has to pass it on in a move.
    double JoystickHold(int reason) override;
    bool EditStepAndRepeat(double step[3]) override;
    void FlashIpRecorded() override;
    CMotorStatusBar& MotorBar() override;
    CFullDroDlg& FullDroBar() override;
    int ViewPreset() const override;
    void InvalidateGraphics() override;
    bool KeyboardIps() const override;
    C3dComp& VolumetricComp() override;
    int RunOutOfToleranceCount() const override;

private:
    MainWnd& m_wnd;
    CFeatureHost& m_document;
};
