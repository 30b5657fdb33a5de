// A window-less measuring host: a feature host with a stylus of a chosen type and tip radius, and logs of
// what the measuring code showed and asked.
#pragma once
#include <vector>
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/featurehoststandin.h"

class FakeMeasureHost : public CFeatureHostStandIn, public CMeasureHost {
public:
    CFeatureHost& GetFeatureHost() override { return *this; }
    int GetCurrentStylusType() const override { return stylusType; }
    int GetCurrentStylusNumber() const override { return 1; }
    double GetCurrentTipRadius() const override { return tipRadius; }
    void OpenStylusManager() override { ++stylusManagerOpened; }
    void ShowMessage(UINT id) override { messageIds.push_back(id); }
    using CFeatureHostStandIn::ShowMessage;
    bool AskYesNo(UINT id) override {
        messageIds.push_back(id);
        return yes;
    }
    void ShowPrompt(const CString& text) override { prompts.push_back(text); }
    void SetRemainingHits(int count) override { remaining = count; }
    int SelectFromNumberPad(NumberPad, char& key) override {
        ++padShown;
        key = padKey;
        return padResult;
    }
    void OutputFeature(ent_tp* record) override { output.push_back(record); }
    void PostCommand(UINT id) override { posted.push_back(id); }
    bool IsPointDwell() const override { return pointDwell; }
    bool IsDigitizingPaused() const override { return digitizingPaused; }
    bool HitsInMillimetres() const override { return millimetres; }
    bool IsPcs1Established() const override { return pcs1Established; }
    bool UseIpTest() const override { return ipTest; }
    bool AskOkCancel(UINT id) override {
        messageIds.push_back(id);
        return yes;
    }
    CMachineCompensation GetMachineCompensation() const override { return compensation; }
    void LogPointCaptured(int type, double, double, double, double) override { logged.push_back(type); }
    void StopAutoRun() override { ++runsStopped; }
    void WriteTraceLog(int mask, const CString& text, const CString& source, int, UINT, bool, bool) override {
        traces.push_back(FormatString("%d %s %s", mask, source.c_str(), text.c_str()));
    }
    int PlayProbeSound(int sound) override {
        sounds.push_back(sound);
        return 1;
    }

    int stylusType = 0;
    double tipRadius = 0.0;
    bool yes = false;
    char padKey = '2';
    int padResult = 0;
    int padShown = 0;
    int stylusManagerOpened = 0;
    int remaining = -99;
    std::vector<UINT> messageIds;
    std::vector<ent_tp*> output;
    std::vector<UINT> posted;
    bool pointDwell = false;
    bool digitizingPaused = false;
    bool millimetres = false;
    bool pcs1Established = false;
    bool ipTest = false;
    CMachineCompensation compensation;
    std::vector<int> logged;
    std::vector<int> sounds;
    std::vector<CString> traces;
    int runsStopped = 0;
};
