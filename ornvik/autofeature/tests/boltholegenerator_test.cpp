/*
 * Drives the bolt hole dialog through its own controls and checks the motion paths, circle
 * features, step record and profile values that come out. Run() opens the dialog modally and hands
 * it to the case's lambda, which types a Pattern with Enter() and then presses a button or
 * generates a path directly. Results are read from the fixture's host: nominal hits and path
 * points for a single hole, the program's step list for recorded circles. Tests that change shared
 * state, such as the metric flag or the clearance system, set it back before asserting on the
 * outcome.
 */
#include <QLineEdit>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>
#include "autofeaturetest.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/boltholegenerator.h"
#include "ornvik/autofeature/circleedit.h"
#include "ornvik/geometry/clearance.h"
#include "ornvik/model/boltholeparam.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/ui/ornmessagedlg.h"

namespace {
using B = CBoltHoleGenerator;

// The defaults are a usable pattern, so a case names only what differs: {"3"} changes the hole
// count alone. As cases rely on aggregate initialisation, the order of the members matters.
// Lengths are in inches whatever the display unit, and start is in degrees.
struct Pattern {
    const char* holes = "4";
    double centre[3] = {0.0, 0.0, 0.0};
    double patternRadius = 1.0;
    double start = 0.0;
    int plane = 0;  // 0 XY, 1 YZ, 2 ZX
    double diameter = 0.5;
    const char* hits = "4";
    double depth = -0.1;
    double clearance = 0.5;
};

// Only the lengths are multiplied by unitFactor; counts and the start angle are typed unchanged.
// With 25.4 a pattern radius of 2.0 goes in as 50.800000 while the expectations stay in inches.
void Enter(B& d, const Pattern& p, double unitFactor = 1.0) {
    Type(&d, B::IDC_HOLES, p.holes);
    static constexpr int kCentre[3] = {B::IDC_CENTRE_X, B::IDC_CENTRE_Y, B::IDC_CENTRE_Z};
    for (int i = 0; i < 3; ++i) Type(&d, kCentre[i], FormatString("%.6f", p.centre[i] * unitFactor).c_str());
    Type(&d, B::IDC_PATTERN_RADIUS, FormatString("%.6f", p.patternRadius * unitFactor).c_str());
    Type(&d, B::IDC_START_ANGLE, FormatString("%.6f", p.start).c_str());
    static constexpr int kPlanes[3] = {B::IDC_PLANE_XY, B::IDC_PLANE_YZ, B::IDC_PLANE_ZX};
    d.CheckRadioButton(B::IDC_PLANE_XY, B::IDC_PLANE_YZ, kPlanes[p.plane]);
    // The mode is chosen before the size is typed, because the same box holds a radius or a
    // diameter. With Diameter active the default 0.5 ends up as a stored hole radius of 0.25.
    EXPECT_TRUE(PressCaption(&d, "Diameter"));
    Type(&d, B::IDC_HOLE_SIZE, FormatString("%.6f", p.diameter * unitFactor).c_str());
    Type(&d, B::IDC_HITS, p.hits);
    Type(&d, B::IDC_DEPTH, FormatString("%.6f", p.depth * unitFactor).c_str());
    Type(&d, B::IDC_CLEARANCE, FormatString("%.6f", p.clearance * unitFactor).c_str());
}

class BoltHoleTest : public AutoFeatureTest {
protected:
    void SetUp() override {
        AutoFeatureTest::SetUp();
        displayPrecision = 4;
        // The path tests subtract this 0.2 as the stand-off, so a change here means recomputing
        // their expected radii.
        AfxGetProfile().WriteProfileDouble("SYSTEM SETTINGS", "ceso", 0.2);
        // The record carries the code it is given, which is what PatternStep() searches by, and
        // joins the same feature list as the circles. The lambda holds this, so it may run only
        // while the fixture exists.
        links.createStep = [this](UINT code) {
            ent_tp* step = NewStepRecord(host.features, std::int16_t(code), "Bolt Hole Variable Parameter", 0, 0, nullptr);
            return AddFeature(host.features, step);
        };
    }
    // Opens the dialog and lets the case act on it; the result of the modal run. Message boxes are kept.
    INT_PTR Run(B& dlg, const std::function<void(B&)>& act) {
        dlg.SetLinks(links);
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // If the case leaves the dialog open, it is ended with -5, which is neither IDOK nor
            // IDCANCEL; a returned IDOK therefore proves that the dialog closed itself. IsWindow()
            // is asked first because a pressed button may already have ended the window.
            if (r.window == &dlg) {
                act(dlg);
                if (dlg.IsWindow() && dlg.IsWindowVisible()) dlg.EndDialog(-5);
                return 0;
            }
            // Other modal windows count as message boxes. One without text is kept by its
            // description, so an unexpected box still changes the number of messages.
            if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) messages.push_back(box->GetMessage());
            else messages.push_back(r.text.IsEmpty() ? r.Describe() : r.text);
            return IDOK;
        });
        return dlg.DoModal();
    }
    MainObject& Program() {
        MainObject* program = host.features.EnsureProgramObject(1);
        if (!program->steps) program->steps = new CObList;
        return *program;
    }
    // Gives pointers to the steps themselves, in list order. Returning true from the visitor keeps
    // the walk going. A pointer goes stale once its step is deleted, as happens in the editing
    // test.
    std::vector<ent_tp*> Circles() {
        std::vector<ent_tp*> out;
        Program().ForEachStep([&](ent_tp& s) {
            if (s.kind == kKindCircle) out.push_back(&s);
            return true;
        });
        return out;
    }
    ent_tp* PatternStep() {
        return Program().FindFirstStep([](const ent_tp& s) { return s.GetStepCode() == B::kEditCommand; });
    }
    // Picks one row from the flat table: nominal, plus, minus, and a last value that is 1.0 when
    // the letter has a tolerance and 0.0 when it has none. ToleranceRow() gives a row number,
    // hence the multiplication by the column count.
    static std::tuple<double, double, double, double> Tolerance(ent_tp* step, char letter) {
        double table[kTolTableSize];
        step->GetToleranceTable(table);
        const int row = ent_tp::ToleranceRow(letter) * kTolTableColumns;
        return {table[row], table[row + 1], table[row + 2], table[row + 3]};
    }
    // The path of hole index i of the pattern, generated as the dialog does for it.
    void HolePath(B& d, int i, double* centre) {
        // ReadParams() comes first, since the hole centre and path are computed from the values it
        // takes from the controls. ASSERT_EQ leaves by a plain return, which is why the helper is
        // void and hands centre back through its argument.
        ASSERT_EQ(d.ReadParams(), 1);
        d.HoleCentre(i, centre);
        ASSERT_EQ(d.GenerateHolePath(centre, i, std::atof(Read(&d, B::IDC_CLEARANCE).c_str())), 1);
    }

    B::Links links;
    std::vector<CString> messages;
};

TEST_F(BoltHoleTest, TheHoleCentresTurnFromTheFirstAxisTowardsTheSecond) {
    // Hole i lies at start + i * 360 / count degrees. In ZX the turn goes from X towards Z: from
    // centre (1, 1, 1) with radius 2, 90 degrees leaves x at 1 and takes z to 3. The text 0 yields
    // two holes, at 0 and 180 degrees.
    struct Case {
        const char* name;
        Pattern pattern;
        std::vector<std::array<double, 3>> centres;
    } cases[] = {
        {"four holes in XY", {}, {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}},
        {"ZX from 90 degrees", {"3", {1, 1, 1}, 2.0, 90.0, 2}, {{1, 1, 3}}},
        {"holes text 0 gives two", {"0"}, {{1, 0, 0}, {-1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        B dlg(host);
        Run(dlg, [&](B& d) {
            Enter(d, c.pattern);
            ASSERT_EQ(d.ReadParams(), 1);
            // The ZX case lists only the first of its three centres, so the count is compared just
            // where the list is complete.
            if (c.centres.size() > 1) {
                EXPECT_EQ(d.GetHoleCount(), int(c.centres.size()));
            }
            for (std::size_t i = 0; i < c.centres.size(); ++i) {
                double at[3];
                d.HoleCentre(int(i), at);
                for (int k = 0; k < 3; ++k) EXPECT_NEAR(at[k], c.centres[i][k], 1e-12) << i << " " << k;
            }
        });
    }
}

// The preview numbers a few holes in a bold larger font than many, whose marks are smaller too.
TEST_F(BoltHoleTest, ThePreviewNumbersAFewHolesBoldAndManySmall) {
    struct Ink {
        int text = 0, markAtHalf = 0, markAtFull = 0;
    };
    auto preview = [&](const char* holes) {
        Ink ink;
        B dlg(host);
        Run(dlg, [&](B& d) {
            Pattern p;
            p.holes = holes;
            Enter(d, p);
            ASSERT_EQ(d.ReadParams(), 1);
            const QImage view = d.RenderPicture(300, 300);
            // Hole 1 at the start angle 0: 0.3 of the width right of the centre.
            const int x = 240, y = 150;
            // The window of 25 by 19 pixels lies mostly above the hole. A pixel counts as text
            // when it is dark and not clearly red; the second condition is needed because pure red
            // has a qGray of 87 and would pass as dark.
            for (int dx = -12; dx <= 12; ++dx)
                for (int dy = -16; dy <= 2; ++dy) {
                    const QRgb c = view.pixel(x + dx, y + dy);
                    ink.text += qGray(c) < 128 && qRed(c) - qGreen(c) < 60;
                }
            // Outward of the pattern only, where no neighbouring mark reaches.
            auto reddish = [&](int r) {
                // Takes seven samples at radius r around the outward direction. With 25 holes on a
                // drawn radius of 90 pixels the next hole is only about 22.6 pixels away, so a
                // full circle of samples could meet its mark.
                for (int a = -45; a <= 45; a += 15) {
                    const double t = a * std::numbers::pi / 180.0;
                    const QRgb c = view.pixel(x + int(std::lround(r * std::cos(t))), y + int(std::lround(r * std::sin(t))));
                    if (qRed(c) - qGreen(c) > 100) return true;
                }
                return false;
            };
            ink.markAtHalf = reddish(8);
            ink.markAtFull = reddish(15);
        });
        return ink;
    };
    const Ink few = preview("4"), many = preview("25");
    // Multiplying before dividing keeps the integer rounding below one pixel. A blank preview for
    // many holes would satisfy this comparison too, so the next check demands some text there.
    EXPECT_GT(few.text, 3 * many.text / 2) << few.text << " against " << many.text;
    EXPECT_GT(many.text, 0);
    EXPECT_TRUE(few.markAtFull);
    EXPECT_TRUE(many.markAtHalf);
    EXPECT_FALSE(many.markAtFull);
}

TEST_F(BoltHoleTest, EachHolePathHasItsHitsAroundTheHoleAtTheDepth) {
    B dlg(host);
    Run(dlg, [&](B& d) {
        // Hole 1 of four stands at 30 + 90 = 120 degrees on the pattern. Its hits do not share
        // that turn: they begin at angle 0 about the hole's own centre, so phi contains no start
        // angle.
        Pattern p;
        p.start = 30.0;
        p.centre[2] = 2.0;
        p.hits = "7";
        p.diameter = 1.0;
        Enter(d, p);
        double centre[3];
        HolePath(d, 1, centre);
        // IP above the first approach point, then SO MP SO for each hit, then IP above the last.
        EXPECT_EQ(Kinds(), "ISMSSMSSMSSMSSMSSMSSMSI");
        // Hole radius 0.5 less the tip's 0.1 puts the contact at 0.4. The approach stays 0.2
        // inside that, at 0.2, and the target lies 0.1 beyond the contact, at 0.5.
        const double contact = 0.5 - 0.1, approach = contact - 0.2, target = approach + 0.2 + 0.1;
        for (int k = 0; k < 7; ++k) {
            const double phi = k * 2.0 * std::numbers::pi / 7.0;
            // Index 0 is the IP and a hit takes three points, so hit k has its first SO at 1 + 3k
            // and its MP at 2 + 3k. For the last hit, k = 6, that is index 19, over whose x the
            // closing IP must stand.
            const CPmacPt* so = Path().PointAt(1 + 3 * k);
            const CPmacPt* mp = Path().PointAt(2 + 3 * k);
            ASSERT_TRUE(so && mp) << k;
            EXPECT_NEAR(so->position[0], centre[0] + approach * std::cos(phi), 1e-12) << k;
            EXPECT_NEAR(so->position[1], centre[1] + approach * std::sin(phi), 1e-12) << k;
            EXPECT_NEAR(so->position[2], 2.0 - 0.1, 1e-12);
            EXPECT_NEAR(mp->position[0], centre[0] + target * std::cos(phi), 1e-12) << k;
            EXPECT_NEAR(mp->position[1], centre[1] + target * std::sin(phi), 1e-12) << k;
            EXPECT_NEAR(host.hits[std::size_t(k)].point[0], centre[0] + contact * std::cos(phi), 1e-12) << k;
            EXPECT_EQ(host.hits[std::size_t(k)].direction, '5');
        }
        EXPECT_NEAR(Path().PointAt(0)->position[2], 2.5, 1e-12);
        EXPECT_NEAR(Path().GetLastPt()->position[2], 2.5, 1e-12);
        EXPECT_NEAR(Path().GetLastPt()->position[0], Path().PointAt(19)->position[0], 1e-12);
    });
}

TEST_F(BoltHoleTest, SmallHolesClearanceHeightsAndStyliTooLarge) {
    // soRadius and mpRadius are distances from the hole centre. In the first case 0.15 - 0.2 would
    // be negative, so the approach is 0.001 and the target 0.001 + 0.2 + 0.1 = 0.301. A clearance
    // of 0 drops both IPs. The last hole, 0.205, is narrower than a stylus of 0.2 plus 0.01, so it
    // is refused.
    struct Case {
        const char* name;
        Pattern pattern;
        const char* kinds;
        double soRadius, mpRadius;
        bool refused;
    } cases[] = {
        // Contact 0.25 - 0.1 = 0.15, less than the stand-off: the approach comes from 0.001.
        {"a hole smaller than tip and stand-off", {"4", {}, 1.0, 0.0, 0, 0.5}, "ISMSSMSSMSSMSI", 0.001, 0.301, false},
        {"no clearance height", {"4", {}, 1.0, 0.0, 0, 1.0, "3", -0.1, 0.0}, "SMSSMSSMS", 0.2, 0.5, false},
        {"the stylus and 0.01 above the hole", {"4", {}, 1.0, 0.0, 0, 0.205}, "", 0.0, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // The host serves the cases in turn. The path of the previous one is freed and the pointer
        // cleared, because the refused case expects no points.
        delete host.features.pendingPath;
        host.features.pendingPath = nullptr;
        B dlg(host);
        Run(dlg, [&](B& d) {
            Enter(d, c.pattern);
            if (c.refused) {
                EXPECT_TRUE(PressCaption(&d, "OK"));
                EXPECT_TRUE(d.IsWindowVisible());
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_EQ(messages[0].Left(30), "NOTE: The size of the current ");
                EXPECT_EQ(Kinds(), "");
                EXPECT_TRUE(Circles().empty());
                return;
            }
            double centre[3];
            HolePath(d, 0, centre);
            EXPECT_EQ(Kinds(), c.kinds);
            const CPmacPt* so = Path().GetFirstSO();
            const CPmacPt* mp = Path().PointAt(Path().GetFirstSOIndex() + 1);
            EXPECT_NEAR(std::hypot(so->position[0] - centre[0], so->position[1] - centre[1]), c.soRadius, 1e-12);
            EXPECT_NEAR(std::hypot(mp->position[0] - centre[0], mp->position[1] - centre[1]), c.mpRadius, 1e-12);
            EXPECT_NEAR(mp->position[2], -0.1, 1e-12);
        });
    }
}

TEST_F(BoltHoleTest, AnEntryClearanceSystemTakesThePlaceOfTheFirstClearanceHeightIp) {
    host.motion.activeClearance = 2;
    // This is a shared table entry, so it is reset before use and again right after the run, ahead
    // of the first ASSERT that could leave the test. Its height of 4.0 differs from the clearance
    // height 0.5, which tells the entry point from the exit point.
    view_tp& clearance = PcsTable[kClearancePcsSlot];
    clearance.Reset();
    clearance.origin[2] = 4.0;
    B dlg(host);
    const INT_PTR result = Run(dlg, [](B& d) {
        Enter(d, {"2"});
        EXPECT_TRUE(PressCaption(&d, "Add &Entry IP"));
        EXPECT_EQ(Read(&d, B::IDC_NOTE2), "Add Entry / No Exit IP (CS #2)");
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    clearance.Reset();
    ASSERT_EQ(result, IDOK);
    const std::vector<ent_tp*> circles = Circles();
    ASSERT_EQ(circles.size(), 2u);
    for (const ent_tp* circle : circles) {
        const CPmacArray& path = *circle->motionPath;
        ASSERT_GE(path.GetSize(), 2);
        EXPECT_TRUE(path.PointAt(0)->IsKind(CPmacPt::kIP));
        EXPECT_NEAR(path.PointAt(0)->position[2], 4.0, 1e-12) << "on the clearance plane";
        EXPECT_TRUE(path.PointAt(1)->IsKind(CPmacPt::kSO));
        EXPECT_NEAR(path.PointAt(0)->position[0], path.PointAt(1)->position[0], 1e-12);
        EXPECT_NEAR(path.GetLastPt()->position[2], 0.5, 1e-12) << "the exit at the clearance height";
    }
}

TEST_F(BoltHoleTest, OkConstructsTheHolesAndTheStepThatListsThem) {
    toleranceColumn = 0;
    defaultTolerances[0].plusX = 0.01, defaultTolerances[0].minusX = -0.01;
    defaultTolerances[0].plusY = 0.02, defaultTolerances[0].minusY = -0.02;
    defaultTolerances[0].plusDiameter = 0.003, defaultTolerances[0].minusDiameter = -0.004;
    B dlg(host);
    const INT_PTR result = Run(dlg, [](B& d) {
        Enter(d, {"3"});
        d.CheckDlgButton(B::IDC_APPLY_TOL, 1);
        d.CheckDlgButton(B::IDC_PROGRAM_STEP, 1);
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    ASSERT_EQ(result, IDOK);
    ent_tp* step = PatternStep();
    ASSERT_NE(step, nullptr);
    const unsigned id = step->GetUniqueId();
    const std::vector<ent_tp*> circles = Circles();
    ASSERT_EQ(circles.size(), 3u);
    const CBoltHoleParam* record = CDataArray::OrEmpty(step->attributes).GetBoltHoleParam();
    ASSERT_NE(record, nullptr);
    // The step takes its id before the holes are made, and they follow without a gap. The link
    // runs both ways: attribute 1019 of a circle holds the id of the step.
    EXPECT_EQ(record->holeIds, (std::vector<std::uint32_t>{id + 1, id + 2, id + 3}));
    EXPECT_EQ(record->holeCount, 3);
    EXPECT_EQ(record->hitsPerHole, 4);
    EXPECT_NEAR(record->holeRadius, 0.25, 1e-12);
    for (ent_tp* circle : circles) {
        const CDataArray& a = CDataArray::OrEmpty(circle->attributes);
        EXPECT_EQ(a.GetAttribInt(1019, 0), int(id));
        EXPECT_EQ(circle->useCount, 1);
        EXPECT_EQ(a.GetAttribValue(1001, -1.0), 0.0);
        EXPECT_EQ(a.GetAttribValue(1002, -1.0), 270.0) << "the last hit's angle in degrees";
        EXPECT_EQ(circle->block.circle.sizeMode, '2');
        EXPECT_TRUE(circle->flags.TestBits(Bitflags::TaughtPath));
        EXPECT_EQ(circle->pointCount, 4);
        EXPECT_EQ(circle->motionPath->CountMP(), 4);
        // The nominal for R is the diameter 0.5, although the step record keeps the radius 0.25.
        EXPECT_EQ(Tolerance(circle, 'R'), std::tuple(0.5, 0.003, -0.004, 1.0));
        EXPECT_EQ(Tolerance(circle, 'X'), std::tuple(circle->location[0], 0.01, -0.01, 1.0));
    }
    EXPECT_EQ(AfxGetProfile().GetProfileInt("BOLT HOLE", "No Holes", 0), 3);
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("BOLT HOLE", "Hole Radius", 0.0), 0.25);

    // The automatic circle opens a hole with its hits over 0 to 270 degrees.
    CCircleEdit circle(host);
    circle.SetEditFeatureId(int(circles[1]->GetUniqueId()));
    ASSERT_TRUE(circle.LoadFromStep());
    EXPECT_EQ(circle.m_strStopAngle, "270.0");
}

TEST_F(BoltHoleTest, AMetricPatternShowsMillimetresAndKeepsInches) {
    // Cleared again directly after the run and before the first ASSERT, so that a failure cannot
    // leave the metric flag set.
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    B dlg(host);
    const INT_PTR result = Run(dlg, [](B& d) {
        Pattern p;
        p.patternRadius = 2.0;
        Enter(d, p, 25.4);
        d.CheckDlgButton(B::IDC_PROGRAM_STEP, 1);
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    ASSERT_EQ(result, IDOK);
    EXPECT_NEAR(AfxGetProfile().GetProfileDouble("BOLT HOLE", "Pattern Radial", 0.0), 2.0, 1e-12);
    EXPECT_NEAR(AfxGetProfile().GetProfileDouble("BOLT HOLE", "Depth", 0.0), -0.1, 1e-12);
    const CBoltHoleParam* record = CDataArray::OrEmpty(PatternStep()->attributes).GetBoltHoleParam();
    ASSERT_NE(record, nullptr);
    EXPECT_NEAR(record->patternRadius, 2.0, 1e-12);
    EXPECT_NEAR(record->holeRadius, 0.25, 1e-12);
    EXPECT_NEAR(Circles()[0]->location[0], 2.0, 1e-12);

    // The second dialog starts from the profile, which holds inches, and shows them times 25.4:
    // the hole size 0.5 becomes 12.7000.
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    B again(host);
    Run(again, [](B& d) {
        EXPECT_EQ(Read(&d, B::IDC_PATTERN_RADIUS), "50.8000");
        EXPECT_EQ(Read(&d, B::IDC_HOLE_SIZE), "12.7000");
        EXPECT_EQ(Read(&d, B::IDC_DEPTH), "-2.5400");
        EXPECT_EQ(Read(&d, B::IDC_CLEARANCE), "12.7000");
    });
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
}

TEST_F(BoltHoleTest, EditingRewritesTheHolesThatRemainInPlace) {
    B dlg(host);
    ASSERT_EQ(Run(dlg,
                  [](B& d) {
                      Enter(d, {"3"});
                      d.CheckDlgButton(B::IDC_PROGRAM_STEP, 1);
                      EXPECT_TRUE(PressCaption(&d, "OK"));
                  }),
              IDOK);
    ent_tp* step = PatternStep();
    std::vector<ent_tp*> circles = Circles();
    ASSERT_EQ(circles.size(), 3u);
    // The second circle is gone; the first has an X tolerance of its own, the third none.
    Program().steps->RemoveAt(Program().steps->Find(circles[1]));
    // RemoveAt() only unlinks the pointer, so the circle is deleted separately and circles[1] must
    // not be used from here on. The ids listed in the pattern step are left as they were.
    delete circles[1];
    circles[0]->SetTolerance('X', 1.0, 0.05, -0.06, 1, false);
    const int steps = Program().steps->GetCount();

    B edit(host);
    edit.SetEditStep(int(step->GetUniqueId()));
    ASSERT_EQ(Run(edit,
                  [](B& d) {
                      ASSERT_TRUE(d.IsEditing());
                      for (int id : {int(B::IDC_HOLES), int(B::IDC_PLANE_XY), int(B::IDC_PLANE_ZX), int(B::IDC_PROGRAM_STEP), int(B::IDC_ENTRY_IP),
                                     int(B::IDC_EXIT_IP), int(B::IDC_EXECUTE), int(B::IDC_CLEARANCE_CS)})
                          EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
                      EXPECT_EQ(Read(&d, B::IDC_HOLES), "3");
                      Type(&d, B::IDC_PATTERN_RADIUS, "2.0");
                      Type(&d, B::IDC_HITS, "5");
                      EXPECT_TRUE(PressCaption(&d, "OK"));
                  }),
              IDOK);
    EXPECT_EQ(Program().steps->GetCount(), steps) << "rewritten, not added";
    EXPECT_NEAR(circles[0]->location[0], 2.0, 1e-12);
    // The third circle is still hole index 2, at 240 degrees, so radius 2.0 gives x = -1.0; the
    // gap left by the second is not closed up. Five hits are 72 degrees apart, which puts the last
    // at 288.
    EXPECT_NEAR(circles[2]->location[0], 2.0 * std::cos(4.0 * std::numbers::pi / 3.0), 1e-12);
    EXPECT_EQ(circles[2]->motionPath->CountMP(), 5);
    EXPECT_EQ(circles[2]->pointCount, 5);
    EXPECT_EQ(CDataArray::OrEmpty(circles[2]->attributes).GetAttribValue(1002, -1.0), 288.0);
    // With "Apply Tolerance :" off only the letters a circle has get their new nominals.
    EXPECT_EQ(Tolerance(circles[0], 'X'), std::tuple(2.0, 0.05, -0.06, 1.0));
    EXPECT_EQ(std::get<3>(Tolerance(circles[0], 'Y')), 0.0);
    EXPECT_EQ(std::get<3>(Tolerance(circles[2], 'X')), 0.0);
    EXPECT_NEAR(CDataArray::OrEmpty(step->attributes).GetBoltHoleParam()->patternRadius, 2.0, 1e-12);
}

TEST_F(BoltHoleTest, ExecuteMeasuresHoleAfterHoleAndRefusesTooFewHits) {
    B refused(host);
    Run(refused, [this](B& d) {
        Enter(d, {"2", {}, 1.0, 0.0, 0, 0.5, "2"});
        EXPECT_TRUE(PressCaption(&d, "E&xecute/Close"));
        EXPECT_TRUE(d.IsWindowVisible());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "You have insufficient hits required for this feature.");
        EXPECT_TRUE(host.motion.moves.empty());
        EXPECT_EQ(host.features.autoFeatureState, 0);
    });

    systemState.tolerancingOn = 1;
    Program();
    ent_tp* measured = nullptr;
    B dlg(host);
    const INT_PTR result = Run(dlg, [&](B& d) {
        Enter(d, {"2"});
        EXPECT_TRUE(PressCaption(&d, "E&xecute/Close"));
        EXPECT_EQ(host.features.autoFeatureState, 1);
        EXPECT_EQ(systemState.tolerancingOn, 0);
        EXPECT_EQ(host.features.session.command, 176);
        EXPECT_EQ(host.requiredHits, 4);
        ASSERT_NE(Program().pendingAttributes, nullptr);
        EXPECT_EQ(Program().pendingAttributes->GetAttribValue(1002, -1.0), 270.0);
        const size_t firstHole = host.motion.moves.size();
        // The first circle is measured: the poll starts the second hole.
        CircleParams p;
        p.radius = 0.25;
        measured = AddFeature(host.features, NewCircleFeature(host.features, p));
        // State 1 stands for a circle being measured and 2 for one that is complete. The poll
        // starts the next hole only when the state is 2 and the path has stopped, so it is sent
        // once with the path running and once after. SendMessage() returns after the handler has
        // run, so the checks can follow directly.
        host.features.autoFeatureState = 2;
        host.pathRunning = true;
        d.SendMessage(WM_TIMER, B::kTimerPoll, 0);
        EXPECT_EQ(host.motion.moves.size(), firstHole) << "the first hole's path still runs";
        host.pathRunning = false;
        d.SendMessage(WM_TIMER, B::kTimerPoll, 0);
        EXPECT_EQ(host.features.autoFeatureState, 1);
        EXPECT_GT(host.motion.moves.size(), firstHole);
        EXPECT_EQ(d.GetRemaining(), -1);
        // Cancel while the second runs.
        EXPECT_TRUE(PressCaption(&d, "Cancel"));
    });
    // Cancel gives up the running hole alone: state, command and tolerancing go back, while the
    // circle already measured remains in the program.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(host.features.autoFeatureState, 0);
    EXPECT_EQ(systemState.tolerancingOn, 1) << "tolerancing as it was";
    EXPECT_EQ(host.features.session.command, 0);
    EXPECT_EQ(Circles().size(), 1u) << "the measured circle stays";
    EXPECT_EQ(Circles()[0], measured);
}
}  // namespace
