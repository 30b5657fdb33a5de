/*
 * Exercises the line dialog in two ways: directly, by setting its members and generating a path,
 * and as a shown dialog whose fields are typed into and whose buttons are pressed by caption.
 * SetUp writes the profile entries and globals that a new dialog starts from, so a test constructs
 * its dialog afterwards. Run keeps the dialog modal while the operator's steps are carried out;
 * the tests then read the recorded step, its motion path, attributes and tolerances. Values typed
 * in display units are divided by the unit factor on their way into the step, and points in a
 * shifted coordinate slot are converted back to machine coordinates.
 */
#include <QImage>
#include <cmath>
#include <functional>
#include <tuple>
#include "autofeaturetest.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/lineedit.h"
#include "ornvik/autofeature/offlineip.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"

namespace {
using C = CLineEdit;

// One element expected in a motion path: its kind as a letter of "IMSG" and its position.
struct Expected {
    char kind;
    double x, y, z;
};

class LineEditTest : public AutoFeatureTest {
protected:
    void SetUp() override {
        AutoFeatureTest::SetUp();
        displayPrecision = 4;
        // Gives a line of length 1 along X with two hits. The entries are written before each test
        // because a recorded line saves its own values here, as the hit count of 3 in the OK test
        // shows.
        CProfile& profile = AfxGetProfile();
        profile.WriteProfileDouble("SYSTEM SETTINGS", "ceso", 0.1);
        for (const char* key : {"Line EndPt1x", "Line EndPt1y", "Line EndPt1z", "Line EndPt2y", "Line EndPt2z"})
            profile.WriteProfileDouble("Auto Features", key, 0.0);
        profile.WriteProfileDouble("Auto Features", "Line EndPt2x", 1.0);
        profile.WriteProfileInt("Auto Features", "Line Hits", 2);
        profile.WriteProfileInt("Auto Features", "Line plane", 0);
        profile.WriteProfileInt("Auto Features", "Line Probe Dir", 4);
        profile.WriteProfileInt("Auto Features", "Line Pierce Axis", 2);
        profile.WriteProfileInt("Auto Features", "LinApplyTol", 0);
        stylus.diameter = 0.0788;
        host.hitsToSession = true;
    }
    // The optional nested callback answers modal windows that the dialog itself opens, such as the
    // offline editor.
    INT_PTR Run(C& dlg, const std::function<void(C&)>& act,
                const std::function<INT_PTR(CModalRequest&)>& nested = nullptr) {
        return RunDialog(dlg, act, nested);
    }
    // A new line as command 333 sets the dialog up.
    void SetUpNew(C& dlg) {
        dlg.ResetState();
        dlg.m_nSlot = CurrentPcsSlot;
    }
    void ExpectPath(const std::vector<Expected>& expected, const char* what) {
        // The size is asserted first, since the loop reads one path element for each expected one.
        ASSERT_EQ(Path().GetSize(), int(expected.size())) << what << " " << Kinds();
        for (size_t i = 0; i < expected.size(); ++i) {
            const CPmacPt& p = *Path().PointAt(int(i));
            // The kind is a number used as an index into the string: 0 gives I, 1 M, 2 S and 3 G.
            EXPECT_EQ("IMSG"[p.GetKind()], expected[i].kind) << what << " " << i;
            EXPECT_NEAR(p.position[0], expected[i].x, 1e-12) << what << " " << i;
            EXPECT_NEAR(p.position[1], expected[i].y, 1e-12) << what << " " << i;
            EXPECT_NEAR(p.position[2], expected[i].z, 1e-12) << what << " " << i;
        }
    }
    // Types into the field instead of setting m_nHits, so the dialog has to adjust its skip flags
    // itself.
    void SetHits(C& d, int hits) {
        Type(&d, C::IDC_HITS, FormatString("%d", hits).c_str());
    }
};

TEST_F(LineEditTest, ThePathReachesEveryHitInUseFromItsApproachSide) {
    C dlg(host);
    SetUpNew(dlg);
    dlg.m_nStylus = 1;
    dlg.m_dStandOff = 0.1;
    // Half the stylus diameter plus the stand-off: 0.0788 / 2 + 0.1 = 0.1394.
    const double r = 0.1394;
    auto line = [&](double length, int hits, char direction, std::vector<int> skip) {
        dlg.m_nHits = hits;
        // A skip list that is empty leaves all hits in use.
        dlg.m_skip = std::move(skip);
        for (int i = 0; i < 3; ++i) dlg.m_dNominal[i] = dlg.m_dDirectionPcs[i] = 0.0;
        dlg.m_dDirectionPcs[0] = length;
        systemState.approachDir1 = direction;
        return dlg.GenerateLinePath(true);
    };
    ASSERT_TRUE(line(1.0, 2, '9', {}));
    // A hit gives an approach point, the hit and a retreat point. The retreat is moved one
    // stand-off towards the next hit, here from x = 0 to 0.1, while after the last hit it stays at
    // the approach point.
    ExpectPath({{'S', 0, -r, 0}, {'M', 0, 0, 0}, {'S', 0.1, -r, 0}, {'S', 1, -r, 0}, {'M', 1, 0, 0}, {'S', 1, -r, 0}},
               "+Y");
    EXPECT_EQ(host.hits.size(), 2u);
    // Along the line the probe has no side: the stand-off points lie on the hits.
    ASSERT_TRUE(line(1.0, 2, '6', {}));
    ExpectPath({{'S', 0, 0, 0}, {'M', 0, 0, 0}, {'S', 0.1, 0, 0}, {'S', 1, 0, 0}, {'M', 1, 0, 0}, {'S', 1, 0, 0}},
               "+X");
    // Hits one stand-off apart go straight from one approach to the next.
    ASSERT_TRUE(line(0.2, 3, '1', {}));
    // Three hits over 0.2 are 0.1 apart, so the retreat point of one hit is the approach point of
    // the next. The shared point is emitted once, which gives 7 elements instead of 9.
    ExpectPath({{'S', 0, r, 0}, {'M', 0, 0, 0}, {'S', 0.1, r, 0}, {'M', 0.1, 0, 0}, {'S', 0.2, r, 0},
                {'M', 0.2, 0, 0}, {'S', 0.2, r, 0}},
               "close hits");
    ASSERT_TRUE(line(4.0, 5, '9', {0, 0, 1, 0, 0}));
    // Five hits over a length of 4 lie 1 apart. Flag index 2 drops the hit at x = 2, so the path
    // runs from the retreat at 1.1 straight to the approach at 3, and the four remaining hits give
    // 12 elements.
    ExpectPath({{'S', 0, -r, 0}, {'M', 0, 0, 0}, {'S', 0.1, -r, 0}, {'S', 1, -r, 0}, {'M', 1, 0, 0},
                {'S', 1.1, -r, 0}, {'S', 3, -r, 0}, {'M', 3, 0, 0}, {'S', 3.1, -r, 0}, {'S', 4, -r, 0},
                {'M', 4, 0, 0}, {'S', 4, -r, 0}},
               "hit 3 excluded");
}

TEST_F(LineEditTest, TheDialogAnswersTheOperator) {
    C dlg(host);
    SetUpNew(dlg);
    Run(dlg, [this](C& d) {
        // Six hits to four: the first two flags go, then the ends are in use.
        SetHits(d, 6);
        d.m_skip = {0, 1, 1, 0, 1, 0};
        SetHits(d, 4);
        // Dropping the first two of {0, 1, 1, 0, 1, 0} leaves {1, 0, 1, 0}, and clearing the ends
        // turns that into {0, 0, 1, 0}.
        EXPECT_EQ(d.m_skip, (std::vector<int>{0, 0, 1, 0}));
        // With four hits the third lies two thirds of the way along the line of length 1.
        EXPECT_EQ(SliceRows(&d)[2], "0.66667 (removed)");
        // The ends stay, and two hits stay in use.
        d.ClearAll();
        // Hit numbers count from 1, so 1 and 4 are the two ends and toggling them changes nothing.
        d.ToggleHit(1);
        d.ToggleHit(4);
        EXPECT_EQ(d.m_skip, (std::vector<int>{0, 0, 0, 0}));
        SetHits(d, 3);
        d.ToggleHit(2);
        EXPECT_EQ(d.m_skip, (std::vector<int>{0, 1, 0}));
        // The flags {0, 1, 0} shrink to {1, 0}, and the first is then cleared because that hit has
        // become an end.
        SetHits(d, 2);
        d.ToggleHit(2);
        EXPECT_EQ(d.m_skip, (std::vector<int>{0, 0}));
        // The pierce axis stays in the base plane.
        EXPECT_TRUE(PressCaption(&d, "X"));
        EXPECT_EQ(d.PierceAxis(), 0);
        EXPECT_TRUE(PressCaption(&d, "YZ"));
        // The YZ plane has no X axis in it, so the choice of X made just before moves on to Y and
        // the X button is disabled.
        EXPECT_EQ(d.PierceAxis(), 1);
        EXPECT_EQ(systemState.workingPlane, '6');
        EXPECT_FALSE(d.GetDlgItem(C::IDC_PIERCE_X)->IsWindowEnabled());
        // Back to XY, which the listed base plane below relies on.
        EXPECT_TRUE(PressCaption(&d, "XY"));
        // Review, then OK: the path is built but nothing is recorded and the dialog stays.
        EXPECT_TRUE(PressCaption(&d, "&Review"));
        EXPECT_TRUE(PressCaption(&d, "OK"));
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(Program().steps->GetCount(), 0);
        EXPECT_EQ(Kinds(), "SMSSMS");
        const std::vector<CString> lines = d.ReviewLines();
        EXPECT_EQ(lines[2], "Select Base Plane\tPCS XY Plane");
        EXPECT_EQ(lines[3], "Select Probe Direction\t[+Y]");
        EXPECT_FALSE(d.RenderPicture(200, 130).isNull());
        // Cancel leaves the review mode first and does not close the dialog.
        EXPECT_TRUE(PressCaption(&d, "Cancel"));
        EXPECT_FALSE(d.IsReviewMode());
        EXPECT_TRUE(d.IsWindowVisible());
    });
}

TEST_F(LineEditTest, OkRecordsANewLineWithItsKeysAndTolerances) {
    toleranceColumn = 1;
    // Tolerances are kept in inches. The position limits come out multiplied by the unit factor:
    // 0.01 * 25.4 = 0.254 and -0.02 * 25.4 = -0.508.
    defaultTolerances[1].plusX = 0.01, defaultTolerances[1].minusX = -0.02;
    defaultTolerances[1].plusAngle = 0.25, defaultTolerances[1].minusAngle = -0.5;
    // Differs from both angle tolerances, so mixing up the two tables would show in the recorded
    // limits.
    anglePrecision[1] = 4;
    C dlg(host);
    SetUpNew(dlg);
    dlg.SetUnitFactor(25.4);
    const INT_PTR result = Run(dlg, [this](C& d) {
        // In inches the ends are (1, 0) and (2, 1), which gives the 45 degree angle and the stored
        // end X of 2.0 checked below.
        Type(&d, C::IDC_X1, "25.4");
        Type(&d, C::IDC_Y1, "0");
        Type(&d, C::IDC_X2, "50.8");
        Type(&d, C::IDC_Y2, "25.4");
        SetHits(d, 3);
        d.CheckDlgButton(C::IDC_APPLY_TOL, 1);
        EXPECT_TRUE(PressCaption(&d, "X"));
        host.hits.clear();
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    // The column is a global, so it is put back before the first assertion that can leave the test
    // early.
    toleranceColumn = 0;
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(Program().steps->GetCount(), 1);
    auto* line = static_cast<ent_tp*>(Program().steps->GetTail());
    ASSERT_EQ(line->kind, kKindLine);
    EXPECT_TRUE(line->flags.TestBits(Bitflags::TaughtPath));
    EXPECT_EQ(line->pointCount, 3);
    ASSERT_NE(line->motionPath, nullptr);
    EXPECT_EQ(line->motionPath->CountMP(), 3);
    EXPECT_NEAR(line->block.line.end[0], 2.0, 1e-12);
    const CDataArray& a = CDataArray::OrEmpty(line->attributes);
    EXPECT_EQ(a.GetAttribInt(C::kKeyHits, 0), 3);
    // The default of -1 tells a flag stored as 0 from one that was not stored.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.GetIndexedInt(C::kKeyExcluded, i, -1), 0) << i;
    // The angle's limits are the column's angle tolerances, not its decimals.
    const auto [angle, plusAngle, minusAngle, angleActive] = StepTolerance(line, 'I');
    EXPECT_NEAR(angle, 45.0, 1e-12);
    // Angles are not lengths: neither the nominal nor its limits are multiplied by 25.4.
    EXPECT_EQ(std::tuple(plusAngle, minusAngle, angleActive), std::tuple(0.25, -0.5, 1.0));
    // The line y = x - 1 crosses the X axis at 1 inch.
    const auto [nominal, plus, minus, active] = StepTolerance(line, 'X');
    EXPECT_NEAR(nominal, 25.4, 1e-9);
    EXPECT_NEAR(plus, 0.254, 1e-12);
    EXPECT_NEAR(minus, -0.508, 1e-12);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Auto Features", "Line Hits", 0), 3);
}

TEST_F(LineEditTest, AStoredLineLoadsAndIsRewrittenInItsOwnSlot) {
    // Slot 3 is shifted 10 in X; slot 0 is current.
    PcsTable[3] = PcsTable[0];
    PcsTable[3].number = 3;
    // A machine X of 10 is 0 in this slot, and 13 is 3.
    PcsTable[3].origin[0] = 10.0;
    CurrentPcsSlot = 0;
    Stylus_tp second;
    second.id = 2;
    second.diameter = 0.1;
    host.features.styli.push_back(&second);
    Program();
    const double m1[3] = {10.0, 0.0, 0.0}, m2[3] = {13.0, 0.0, 0.0};
    LinePlaneParams p;
    p.first = m1;
    p.second = m2;
    p.location = m1;
    p.slot = 3;
    p.plane = '2';
    ent_tp* stored = NewLinePlaneFeature(host.features, kKindLine, p);
    ASSERT_NE(stored, nullptr);
    stored->approachDirection = '9';
    stored->axisCode = '9';
    stored->motionPath = new CPmacArray;
    // The last two arguments are the coordinate slot and the stylus id. This IP is the lead-in;
    // the SO and MP after it stand for the old hits, which must not come back when the path is
    // rebuilt.
    stored->motionPath->AddIP(0.0, -1.0, 2.0, 0.0, 3, 2);
    stored->motionPath->AddSO(0.0, -0.2, 0.5, 0.0, 3, 2);
    stored->motionPath->AddMP(0.0, 0.0, 0.5, 0.0, 3, 2);
    stored->hits = new CObList;
    for (double x : {10.0, 11.5, 13.0}) {
        auto* hit = new hit_tp;
        hit->point[0] = x;
        // The first height differs from the last, so the two end points cannot be confused when
        // they take their heights from the hits.
        hit->point[2] = x == 10.0 ? 0.5 : 0.75;
        hit->direction = '9';
        stored->hits->AddTail(hit);
    }
    stored->attributes = new CDataArray;
    stored->attributes->SetBasicInt(C::kKeyHits, 3);
    // Index 1 is the middle hit; an end would not be a valid choice here.
    stored->attributes->SetIndexedInt(C::kKeyExcluded, 1, 1);
    AddFeature(host.features, stored);

    C dlg(host);
    dlg.SetEditFeatureId(int(stored->GetUniqueId()));
    ASSERT_TRUE(dlg.LoadFromStep());
    EXPECT_EQ(dlg.m_nStylus, 2);
    EXPECT_EQ(dlg.m_nSlot, 3);
    EXPECT_EQ(dlg.PierceAxis(), 1);
    EXPECT_EQ(dlg.DirectionIndex(), 4);
    EXPECT_EQ(dlg.m_skip, (std::vector<int>{0, 1, 0}));
    EXPECT_NEAR(dlg.EndPoint(0)[0], 0.0, 1e-12);
    EXPECT_NEAR(dlg.EndPoint(0)[2], 0.5, 1e-12) << "the height of the first hit";
    EXPECT_NEAR(dlg.EndPoint(1)[2], 0.75, 1e-12) << "the height of the last hit";
    // Keeps -1 if the offline editor is never opened.
    int handed = -1;
    const INT_PTR result = Run(
        dlg,
        [this](C& d) {
            EXPECT_FALSE(d.GetDlgItem(C::IDC_PLANE_YZ)->IsWindowVisible());
            // The offline editor gets the lead-in only, so what it returns is not followed by the old hits.
            EXPECT_TRUE(PressCaption(&d, "Offline IP"));
            EXPECT_TRUE(PressCaption(&d, "OK"));
        },
        [&](CModalRequest& r) -> INT_PTR {
            if (auto* offline = dynamic_cast<COfflineIp*>(r.window)) {
                // Read before EndDialog, while the editor still holds the path it was handed. Of
                // the three stored elements it should have one.
                handed = offline->GetPath()->GetSize();
                offline->EndDialog(IDOK);
            }
            return 0;
        });
    EXPECT_EQ(handed, 1);
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(Program().steps->GetCount(), 1);
    ASSERT_NE(stored->motionPath, nullptr);
    // The two end hits are 3 apart, far more than a stand-off, so no point is shared: S, M, S, S,
    // M make the five and the closing S is the last one.
    EXPECT_EQ(stored->motionPath->GetSize(), 1 + 5 + 1) << "the lead-in, two hits in use and the last SO";
    for (int i = 0; i < stored->motionPath->GetSize(); ++i) {
        EXPECT_EQ(stored->motionPath->PointAt(i)->pcsSlot, 3) << i;
        EXPECT_EQ(stored->motionPath->PointAt(i)->stylus, 2) << i;
    }
    // The end is X = 3 in slot 3 and is stored in machine coordinates, 3 + 10 = 13.
    EXPECT_NEAR(stored->block.line.end[0], 13.0, 1e-12);
    // The step counts the two hits in use, while the attributes keep the total of 3 and the
    // excluded flag, so loading the line again can restore the dropped hit.
    EXPECT_EQ(stored->pointCount, 2);
    EXPECT_EQ(stored->HitCount(), 2);
    EXPECT_EQ(CDataArray::OrEmpty(stored->attributes).GetIndexedInt(C::kKeyExcluded, 1, -1), 1);
    EXPECT_EQ(CDataArray::OrEmpty(stored->attributes).GetAttribInt(C::kKeyHits, 0), 3);
}

TEST_F(LineEditTest, TheAutoAdjustMovesTheEndsByTheSameDistanceWhateverTheLength) {
    C dlg(host);
    SetUpNew(dlg);
    CModalResponderScope again([&](CModalRequest& r) -> INT_PTR {
        if (r.window == &dlg) {
            // An adjustment proportional to the length would be a hundred times larger for the
            // second line and miss the expected ends.
            for (double length : {1.0, 100.0}) {
                Type(&dlg, C::IDC_X2, FormatString("%.1f", length).c_str());
                PressButton(&dlg, C::IDC_AUTO_ADJUST);
                dlg.ReadLine();
                // 1.25 stylus radii in from each end.
                EXPECT_NEAR(dlg.EndPoint(0)[0], 0.0492, 2e-4) << length;
                EXPECT_NEAR(dlg.EndPoint(1)[0], length - 0.0492, 2e-4) << length;
                EXPECT_EQ(dlg.EditMarks()[0], 1);
                EXPECT_TRUE(dlg.GetDlgItem(C::IDC_UPDATE)->IsWindowEnabled());
                // Takes the first end back to 0, so the next length starts from an unadjusted
                // line; the other end is typed anew at the top of the loop.
                Type(&dlg, C::IDC_X1, "0");
            }
            dlg.EndDialog(IDCANCEL);
            return 0;
        }
        // The second adjustment asks first.
        return IDYES;
    });
    dlg.DoModal();
}
}  // namespace

TEST_F(LineEditTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    C dlg(host);
    // An empty list means that no menu item is left without a handler; on failure the comparison
    // prints the items in the list.
    Run(dlg, [](C& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
}
