/*
 * Drives the cone dialog as an operator would and checks what its fields, slice list, preview and
 * stored settings show afterwards. SetUp writes a known cone to the profile before a test
 * constructs the dialog. Run then opens the dialog modally, and a responder calls the test's
 * lambda from inside DoModal, because code after DoModal does not run until the dialog is closed.
 * Message boxes collect in messages, and a dialog still open at the end is closed with -5, which
 * tests tell apart from IDOK.
 */
#include <QImage>
#include <QSlider>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include "autofeaturetest.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/modal.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/coneedit.h"
#include "ornvik/model/systemstate.h"

namespace {
using C = CConeEdit;

// Typing as the operator does: into the field and out of it again.
void Edit(CWnd* dlg, int id, const char* text) {
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_SETFOCUS), 0);
    Type(dlg, id, text);
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), 0);
}

// atof gives 0 for empty or unreadable text. The result carries the rounding of the shown digits,
// so compare it with a tolerance of half the last place, 5e-5 at four decimals.
double Number(CWnd* dlg, int id) { return std::atof(Read(dlg, id).c_str()); }

class ConeEditTest : public AutoFeatureTest {
protected:
    void SetUp() override {
        AutoFeatureTest::SetUp();
        displayPrecision = 4;
        CProfile& profile = AfxGetProfile();
        profile.WriteProfileDouble("Auto Features", "Cone Rad", 0.5);
        profile.WriteProfileInt("Auto Features", "Cone Rad_Dia", 0);
        profile.WriteProfileDouble("Auto Features", "Cone Inc Angle", 60.0);
        profile.WriteProfileInt("Auto Features", "Cone Const Type", 0);
        profile.WriteProfileInt("Auto Features", "Cone Slices", 3);
        profile.WriteProfileInt("Auto Features", "Cone Id_Od", 1);
        // End point 1 is the origin and end point 2 is (0, 0, 1), so a test that types no points
        // starts with a unit axis along +Z.
        for (const char* key : {"Cone EndPt1x", "Cone EndPt1y", "Cone EndPt1z", "Cone EndPt2x", "Cone EndPt2y"})
            profile.WriteProfileDouble("Auto Features", key, 0.0);
        profile.WriteProfileDouble("Auto Features", "Cone EndPt2z", 1.0);
    }
    // Opens the dialog and lets the case act on it; message boxes are answered OK and kept.
    INT_PTR Run(C& dlg, const std::function<void(C&)>& act) {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            if (r.window == &dlg) {
                act(dlg);
                // An ASSERT that fails in act leaves just the lambda, so control still gets here
                // and the dialog is closed. A dialog that act has closed keeps its own result.
                if (dlg.IsWindow() && dlg.IsWindowVisible()) dlg.EndDialog(-5);
            }
            return 0;
        });
        return dlg.DoModal();
    }
    // Run does not empty this, so a test that calls Run in a loop and counts messages clears it
    // first.
    std::vector<CString> messages;
};

// An inside cone needs more than the tip: 0.5 * tan(60 degrees) * 0.0494 = 0.0428 for a tip of
// 0.0394. An outside cone, or an angle of 0 or 90, gives the tip itself.
TEST_F(ConeEditTest, TheSmallestRadiusFollowsTheSideAndTheAngle) {
    struct Case {
        bool outside;
        double angle, tip, expected;
    } cases[] = {
        {false, 60.0, 0.0394, 0.5 * std::tan(60.0 * std::numbers::pi / 180.0) * 0.0494},
        {true, 60.0, 0.0394, 0.0394},
        {false, 90.0, 0.1, 0.1},  // no cone: the tip alone
        {false, 0.0, 0.1, 0.1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(C::MinimumRadius(c.outside, c.angle, c.tip), c.expected, 1e-12) << c.outside << " " << c.angle;
    EXPECT_NEAR(C::MinimumRadius(false, 60.0, 0.0394), 0.0428, 5e-5);
}

TEST_F(ConeEditTest, AnInsideConeOfSixtyDegreesAcceptsRadiiFromTheSmallest) {
    // Half of this diameter is the tip radius 0.0394 of the test above, so the limit is 0.04278:
    // 0.0427 falls just below it and 0.0428 just above.
    stylus.diameter = 2 * 0.0394;
    AfxGetProfile().WriteProfileInt("Auto Features", "Cone Id_Od", 0);
    struct Case {
        const char* size;
        int mark;
    } cases[] = {{"0.0427", 2}, {"0.0428", 0}, {"0.6", 0}, {"0.01", 2}};
    for (const Case& c : cases) {
        C dlg(host);
        Run(dlg, [&](C& d) {
            Edit(&d, C::IDC_SIZE, c.size);
            EXPECT_TRUE(PressCaption(&d, "&Update"));
            EXPECT_EQ(d.GetEditMark(C::IDC_SIZE), c.mark) << c.size;
            EXPECT_NEAR(d.m_dRadius, std::atof(c.size), 1e-12);
        });
    }
}

TEST_F(ConeEditTest, SwitchingTheConstructionTypeTwiceKeepsEndPointTwo) {
    C dlg(host);
    Run(dlg, [&](C& d) {
        ASSERT_EQ(d.ConstructionType(), 0);
        EXPECT_EQ(Read(&d, C::IDC_FIELD_LABEL_1), "I:");
        Type(&d, C::IDC_END1_X, "1");
        Type(&d, C::IDC_END1_Y, "2");
        Type(&d, C::IDC_FIELD_1, "1");
        Type(&d, C::IDC_FIELD_2, "2");
        Type(&d, C::IDC_FIELD_3, "3");
        Type(&d, C::IDC_LENGTH, "2.5");
        EXPECT_TRUE(PressCaption(&d, "2 End Pts"));
        EXPECT_EQ(Read(&d, C::IDC_FIELD_LABEL_1), "Pt2 X:");
        EXPECT_FALSE(d.GetDlgItem(C::IDC_LENGTH)->IsWindowEnabled());
        // The typed direction (1, 2, 3) is not a unit vector; its length is sqrt(14) = 3.7417.
        // From (1, 2, 0) a length of 2.5 therefore ends at about (1.6682, 3.3363, 2.0045).
        const double n = std::sqrt(14.0);
        const double expected[3] = {1.0 + 2.5 / n, 2.0 + 5.0 / n, 7.5 / n};
        double first[3];
        for (int i = 0; i < 3; ++i) {
            first[i] = d.EndPoint(2)[i];
            EXPECT_NEAR(first[i], expected[i], 1e-9);
            // The loop needs the three field ids to be consecutive. The stored value is held to
            // 1e-9, the shown one to half a unit of its fourth decimal.
            EXPECT_NEAR(Number(&d, C::IDC_FIELD_1 + i), expected[i], 5e-5);
        }
        EXPECT_TRUE(PressCaption(&d, "XYZ / IJK"));
        EXPECT_TRUE(d.GetDlgItem(C::IDC_LENGTH)->IsWindowEnabled());
        EXPECT_TRUE(PressCaption(&d, "2 End Pts"));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(d.EndPoint(2)[i], first[i], 1e-4);
    });
}

// (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). Three zeros have no direction, so the +Z of
// the seeded end points stays.
TEST_F(ConeEditTest, TheDirectionFieldsShowAUnitVectorInTypeZero) {
    struct Case {
        const char* typed[3];
        const char* shown[3];
    } cases[] = {
        {{"3", "0", "4"}, {"0.6000", "0.0000", "0.8000"}},
        {{"0", "0", "-2"}, {"0.0000", "0.0000", "-1.0000"}},
        {{"0", "0", "0"}, {"0.0000", "0.0000", "1.0000"}},  // no direction keeps the last one
    };
    for (const Case& c : cases) {
        C dlg(host);
        Run(dlg, [&](C& d) {
            for (int i = 0; i < 3; ++i) Edit(&d, C::IDC_FIELD_1 + i, c.typed[i]);
            EXPECT_TRUE(PressCaption(&d, "&Update"));
            for (int i = 0; i < 3; ++i) EXPECT_EQ(Read(&d, C::IDC_FIELD_1 + i), c.shown[i]) << c.typed[i];
            // Back from two end points the difference is shown normalised too.
            EXPECT_TRUE(PressCaption(&d, "2 End Pts"));
            // End point 1 is still the origin, so (0, 5, 0) gives the direction (0, 1, 0) and the
            // length 5.
            Type(&d, C::IDC_FIELD_1, "0");
            Type(&d, C::IDC_FIELD_2, "5");
            Type(&d, C::IDC_FIELD_3, "0");
            EXPECT_TRUE(PressCaption(&d, "XYZ / IJK"));
            EXPECT_EQ(Read(&d, C::IDC_FIELD_2), "1.0000");
            EXPECT_EQ(Read(&d, C::IDC_LENGTH), "5.0000");
        });
    }
}

TEST_F(ConeEditTest, TheSpinButtonsStepTheSlicesAndTheHits) {
    C dlg(host);
    Run(dlg, [&](C& d) {
        ASSERT_EQ(SliceRows(&d).size(), 3u);
        PressSpin(&d, C::IDC_SLICES_SPIN, true);
        EXPECT_EQ(Read(&d, C::IDC_SLICES), "4");
        EXPECT_EQ(SliceRows(&d).size(), 4u);
        const CString hits = Read(&d, C::IDC_HITS);
        PressSpin(&d, C::IDC_HITS_SPIN, true);
        EXPECT_EQ(std::atoi(Read(&d, C::IDC_HITS).c_str()), std::atoi(hits.c_str()) + 1);
        // All Around spreads the hits the spin button gave.
        Type(&d, C::IDC_HITS, "3");
        // Steps the typed 3 to 4. All Around then stops one step short of the full circle: 360 -
        // 360 / 4 = 270. With 3 hits still in use it would be 240.
        PressSpin(&d, C::IDC_HITS_SPIN, true);
        EXPECT_TRUE(PressCaption(&d, "&All Around"));
        EXPECT_EQ(Read(&d, C::IDC_SWEEP_STOP), "270.0");
        PressSpin(&d, C::IDC_SLICES_SPIN, false);
        PressSpin(&d, C::IDC_SLICES_SPIN, false);
        PressSpin(&d, C::IDC_SLICES_SPIN, false);
        EXPECT_EQ(SliceRows(&d).size(), 2u) << "never fewer than two";
    });
}

TEST_F(ConeEditTest, TheFirstAndTheLastSliceCannotBeRemoved) {
    C dlg(host);
    Run(dlg, [&](C& d) {
        Type(&d, C::IDC_SLICES, "4");
        ASSERT_EQ(SliceRows(&d).size(), 4u);
        // Each row is toggled in turn, but the end rows ignore it, so of 4 slices the two ends
        // stay kept. Over an axis of length 1 the rows stand at 0, 1/3, 2/3 and 1.
        for (int row = 0; row < 4; ++row) {
            SelectSlice(&d, row);
            EXPECT_TRUE(PressCaption(&d, "<Delete>/Add"));
        }
        d.SendMessage(WM_HOTKEY, C::kHotKeyDelete, 0);  // the last selected row again
        const std::vector<CString> rows = SliceRows(&d);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0], "0.00000");
        EXPECT_EQ(rows[1], "0.33333 (removed)");
        EXPECT_EQ(rows[2], "0.66667 (removed)");
        EXPECT_EQ(rows[3], "1.00000");
        EXPECT_EQ(d.KeptSlices(), 2);
        // Fewer slices keep the ends kept as well.
        d.SendMessage(WM_HOTKEY, C::kHotKeyShiftDelete, 0);
        const std::vector<CString> three = SliceRows(&d);
        ASSERT_EQ(three.size(), 3u);
        EXPECT_EQ(three[0].Find("removed"), -1);
        EXPECT_EQ(three[2].Find("removed"), -1);
    });
}

TEST_F(ConeEditTest, AnAngleOutsideZeroToNinetyStaysRedAndIsNotStored) {
    struct Case {
        const char* angle;
        bool valid;
    } cases[] = {{"0", false}, {"90", false}, {"-5", false}, {"120", false}, {"45", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        AfxGetProfile().WriteProfileDouble("Auto Features", "Cone Inc Angle", 60.0);
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
        messages.clear();
        C dlg(host);
        const INT_PTR result = Run(dlg, [&](C& d) {
            Edit(&d, C::IDC_ANGLE, c.angle);
            EXPECT_TRUE(PressCaption(&d, "&Update"));
            EXPECT_EQ(d.GetEditMark(C::IDC_ANGLE), c.valid ? 0 : 2);
            // With a bad angle OK raises one message box and leaves the dialog open, so Run closes
            // it with -5 and the profile keeps 60.
            EXPECT_TRUE(PressCaption(&d, "OK"));
            EXPECT_EQ(d.IsWindowVisible(), !c.valid);
        });
        EXPECT_EQ(result, c.valid ? IDOK : -5);
        EXPECT_EQ(messages.size(), c.valid ? 0u : 1u);
        EXPECT_EQ(AfxGetProfile().GetProfileDouble("Auto Features", "Cone Inc Angle", 0.0), c.valid ? 45.0 : 60.0);
        EXPECT_EQ(systemState.generalFlags.TestBits(Bitflags::TaughtPath), c.valid);
    }
}

TEST_F(ConeEditTest, TheRadiusGrowsFromEndPointOneAndCreatePathAsksForUpdate) {
    C dlg(host);
    Run(dlg, [&](C& d) {
        // Half of the 60 degrees counts on each side, so the radius at distance d from end point 1
        // is |0.5 + d * tan(30 degrees)|. It is 0 at the apex, d = -0.5 / t, and positive again
        // beyond it: at -1 / t the sum is -0.5 and the radius 0.5.
        const double t = std::tan(30.0 * std::numbers::pi / 180.0);
        struct Case {
            double d, radius;
        } cases[] = {{0.0, 0.5}, {1.0, 0.5 + t}, {-0.5 / t, 0.0}, {-1.0 / t, 0.5}};
        for (const Case& c : cases) EXPECT_NEAR(d.RadiusAt(c.d), c.radius, 1e-12) << c.d;
        // The slider starts at position 1, the slice at end point 2.
        EXPECT_EQ(Read(&d, C::IDC_SLICE_SIZE), "\xC3\x98" "2.1547");
        SelectSlice(&d, 0);
        // The size is a diameter, 2 * 0.5. The literal is split because a hex escape takes in the
        // hex digits that follow it.
        EXPECT_EQ(Read(&d, C::IDC_SLICE_SIZE), "\xC3\x98" "1.0000");
        EXPECT_TRUE(PressCaption(&d, "&Create Path"));
        EXPECT_TRUE(messages.empty());
        Edit(&d, C::IDC_SIZE, "0.7");
        // Mark 1 shows a value typed but not yet taken over by Update. While it stands, Create
        // Path answers with a message, although the first press above raised none.
        EXPECT_EQ(d.GetEditMark(C::IDC_SIZE), 1);
        EXPECT_TRUE(PressCaption(&d, "&Create Path"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Please select <Update> before attempting to create the motion map.");
    });
}

TEST_F(ConeEditTest, ThePreviewHoldsTheOutlineAndShowsANewSlice) {
    C dlg(host);
    Run(dlg, [&](C& d) {
        const QImage first = d.RenderPreview(300, 200);
        // The nominal circle of an outside cone: 0.2 of the shorter side about (0.35 w, 0.55 h).
        int outline = 0;
        // 72 points of the circle are tested, each with its eight neighbours to absorb rounding.
        // More than 60 must be black, which leaves room for something drawn across the outline.
        for (int a = 0; a < 360; a += 5) {
            const double t = a * std::numbers::pi / 180.0;
            const int x = int(std::lround(105 + 40 * std::cos(t))), y = int(std::lround(110 + 40 * std::sin(t)));
            bool found = false;
            for (int dx = -1; dx <= 1 && !found; ++dx)
                for (int dy = -1; dy <= 1 && !found; ++dy) found = first.pixel(x + dx, y + dy) == qRgb(0, 0, 0);
            outline += found;
        }
        EXPECT_GT(outline, 60);
        d.SendMessage(WM_HOTKEY, C::kHotKeyInsert, 0);
        EXPECT_EQ(SliceRows(&d).size(), 4u);
        const QImage second = d.RenderPreview(300, 200);
        EXPECT_NE(first, second);
        EXPECT_TRUE(second.save(QString(ORNVIK_ARTEFACT_DIR) + "/cone-preview.png"));
    });
}
}  // namespace

TEST_F(ConeEditTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    C dlg(host);
    Run(dlg, [](C& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
}
