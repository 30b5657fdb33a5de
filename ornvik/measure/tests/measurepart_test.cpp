#include <cmath>
#include <cstdlib>
#include <memory>
#include "controls/stagera/stageraids.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/measure/measurepart.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/stylusdb.h"
#include "measuretest.h"

namespace {
// The measure part's host without a main window: the measuring host's fake, and the frame services of
// the part's commands, which a circle measured by hand does not reach.
class FakeMeasurePartHost : public FakeMeasureHostOn<CMeasurePartHost> {
public:
    CWnd* Frame() override { return nullptr; }
    ent_tp* AddFeature(ent_tp*) override { NotReached("AddFeature"); }
    void SetStatusCount(int) override {}
    void ShowStylusInStatusBar() override {}
    void RedrawGraphics() override {}
    void AddEditHistoryEntry(const CString&) override {}
    CAutoFeatureHost& AutoFeatureHost() override { NotReached("AutoFeatureHost"); }
    bool MotorsOn() override { return false; }
    void ShowDistanceOnFullReadout(const double*) override {}
    bool MachineHomed() override { return false; }
    bool TableInDcc() override { return false; }
    void* LaserFunction(const char*) override { return nullptr; }
    int LaserSensor() const override { return 0; }
    int LaserDensity() const override { return 0; }
    double& LaserExposure() override { return exposure; }
    void ZoomFitGraphics() override {}
    void ReportPosition(double, double, double, double) override {}
    int AskScanRestart(CWnd*) override { NotReached("AskScanRestart"); }
    CStagera& Table() override { NotReached("Table"); }
    CLaserLibrary& LaserLibrary() override { NotReached("LaserLibrary"); }
    bool RecognitionBarShown() const override { return false; }

    double exposure = 0.0;

private:
    [[noreturn]] static void NotReached(const char* what) {
        ADD_FAILURE() << what << " reached";
        std::abort();
    }
};

class MeasurePartTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetMeasuringState(host);
        host.EnsureProgramObject(1);
        SetFeatureHost(&host);
        StylusDb& db = TheStylusDb();
        db.Reset();
        db.RemoveDefaultTip();
        auto* stylus = new Stylus_tp;
        stylus->id = 1;
        stylus->diameter = 2 * kTip;
        db.AddOrReplace(stylus);
        db.SetReferenceStylus(stylus);
        db.SetCurrent(stylus);
        host.tipRadius = kTip;
        // The part's windows need the application the fixture starts.
        measurePart = std::make_unique<CMeasurePart>(host, host);
        part().SetMachine(host);
        part().SetStylusSetup(host);
        part().SetProgram(host);
        part().SetAutoFeature(host);
        part().SetCoordSys(host);
        part().SetConstruct(host);
        part().SetHitSettings(host);
    }
    void TearDown() override {
        measurePart.reset();
        TheStylusDb().Reset();
        SetFeatureHost(nullptr);
        ResetMeasuringState(host);
        GuiTest::TearDown();
    }

    static constexpr double kTip = 0.0625;
    FakeMeasurePartHost host;
    std::unique_ptr<CMeasurePart> measurePart;
    CMeasurePart& part() { return *measurePart; }

    // Measures a bore by hand with the table control's hits, ball centres with the probe's approach.
    void MeasureBore(const double* centre, double radius) {
        ASSERT_TRUE(part().OnMeasure(ID_MEASURE_CIRCLE));
        const int hits = host.session.requiredHits;
        ASSERT_GE(hits, 3);
        for (int n = 0; n < hits; ++n) {
            const double a = 0.4 + 2.0 * kPi * n / hits;
            const double out[3] = {std::cos(a), std::sin(a), 0.0};
            const double ball = radius - kTip;
            ASSERT_TRUE(part().OnPoint(centre[0] + ball * out[0], centre[1] + ball * out[1], centre[2], 0.0,
                                       kPointMeasured, 0.0, out[0], out[1], out[2]))
                << "hit " << n;
        }
    }
};

// What a listener of the document heard of a completion, and of the record as it stood then.
struct HeardCompletion {
    unsigned stages;
    const ent_tp* record;
    bool inProgram;
    double diameter;
    int hits;
};

class CompletionListener : public CDocumentListener {
public:
    explicit CompletionListener(const CInspectionDocument& document) : m_document(document) {}
    void OnDocumentChange(const CDocumentEvent& event) override {
        if (event.change != DocumentChange::FeatureCompleted) return;
        const ent_tp* r = event.feature;
        const MainObject* program = m_document.GetProgramObject(1);
        heard.push_back({event.stages, r, r && program && program->FindFeatureById(r->GetUniqueId()) == r,
                         r ? 2.0 * r->block.circle.radius : 0.0, r ? r->HitCount() : 0});
    }
    std::vector<HeardCompletion> heard;

private:
    const CInspectionDocument& m_document;
};

// The table control's hits of a bore, ball centres with the probe's approach, become a circle feature of
// the bore's size in the current program, and the results are told of it.
TEST_F(MeasurePartTest, HitsOfABoreCompleteACircleInTheDocument) {
    const double centre[3] = {120.0, -35.0, 12.5}, radius = 15.0;
    EXPECT_TRUE(part().OnMeasure(ID_MEASURE_CIRCLE));
    ASSERT_EQ(host.session.command, ID_MEASURE_CIRCLE);
    const int hits = host.session.requiredHits;
    ASSERT_GE(hits, 3);
    const MainObject* program = host.GetProgramObject(1);
    const int featuresBefore = host.featureCount;

    for (int n = 0; n < hits; ++n) {
        const double a = 0.4 + 2.0 * kPi * n / hits;
        const double out[3] = {std::cos(a), std::sin(a), 0.0};
        const double ball = radius - kTip;
        EXPECT_TRUE(part().OnPoint(centre[0] + ball * out[0], centre[1] + ball * out[1], centre[2], 0.0, kPointMeasured,
                                 0.0, out[0], out[1], out[2]))
            << "hit " << n;
    }

    ASSERT_EQ(host.output.size(), 1u);
    ent_tp* circle = host.output.back();
    EXPECT_EQ(circle->kind, kKindCircle);
    EXPECT_EQ(host.featureCount, featuresBefore + 1);
    EXPECT_EQ(program->FindFeatureById(circle->GetUniqueId()), circle);
    const double tolerance = 1e-9 * radius;
    EXPECT_NEAR(2.0 * circle->block.circle.radius, 2.0 * radius, tolerance);
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(circle->block.circle.centre[k], centre[k], tolerance) << k;
    EXPECT_EQ(circle->HitCount(), hits);
    EXPECT_EQ(host.session.HitCount(), 0);
}
// A circle measured by hand is announced complete to the document's listeners: it is listed, drawn and
// journaled once each, in that order, and each hears the record already in the program with its size
// and its hits.
TEST_F(MeasurePartTest, AMeasuredCircleReachesTheDocumentsListenersOnceComplete) {
    CompletionListener listener(host);
    host.Subscribe(&listener);
    const double centre[3] = {-4.0, 60.0, 0.0}, radius = 8.0;
    MeasureBore(centre, radius);
    host.Unsubscribe(&listener);

    ASSERT_EQ(host.output.size(), 1u);
    const ent_tp* circle = host.output.back();
    std::vector<unsigned> stages;
    for (const HeardCompletion& h : listener.heard) {
        EXPECT_EQ(h.record, circle);
        EXPECT_TRUE(h.inProgram);
        EXPECT_NEAR(h.diameter, 2.0 * radius, 1e-9 * radius);
        EXPECT_EQ(h.hits, circle->HitCount());
        for (unsigned stage : {FeatureCompletion::kListed, FeatureCompletion::kDrawn, FeatureCompletion::kJournaled})
            if (h.stages & stage) stages.push_back(stage);
    }
    EXPECT_EQ(stages, (std::vector<unsigned>{FeatureCompletion::kListed, FeatureCompletion::kDrawn,
                                             FeatureCompletion::kJournaled}));
    EXPECT_EQ(host.recoverySaves, 1);
}
}  // namespace
