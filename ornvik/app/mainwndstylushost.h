// The stylus change's view of the main window, installed on the stylus database while the window lives.
#pragma once
#include "ornvik/probe/stylushost.h"

// Only references and pointers to these types appear below, so their headers are not needed here.
class CPivotra;
class CFeatureHost;
class MainWnd;

// Passes the questions and requests of a stylus change on to the window, the document and the
// machine. It caches nothing, so answers may differ between two calls of one change.
class CMainWndStylusHost : public CStylusHost {
public:
    CMainWndStylusHost(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    DWORD OptionWord() const override;
    bool MotorizedHeadOption() const override;
    bool ManualIndexingHead() const override;
    bool IsDccMachine() const override;
    bool HardProbeMode() const override;
    int DisplayPrecision() const override;
    bool IsRunActive() const override;
    // Null whenever no run is active.
    const ent_tp* CurrentRunStep() const override;
    int CurrentCommand() const override;
    void StopRunWatchdog() override;
    double HeadAngleA() override;
    double HeadAngleB() override;
    bool IndexHead(double a, double b) override;
    int TableDccMode() override;
    void SendSingleStepSetting() override;
    void PumpEvents() override;
    int MessageBox(const CString& text, UINT type, UINT id) override;
    void JoystickMessage(const CString& text, UINT id) override;
    void SetDigitizingPause(bool paused) override;
    void Repaint() override;
    const MainObject* CurrentProgram() const override;
    // Null on failure; a returned step is not the caller's to delete.
    ent_tp* AppendStylusStep(const Stylus_tp& stylus) override;
    void RestorePrompt() override;
    void SaveRecoveryFile() override;

private:
    // May be null on a machine without a head, so each use tests it.
    CPivotra* Head() const;

    // The window and the document must outlive the host, which cannot be bound to others later.
    MainWnd& m_wnd;
    CFeatureHost& m_document;
};
