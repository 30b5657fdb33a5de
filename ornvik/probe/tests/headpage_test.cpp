// The probe-head page in its sheets on a stand-in head and the stepped clock: jogging, sliders, Home, the
// delayed move and the poll, and what Next stores.
#include <gtest/gtest.h>
#include <QSlider>
#include <functional>
#include <memory>
#include <vector>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/machine/hosts/pivotra.h"
#include "ornvik/probe/headpage.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/tests/probetest.h"
#include "ornvik/ui/tests/pictureink.h"
#include "standinhead.h"
#include <QAbstractButton>

namespace {
using P = StylusPH9Ctrl;

class HeadPageTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_FALSE(UseTestSystemFolder().IsEmpty());
        CClock::SetManual(true);
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(STANDIN_HEAD, &error), CTL_OK) << error;
        ASSERT_TRUE(host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(head.Create(nullptr, "", WS_CHILD, CRect(0, 0, 2, 2), &host, 98));
        // The profile may still hold what another test wrote, so both racks start offline with
        // home angles of zero.
        for (const char* section : {"SCR200", "MCR20"}) {
            AfxGetProfile().WriteProfileInt(section, "Rack 0 OnLine", 0);
            AfxGetProfile().WriteProfileDouble(section, "PH9 Home A", 0.0);
            AfxGetProfile().WriteProfileDouble(section, "PH9 Home B", 0.0);
        }
        Limits(0.0, 105.0, -180.0, 180.0);
        // Answers modal windows in place of the operator. A message box is recorded and gets OK,
        // so a test that expects silence has to check that messages is empty.
        scope = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            // A sheet that opens outside RunPage fails the test instead of blocking it.
            if (!operate) {
                ADD_FAILURE() << "unexpected " << r.Describe();
                return r.defaultResult;
            }
            // The cast holds only because every modal window here that is not a message box is a
            // property sheet; a test opening another kind of dialog must extend this.
            return operate(static_cast<CPropertySheet*>(r.window));
        });
    }
    void TearDown() override {
        // The responder captures the fixture, so it goes first; the head is a child of host and is
        // destroyed before it.
        scope.reset();
        head.DestroyWindow();
        host.DestroyWindow();
        GuiTest::TearDown();
    }

    // The step serves both axes. Tests that need other limits call this before RunPage creates the
    // page.
    static void Limits(double minA, double maxA, double minB, double maxB, double step = 7.5) {
        CProfile& p = AfxGetProfile();
        p.WriteProfileDouble("PROBE SYSTEM", "Min Angle A", minA);
        p.WriteProfileDouble("PROBE SYSTEM", "Max Angle A", maxA);
        p.WriteProfileDouble("PROBE SYSTEM", "Min Angle B", minB);
        p.WriteProfileDouble("PROBE SYSTEM", "Max Angle B", maxB);
        p.WriteProfileDouble("PROBE SYSTEM", "Angle A", step);
        p.WriteProfileDouble("PROBE SYSTEM", "Angle B", step);
    }
    // Placing the head does not count as a move: the poll test places it three times and still
    // expects an empty log from Moves. The log grows by one "a,b" line per commanded move.
    void Place(double a, double b) { head.InvokeMethod(kStandInPlaceDispid, {a, b}); }
    CString Moves() { return head.InvokeMethod(kStandInMovesDispid).ToString(); }

    // Runs the page of that command in a wizard sheet with the pages it leads to; the sheet is cancelled after.
    void RunPage(int command, const std::function<void(CPropertySheet&, P&)>& drive) { RunPage(head, command, drive); }
    // The page order fixes the indexes the tests compare: 0 is the page under test, 1 the rack
    // orientation page and 2 the qualification page.
    void RunPage(CPivotra& pivotra, int command, const std::function<void(CPropertySheet&, P&)>& drive) {
        P page(pivotra, command, db);
        StandInPage orient(P::IDD_RACK_ORIENT), qualification(P::IDD_QUALIFICATION);
        CPropertySheet sheet("Probes / Sensor Manager");
        sheet.AddPage(&page);
        sheet.AddPage(&orient);
        sheet.AddPage(&qualification);
        sheet.SetWizardMode();
        operate = [&](CPropertySheet* s) {
            drive(*s, page);
            // Cancelling ends DoModal whatever page the drive left showing, so a value such as the
            // active index has to be read inside the drive.
            s->PressButton(PSBTN_CANCEL);
            return INT_PTR(IDCANCEL);
        };
        sheet.DoModal();
        operate = nullptr;
    }

    static CString Text(P& page, int id) {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }
    // The operator drags the slider to the position.
    static void Drag(P& page, int id, int pos) {
        auto* slider = qobject_cast<QSlider*>(page.GetDlgItem(id)->GetSafeHwnd());
        ASSERT_NE(slider, nullptr);
        // Qt limits the value to the slider's range and signals only a change, so dragging to the
        // position already shown would do nothing.
        slider->setValue(pos);
    }

    CWnd host;
    CPivotra head;
    StylusDb db;
    std::vector<CString> messages;
    std::function<INT_PTR(CPropertySheet*)> operate;
    std::unique_ptr<CModalResponderScope> scope;
};

// The unclipped sums show the limits at work: 101.25 + 7.5 = 108.75 ends at 105, 3 - 7.5 = -4.5 at
// 0, 177 + 7.5 = 184.5 at 180 and -176 - 7.5 = -183.5 at -180. The second case, 30 to 37.5, stays
// inside them.
TEST_F(HeadPageTest, JoggingStopsAtTheLimitsAndReachesTheHeadAfterThePause) {
    const struct {
        double a, b;
        int button;
        double wantA, wantB;
    } cases[] = {
        {101.25, 0.0, P::IDC_A_UP, 105.0, 0.0},
        {30.0, 0.0, P::IDC_A_UP, 37.5, 0.0},
        {3.0, 0.0, P::IDC_A_DOWN, 0.0, 0.0},
        {0.0, 177.0, P::IDC_B_UP, 0.0, 180.0},
        {0.0, -176.0, P::IDC_B_DOWN, 0.0, -180.0},
    };
    for (const auto& c : cases) {
        Place(c.a, c.b);
        // The log runs on through all the cases, so each compares with its state at the start of
        // the case.
        const CString before = Moves();
        RunPage(P::kJogPanel, [&](CPropertySheet&, P& page) {
            PressButton(&page, c.button);
            EXPECT_DOUBLE_EQ(page.GetA(), c.wantA) << c.a;
            EXPECT_DOUBLE_EQ(page.GetB(), c.wantB) << c.b;
            EXPECT_EQ(Text(page, P::IDC_TEXT_A), FormatString("%.1f", c.wantA));
            // Single-millisecond steps test the pause from both sides: nothing is sent at 799 ms,
            // and the move is in the log at 800.
            AdvanceClock(799, 1);
            EXPECT_EQ(Moves(), before) << "a change waits 800 ms";
            AdvanceClock(1, 1);
            EXPECT_EQ(Moves(), before + FormatString("%g,%g\n", c.wantA, c.wantB));
        });
    }
}

// The clock stands still throughout, so the angles read are the page's own and not yet the head's.
// Up and then down returns exactly to 45 and 90, as no limit is near.
TEST_F(HeadPageTest, KeypadCommandsJogAsTheButtonsDo) {
    Place(45.0, 90.0);
    RunPage(P::kJogPanel, [&](CPropertySheet&, P& page) {
        page.SendMessage(WM_COMMAND, P::ID_JOG_A_UP);
        page.SendMessage(WM_COMMAND, P::ID_JOG_B_DOWN);
        EXPECT_DOUBLE_EQ(page.GetA(), 52.5);
        EXPECT_DOUBLE_EQ(page.GetB(), 82.5);
        page.SendMessage(WM_COMMAND, P::ID_JOG_A_DOWN);
        page.SendMessage(WM_COMMAND, P::ID_JOG_B_UP);
        EXPECT_DOUBLE_EQ(page.GetA(), 45.0);
        EXPECT_DOUBLE_EQ(page.GetB(), 90.0);
    });
}

TEST_F(HeadPageTest, TheJogButtonsShowArrowsTheWayTheyTurnTheHeadAndStillJog) {
    Place(45.0, 90.0);
    RunPage(P::kJogPanel, [&](CPropertySheet&, P& page) {
        const struct {
            int id;
            UINT picture;
            int dx, dy;
            const char* caption;
        } buttons[] = {{P::IDC_A_UP, 412, 0, 1, "&8"},
                       {P::IDC_A_DOWN, 413, 0, -1, "&2"},
                       {P::IDC_B_UP, 414, 1, 0, "&6"},
                       {P::IDC_B_DOWN, 415, -1, 0, "&4"},
                       {P::IDC_HOME, 483, 0, 0, "&5"}};
        for (const auto& b : buttons) {
            // The cast proves that the page has put its own bitmap button behind the dialog item.
            auto* button = dynamic_cast<CBitmapButton*>(page.GetDlgItem(b.id));
            ASSERT_NE(button, nullptr) << b.id;
            EXPECT_TRUE(button->HasBitmaps()) << b.id;
            EXPECT_EQ(Text(page, b.id), b.caption) << "the caption stays the button's text";
            const QImage picture = PictureOf(b.picture);
            EXPECT_EQ(picture.size(), button->GetSafeHwnd()->size()) << b.id;
            // Home turns the head in no single direction, so its picture has no side to compare.
            if (!b.dx && !b.dy) continue;
            const InkBalance ink = InkAbout(picture, b.dx, b.dy);
            // An arrow has more ink on the side it points to. A picture with equal ink on both
            // sides gives a ratio of 1 and fails, as does one that points the wrong way.
            EXPECT_GT(ink.ahead, 1.3 * ink.behind) << b.id;
        }
        // Clicks the Qt widget itself rather than going through PressButton, so the path from the
        // drawn button to the jog is tested.
        qobject_cast<QAbstractButton*>(page.GetDlgItem(P::IDC_A_UP)->GetSafeHwnd())->click();
        EXPECT_DOUBLE_EQ(page.GetA(), 52.5) << "a click on the picture jogs";
    });
}

// The position is rounded to the nearest multiple of 7.5 and then limited: 10 is 1.33 steps and
// gives 7.5, 11 is 1.47 and also gives 7.5, 12 is 1.6 and gives 15, and 34 is 4.53 and gives 37.5.
// With Max A at 104, position 104 rounds to 105 and is cut back to 104.
TEST_F(HeadPageTest, DraggingASliderSnapsToTheStepWithinTheLimits) {
    const struct {
        double maxA;
        int slider, pos;
        double wantA, wantB;
    } cases[] = {
        {105.0, P::IDC_SLIDER_B, 10, 0.0, 7.5},
        {105.0, P::IDC_SLIDER_B, 12, 0.0, 15.0},
        {105.0, P::IDC_SLIDER_B, -10, 0.0, -7.5},
        {105.0, P::IDC_SLIDER_B, 11, 0.0, 7.5},
        {105.0, P::IDC_SLIDER_A, 105, 105.0, 0.0},
        {104.0, P::IDC_SLIDER_A, 104, 104.0, 0.0},
        {105.0, P::IDC_SLIDER_A, 34, 37.5, 0.0},
    };
    for (const auto& c : cases) {
        Limits(0.0, c.maxA, -180.0, 180.0);
        Place(0.0, 0.0);
        const CString before = Moves();
        RunPage(P::kJogPanel, [&](CPropertySheet&, P& page) {
            if (c.slider == P::IDC_SLIDER_A) {
                auto* slider = static_cast<CSliderCtrl*>(page.GetDlgItem(P::IDC_SLIDER_A));
                EXPECT_EQ(slider->GetRangeMax(), int(c.maxA)) << "the top of the A slider is Max A";
            }
            Drag(page, c.slider, c.pos);
            EXPECT_DOUBLE_EQ(page.GetA(), c.wantA) << c.pos;
            EXPECT_DOUBLE_EQ(page.GetB(), c.wantB) << c.pos;
            // The clock has not moved since the drag, so the change must still be waiting for its
            // pause.
            EXPECT_TRUE(page.IsChangeWaiting());
            AdvanceClock(800, 100);
            EXPECT_EQ(Moves(), before + FormatString("%g,%g\n", c.wantA, c.wantB));
        });
    }
}

// The set-up commands use their own rack's stored angles, and the stylus manager uses those of the
// rack that is online. The jog panel ignores an online rack and takes the lower limits, raised to
// zero if negative: -180 gives 0, while 15 and 30 stay.
TEST_F(HeadPageTest, HomeGoesToTheStagingAnglesOrTheLowestAnglesNotBelowZero) {
    const struct {
        int command;
        double minA, minB;
        const char* onlineRack;
        double wantA, wantB;
    } cases[] = {
        {P::kJogPanel, 0.0, -180.0, nullptr, 0.0, 0.0},
        {P::kJogPanel, 15.0, 30.0, nullptr, 15.0, 30.0},
        {P::kJogPanel, 0.0, -180.0, "SCR200", 0.0, 0.0},
        {P::kScr200Setup, 0.0, -180.0, nullptr, 30.0, 45.0},
        {P::kMcr20Setup, 0.0, -180.0, nullptr, 60.0, -90.0},
        {P::kStylusManager, 0.0, -180.0, "MCR20", 60.0, -90.0},
        {P::kStylusManager, 0.0, -180.0, "SCR200", 30.0, 45.0},
        {P::kStylusManager, 0.0, -180.0, nullptr, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        Limits(c.minA, 105.0, c.minB, 180.0);
        // The two racks get different angles, so reading the wrong section would show up in the
        // result.
        AfxGetProfile().WriteProfileDouble("SCR200", "PH9 Home A", 30.0);
        AfxGetProfile().WriteProfileDouble("SCR200", "PH9 Home B", 45.0);
        AfxGetProfile().WriteProfileDouble("MCR20", "PH9 Home A", 60.0);
        AfxGetProfile().WriteProfileDouble("MCR20", "PH9 Home B", -90.0);
        for (const char* rack : {"SCR200", "MCR20"})
            AfxGetProfile().WriteProfileInt(rack, "Rack 0 OnLine", c.onlineRack && CString(rack) == c.onlineRack);
        // 90 and 90 match no expected pair, so a Home button that did nothing would fail every
        // case.
        Place(90.0, 90.0);
        RunPage(c.command, [&](CPropertySheet&, P& page) {
            PressButton(&page, P::IDC_HOME);
            EXPECT_DOUBLE_EQ(page.GetA(), c.wantA) << c.command;
            EXPECT_DOUBLE_EQ(page.GetB(), c.wantB) << c.command;
            AdvanceClock(800, 100);
            EXPECT_EQ(head.GetA(), c.wantA);
            EXPECT_EQ(head.GetB(), c.wantB);
        });
    }
}

TEST_F(HeadPageTest, ThePollShowsWhereTheHeadIsOnceASecond) {
    Place(15.0, -30.0);
    RunPage(P::kJogPanel, [&](CPropertySheet& sheet, P& page) {
        EXPECT_EQ(Text(page, P::IDC_TEXT_A), "15.0");
        EXPECT_EQ(Text(page, P::IDC_TEXT_B), "-30.0");
        EXPECT_EQ(Text(page, P::IDC_NOTE), "Position the PH9/10/50 angles A and B\nusing the buttons, keypad or sliders.");
        EXPECT_TRUE(sheet.GetDlgItem(ID_WIZFINISH)->IsWindowVisible());
        Place(22.5, 101.25);
        AdvanceClock(999, 1);
        EXPECT_EQ(Text(page, P::IDC_TEXT_A), "15.0");
        AdvanceClock(1, 1);
        EXPECT_EQ(Text(page, P::IDC_TEXT_A), "22.5");
        // 101.25 is exact in binary and lies halfway between two tenths; formatting rounds such a
        // tie to the even digit, giving 101.2.
        EXPECT_EQ(Text(page, P::IDC_TEXT_B), "101.2");
        // The slider holds whole degrees and drops the fraction, while the page keeps the full
        // angle. Snapping to the step would have made it 97.5 or 105.
        EXPECT_EQ(static_cast<CSliderCtrl*>(page.GetDlgItem(P::IDC_SLIDER_B))->GetPos(), 101);
        EXPECT_DOUBLE_EQ(page.GetB(), 101.25) << "showing the head's angle does not snap it";
        EXPECT_FALSE(page.IsChangeWaiting());
        Place(0.0, 0.0);
        AdvanceClock(1000, 100);
        EXPECT_EQ(Text(page, P::IDC_TEXT_A), "0.0") << "the poll starts itself again";
        // Following the head must not command it: two polled changes leave the move log empty.
        EXPECT_TRUE(Moves().IsEmpty());
    });
}

TEST_F(HeadPageTest, BackGoesToTheRackBaysWhileARackIsOnline) {
    const struct {
        const char* onlineRack;
        LRESULT page;
    } cases[] = {{nullptr, P::IDD_QUALIFY}, {"SCR200", P::IDD_RACK_BAYS}, {"MCR20", P::IDD_RACK_BAYS}};
    for (const auto& c : cases) {
        for (const char* rack : {"SCR200", "MCR20"})
            AfxGetProfile().WriteProfileInt(rack, "Rack 0 OnLine", c.onlineRack && CString(rack) == c.onlineRack);
        // No sheet is needed, as OnWizardBack just returns the id of the page to show.
        P page(head, P::kStylusManager, db);
        EXPECT_EQ(page.OnWizardBack(), c.page);
    }
}

// Next sends a change that is still waiting and stores where the head then is, in the rack's section.
TEST_F(HeadPageTest, NextInTheRackSetupStoresTheStagingAnglesTheHeadReached) {
    for (int command : {P::kScr200Setup, P::kMcr20Setup}) {
        const char* section = command == P::kScr200Setup ? "SCR200" : "MCR20";
        const char* other = command == P::kScr200Setup ? "MCR20" : "SCR200";
        // The first pass stores 37.5 for the SCR200, which is the other rack of the second pass,
        // so both are set back to zero each time.
        for (const char* rack : {"SCR200", "MCR20"}) AfxGetProfile().WriteProfileDouble(rack, "PH9 Home A", 0.0);
        Place(30.0, 15.0);
        const CString before = Moves();
        int shownIndex = -1;
        RunPage(command, [&](CPropertySheet& sheet, P& page) {
            EXPECT_EQ(Text(page, P::IDC_NOTE), "Set your staging angles A / B for entry into the SCR200 stylus rack here.");
            EXPECT_FALSE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
            EXPECT_TRUE(sheet.GetDlgItem(ID_WIZNEXT)->IsWindowEnabled());
            PressButton(&page, P::IDC_A_UP);
            // 300 ms is short of the 800 ms pause, so the jog to 37.5 has not been sent when Next
            // is pressed.
            AdvanceClock(300, 100);
            sheet.PressButton(PSBTN_NEXT);
            shownIndex = sheet.GetActiveIndex();
        });
        EXPECT_EQ(shownIndex, 1) << "page 701";
        EXPECT_EQ(Moves(), before + "37.5,15\n") << "the waiting change went to the head";
        // The default of -1 tells a key that was not written from a stored angle of zero.
        EXPECT_EQ(AfxGetProfile().GetProfileDouble(section, "PH9 Home A", -1.0), 37.5);
        EXPECT_EQ(AfxGetProfile().GetProfileDouble(section, "PH9 Home B", -1.0), 15.0);
        EXPECT_EQ(AfxGetProfile().GetProfileDouble(other, "PH9 Home A", -1.0), 0.0);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(HeadPageTest, ARefusedMoveStoresTheAnglesTheHeadReports) {
    Stylus_tp pending;
    // The pending record lives on the stack, so the test takes it back from the database before it
    // goes out of scope.
    db.SetPendingStylus(&pending);
    Place(30.0, 0.0);
    head.InvokeMethod(kStandInRefuseDispid, {true});
    int shownIndex = -1;
    RunPage(P::kStylusManager, [&](CPropertySheet& sheet, P& page) {
        EXPECT_TRUE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
        EXPECT_TRUE(sheet.GetDlgItem(ID_WIZNEXT)->IsWindowEnabled());
        PressButton(&page, P::IDC_A_UP);
        AdvanceClock(800, 100);
        // The log shows that the move was tried although the head refused it and stayed at 30. The
        // record below therefore gets 30, the reported angle, and not the 37.5 that was asked for.
        EXPECT_EQ(Moves(), "37.5,0\n");
        sheet.PressButton(PSBTN_NEXT);
        shownIndex = sheet.GetActiveIndex();
    });
    db.SetPendingStylus(nullptr);
    EXPECT_EQ(shownIndex, 2) << "page 485";
    EXPECT_EQ(pending.angleA, 30.0);
    EXPECT_EQ(pending.angleB, 0.0);
    EXPECT_EQ(pending.hasHeadAngles, 1);
    EXPECT_TRUE(messages.empty()) << "a failed move shows no message";
}

TEST_F(HeadPageTest, WithoutAHeadControlNextStoresNoAngles) {
    Stylus_tp pending;
    db.SetPendingStylus(&pending);
    AfxGetProfile().WriteProfileDouble("SCR200", "PH9 Home A", 30.0);
    // The control is never created, so the page has no head to ask. Next still leads on to the
    // rack orientation page, but the stored 30 and the pending record stay untouched.
    CPivotra missing;
    int shownIndex = -1;
    RunPage(missing, P::kScr200Setup, [&](CPropertySheet& sheet, P& page) {
        PressButton(&page, P::IDC_A_UP);
        sheet.PressButton(PSBTN_NEXT);
        shownIndex = sheet.GetActiveIndex();
    });
    db.SetPendingStylus(nullptr);
    EXPECT_EQ(shownIndex, 1);
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("SCR200", "PH9 Home A", -1.0), 30.0);
    EXPECT_EQ(pending.hasHeadAngles, 0);
}

TEST_F(HeadPageTest, TheErrorLampKeepsThePageAndStoresNothing) {
    Stylus_tp pending;
    db.SetPendingStylus(&pending);
    Place(45.0, 45.0);
    head.InvokeMethod(kStandInErrorDispid, {true});
    int shownIndex = -1;
    RunPage(P::kScr200Setup, [&](CPropertySheet& sheet, P&) {
        // The flag is already set when the page appears, before Next is pressed.
        EXPECT_TRUE(P::s_bFlagE);
        sheet.PressButton(PSBTN_NEXT);
        shownIndex = sheet.GetActiveIndex();
    });
    db.SetPendingStylus(nullptr);
    // Index 0 means that the page refused to be left. The angles keep their earlier values: -999
    // in the fresh record, and the zero from SetUp in the profile.
    EXPECT_EQ(shownIndex, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "A Error condition exists with the probe controller.\nPlease correct the condition before you can proceed.");
    EXPECT_EQ(pending.hasHeadAngles, 0);
    EXPECT_EQ(pending.angleA, -999.0);
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("SCR200", "PH9 Home A", -1.0), 0.0);
}
}  // namespace
