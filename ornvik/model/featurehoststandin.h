// A feature host without a window: it answers from plain members and records what it was asked to show.
#pragma once
#include "ornvik/model/featurehost.h"

// Queries answer from the public members below, which the caller fills beforehand; calls that show
// something count up or append their argument, so a caller can read afterwards what was asked and
// in which order within each list. The class deletes none of the pointers it is given, so their
// objects must outlive its use. It does not call SetFeatureHost itself: the free functions that
// work through the registered host reach it only after a caller has registered it.
class CFeatureHostStandIn : public CFeatureHost {
public:
    const Stylus_tp* GetCurrentStylus() const override { return currentStylus; }
    std::vector<const Stylus_tp*> GetStylusDatabase() const override { return styli; }
    bool IsInsertPositionActive() const override { return insertActive; }
    void ReloadMenu() override { ++menuReloads; }
    void ShowPrompt(const CString& text) override { prompts.push_back(text); }
    void RedrawProfiler() override { ++profilerRedraws; }
    void ShowMessage(const CString& text) override { messages.push_back(text); }
    void RecordZone(int zone) override { zones.push_back(zone); }
    IwBrep* GetCadModel() const override { return cadModel; }
    IwContext* GetKernelContext() const override { return kernelContext; }
    const CProfileModel* GetProfileModel() const override { return profileModel; }
    // A cancelled dialog leaves path untouched; otherwise every call gives the same name until the
    // member is changed.
    bool AskSaveFileName(CString& path) override {
        if (saveFileName.IsEmpty()) return false;
        path = saveFileName;
        return true;
    }
    // Without a window the file commands and a new inspection have nothing to show, and no dialog to ask.
    void SetCaption(const CString&) override {}
    void WriteTraceLog(int, const CString&, const CString&, int, UINT, bool, bool) override {}
    int ReloadToolBar(UINT) override { return 0; }
    void CloseProgStepViewer() override {}
    void ReloadStylusDatabase(bool) override {}
    CString GetStylusDbFileName() const override { return {}; }
    // Counts as accepted, so CompleteOpen goes on when a program names another stylus database;
    // false would end the open there.
    bool RunStylusDatabaseDialog() override { return true; }
    void AddMissingStyli() override {}
    void OnStylusCommand(UINT) override {}
    void LinkLibraryBlock(const ent_tp&) override {}
    void ClearSelection() override {}
    void ResetGraphics() override {}
    void RefreshGraphics() override {}
    void ZoomFit() override {}
    void BuildFeatureLists(int) override {}
    void ComputeViewExtents(int) override {}
    void ShowSelectionStatus() override {}
    void SetViewOrientation(UINT) override {}
    void FillResults(int, int, int) override {}
    void RedrawResults() override {}
    void AddToRecentFileList(const CString&) override {}
    // Counts as cancelled, so EditReportHeader returns before it writes any header field.
    bool RunReportHeaderDialog() override { return false; }
    void ResetMeasuringState() override {}
    void ClearCadData() override {}
    void LoadSettings() override {}
    int SetTraverseSpeed(double) override { return 0; }
    void PrepareMachine() override {}
    void HomeMachine() override {}
    void TakeFocus() override {}
    bool RunFastStart() override { return false; }
    void PostCommand(UINT) override {}
    void StopAutoRun() override {}
    void ShowProgramReady(UINT) override {}
    void ResetProgramWindows() override {}

    // While this is null, GetCurrentStylusId returns 0 for this host.
    const Stylus_tp* currentStylus = nullptr;
    // Independent of currentStylus: setting one does not fill the other, and GetStylusRadius
    // searches only this list.
    std::vector<const Stylus_tp*> styli;
    bool insertActive = false;
    IwBrep* cadModel = nullptr;
    IwContext* kernelContext = nullptr;
    const CProfileModel* profileModel = nullptr;
    CString saveFileName;  // empty: the dialog is cancelled
    int menuReloads = 0;
    int profilerRedraws = 0;
    // Empty texts are recorded too; they stand for a return to the idle prompt.
    std::vector<CString> prompts;
    std::vector<CString> messages;
    std::vector<int> zones;
};
