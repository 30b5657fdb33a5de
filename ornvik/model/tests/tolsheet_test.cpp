/*
 * Tests which tolerance pages a feature gets and what happens when its sheet is shown.
 * ShowFeatureToleranceSheet reaches the window, the edit history and the profile band through
 * hooks, and the fixture replaces these with ones that record the call. RunToleranceSheet itself
 * is the real one: it creates pages by registered class name, binds them to the feature and runs
 * the sheet, so the fakes need only stand in for the pages and the modal loop.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "framework/core/trace.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/tolsheet.h"
#include "ornvik/tolerance/tolerancesheet.h"
#include "modelfixture.h"
#include "tolsheetcases.h"

namespace {
using tolsheetcases::Feature;
using tolsheetcases::Names;

// The names become std::string so that the comparison is by text and not by pointer.
Names Chosen(const ent_tp& f) {
    Names names;
    for (const char* n : ChooseTolerancePages(f).pages) names.push_back(n);
    return names;
}

TEST(TolerancePageChoice, GivesThePagesOfEachFeatureInOrder) {
    for (const tolsheetcases::Case& c : tolsheetcases::PageChoiceCases())
        EXPECT_EQ(Chosen(c.feature), c.pages) << c.what;
}

TEST(TolerancePageChoice, SaysWhereNoHistoryEntryIsMade) {
    ToleranceSheetChoice vector = ChooseTolerancePages(Feature(kKindPoint, '5', 'E'));
    EXPECT_TRUE(vector.profileBand);
    // The vector point has no pages because the profile band serves it instead, and the history
    // entry is left out. A point in an unhandled plane has no pages either, yet its entry is still
    // made.
    EXPECT_TRUE(vector.noHistory);
    EXPECT_TRUE(vector.pages.empty());
    EXPECT_TRUE(ChooseTolerancePages(Feature(kKindLine, '2', 0, 521)).noHistory);
    EXPECT_FALSE(ChooseTolerancePages(Feature(kKindPoint, 'Q')).noHistory);
}

// A page that records the feature it was bound to.
class FakePage : public CPropertyPage, public CFeatureTolerancePage {
public:
    explicit FakePage(const char* name) : m_name(name) {}
    // The pointer is kept, not a copy of the feature, so a test can check that the page was bound
    // to the caller's own object.
    void SetFeature(ent_tp* feature) override { m_feature = feature; }
    const char* m_name;
    ent_tp* m_feature = nullptr;
};

// These names must match the ones the page choice returns, since pages are looked up by them. They
// are namespace-scope arrays because a template argument needs an object with linkage or static
// storage.
constexpr char kBiLat[] = "DefaultBiLatPage";
constexpr char k3DBiLat[] = "Default3DBiLatPage";
// A creator function takes no arguments, so the page name is passed as a template argument and
// each name gets its own function.
template <const char* Name>
CObject* CreateFake() {
    return new FakePage(Name);
}
const CRuntimeClass kFakeBiLat = {kBiLat, 0xFFFFu, CreateFake<kBiLat>, RUNTIME_CLASS(CPropertyPage)};
const CRuntimeClass kFake3DBiLat = {k3DBiLat, 0xFFFFu, CreateFake<k3DBiLat>, RUNTIME_CLASS(CPropertyPage)};

// The sheet as the builder leaves it when it runs.
struct ShownSheet {
    // A record apart from the sheet, because RunToleranceSheet takes ownership of the sheet and
    // the test looks at the result afterwards.
    CString caption;
    Names pages;
    std::vector<ent_tp*> bound;
};

class FakeSheet : public CPropertySheet {
public:
    FakeSheet(const char* caption, std::vector<ShownSheet>& shown)
        : CPropertySheet(caption), m_caption(caption), m_shown(shown) {}
    // Takes down the pages and returns at once, so no window opens. By this time the pages must be
    // added and bound.
    INT_PTR DoModal() override {
        ShownSheet s;
        s.caption = m_caption;
        for (int i = 0; i < GetPageCount(); ++i) {
            // The cast holds only because every page class registered by the fixture creates a
            // FakePage.
            auto* page = static_cast<FakePage*>(GetPage(i));
            s.pages.push_back(page->m_name);
            s.bound.push_back(page->m_feature);
        }
        m_shown.push_back(s);
        return IDOK;
    }
    CString m_caption;
    std::vector<ShownSheet>& m_shown;
};

class ToleranceSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetModelState();
        // Set after the reset, since with tolerancing off an unforced call shows nothing.
        systemState.tolerancingOn = 1;
        RegisterTolerancePage(&kFakeBiLat);
        RegisterTolerancePage(&kFake3DBiLat);
        ToleranceSheetHooks hooks;
        hooks.showSheet = [this](const char* caption, ent_tp& feature, const std::vector<const char*>& pages) {
            RunToleranceSheet(std::make_unique<FakeSheet>(caption, shown), feature, pages);
        };
        hooks.recordEdit = [this](const CString& line) { history.push_back(line); };
        hooks.runProfileBand = [this](ProfileBandValues& v) {
            // Keeps the values as they were handed over, before the reply overwrites them.
            // Returning false plays Cancel and leaves them untouched.
            band = v;
            ++bandRuns;
            if (!bandAnswer) return false;
            v = bandReply;
            return true;
        };
        // The hooks capture this fixture, so the previous ones are kept and put back in TearDown
        // before it is destroyed.
        m_previous = SetToleranceSheetHooks(std::move(hooks));
    }
    void TearDown() override {
        SetToleranceSheetHooks(std::move(m_previous));
        systemState.tolerancingOn = 0;
    }
    size_t Entries() const { return history.size(); }

    std::vector<ShownSheet> shown;
    std::vector<CString> history;  // the lines handed to the edit history
    ProfileBandValues band, bandReply;
    bool bandAnswer = false;
    int bandRuns = 0;
    ToleranceSheetHooks m_previous;
};

TEST_F(ToleranceSheetTest, ShowsTheCaptionedSheetWithBoundPagesAndRecordsTheEdit) {
    ent_tp point = Feature(kKindPoint, '9');
    EXPECT_EQ(point.ShowFeatureToleranceSheet(false, false), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, CString("Feature Tolerance"));
    EXPECT_EQ(shown[0].pages, Names{"DefaultBiLatPage"});
    EXPECT_EQ(shown[0].bound, std::vector<ent_tp*>{&point});
    EXPECT_EQ(history, std::vector<CString>{"Edit Tolerance"});
}

TEST_F(ToleranceSheetTest, TolerancingOffOrARunShowNothingUnlessForced) {
    ent_tp point = Feature(kKindPoint, '9');
    // The call still returns 1 when nothing is shown. The first argument forces the sheet although
    // tolerancing is off; the second, for a run, holds it back although tolerancing is on.
    systemState.tolerancingOn = 0;
    EXPECT_EQ(point.ShowFeatureToleranceSheet(false, false), 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Entries(), 0u);
    point.ShowFeatureToleranceSheet(true, false);
    EXPECT_EQ(shown.size(), 1u);

    systemState.tolerancingOn = 1;
    point.ShowFeatureToleranceSheet(false, true);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(ToleranceSheetTest, APageClassNotRegisteredIsLeftOutWithATraceLine) {
    std::vector<std::string> traces;
    AfxSetTraceSink([&](const char*, int, const std::string& text) { traces.push_back(text); });
    // Every name the choice gives has its page by now, so the sheet is given one that has none.
    ent_tp circle = Feature(kKindCircle, '2', 0, 0, Bitflags::MMC);
    RunToleranceSheet(std::make_unique<FakeSheet>("Feature Tolerance", shown), circle, {"NoSuchPage", k3DBiLat});
    // The sink refers to the local traces vector, so it must be removed before the test returns.
    AfxSetTraceSink({});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].pages, Names{"Default3DBiLatPage"});
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("NoSuchPage"), std::string::npos);
}

TEST_F(ToleranceSheetTest, WithoutPagesOnlyTheEntryIsMadeExceptForTheDigitizedLine) {
    ent_tp step = Feature(kKindStep, 0);
    step.block.step.stepCode = 770;
    step.ShowFeatureToleranceSheet(false, false);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Entries(), 1u);
    ent_tp digitized = Feature(kKindLine, '2', 0, 521);
    digitized.ShowFeatureToleranceSheet(false, false);
    // The count stays at the one entry the step made: the digitized line adds none.
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(ToleranceSheetTest, TheProfileBandGetsTheVectorPointAndOkStoresItsValuesInOrder) {
    ent_tp vp = Feature(kKindPoint, '5', 'E', 0, Bitflags::Metric);
    vp.featureNumber = 7;
    vp.SetTolerance('G', 0.0, 0.002, -0.001, 1, true);
    vp.SetTolerance('R', 0.0, 0.003, -0.003, 1, true);
    bandAnswer = true;
    // The reply is in millimetres and is stored divided by the unit factor: 0.0254 becomes 0.001,
    // the Y nominal 50.8 becomes 2.0 and the size tolerance 0.254 becomes 0.01. The values handed
    // to the window are still in inches.
    bandReply.bandPlus = 0.0254;
    bandReply.bandMinus = -0.0254;
    bandReply.sizePlus = 0.254;
    bandReply.sizeMinus = -0.254;
    bandReply.nominal[0] = 25.4;
    bandReply.nominal[1] = 50.8;
    bandReply.nominal[2] = 76.2;
    vp.ShowFeatureToleranceSheet(false, false);
    EXPECT_EQ(bandRuns, 1);
    EXPECT_DOUBLE_EQ(band.unitFactor, 25.4);
    EXPECT_DOUBLE_EQ(band.bandPlus, 0.002);
    EXPECT_DOUBLE_EQ(band.sizeMinus, -0.003);
    EXPECT_EQ(band.number, CString("7"));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Entries(), 0u);

    std::string letters;
    for (POSITION pos = vp.tolerances->GetHeadPosition(); pos;) {
        auto* t = static_cast<tol_tp*>(vp.tolerances->GetNext(pos));
        letters += t->letter;
        EXPECT_EQ(t->active, 1);
    }
    // X, Y and Z end up between G and R, although G and R were there before them.
    EXPECT_EQ(letters, "GXYZR");
    EXPECT_NEAR(vp.GetTolPlus(9), 0.001, 1e-12);
    EXPECT_NEAR(vp.GetTolNominal(1), 2.0, 1e-12);
    EXPECT_NEAR(vp.GetSizeTolPlus(), 0.01, 1e-12);
}

TEST_F(ToleranceSheetTest, CancellingTheProfileBandLeavesTheTolerances) {
    ent_tp vp = Feature(kKindPoint, '3', 'E');
    vp.SetTolerance('G', 0.0, 0.002, -0.001, 1, true);
    vp.ShowFeatureToleranceSheet(false, false);
    EXPECT_EQ(bandRuns, 1);
    // Cancel adds no X, Y or Z rows: the one G row stays with its old value.
    ASSERT_EQ(vp.tolerances->GetCount(), 1);
    EXPECT_DOUBLE_EQ(vp.GetTolPlus(9), 0.002);
    EXPECT_EQ(Entries(), 0u);
}
}  // namespace
