// The fixture of the touch-scan tests: a main window of stand-ins that keeps the scan targets, the moves,
// the prompts and messages, with a test clock, and a view that keeps what the dialog would show.
#pragma once
#include <map>
#include <vector>
#include "autofeaturetest.h"
#include "ornvik/autofeature/scansubclass.h"
#include "ornvik/model/featrecords.h"

// Hits, moves, motors and soft limits pass through to the auto-feature host in base, while the
// calls special to scanning end in public fields that a test sets beforehand or reads afterwards.
// The probe and path queries get fixed answers, so a test need not prepare them.
class CFakeScanHost : public CScanHost {
public:
    CFeatureHost& Features() override { return base.Features(); }
    CMotionHost& Motion() override { return base.Motion(); }
    void AddHit(std::int16_t stylus, char direction, const double* p) override { base.AddHit(stylus, direction, p); }
    int SwitchMotors(int reason, int on, int wait) override { return base.SwitchMotors(reason, on, wait); }
    // The reason is logged in dccModes and not passed to base, so a test looks for mode changes
    // made through this host here; 1 is the constant answer.
    int ActivateModeDCC(int reason) override {
        dccModes.push_back(reason);
        return 1;
    }
    void ReturnToJoystick(int reason) override { joystickModes.push_back(reason); }
    bool IsPathRunning() override { return false; }
    void SetRequiredHits(int count) override { base.SetRequiredHits(count); }
    double GetSoftLimits(short code) override { return base.GetSoftLimits(code); }
    double* LastMoveTarget() override { return base.LastMoveTarget(); }
    bool IsProbeEnabled() const override { return true; }
    void EnableProbe() override {}
    int& ActiveClearanceCs() override { return base.ActiveClearanceCs(); }
    void RunClearanceCsManager() override {}
    char TakeApproachDirCode() override { return 0; }

    // Hands out the vector itself, so points that the scanning code adds or removes show up in the
    // test, and the other way round.
    std::vector<ScanPoint>& ScanPoints() override { return points; }
    double* ScanApproachOffset() override { return offset; }
    void ShowPrompt(const CString& text) override { prompts.push_back(text); }
    void SetStatusCounter(int count) override { statusCounter = count; }
    void ShowMessage(const CString& text) override { messages.push_back(text); }
    // Kept apart from SetRequiredHits, whose count goes to base; the second argument is dropped.
    void SetReqNoOfHits(int count, int) override { required = count; }
    int StylusId() const override { return stylus; }
    // Works element by element, so in and out may be the same array. A tipOffset of {0, 0, 0.5}
    // turns {1, 2, 3} into {1, 2, 3.5}; the default zeros copy the point.
    void ApplyTipOffset(const double* in, double* out) override {
        for (int n = 0; n < 3; ++n) out[n] = in[n] + tipOffset[n];
    }
    // Point and tag are appended together, which keeps ips[n] and ipTags[n] describing the same
    // call.
    void RecordIntermediatePoint(const double* p, double tag) override {
        ips.push_back({p[0], p[1], p[2]});
        ipTags.push_back(tag);
    }
    // The hit count is read at the moment of the call, so hits added later do not alter the entry.
    void CreateScanFeature(int code, bool clip, double height) override {
        features.push_back({code, clip, height, Features().session.HitCount()});
    }
    void GetLastRawPosition(double* out) const override {
        for (int n = 0; n < 3; ++n) out[n] = raw[n];
    }
    void SetCurrentTarget(const double*, const double*) override {}
    void RepaintMain() override {}
    int AskRestart() override { return restartAnswer; }
    COleDateTime Now() const override { return now; }
    void StopAutoRun() override { ++autoRunStops; }
    void DrivePendingPath() override { ++pathDrives; }
    void ToggleTargetHoming() override { ++homingToggles; }

    // A measured hit as the hit entry appends it.
    void Hit(double x, double y, double z) {
        auto* hit = new hit_tp;
        hit->point[0] = x, hit->point[1] = y, hit->point[2] = z;
        Features().session.AddHit(hit);
    }
    const std::vector<CRecordedMove>& Moves() { return base.motion.moves; }

    struct Feature {
        int code;
        bool clip;
        double clipHeight;
        int hits;
    };
    CFakeAutoFeatureHost base;
    std::vector<ScanPoint> points;
    double offset[3] = {0.0, 0.0, 0.0};
    std::vector<CString> prompts, messages;
    int statusCounter = 0, required = 0, stylus = 0, restartAnswer = 0, autoRunStops = 0, pathDrives = 0,
        homingToggles = 0;
    double tipOffset[3] = {0.0, 0.0, 0.0};
    double raw[3] = {0.0, 0.0, 0.0};
    std::vector<ScanPoint> ips;
    std::vector<double> ipTags;
    std::vector<Feature> features;
    std::vector<int> dccModes, joystickModes;
    // The clock stands still until a test assigns another time.
    COleDateTime now{2026, 12, 28, 10, 0, 0};
};

class CFakeScanView : public CScanView {
public:
    // The map keeps the last text of a control, the vector keeps repeats: writing controls 5, 7, 5
    // leaves two texts and three entries in shown.
    void ShowText(int control, const CString& text) override {
        texts[control] = text;
        shown.push_back(control);
    }
    // By default the entry is refused and entered stays untouched; a test sets accept and value to
    // answer it.
    bool EnterValue(double, double, double, UINT, double& entered) override {
        if (!accept) return false;
        entered = value;
        return true;
    }
    void CloseScan() override { ++closes; }

    std::map<int, CString> texts;
    std::vector<int> shown;  // the controls in the order they were written
    bool accept = false;
    double value = 0.0;
    int closes = 0;
};
