// A window-less measuring host: a feature host with a stylus of a chosen type and tip radius, every role
// available unless a test says otherwise, and logs of what the measuring code showed, asked and handed on.
// Host is the host interface it answers: the measuring code's, or the measure part's, which adds to it.
#pragma once
#include <array>
#include <vector>
#include "controls/stagera/tablepoint.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/measurepartformeasuring.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/featurehoststandin.h"

// Answers every role interface with one object, so a test configures and inspects the whole
// machine, operator and program side in one place. Control comes in through the role accessors,
// which return this same object. Most queries then give a fixed value or read a public field the
// test may set, and most actions append to a log or do nothing. Finished features arrive by two
// routes, direct calls such as OutputFeature and document events caught by the nested listener,
// and both end in the same output list and recovery counter.
template <class Host>
class FakeMeasureHostOn : public CFeatureHostStandIn,
                          public Host,
                          public CMeasurePartForMeasuring,
                          public CMachineForMeasure,
                          public CMeasureStylusSetup,
                          public CProgramForMeasure,
                          public CAutoFeatureForMeasure,
                          public CCoordSysForMeasure,
                          public CConstructForMeasure,
                          public CHitSettingsForMeasure {
public:
    // The constructor body runs after the members are initialised, so the listener is complete by
    // the time its address is handed to Subscribe.
    FakeMeasureHostOn() { Subscribe(&m_completions); }
    // Copying is ruled out because the listener holds a reference to its own host and is
    // subscribed by address. A copied listener would go on writing into the logs of the host it
    // was copied from.
    FakeMeasureHostOn(const FakeMeasureHostOn&) = delete;
    FakeMeasureHostOn& operator=(const FakeMeasureHostOn&) = delete;

    // The operator's side.
    using CFeatureHostStandIn::ShowMessage;
    void ShowMessage(UINT id) override { messageIds.push_back(id); }
    // Both kinds of question go through Ask. The id lands in messageIds among the plain messages,
    // which lets a test check messages and questions as one ordered sequence.
    bool AskYesNo(UINT id) override { return Ask(id); }
    bool AskOkCancel(UINT id) override { return Ask(id); }
    void ShowPrompt(const CString& text) override { prompts.push_back(text); }
    // Keeps just the latest count. The prompt text goes to prompts instead, where the whole
    // history stays available.
    void SetRemainingHits(int count) override { remaining = count; }
    void RestoreStatusText() override { handedOn.push_back("status text"); }
    void FlashIpRecorded() override { handedOn.push_back("IP recorded"); }
    void ShowRotaryAngle(double) override {}
    // The key is written whatever the result is, so padResult = -1 still delivers padKey. A test
    // that plays a cancelled pad therefore shows that the caller looks at the result and not at
    // the key.
    int SelectFromNumberPad(CMeasureDialogue::NumberPad, char& key) override {
        ++padShown;
        key = padKey;
        return padResult;
    }
    int NumberPadCancel() override { return 0; }
    char SelectReportAxis(const double*) override { return reportAxis; }
    // Logged apart from messageIds, so a busy box does not disturb a test that compares the exact
    // list of messages.
    void ShowGenMsgBox(UINT textId, UINT) override { busyBoxes.push_back(textId); }
    void CloseGenMsgBox() override {}
    // Answers 1, the value CProbeSound returns for a sound it could play; 0 is the answer that
    // sends a caller to its fallback.
    int PlayProbeSound(int sound) override {
        sounds.push_back(sound);
        return 1;
    }
    void PlaySystemSound(const char*) override {}
    void Repaint() override {}
    int ReloadToolBar(UINT) override { return 0; }
    int GetDroPrecision() const override { return 4; }

    // The machine.
    CMachineForMeasure& Machine() override { return *this; }
    CMeasureStylusSetup& StylusSetup() override { return *this; }
    CProgramForMeasure& Program() override { return *this; }
    CAutoFeatureForMeasure& AutoFeature() override { return *this; }
    CCoordSysForMeasure& CoordSys() override { return *this; }
    CConstructForMeasure& Construct() override { return *this; }
    const CHitSettingsForMeasure& HitSettings() const override { return *this; }
    // Type 0 is the default. A test sets -1 to play a machine without a qualified stylus, on which
    // a point command is refused with a message.
    int GetCurrentStylusType() const override { return stylusType; }
    // Fixed at 1 and independent of the stylus database, so a test that uses the database has to
    // make its current stylus number 1 for the two to agree.
    int GetCurrentStylusNumber() const override { return 1; }
    double GetCurrentTipRadius() const override { return tipRadius; }
    CString CurrentStylusTypeName() const override { return "Ball"; }
    void OpenStylusManager() override { ++stylusManagerOpened; }
    // Reads dccMode, which is a different switch from the dccSetting that the hit entry tests set
    // on the same host.
    bool IsDccMode() const override { return dccMode; }
    bool CheckDccReady() override { return true; }
    // Logs the request and reports success but leaves dccMode alone, so IsDccMode keeps answering
    // what the test chose even after a change of mode was asked for.
    int ActivateModeDCC(int) override {
        handedOn.push_back("DCC");
        return 1;
    }
    bool IsPmacInterface() override { return true; }
    void StopRunWatchdog() override {}
    bool IsSingleStep() const override { return false; }
    void ToggleSingleStep() override {}
    int TakePointAtDRO() override { return 0; }
    // Stays false even in tests of automatic direction; those switch it on through the flags in
    // systemState.machineFlags.
    bool SupportsAutoDirection() override { return false; }
    int SetReqNoOfHits(int, int) override { return 0; }
    void OnDccPointStart() override {}
    void GetMachinePosition(double* out) const override { out[0] = out[1] = out[2] = 0.0; }
    bool IsPointDwell() const override { return pointDwell; }
    void StartPointDwell() override {}
    bool IsDigitizingPaused() const override { return digitizingPaused; }
    bool IsDccErrorShown() const override { return false; }
    bool HitsInMillimetres() const override { return millimetres; }
    bool ApproachReversed() const override { return false; }
    bool UseIpTest() const override { return ipTest; }
    CMachineCompensation GetMachineCompensation() const override { return compensation; }
    // Keeps the point type and drops the coordinates. Whether the list is empty tells a test if a
    // point was turned away before or after the logging step.
    void LogPointCaptured(const CTablePoint& point) override { logged.push_back(point.type); }
    void RotateAboutRotaryAxis(double*, double) const override {}
    // The position is copied out even when the answer is false, so a caller has to go by the
    // return value and not by the contents of the array.
    bool GetProbePosition(double* out) const override {
        for (int n = 0; n < 3; ++n) out[n] = probePosition[n];
        return hasProbePosition;
    }
    void GetApproachSum(double* out) const override { out[0] = out[1] = out[2] = 0.0; }
    // Taking the code does not use it up: approachCode answers again on the next call, and
    // GetApproachDirCode returns the same value whatever vector it is given.
    char TakeApproachDirCode() override { return approachCode; }
    char GetApproachDirCode(double, double, double) override { return approachCode; }
    // Records the vector without adding it up. GetApproachSum therefore still reports zero
    // afterwards, and tests look at approaches to see what was gathered.
    DWORD AccumulateApproach(double i, double j, double k) override {
        approaches.push_back({i, j, k});
        return 0;
    }
    void StoreProbePoint(const double*, double, double, double) override {}
    void ClearApproachSum() override {}

    // The finished feature.
    void ShowToleranceSheet(ent_tp*) override {}
    // Raises the same counter as a journaled completion event, so recoverySaves is the total of
    // both routes.
    void SaveRecoveryFile() override { ++recoverySaves; }
    void ResetHitDisplay() override {}
    void DrawProbeMarker(const double*) override {}
    void ApplyConstruction(ent_tp*, bool) override {}
    // A null selection goes together with the count of 0 below; the two have to change together if
    // a test ever needs a selection.
    const double* GetConstructSel() const override { return nullptr; }
    int GetConstructSelCount() const override { return 0; }
    bool IsProfilerOpen() const override { return false; }
    void RedrawProfileWindow() override {}

    // The run, not running.
    void AutoStepComplete() override { ++stepsCompleted; }
    void ReMeasureRunStep() override { ++remeasures; }
    void ApplyProgramStepAttributes(ent_tp*) override {}
    int NextProgramStylus(int) const override { return -1; }
    void ChangeStylus(int) override {}
    bool IsPcs1Established() const override { return pcs1Established; }
    bool IsAutoFeatureMode() const override { return false; }
    const CRunStatus& RunStatus() const override { return runStatus; }
    void TeachThreadCircle(const double*, double, double, double, int) override {}
    bool BuildRadiusScanFrame(const double*, const double*) override { return false; }
    void TeachRadiusScan(double, const double*, const double*, const double*) override {}
    void TeachLineScan(const double*, const double*) override {}
    int AverageFeature(double&) override { return -1; }
    void EndAveraging(ent_tp*) override {}
    int TargetPoint(const double*) override { return 0; }
    void ShowInsertTarget() override {}
    bool CaptureEditPoint(double, double, double, double, int) override { return false; }
    ent_tp* RecordCommandStep(UINT, const CString&) override { return nullptr; }
    // Stores the bare pointer and takes no ownership, so an entry is good only as long as its
    // record lives. Unlike the listener, this route would also log a null record.
    void OutputFeature(ent_tp* record, int, bool) override { output.push_back(record); }
    int UndoLastAction(int) override { return 0; }
    void StopAutoRun() override { ++runsStopped; }
    // The source goes before the text in the logged line, the reverse of the parameter order. Mask
    // 5 from source MainWnd::OnPoint gives a line starting "5 MainWnd::OnPoint ".
    void WriteTraceLog(int mask, const CString& text, const CString& source, int, UINT, bool, bool) override {
        traces.push_back(FormatString("%d %s %s", mask, source.c_str(), text.c_str()));
    }
    // The command is logged but not dispatched, so a test can check the request while the session
    // stays exactly as the caller left it.
    void PostCommand(UINT id) override { posted.push_back(id); }

    // The roles of the parts of the program the measuring code hands over to.
    bool StylusSetupAvailable() const override { return stylusSetup; }
    // The hand-over methods from here on share one list with the status and mode calls above,
    // which preserves their order relative to each other.
    void QualifyFromHits() override { handedOn.push_back("qualify"); }
    void CompleteReQualify() override { handedOn.push_back("re-qualify"); }
    void StartAutoCalibration(const double*, const double*) override { handedOn.push_back("calibrate"); }
    void RackSetupStep(RackStep) override { handedOn.push_back("rack step"); }
    int RackSetupAxis(char) override { return -1; }
    void OfferRackStaging(const double*) override {}
    bool VectorPointsAvailable() const override { return vectorPoints; }
    void CloseVectorPointWindows() override {}
    bool HasVectorPointDialog() const override { return false; }
    void GetNominalVector(double* out) const override {
        for (int n = 0; n < 3; ++n) out[n] = nominal[n];
    }
    void SetNominalVector(const double* v) override {
        for (int n = 0; n < 3; ++n) nominal[n] = v[n];
    }
    // False leaves both output arrays unwritten, so the caller must not read them after this
    // answer.
    bool GetDriveTeachPoints(double*, double*) const override { return false; }
    void SetDriveExpectedTarget(const double*) override {}
    void SetDriveApproachFromIp(const double*) override {}
    CVectorPtDrive* OpenVectorDrive(bool) override { return nullptr; }
    CVectorPtDrive* VectorDrive() const override { return nullptr; }
    void CloseVectorDrive() override {}
    CVectorDccPoint* VectorPointDialog() const override { return nullptr; }
    void GetCadNominalPoint(double* out) const override { out[0] = out[1] = out[2] = 0.0; }
    void ToggleInchMetric() override { handedOn.push_back("inch/metric"); }
    void RecordComment(const CString& text) override { handedOn.push_back("comment " + text); }
    int ActivateModeJOY(int) override {
        handedOn.push_back("JOY");
        return 1;
    }
    bool ScansAvailable() const override { return scans; }
    void PerformScan() override { handedOn.push_back("scan"); }
    bool SetScanLowerZ(double) override { return false; }
    ScanDialog OpenScanDialog() const override { return openScan; }
    void PassHitToScanDialog() override {}
    void StartScan() override {}
    // Declines unless the radial contour dialogue is the open one, and reads centre only after
    // that check. The command is stored as a double so that it fits in one array with the radius
    // and the three coordinates.
    bool TakeRadialContourCircle(int command, double radius, const double* centre) override {
        if (openScan != ScanDialog::RadialContour) return false;
        radialCircles.push_back({double(command), radius, centre[0], centre[1], centre[2]});
        return true;
    }
    void CreateScanFeature(int) override { handedOn.push_back("scan feature"); }
    void ToggleTracerProbe() override { handedOn.push_back("tracer probe"); }
    void GetScanClearancePoint(double* out) const override { out[0] = out[1] = out[2] = 0.0; }
    int PointsPerLine() const override { return 0; }
    bool IsSelectingDataPoints() const override { return false; }
    void DeleteSelectedDataPoints() override {}
    // One switch serves for all the aids; the number of the aid asked about is ignored.
    bool FeatureAidAvailable(int) const override { return featureAids; }
    void CompleteFourPointIntersect() override { handedOn.push_back("four-point"); }
    void CompleteSlotWeb() override { handedOn.push_back("slot"); }
    void CompleteOvalSlot() override { handedOn.push_back("oval slot"); }
    CString BallBarStep() override { return {}; }
    int CompleteOneStepPcs() override { return 0; }
    CString ApproachDirText(int) const override { return {}; }
    void RunCandidateTests() override {}
    void ShowAutoBoxBar() override {}
    void HideRecognitionBar() override {}
    int ChooseFeature(int, CWnd*) override { return 0; }

    int stylusType = 0;
    double tipRadius = 0.0;
    bool yes = false;
    char padKey = '2';
    int padResult = 0;
    int padShown = 0;
    char reportAxis = '6';
    int stylusManagerOpened = 0;
    // An impossible count, so that "nothing shown yet" can be told from a genuine 0.
    int remaining = -99;
    bool dccMode = false;
    bool pointDwell = false;
    bool digitizingPaused = false;
    bool millimetres = false;
    bool pcs1Established = false;
    bool ipTest = false;
    bool hasProbePosition = false;
    double probePosition[3] = {0.0, 0.0, 0.0};
    char approachCode = '5';
    std::vector<std::array<double, 3>> approaches;
    // Starts as the unit vector along +Z and is overwritten by SetNominalVector, so a vector set
    // by the code under test is what it reads back.
    double nominal[3] = {0.0, 0.0, 1.0};
    bool stylusSetup = true, vectorPoints = true, scans = true, featureAids = true;
    ScanDialog openScan = ScanDialog::None;
    // Command, radius and centre of each circle the radial contour scan took.
    std::vector<std::array<double, 5>> radialCircles;
    CMachineCompensation compensation;
    std::vector<UINT> messageIds;
    std::vector<UINT> busyBoxes;
    std::vector<ent_tp*> output;
    std::vector<UINT> posted;
    std::vector<CString> handedOn;
    std::vector<int> logged;
    std::vector<int> sounds;
    std::vector<CString> traces;
    int stepsCompleted = 0;
    int recoverySaves = 0;
    int remeasures = 0;
    int runsStopped = 0;

private:
    // The completions announced: the listed records are the output, the journaled ones the recovery saves.
    class Completions : public CDocumentListener {
    public:
        explicit Completions(FakeMeasureHostOn& fake) : m_fake(fake) {}
        void OnDocumentChange(const CDocumentEvent& event) override {
            // Other document changes pass by without a trace in the logs.
            if (event.change != DocumentChange::FeatureCompleted) return;
            // The two stages are tested separately, so one event can add to both logs. Listing
            // also needs a feature, while journaling counts without one. The const is cast away
            // because output holds the same pointer type as the direct route.
            if ((event.stages & FeatureCompletion::kListed) && event.feature)
                m_fake.output.push_back(const_cast<ent_tp*>(event.feature));
            if (event.stages & FeatureCompletion::kJournaled) ++m_fake.recoverySaves;
        }

    private:
        FakeMeasureHostOn& m_fake;
    };

    bool Ask(UINT id) {
        messageIds.push_back(id);
        return yes;
    }
    // Declared after the logs it writes to. Members are destroyed in reverse order, so the
    // listener goes first and cannot outlive the vectors it refers to.
    Completions m_completions{*this};
};

using FakeMeasureHost = FakeMeasureHostOn<CMeasureHost>;
