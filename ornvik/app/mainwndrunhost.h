// What the automatic run asks of the main window, answered by the main window and its parts.
#pragma once
#include "ornvik/program/libraryhost.h"
#include "ornvik/program/runhost.h"

class CFeatureHost;
class MainWnd;

// One object serves both the run and the library through two interfaces. It owns neither the
// window nor the document, so both must outlive it, and its reference members mean it cannot be
// assigned to another pair.
class CMainWndRunHost : public CRunHost, public CLibraryHost {
public:
    // Only binds the references and calls nothing on them, so it can run while the window is still
    // being constructed.
    CMainWndRunHost(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    CFeatureHost& Features() override;
    CMotionHost& Motion() override;
    CWnd* Window() override;
    CPcsHost& Pcs() override;
    void PostRunMessage(UINT message) override;

    bool IsDccSelected() const override;
    bool DccRunsAvailable() const override;
    void AbortMachineProgram() override;
    // Points into shared storage and not to a copy, so read the values before a later move changes
    // them.
    const double* LastMoveTarget() const override;
    void GotoHeadAngles(double a, double b) override;
    bool IsOptionEnabled(int option) const override;

    void StartRunWatchdog(UINT ms) override;
    void StopRunWatchdog() override;
    void KillRunEndTimer() override;
    void ArmSyncStart(UINT ms) override;
    void SetRunState(int index, int value) override;
    void ClearRunStates() override;
    void ShowPromptId(UINT stringId) override;
    void ClearHitCount() override;
    void RefreshStatusWindow() override;
    void SetResultsRedraw(bool redraw) override;
    void RedrawGraphics() override;
    void RedrawGraphicsWindow() override;
    void OpenRunStepViewer() override;
    void SelectRunStep(int uniqueId) override;
    void ResetLastCommand() override;
    void InterceptLine(const CString& text) override;
    void InterceptSeparator() override;
    void InterceptProgramDone() override;

    ent_tp* AddFeature(ent_tp* record) override;
    void SaveRecoveryFile() override;
    void AppendRecoveryCopy() override;
    // The texts come back by value; edits reach the document's header through StoreRunHeader.
    CRunHeaderTexts CurrentRunHeader() override;
    void StoreRunHeader(const CRunHeaderTexts& texts) override;

    void PrintCircularProfile(const ent_tp& step) override;

private:
    MainWnd& m_wnd;
    CFeatureHost& m_document;
};
