// What the program's files and outputs ask of the main window, answered by the main window and its parts.
#pragma once
#include "ornvik/program/programhost.h"

class CFeatureHost;
class MainWnd;

// Implements the host interface by forwarding, so the program code depends on CProgramHost and not
// on the main window.
class CMainWndProgramHost : public CProgramHost {
public:
    // Keeps references to both objects, so they must exist before this host and outlive it.
    CMainWndProgramHost(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    CFeatureHost& Features() override;
    CMotionHost& Motion() override;
    CResultHost& Results() override;
    ResultWin& ResultWindow() override;
    CStagera& Table() override;
    // Points at shared data that the caller must not free.
    double* LastMoveTarget() override;
    CProgramRun& Run() override;
    CWnd* Window() override;
    const CGraphicSelection& GetPicks() override;
    void SaveRecoveryFile() override;
    void SetLastCommand(int command) override;
    void SetProbeDisabled(bool disabled) override;
    CLibraryHost& Library() override;
    CEditHistory* EditHistory() override;
    // Takes the bare pointer; this host neither deletes the previous history nor the new one.
    void SetEditHistory(CEditHistory* history) override;
    void CloseProfiler() override;
    void DeleteDisplayList(int uniqueId) override;
    void DrawFeature(int uniqueId) override;
    void RedrawGraphics() override;
    void ReverseCadStep(const ent_tp& removed) override;
    void FreeCadModel() override;
    bool IsDccMode() const override;
    void LoadKeyTable(UINT id) override;
    // texts is both input and output: it fills the dialog and is changed after OK. The result is
    // the dialog's button code or ID_NEW_INSPECTION, so callers must test for that value too.
    int ShowRunHeader(CRunHeaderTexts& texts) override;
    // Blocks until the dialog is closed and gives kRestartNone when no known choice was made.
    RestartChoice AskRestartChoice(const CString& programName) override;
    UINT RunStepsCommand() const override;
    bool UsesFastStartMenu() const override;

private:
    MainWnd& m_wnd;
    CFeatureHost& m_document;
};
