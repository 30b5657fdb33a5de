// A feature host without a window: it answers from plain members and records what it was asked to show.
#pragma once
#include "ornvik/model/featurehost.h"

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
    bool AskSaveFileName(CString& path) override {
        if (saveFileName.IsEmpty()) return false;
        path = saveFileName;
        return true;
    }

    const Stylus_tp* currentStylus = nullptr;
    std::vector<const Stylus_tp*> styli;
    bool insertActive = false;
    IwBrep* cadModel = nullptr;
    IwContext* kernelContext = nullptr;
    const CProfileModel* profileModel = nullptr;
    CString saveFileName;  // empty: the dialog is cancelled
    int menuReloads = 0;
    int profilerRedraws = 0;
    std::vector<CString> prompts;
    std::vector<CString> messages;
    std::vector<int> zones;
};
