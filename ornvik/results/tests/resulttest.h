// The results window on a small frame, owned by a main-window stand-in that holds the program, records
// what it is asked and hands every step to the window as the main window does; feature builders.
#pragma once
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/wnd.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/autofeatureforresults.h"
#include "ornvik/model/busyboxforparts.h"
#include "ornvik/model/constructforresults.h"
#include "ornvik/model/measureforresults.h"
#include "ornvik/model/programstepsforparts.h"
#include "ornvik/model/toleranceforresults.h"
#include "ornvik/model/tolsheet.h"
#include "ornvik/results/cadreplay.h"
#include "ornvik/results/programforresults.h"
#include "ornvik/results/resulthost.h"
#include "ornvik/results/resultwin.h"

inline void PrintTo(const CString& text, std::ostream* os) { *os << '"' << static_cast<const std::string&>(text) << '"'; }

// Every CAD operation of a replay as one line of text.
class CRecordingCadReplay : public CCadReplay {
public:
    void TranslateCadOrigin(const double v[3]) override { Record(FormatString("origin %g %g %g", v[0], v[1], v[2])); }
    void RotateCadSystem(int axis, double angle) override { Record(FormatString("rotate %d %g", axis, angle)); }
    void SetCadAlignmentRecord(ent_tp& record) override { Record(FormatString("alignment %d", record.featureNumber)); }
    void RerunCadAlignment(int command) override { Record(FormatString("align %d", command)); }
    void SetOriginFromCadPick(double name, double variant) override { Record(FormatString("pick %g %g", name, variant)); }
    int SewCadModel(CString& fileName) override {
        Record("sew " + fileName);
        if (sewStatus == kSewnFromElsewhere) fileName = relocatedName;
        return sewStatus;
    }
    void AdoptCadModel(ent_tp& step) override { Record(FormatString("adopt %d", step.featureNumber)); }
    void CompleteCadSystem() override { Record("complete"); }
    void RotateCadModel(int stepCode) override { Record(FormatString("model %d", stepCode)); }

    std::vector<CString> calls;
    int sewStatus = kSewn;
    CString relocatedName;

private:
    void Record(const CString& line) { calls.push_back(line); }
};

class CFakeResultHost : public CResultHost,
                        public CProgramForResults,
                        public CProgramStepsForParts,
                        public CAutoFeatureForResults,
                        public CConstructForResults,
                        public CToleranceForResults,
                        public CMeasureForResults,
                        public CBusyBoxForParts {
public:
    // The window asks this stand-in for the main window and for each part it plays.
    void Attach(ResultWin& win) {
        win.SetMainWnd(this);
        win.SetDocument(program);
        win.SetProgram(*this);
        win.SetProgramSteps(*this);
        win.SetAutoFeature(*this);
        win.SetConstruct(*this);
        win.SetTolerance(*this);
        win.SetMeasure(*this);
        win.SetBusyBox(*this);
        win.SetRunStatus(program.runStatus);
        win.SetPcs(program.pcs);
        window = &win;
    }
    // The results window only outputs steps; it records none of its own.
    ent_tp* CreateCommandStep(UINT command, double, const CString&) override {
        ADD_FAILURE() << "command step " << command << " made by the results window";
        return nullptr;
    }
    ent_tp* CreateRunoutStep(double, int, int) override {
        ADD_FAILURE() << "runout step made by the results window";
        return nullptr;
    }
    void OutputFeature(ent_tp* feature, int, bool replay) override {
        if (window && feature) window->OutputStep(*feature, replay);
    }
    void SaveRecoveryFile() override { ++recoverySaves; }
    void OnStopAutoRun() override { ++runStops; }
    const CGraphicSelection& GetGraphicSelection() const override { return selection; }
    CCadReplay& GetCadReplay() override { return cad; }
    // None unless a test loads one.
    const CProfileModel* GetProfileModel() const override { return profileModel; }
    void CloseProfiler() override { ++profilerCloses; }
    INT_PTR RunAutoFeatureEditor(UINT command, int uniqueId) override {
        editorCalls.push_back({command, uniqueId});
        return editorResult;
    }
    void AddEditHistoryEntry(const CString& text) override { historyEntries.push_back(text); }
    int ChooseFeatureNumber(UINT) override { return chosenFeature; }
    double EvalCircularity(const ent_tp&) override { return circularity; }
    INT_PTR RunFeatureProperties(CFeatureProperties& p) override { return properties ? properties(p) : IDCANCEL; }
    INT_PTR RunFeatureAveraging(ent_tp&) override { return IDCANCEL; }
    void SetFeatureDeleted(ent_tp& feature, bool deleted) override {
        feature.flags.SetBits(Bitflags::Deleted, deleted);
        ++deleteToggles;
    }
    void ShowFeatureInGraphics(const ent_tp&, bool shown) override { graphicsShown.push_back(shown); }
    void RebuildProfileBandDrawing(const ent_tp& step) override { bandDrawings.push_back(step.featureNumber); }
    INT_PTR RunCommentEditor(CCommentEdit& edit) override { return comment ? comment(edit) : IDCANCEL; }
    void EditMotionPoints(int featureNumber) override { motionEditors.push_back(featureNumber); }
    void SendMainCommand(UINT id) override { mainCommands.push_back(id); }
    void SyncResultSelection() override { ++selectionSyncs; }
    void CircularProfile(int featureNumber) override { profiles.push_back(featureNumber); }
    INT_PTR RunFeatureTags(int featureNumber) override {
        featureTags.push_back(featureNumber);
        return dialogAnswer;
    }
    void RunRealtimeSpc() override { ++realtimeSpcs; }
    void RunQuickView(ent_tp& step) override { quickViews.push_back(step.featureNumber); }
    void RunReportOrder() override { ++reportOrders; }
    void RunAttributeViewer(const CDataArray& attributes, int mode, int, const CString& igesPath) override {
        viewers.push_back({mode, attributes.GetSize(), igesPath});
    }
    INT_PTR ChooseFcs(int currentFcs, int& chosen) override {
        fcsShown.push_back(currentFcs);
        if (dialogAnswer == IDOK) chosen = chosenFcs;
        return dialogAnswer;
    }
    INT_PTR RunTranslateEdit(const ent_tp& step, CPcsValueEdit& edit) override { return PcsEdit(step, edit); }
    INT_PTR RunRotateEdit(const ent_tp& step, CPcsValueEdit& edit) override { return PcsEdit(step, edit); }
    INT_PTR PcsEdit(const ent_tp& step, CPcsValueEdit& edit) {
        pcsEdits.push_back(step.featureNumber);
        INT_PTR answer = dialogAnswer;
        if (!pcsAnswers.empty()) {
            answer = pcsAnswers.front();
            pcsAnswers.erase(pcsAnswers.begin());
        }
        if (answer == IDOK) edit = pcsTyped;
        return answer;
    }
    void PrintReport(int kind) override {
        printedKinds.push_back(kind);
        if (onPrint) onPrint();
    }
    void RestoreNormalView() override { ++normalViews; }
    // The editors, tolerances, profiler and motion commands.
    bool RunProfileBand(ProfileBandValues& values) override { return profileBand && profileBand(values); }
    INT_PTR RunTargetPoint(CTargetSettings& t) override { return target ? target(t) : IDCANCEL; }
    INT_PTR RunSplineParameters(bool& changed) override {
        ++splineDialogs;
        changed = splineChanged;
        return splineResult;
    }
    INT_PTR RunMotionAdjust(ent_tp& feature) override {
        motionAdjusted.push_back(feature.featureNumber);
        return motionAdjustResult;
    }
    void ConeDropTest(int uniqueId) override { coneDropTests.push_back(uniqueId); }
    void OpenPlaneProfiler(ent_tp& plane) override { profilerOpened.push_back(int(plane.GetUniqueId())); }
    void OpenProfileStep(const ent_tp& step) override { profileStepsOpened.push_back(int(step.GetUniqueId())); }
    void ShowPrompt(const CString& text) override { prompts.push_back(text); }
    void RecallFeatureNumber(int featureNumber, int mode) override { recalls.push_back({featureNumber, mode}); }
    void GroupEditHistory(bool grouped) override { historyGroupings.push_back(grouped); }
    void ClearGraphicSelection() override { selection.RemoveAll(); }
    int DeleteFeatNo(int featureNumber) override {
        deletedNumbers.push_back(featureNumber);
        return 1;
    }
    void MeasureCircleThroughHits(const ent_tp& step) override { circlesFrom.push_back(int(step.GetUniqueId())); }
    bool IsPointDeleteMode() const override { return pointDeleteMode; }
    void StartPointDeleteMode(const ent_tp& step) override {
        pointDeleteMode = true;
        pointDeleteStarts.push_back(int(step.GetUniqueId()));
    }
    void ProcessPointDelete() override {
        pointDeleteMode = false;
        ++pointDeletesProcessed;
    }
    void RedrawGraphics() override { ++graphicsRedraws; }
    void OpenGenMsgBox(const CString& text, const CString&, bool, bool) override {
        ADD_FAILURE() << "busy box " << static_cast<const std::string&>(text) << " opened by the results window";
    }
    void CloseGenMsgBox() override { ++busyBoxCloses; }
    void RecordCommandStep(UINT command) override { recordedSteps.push_back(command); }

    CFeatureHostStandIn program;
    ResultWin* window = nullptr;
    CGraphicSelection selection;
    CRecordingCadReplay cad;
    int recoverySaves = 0;
    int runStops = 0;
    int profilerCloses = 0;
    std::vector<std::pair<UINT, int>> editorCalls;
    INT_PTR editorResult = IDOK;
    std::vector<CString> historyEntries;
    int chosenFeature = 0;
    double circularity = 0.0;
    std::function<INT_PTR(CFeatureProperties&)> properties;
    int deleteToggles = 0;
    std::function<INT_PTR(CCommentEdit&)> comment;
    std::vector<int> motionEditors;
    std::vector<bool> graphicsShown;
    const CProfileModel* profileModel = nullptr;
    std::vector<int> bandDrawings;
    std::vector<UINT> mainCommands;
    int selectionSyncs = 0;
    // The windows of other subsystems: what each was opened on; one answer for all.
    INT_PTR dialogAnswer = IDOK;
    std::vector<int> profiles;
    std::vector<int> featureTags;
    int realtimeSpcs = 0;
    std::vector<int> quickViews;
    int reportOrders = 0;
    struct Viewer {
        int mode;
        INT_PTR attributes;
        CString igesPath;
    };
    std::vector<Viewer> viewers;
    std::vector<int> fcsShown;
    int chosenFcs = 0;
    std::vector<int> pcsEdits;
    std::vector<INT_PTR> pcsAnswers;  // one per dialog in turn, then the answer for all
    CPcsValueEdit pcsTyped;
    std::vector<int> printedKinds;
    std::function<void()> onPrint;  // sees the list as the report prints it
    int normalViews = 0;
    std::function<bool(ProfileBandValues&)> profileBand;
    std::function<INT_PTR(CTargetSettings&)> target;
    int splineDialogs = 0;
    bool splineChanged = false;
    INT_PTR splineResult = IDOK;
    std::vector<int> motionAdjusted;
    INT_PTR motionAdjustResult = IDOK;
    std::vector<int> coneDropTests;
    std::vector<int> profilerOpened;
    std::vector<int> profileStepsOpened;
    std::vector<CString> prompts;
    std::vector<std::pair<int, int>> recalls;  // feature number, mode
    std::vector<bool> historyGroupings;
    std::vector<int> deletedNumbers;
    std::vector<int> circlesFrom;
    bool pointDeleteMode = false;
    std::vector<int> pointDeleteStarts;
    int pointDeletesProcessed = 0;
    int graphicsRedraws = 0;
    int busyBoxCloses = 0;
    std::vector<UINT> recordedSteps;
};

// The listing modes every listing test starts from: all kinds, no filters, tolerancing off.
void ResetListingState();

class ResultWinTest : public GuiTest {
protected:
    static constexpr DWORD kListStyle = 0x50300909;

    void SetUp() override;
    void TearDown() override;

    // The list as the operator sees it, and its item values.
    std::vector<CString> Lines() const;
    std::vector<int> Items() const;
    // The row being built, cells 0 to the current one.
    std::vector<CString> Cells() const;
    // The program of the host, created empty.
    MainObject& Program();
    // Appends the step to the program (which owns it) and returns it.
    ent_tp* Add(ent_tp* step);
    // The same, in the current coordinate system's slot.
    ent_tp* AddInSlot(ent_tp* step) {
        step->pcsSlot = CurrentPcsSlot;
        return Add(step);
    }
    // The steps picked, in that order, as the graphics selection holds them.
    void Pick(std::initializer_list<const ent_tp*> steps) {
        m_host.selection.RemoveAll();
        for (const ent_tp* s : steps) m_host.selection.Add(int(s->GetUniqueId()) + CGraphicSelection::kIdOffset);
    }

    CWnd m_frame;
    ResultWin m_win;
    CFakeResultHost m_host;
};

// One step at a time, output as the dispatcher outputs it.
class RowsTest : public ResultWinTest {
protected:
    // The lines the step added; the step is kept until the next one.
    std::vector<CString> Output(ent_tp* step) {
        m_step.reset(step);
        m_win.ResetContent();
        m_win.OutputStep(*step, false);
        return Lines();
    }
    std::unique_ptr<ent_tp> m_step;
};

// The label of each line up to its "=" (the whole line when it has none), leading blanks removed.
std::vector<CString> Labels(const std::vector<CString>& lines);

// Builders: lengths in inches, in the machine coordinate system; numbered and with a unique id.
ent_tp* MakeCircle(int number, double x, double y, double z, double radius, char plane = '2', char sizeMode = '2');
ent_tp* MakePlane(int number, const double point[3], const double normal[3], char axisCode);
ent_tp* MakeSphere(int number, double x, double y, double z, double radius);
ent_tp* MakeStep(int number, int stepCode, const CString& description = CString());
// A feature of the kind at the location, reported by coordinates.
ent_tp* MakeFeature(int number, int kind, char plane, double x = 0.0, double y = 0.0, double z = 0.0);
ent_tp* MakeLine(int number, const double start[3], const double end[3], char plane, char selector);
// A cone from radius 0.5 to 0.25 over one inch of Z, in a report mode with its offset or radius.
ent_tp* MakeCone(int number, char plane, int mode, double value);
// A hit of stylus 0 appended to the feature.
void AddHit(ent_tp& feature, double x, double y, double z);
