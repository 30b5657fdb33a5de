// The main window's inspection document: the program's data, with the window services the feature model
// calls answered by the frame, or by the part that owns the answer.
#pragma once
#include "ornvik/model/featurehost.h"

class MainWnd;
class CCadPart;
class CMachinePart;
class CProbePart;
class CProgramPart;

// Code that knows only CFeatureHost can reach the window and its parts through this class without
// including their headers. The forward declarations are enough here because only references and
// pointers are held.
class CMainWndDocument : public CFeatureHost {
public:
    // Binds the window alone. The parts follow through SetParts, so the document can exist before
    // they do.
    explicit CMainWndDocument(MainWnd& wnd) : m_wnd(wnd) {}
    // The parts that answer for themselves, handed once they are made.
    void SetParts(CProgramPart& program, CMachinePart& machine, CProbePart& probe, CCadPart& cad);

    const Stylus_tp* GetCurrentStylus() const override;
    std::vector<const Stylus_tp*> GetStylusDatabase() const override;
    bool IsInsertPositionActive() const override;
    void ReloadMenu() override;
    void ShowPrompt(const CString& text) override;
    void RedrawProfiler() override;
    void ShowMessage(const CString& text) override;
    void RecordZone(int zone) override;
    bool AskSaveFileName(CString& path) override;
    void SetCaption(const CString& text) override;
    // Default arguments are chosen by the static type of the call, not by the override that runs:
    // these two apply to calls made on this class, while a call through CFeatureHost uses the
    // defaults declared there.
    void WriteTraceLog(int mask, const CString& message, const CString& source, int command, UINT number,
                       bool blankBefore = false, bool blankAfter = false) override;
    int ReloadToolBar(UINT barId) override;
    void CloseProgStepViewer() override;
    void ReloadStylusDatabase(bool onlyWhenMarked) override;
    CString GetStylusDbFileName() const override;
    bool RunStylusDatabaseDialog() override;
    void AddMissingStyli() override;
    void OnStylusCommand(UINT command) override;
    void LinkLibraryBlock(const ent_tp& block) override;
    void ClearSelection() override;
    void ResetGraphics() override;
    void RefreshGraphics() override;
    void ZoomFit() override;
    void BuildFeatureLists(int mode) override;
    void ComputeViewExtents(int fit) override;
    void ShowSelectionStatus() override;
    void SetViewOrientation(UINT command) override;
    void FillResults(int onlyIfVisible, int noHistory, int replay) override;
    void RedrawResults() override;
    void AddToRecentFileList(const CString& path) override;
    bool RunReportHeaderDialog() override;
    void ResetMeasuringState() override;
    void ClearCadData() override;
    IwBrep* GetCadModel() const override;
    const CProfileModel* GetProfileModel() const override;
    IwContext* GetKernelContext() const override;
    void LoadSettings() override;
    int SetTraverseSpeed(double speed) override;
    void PrepareMachine() override;
    void HomeMachine() override;
    void TakeFocus() override;
    bool RunFastStart() override;
    void PostCommand(UINT command) override;
    void StopAutoRun() override;
    void ShowProgramReady(UINT messageId) override;
    void ResetProgramWindows() override;

private:
    // Not owned, and bound for the life of the document, so the window has to outlive it.
    MainWnd& m_wnd;
    // Not owned. These four stay null until SetParts, and the methods that use them make no test
    // of their own.
    CProgramPart* m_program = nullptr;
    CMachinePart* m_machine = nullptr;
    CProbePart* m_probe = nullptr;
    CCadPart* m_cad = nullptr;
};
