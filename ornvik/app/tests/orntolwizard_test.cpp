// The geometric tolerancing wizard on the main window: what its first page offers for the last feature and
// its reference, the pages and titles a characteristic leads through, the datums it builds and keeps, what
// its angularity pages hand over, and how the operator reaches it from the menu and with the key t.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <vector>
#include "apptest.h"
#include "framework/gui/modal.h"
#include "operator.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/tolerance/angularitypages.h"
#include "ornvik/tolerance/orntol.h"
#include "ornvik/tolerance/orntolpages.h"
#include "ornvik/tolerance/orntolwizard.h"

namespace {
// Drives the tolerancing wizard through the real main window instead of calling its pages
// directly. The fixture prepares one coordinate system slot, the tests append measured features to
// the program, and Operate opens the wizard by command and runs the test's lambda while it is
// open. The last feature added is the one toleranced, so the order of the Add calls decides which
// feature can serve as its reference. After Finish the tests read the step at the tail of program
// object 1, or the values the wizard object still holds.
constexpr std::int16_t kSlot = 9;
using P = COrnTolPage;
using R = COrnTolRefPage;
using B = CAngularityPageBase;

// The lambdas passed to Operate run while the wizard is modal. An ASSERT inside one leaves just
// that lambda, so Operate can still close the window.
class OrnTolWizardTest : public AppTest {
protected:
    // The slot must be complete and current before the first Add, which converts its coordinates
    // through it. The highest, latest and current slot all name slot 9, as if it were the one
    // aligned last.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        view_tp& v = PcsTable[kSlot];
        v.Reset();
        v.number = 1;
        v.SetComplete();
        HighestPcsSlot = LatestPcsSlot = CurrentPcsSlot = kSlot;
    }
    // The run state is cleared because one test ends with a run started. The slot table is global
    // and would carry slot 9 into later tests. m_frame is checked since SetUp may have stopped
    // early.
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        ResetPcsTable(false);
        AppTest::TearDown();
    }

    // A measured feature: two block vectors in the slot's coordinates (a point and a point or direction).
    ent_tp* Add(std::int16_t kind, char plane, std::initializer_list<double> first,
                std::initializer_list<double> second, bool secondIsDirection = false,
                std::vector<std::array<double, 3>> points = {}) {
        auto* f = new ent_tp;
        f->kind = kind;
        f->plane = plane;
        f->method = 'M';
        f->pcsSlot = kSlot;
        // The counter is raised before it is used, so features added in turn get consecutive
        // numbers, and the tests can type such a number as a reference.
        f->featureNumber = ++m_frame->Document().lastFeatureNumber;
        f->AssignUniqueId(m_frame->Document().runStatus.Active());
        // The last argument is 1 for a point and 0 for a direction. begin() passes a bare pointer
        // without a length, so each list has to hold three numbers.
        PcsToMcs(f->block.line.start, first.begin(), kSlot, 1);
        PcsToMcs(f->block.line.end, second.begin(), kSlot, secondIsDirection ? 0 : 1);
        // The list is created even without points, so a feature added with none has an empty hit
        // list and not a null one.
        f->hits = new CObList;
        for (const auto& p : points) {
            auto* h = new hit_tp;
            PcsToMcs(h->point, p.data(), kSlot, 1);
            f->hits->AddTail(h);
        }
        return m_frame->AddFeature(f);
    }
    // An axis 4 long that leans 0.001 in X, with radius 0.5. With plane '2' and size mode '6' the
    // wizard's first page calls it "OD XY Cylinder". The size fields are filled in through the
    // pointer that AddFeature returned.
    ent_tp* AddCylinder(char plane = '2') {
        ent_tp* c = Add(kKindCylinder, plane, {1, 1, 0}, {1.001, 1, 4});
        c->block.cylinder.radius = 0.5;
        c->block.cylinder.sizeMode = '6';
        return c;
    }
    ent_tp* AddLine(char plane = '2') {
        return Add(kKindLine, plane, {0, 0, 0}, {5, 0.01, 0}, false, {{0, 0, 0}, {2.5, 0.006, 0}, {5, 0.01, 0}});
    }
    // Taken before and after the wizard: a finished tolerance adds exactly one step.
    int StepCount() { return m_frame->Document().GetProgramObject(1)->steps->GetCount(); }
    // The cast is unchecked and the tail may be any step, so the tests first assert that the step
    // count has grown by one.
    const ent_tp* LastRecord() {
        return static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    }

    // Opens the wizard with command 10630 and lets the operator work it; false when it did not open.
    bool Operate(const std::function<void(COrnTolWizard&)>& work) {
        bool opened = false;
        // The responder has to be in place before the command is sent, because the modal window is
        // answered from inside it. A modal that is not the wizard has its text kept in m_messages
        // and gets its default answer, which is how a warning box reaches the tests.
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            auto* w = dynamic_cast<COrnTolWizard*>(r.window);
            if (!w) {
                m_messages.push_back(r.text);
                return r.defaultResult;
            }
            opened = true;
            work(*w);
            // A lambda that pressed Finish has closed the window already. One that merely looked,
            // or left early on a failed ASSERT, has not, and Cancel ends the modal state for it.
            if (w->IsWindow()) PressButton(w, IDCANCEL);
            return IDCANCEL;
        });
        m_frame->SendMessage(WM_COMMAND, ID_ORNTOL_FORM, 0);
        // Lets work queued by the command finish before the caller looks at the program.
        AfxPumpUntilIdle();
        return opened;
    }
    // Asked for anew at each use, because a click on a radio can move the wizard to another page
    // and a pointer kept from before would name the old one.
    static CPropertyPage* Active(COrnTolWizard& w) { return w.GetActivePage(); }
    static CString Title(COrnTolWizard& w) { return CString(w.GetSafeHwnd()->windowTitle().toStdString()); }
    // The control must exist on the window given: the result of GetDlgItem is used without a null
    // check. Page controls are looked up on the active page, wizard buttons on the wizard itself.
    static bool Enabled(CWnd* wnd, int id) { return wnd->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // isVisibleTo tells whether the control would show once its parent does, so the answer depends
    // on the control's own hiding and not on whether the window is on the screen.
    static bool Shown(CWnd* wnd, int id) { return wnd->GetDlgItem(id)->GetSafeHwnd()->isVisibleTo(wnd->GetSafeHwnd()); }
    // Finish counts as available when it is both shown and enabled, since the wizard can hide the
    // button as well as disable it.
    static bool FinishEnabled(COrnTolWizard& w) { return Shown(&w, ID_WIZFINISH) && Enabled(&w, ID_WIZFINISH); }
    // The characteristic radios enabled, in radio order: s f c y a p r o m.
    static std::string Offered(COrnTolWizard& w) {
        std::string offered;
        // The ids stand in the order of the letters in "sfcyaprom", and the two must change
        // together. "s___apr__" reads as straightness, angularity, perpendicularity and
        // parallelism enabled and the other five disabled.
        const int ids[] = {P::IDC_STRAIGHTNESS, P::IDC_FLATNESS, P::IDC_CIRCULARITY, P::IDC_CYLINDRICITY,
                           P::IDC_ANGULARITY, P::IDC_PERPENDICULARITY, P::IDC_PARALLELISM, P::IDC_CONCENTRICITY,
                           P::IDC_SYMMETRY};
        for (int i = 0; i < 9; ++i) offered += Enabled(Active(w), ids[i]) ? "sfcyaprom"[i] : '_';
        return offered;
    }

    std::vector<CString> m_messages;
};

TEST_F(OrnTolWizardTest, APointInSpaceOffersNothingAndOpensNoWizard) {
    Add(kKindPoint, '9', {1, 2, 3}, {0, 0, 1}, true);
    // The empty lambda would run only if a wizard opened. Here the command ends in a message box
    // instead, so Operate returns false.
    EXPECT_FALSE(Operate([](COrnTolWizard&) {}));
    EXPECT_EQ(m_messages, std::vector<CString>{"Warning! There are no features compatible with your request!"});
}

TEST_F(OrnTolWizardTest, TheFirstPageOffersWhatTheReferenceAllows) {
    // The earlier line becomes the reference candidate and the later one the feature to be
    // toleranced.
    const ent_tp* previous = AddLine();
    ent_tp* line = AddLine();
    ASSERT_TRUE(Operate([&](COrnTolWizard& w) {
        EXPECT_EQ(w.GetFeature(), line);
        EXPECT_EQ(Title(w), "Geometric Tolerancing");
        EXPECT_EQ(Read(Active(w), P::IDC_FEATURE), FormatString("Feature %d", int(line->featureNumber)));
        EXPECT_EQ(Read(Active(w), P::IDC_DESCRIPTION), "2D XY Line");
        EXPECT_FALSE(Shown(&w, ID_WIZBACK));
        EXPECT_EQ(Offered(w), "s___apr__");
        // With the earlier line as datum, straightness and angularity drop out and just
        // perpendicularity and parallelism stay. Going back to the PCS further down brings both
        // back.
        PressButton(Active(w), P::IDC_REF_LAST);
        EXPECT_EQ(w.GetDatum(), previous);
        EXPECT_EQ(Offered(w), "_____pr__");
        PressButton(Active(w), P::IDC_STRAIGHTNESS);
        EXPECT_EQ(w.GetCharacteristic(), kTolNone) << "a disabled radio chooses nothing";
        PressButton(Active(w), P::IDC_REF_PCS);
        EXPECT_EQ(Offered(w), "s___apr__");
        PressButton(Active(w), P::IDC_STRAIGHTNESS);
        EXPECT_EQ(w.GetCharacteristic(), kTolStraightness);
        // Straightness needs no further page, so Finish is ready on the first one.
        EXPECT_TRUE(FinishEnabled(w));

        // The toleranced feature's own number is no datum; the previous one's is.
        PressButton(Active(w), P::IDC_REF_NUMBER);
        Type(Active(w), P::IDC_NUMBER, FormatString("%d", int(line->featureNumber)).c_str());
        EXPECT_EQ(w.GetDatum(), nullptr);
        // A number that gives no datum also drops the straightness chosen before, and with nothing
        // chosen the wizard can go neither on nor to its end.
        EXPECT_EQ(w.GetCharacteristic(), kTolNone);
        EXPECT_EQ(Offered(w), "_________");
        EXPECT_FALSE(Shown(&w, ID_WIZFINISH) || Enabled(&w, ID_WIZNEXT));
        Type(Active(w), P::IDC_NUMBER, FormatString("%d", int(previous->featureNumber)).c_str());
        EXPECT_EQ(w.GetDatum(), previous);
        EXPECT_EQ(Offered(w), "_____pr__");
    }));
}

TEST_F(OrnTolWizardTest, ParallelismOfACylinderLeadsThroughTheDatumAndTheLengthAndRecordsTheStep) {
    AddCylinder();
    const int steps = StepCount();
    std::vector<CString> titles;
    ASSERT_TRUE(Operate([&](COrnTolWizard& w) {
        EXPECT_EQ(Read(Active(w), P::IDC_DESCRIPTION), "OD XY Cylinder");
        for (int id : {P::IDC_REF_LAST, P::IDC_REF_NUMBER, P::IDC_LAST_LABEL})
            EXPECT_FALSE(Enabled(Active(w), id)) << "no feature before it, " << id;
        PressButton(Active(w), P::IDC_PARALLELISM);
        // The first page, the datum page and the length page. The titles leave the first page out
        // of their count, so three pages read as steps 1 and 2 of 2.
        ASSERT_EQ(w.GetPageCount(), 3);
        ASSERT_EQ(w.GetActiveIndex(), 1) << "the click goes on to the datum";
        titles.push_back(Title(w));
        EXPECT_TRUE(Shown(&w, ID_WIZBACK));
        EXPECT_FALSE(Enabled(Active(w), R::IDC_X));
        EXPECT_FALSE(Enabled(&w, ID_WIZNEXT)) << "no datum chosen yet";
        // Choosing the datum moves the wizard on by itself, without a press on Next.
        PressButton(Active(w), R::IDC_Z);
        ASSERT_EQ(w.GetActiveIndex(), 2);
        titles.push_back(Title(w));
        EXPECT_FALSE(FinishEnabled(w));
        // A lone minus sign is text but not a number, so it must not count as a length.
        Type(Active(w), CParPerPage::IDC_LENGTH, "-");
        EXPECT_FALSE(FinishEnabled(w));
        Type(Active(w), CParPerPage::IDC_LENGTH, "2");
        EXPECT_TRUE(FinishEnabled(w));
        PressButton(&w, ID_WIZFINISH);
    }));
    EXPECT_EQ(titles, (std::vector<CString>{"Parallelism -  Step 1 of 2", "Parallelism -  Step 2 of 2"}));
    ASSERT_EQ(StepCount(), steps + 1);
    EXPECT_EQ(LastRecord()->GetStepCode(), 325);
    // The length typed on the last page ends up in the third tolerance value of the recorded step.
    EXPECT_DOUBLE_EQ(LastRecord()->block.step.gdtValue[2], 2.0);
}

TEST_F(OrnTolWizardTest, AngularityOfALineTakesTheDatumTheAngleReferenceAndTheLineValues) {
    AddLine();
    const int steps = StepCount();
    std::vector<CString> titles;
    CString reference;
    ASSERT_TRUE(Operate([&](COrnTolWizard& w) {
        PressButton(Active(w), P::IDC_ANGULARITY);
        // A line gets one page more than the cylinder's three: the plane in which the angle is
        // measured is chosen between the datum and the values, giving steps 1 to 3 of 3.
        ASSERT_EQ(w.GetPageCount(), 4);
        titles.push_back(Title(w));
        EXPECT_TRUE(Enabled(Active(w), R::IDC_X) && Enabled(Active(w), R::IDC_Y));
        EXPECT_FALSE(Enabled(Active(w), R::IDC_Z) || Enabled(Active(w), R::IDC_ORIGIN));
        PressButton(Active(w), R::IDC_X);
        titles.push_back(Title(w));
        // The planes offered are those that contain the chosen X axis: XY and ZX do, YZ does not.
        EXPECT_TRUE(Enabled(Active(w), COrnTolAngRefPage::IDC_XY) && Enabled(Active(w), COrnTolAngRefPage::IDC_ZX));
        EXPECT_FALSE(Enabled(Active(w), COrnTolAngRefPage::IDC_YZ));
        PressButton(Active(w), COrnTolAngRefPage::IDC_XY);
        titles.push_back(Title(w));
        // Read before Finish, while the page still exists. The label names the plane picked on the
        // page before, here XY.
        reference = Read(Active(w), B::IDC_LABEL1);
        Type(Active(w), B::IDC_EDIT1, "5");
        EXPECT_FALSE(FinishEnabled(w)) << "the angle is still missing";
        Type(Active(w), B::IDC_EDIT2, "0.1");
        EXPECT_TRUE(FinishEnabled(w));
        PressButton(&w, ID_WIZFINISH);
    }));
    EXPECT_EQ(titles, (std::vector<CString>{"Angularity -  Step 1 of 3", "Angularity -  Step 2 of 3",
                                            "Angularity -  Step 3 of 3"}));
    EXPECT_EQ(reference, "AX/Y");
    ASSERT_EQ(StepCount(), steps + 1);
    EXPECT_EQ(LastRecord()->GetStepCode(), 324);
}

TEST_F(OrnTolWizardTest, ConcentricityKeepsThePcsOriginAndLeavesThePreviousFeatureAlone) {
    // Added before the cylinder so that it is the previous feature, the one the "last" radio picks
    // as datum.
    ent_tp* circle = Add(kKindCircle, '2', {0, 0, 1}, {1, 1, 0});
    circle->block.circle.sizeMode = '6';
    AddCylinder();
    // A copy by value, to compare the circle with after the wizard has used it as a datum and let
    // it go.
    const ent_tp before(*circle);
    const int steps = StepCount();
    ASSERT_TRUE(Operate([&](COrnTolWizard& w) {
        PressButton(Active(w), P::IDC_CONCENTRICITY);
        ASSERT_TRUE(w.OwnsDatum());
        const ent_tp* origin = w.GetDatum();
        EXPECT_EQ(w.GetDatumAxis(), kDatumOrigin);
        // The PCS is already the reference, so pressing its radio again must keep the same datum
        // object and not build a second one.
        PressButton(Active(w), P::IDC_REF_PCS);
        EXPECT_EQ(w.GetDatum(), origin) << "the same datum kept";
        // Now the datum is the program's own circle and no longer a point the wizard made, while
        // the chosen characteristic survives the change.
        PressButton(Active(w), P::IDC_REF_LAST);
        EXPECT_EQ(w.GetDatum(), circle);
        EXPECT_EQ(w.GetCharacteristic(), kTolConcentricity);
        PressButton(Active(w), P::IDC_REF_PCS);
        EXPECT_TRUE(w.OwnsDatum());
        EXPECT_EQ(w.GetDatum()->kind, kKindPoint) << "the origin";
        EXPECT_EQ(w.GetDatumAxis(), kDatumOrigin);
        EXPECT_TRUE(FinishEnabled(w));
        PressButton(&w, ID_WIZFINISH);
    }));
    ASSERT_EQ(StepCount(), steps + 1);
    EXPECT_EQ(LastRecord()->GetStepCode(), 323);
    EXPECT_EQ(LastRecord()->block.step.datumId, 0) << "about the PCS origin";
    // The wizard owns the origin point but merely borrows the circle. Finding the same object
    // under its id shows that it was not removed when the reference changed, and the byte
    // comparison shows that its geometry was not written to.
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->FindFeatureById(before.GetUniqueId()), circle);
    EXPECT_EQ(std::memcmp(&circle->block, &before.block, sizeof before.block), 0);
}

// The operator reaches the datum page and then the angularity page of the toleranced feature.
void ToAngularityPage(COrnTolWizard& w, int datumRadio) {
    // The first press already turns to the datum page, so the second line has to ask for the
    // active page again. For a line the second press leads to the page for the angle's plane, and
    // the caller makes that choice itself.
    PressButton(w.GetActivePage(), P::IDC_ANGULARITY);
    PressButton(w.GetActivePage(), datumRadio);
}

TEST_F(OrnTolWizardTest, TheCylinderPageHandsOverTheEvaluationPlanesOfTheAnglesGiven) {
    ent_tp* cylinder = AddCylinder();
    // The labels depend on the datum plane: XY gives AY/Z and AZ/X, YZ gives AX/Y and AZ/X. The
    // second angle lies in ZX both times, so filling in just that one must give the ZX mask in
    // both passes.
    const struct {
        int radio;
        const char* label1;
        const char* label2;
    } datums[] = {{R::IDC_XY, "AY/Z", "AZ/X"}, {R::IDC_YZ, "AX/Y", "AZ/X"}};
    for (const auto& d : datums) {
        // Starts at -1, so that a lambda that stops early cannot pass for one that delivered a
        // mask.
        int mask = -1;
        CString labels[2];
        ASSERT_TRUE(Operate([&](COrnTolWizard& w) {
            ToAngularityPage(w, d.radio);
            ASSERT_TRUE(dynamic_cast<CAngularityCylPage*>(Active(w)));
            EXPECT_EQ(Title(w), "Angularity -  Step 2 of 2");
            labels[0] = Read(Active(w), B::IDC_LABEL1);
            labels[1] = Read(Active(w), B::IDC_LABEL2);
            Type(Active(w), B::IDC_EDIT2, "30");
            EXPECT_FALSE(FinishEnabled(w)) << "the length is missing";
            Type(Active(w), B::IDC_EDIT3, "2");
            ASSERT_TRUE(FinishEnabled(w));
            PressButton(&w, ID_WIZFINISH);
            // Read after the press on Finish, which hands the values over, and still inside the
            // lambda, the one place where the wizard is at hand.
            mask = w.m_nEvalPlanes;
            EXPECT_DOUBLE_EQ(w.m_dNominalAngle2, 30.0);
            EXPECT_DOUBLE_EQ(w.m_dRefLength, 2.0);
        }));
        EXPECT_EQ(mask, kDatumPlaneZX) << d.label1;
        EXPECT_EQ(labels[0], d.label1);
        EXPECT_EQ(labels[1], d.label2);
    }

    // A metric cylinder's length is handed over in inches.
    cylinder->flags.SetBits(Bitflags::Metric, true);
    double length = 0.0;
    ASSERT_TRUE(Operate([&](COrnTolWizard& w) {
        ToAngularityPage(w, R::IDC_ZX);
        Type(Active(w), B::IDC_EDIT1, "15");
        // 50.8 mm divided by 25.4 is 2 inches. The tolerance of 1e-15 leaves room for rounding in
        // the last digits and no more.
        Type(Active(w), B::IDC_EDIT3, "50.8");
        PressButton(&w, ID_WIZFINISH);
        length = w.m_dRefLength;
    }));
    EXPECT_NEAR(length, 2.0, 1e-15);
}

TEST_F(OrnTolWizardTest, AnAngularityPageWithoutAnEvaluationPlaneKeepsFinishDisabled) {
    // A cylinder after a plane: angularity chosen against the PCS, then the reference changed to the plane.
    Add(kKindPlane, '2', {0, 0, 0}, {0, 0, 1}, true);
    AddCylinder();
    ASSERT_TRUE(Operate([&](COrnTolWizard& w) {
        PressButton(Active(w), P::IDC_ANGULARITY);
        PressButton(&w, ID_WIZBACK);
        PressButton(Active(w), P::IDC_REF_LAST);
        // With a feature as datum there is none left to choose, so the datum page is gone and Next
        // leads from the first page straight to the cylinder page.
        ASSERT_EQ(w.GetPageCount(), 2);
        PressButton(&w, ID_WIZNEXT);
        ASSERT_TRUE(dynamic_cast<CAngularityCylPage*>(Active(w)));
        // Both angles and the length are filled in, so a missing entry cannot be what keeps Finish
        // disabled.
        Type(Active(w), B::IDC_EDIT1, "30");
        Type(Active(w), B::IDC_EDIT2, "10");
        Type(Active(w), B::IDC_EDIT3, "2");
        EXPECT_FALSE(FinishEnabled(w)) << "a feature datum gives no evaluation plane";
    }));
}

TEST_F(OrnTolWizardTest, ThePlanePageNeedsAnAngleThatIsANumber) {
    Add(kKindPlane, '2', {0, 0, 0}, {0, 0.001, 1}, true, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0.001}});
    const int steps = StepCount();
    ASSERT_TRUE(Operate([&](COrnTolWizard& w) {
        ToAngularityPage(w, R::IDC_XY);
        ASSERT_TRUE(dynamic_cast<CAngularityPlanePage*>(Active(w)));
        EXPECT_EQ(Read(Active(w), B::IDC_LABEL3), "X");
        EXPECT_EQ(Read(Active(w), B::IDC_LABEL4), "Y");
        // Both extents are given first, which leaves the angles as the one thing missing in the
        // checks that follow.
        Type(Active(w), B::IDC_EDIT3, "3");
        Type(Active(w), B::IDC_EDIT4, "4");
        EXPECT_FALSE(FinishEnabled(w)) << "both angles empty";
        // Beginnings of a number, as they stand in the field while the operator is still typing.
        // None of them may count as an angle.
        for (const char* text : {"-", ".", "-."}) {
            Type(Active(w), B::IDC_EDIT1, text);
            EXPECT_FALSE(FinishEnabled(w)) << text;
        }
        // One angle is enough and it may be negative; the second stays empty. The mask therefore
        // holds the plane of the first angle alone, and the width of 4 comes from the field
        // labelled Y.
        Type(Active(w), B::IDC_EDIT1, "-0.5");
        EXPECT_TRUE(FinishEnabled(w));
        PressButton(&w, ID_WIZFINISH);
        EXPECT_EQ(w.m_nEvalPlanes, kDatumPlaneYZ);
        EXPECT_DOUBLE_EQ(w.m_dNominalAngle1, -0.5);
        EXPECT_DOUBLE_EQ(w.m_dRefWidth, 4.0);
    }));
    ASSERT_EQ(StepCount(), steps + 1);
    EXPECT_EQ(LastRecord()->GetStepCode(), 324);
}

TEST_F(OrnTolWizardTest, TheLineAngleIsReadInDegreesMinutesAndSecondsWhenTheFeatureAndTheSystemShowThem) {
    ent_tp* line = AddLine();
    // The feature's flag stays set in both passes, so the system's flag alone makes the
    // difference.
    line->flags.SetBits(Bitflags::DMS, true);
    for (bool systemDms : {true, false}) {
        systemState.generalFlags.SetBits(Bitflags::DMS, systemDms);
        double angle = 0.0;
        ASSERT_TRUE(Operate([&](COrnTolWizard& w) {
            ToAngularityPage(w, R::IDC_X);
            PressButton(Active(w), COrnTolAngRefPage::IDC_XY);
            Type(Active(w), B::IDC_EDIT1, "5");
            Type(Active(w), B::IDC_EDIT2, "30.3");
            PressButton(&w, ID_WIZFINISH);
            angle = w.m_dNominalAngle1;
        }));
        // As degrees and minutes, 30.3 means 30 degrees 30 minutes, and 30 / 60 = 0.5 gives 30.5.
        // With the system flag off the same text is the decimal 30.3. The second pass also leaves
        // the global flag cleared.
        EXPECT_NEAR(angle, systemDms ? 30.5 : 30.3, 1e-12) << systemDms;
    }
}

TEST_F(OrnTolWizardTest, TheOperatorOpensTheWizardFromTheMenuAndWithTheKeyT) {
    Add(kKindPlane, '2', {0, 0, 0}, {0, 0, 1}, true, {{0, 0, 0}, {1, 0, 0.0002}, {0, 1, 0}});
    int opened = 0;
    CString caption;
    // A responder of its own, since Operate sends the command itself and here the menu and the key
    // have to do that. It counts the wizards and cancels each at once.
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* w = dynamic_cast<COrnTolWizard*>(r.window);
        if (!w) return r.defaultResult;
        ++opened;
        caption = Title(*w);
        PressButton(w, IDCANCEL);
        return IDCANCEL;
    });
    QMenu* menu = FindMenu(m_frame->GetSafeHwnd()->findChild<QMenuBar*>(), "&Tolerances");
    ASSERT_NE(menu, nullptr);
    // The menu is never popped up here, so the signal is sent by hand to have the items' state
    // brought up to date before it is read.
    emit menu->aboutToShow();
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith("&OrnTol Form Tolerance")) item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    AfxPumpUntilIdle();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(caption, "Geometric Tolerancing");

    QTest::keyClick(m_frame->GetSafeHwnd(), Qt::Key_T);
    AfxPumpUntilIdle();
    EXPECT_EQ(opened, 2);

    // During a run neither opens it.
    m_frame->Document().runStatus.Start(1);
    emit menu->aboutToShow();
    EXPECT_FALSE(item->isEnabled());
    QTest::keyClick(m_frame->GetSafeHwnd(), Qt::Key_T);
    AfxPumpUntilIdle();
    EXPECT_EQ(opened, 2);
}
}  // namespace
