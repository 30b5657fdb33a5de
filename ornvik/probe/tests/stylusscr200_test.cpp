/*
 * Drives the two rack wizard pages, StylusSCR200Geo and StylusSCR200, as an operator would, and
 * checks the texts, buttons, stored settings, bay bits and machine moves that result. A test first
 * prepares the profile, system flags, rack or stylus database, then passes RunWizard a lambda that
 * runs while the sheet is open. Message boxes raised meanwhile are collected in `asked` and
 * answered from `answers`, while rack moves and joystick switches land in the host's log. Checks
 * after RunWizard look at what outlives the sheet, mostly profile values. Bays are numbered from 1
 * in texts and in the rack's occupancy, where bay n is bit n-1, but from 0 in the profile section
 * names and kGridIds.
 */
#include <gtest/gtest.h>
#include <utility>
#include "ornvik/ui/tests/pictureink.h"
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/tests/probetest.h"
#include "ornvik/probe/scr200rack.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusscr200.h"
#include "ornvik/probe/stylusscr200geo.h"

namespace {
// 30 mm in inches (30 / 25.4), the unit the profile stores. It carries all the digits of the
// double so that a rounded rewrite of the value can be noticed.
constexpr double kPitch = 1.1811023622047245;

// The pages the rack pages lead to, as bare stand-ins.
const CDialogTemplateRegistration kQualifyPage({StylusSCR200::kBackPage, "Qualify", 212, 200, {}});
const CDialogTemplateRegistration kHeadPage({StylusSCR200::kHeadPage, "Head", 212, 200, {}});
const CDialogTemplateRegistration kSpherePage({StylusSCR200::kQualificationPage, "Sphere", 212, 200, {}});
const CDialogTemplateRegistration kOrientPage({701, "Orientation", 212, 200, {}});
const CDialogTemplateRegistration kSetupPage({StylusSCR200Geo::kNextPage, "Setup", 212, 200, {}});

// The machine side of the rack: what it was asked to do.
class RecordingHost : public CRackHost, public QuietParts {
public:
    int PerformMove(int kind, double, double, double, double, double hold, double) override {
        // Only the kind and the hold value are recorded, so a test can recognise a move without
        // depending on its coordinates. %g drops trailing zeros, which is why entries read like
        // "move 4 hold -4".
        log.push_back(FormatString("move %d hold %g", kind, hold));
        return 1;
    }
    int SetTraverseSpeed(double) override { return 1; }
    double GetTraverseSpeed() const override { return 10.0; }
    int SwitchMotors(int, int, int) override { return 1; }
    int ActivateModeDCC(int) override { return 1; }
    int ActivateModeJOY(int reason) override {
        log.push_back(FormatString("joystick %d", reason));
        return 1;
    }
    bool IsRunActive() const override { return false; }
    bool IsPcs1Established() const override { return true; }
    bool IsMotorizedHead() const override { return head; }
    void SetTableEnabled(bool) override {}
    // Answers OK without leaving a trace, so a prompt that comes this way appears neither in the
    // log nor in the test's `asked` list.
    int PromptWithStage(const CString&) override { return IDOK; }

    // Matches a whole entry anywhere in the log and says nothing about order. Tests that need the
    // last action look at log.back(), and those that run several steps clear the log first, or an
    // older entry would satisfy the check.
    bool Has(const char* entry) const {
        for (const CString& line : log)
            if (line == entry) return true;
        return false;
    }
    std::vector<CString> log;
    bool head = false;
};

CString Text(CWnd& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}

// The button the operator sees by that caption, pressed.
void Press(CWnd& page, int id, const char* caption) {
    // A wrong caption is reported but does not stop the test; the button is pressed all the same.
    EXPECT_EQ(Text(page, id), CString(caption));
    PressButton(&page, id);
}

bool Shown(CWnd& page, int id) {
    CWnd* control = page.GetDlgItem(id);
    // isHidden() reports the control's own hidden state, so the answer does not depend on whether
    // the surrounding window is on screen. A control that does not exist counts as not shown.
    return control && !control->GetSafeHwnd()->isHidden();
}

// The colour painted a little off the centre of a picture (clear of the bay's number).
QRgb CentreColour(CWnd& page, int id) {
    // The control must exist, as its window is used without a check.
    QWidget* picture = page.GetDlgItem(id)->GetSafeHwnd();
    const QImage image = picture->grab().toImage();
    // Samples at 30% of the width and half the height: in a picture 100 pixels wide, x is 50 - 20
    // = 30.
    return image.pixel(image.width() / 2 - image.width() / 5, image.height() / 2);
}

// The wizard buttons the operator can press.
CString Buttons(CPropertySheet& sheet) {
    CString out;
    // The order of this list fixes the order in the result, so a comparison with "Back Next" also
    // proves that Finish is hidden, disabled or absent. With nothing to press the result is empty.
    for (auto [id, name] : {std::pair{ID_WIZBACK, "Back"}, {ID_WIZNEXT, "Next"}, {ID_WIZFINISH, "Finish"}}) {
        CWnd* button = sheet.GetDlgItem(id);
        if (button && button->IsWindowEnabled() && !button->GetSafeHwnd()->isHidden())
            out += out.IsEmpty() ? name : CString(" ") + name;
    }
    return out;
}

// Fixture that connects one rack to one recording host and opens the page under test in a wizard.
// The rack lives as long as the test, so what one page leaves in it is seen by the next page
// opened in the same test.
class RackPagesTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        rack.SetMachine(host);
        rack.SetRun(host);
        rack.SetMeasure(host);
        rack.SetProgram(host);
        // Replaces the whole word, so a test starts with this machine flag alone and sets any
        // further bits itself.
        systemState.machineFlags.SetWord(CMMflags::Scr200);
        // The pages refuse manual loading and bay assignment without this setting; two tests write
        // 0 later to provoke that refusal.
        AfxGetProfile().WriteProfileInt("SCR200", "Is Available", 1);
    }
    void TearDown() override {
        // The flags, the stylus database and the PCS table are shared by the whole process, so
        // they are put back here or the next test would inherit them. The pending stylus is
        // dropped too, since it can point to an object on a test's stack.
        systemState.machineFlags.SetWord(0);
        systemState.generalFlags.SetWord(0);
        TheStylusDb().SetPendingStylus(nullptr);
        TheStylusDb().Reset();
        PcsTable[CScr200Rack::kRackSlot].Reset();
        GuiTest::TearDown();
    }

    // Opens a wizard of the pages on `page`, runs the operator's part and cancels the sheet unless the
    // part ended it. Message boxes are recorded and answered from `answers` (OK when it is empty).
    void RunWizard(CPropertyPage& page, const std::function<void(CPropertySheet&)>& operatorPart) {
        CPropertySheet sheet("Probes / Sensor Manager");
        CPropertyPage qualify(StylusSCR200::kBackPage), orient(701), setup(StylusSCR200Geo::kNextPage),
            head(StylusSCR200::kHeadPage), sphere(StylusSCR200::kQualificationPage);
        // The order matters where a page leaves by the normal sequence: 701 comes directly before
        // the page under test and the geometry page's follower directly after it. The assignment
        // page's targets are not its neighbours, so reaching them shows that the page named its
        // destination itself.
        for (CPropertyPage* p : {&qualify, &orient, &page, &setup, &head, &sphere}) sheet.AddPage(p);
        sheet.SetActivePage(&page);
        sheet.SetWizardMode();
        bool shown = false;
        // Handles both the sheet and the message boxes. The operator's part runs inside the call
        // made for the sheet, so a box raised by a button press enters this lambda a second time
        // while the first call is still active.
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                asked.push_back(r.text);
                // OK is the default answer, so a test fills `answers` only where the choice
                // matters.
                if (answers.empty()) return IDOK;
                const INT_PTR answer = answers.front();
                answers.pop_front();
                return answer;
            }
            auto* s = dynamic_cast<CPropertySheet*>(r.window);
            if (!s || shown) {
                // Any other dialog, or a second sheet, fails the test and is cancelled so that the
                // run does not hang waiting for input.
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            // Set before the operator's part runs, so that a sheet opened from within it is
            // already treated as unexpected.
            shown = true;
            EXPECT_EQ(s->GetActivePage(), &page);
            operatorPart(*s);
            // Has no effect on a test that already ended the sheet with Finish; otherwise the
            // wizard closes as if cancelled. Values checked afterwards must therefore have been
            // saved on leaving the page, not on closing the sheet.
            return IDCANCEL;
        });
        sheet.DoModal();
        // Without this a sheet that never opened would skip the operator's checks and the test
        // would pass.
        EXPECT_TRUE(shown);
    }

    // Takes the bay number counted from 1 and returns the raw text, so digits can be compared
    // exactly; a missing key gives an empty string.
    static CString Stored(int bay, const char* key) {
        return AfxGetProfile().GetProfileString(CScr200Rack::BaySection(bay - 1).c_str(), key, "");
    }

    // Declared before the rack, which is constructed with a reference to it and must be destroyed
    // first.
    RecordingHost host;
    CScr200Rack rack{host};
    std::vector<CString> asked;
    // Used up from the front, one per message box.
    std::deque<INT_PTR> answers;
};

// --- the bay geometry page ---

TEST_F(RackPagesTest, ViewingTheBayTablesKeepsEveryPointAtFullPrecision) {
    const struct {
        bool metric;
        const char* bay2X;  // stored 30 mm
        const char* bay4X;  // the default 125 mm
        const char* speed;
    } cases[] = {{true, "30.000", "125.000", "76"}, {false, "1.181", "4.921", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "inch");
        AfxGetProfile().WriteProfileDouble("SCR200-1 Bay 1", "Rack n0", kPitch);
        AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "SCR200 Speed", 3);
        // Repeated for each case because leaving the page writes this key, and the second case
        // would otherwise no longer start from the default.
        AfxGetProfile().DeleteKey("SCR200-1 Bay 3", "Rack n0");
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        StylusSCR200Geo page;
        RunWizard(page, [&](CPropertySheet& sheet) {
            EXPECT_EQ(Text(page, StylusSCR200Geo::kGridIds[1][0]), CString(c.bay2X));
            EXPECT_EQ(Text(page, StylusSCR200Geo::kGridIds[3][0]), CString(c.bay4X));
            EXPECT_EQ(Text(page, StylusSCR200Geo::IDC_SPEED), CString(c.speed));
            // The table buttons show their pictures and still press as their captions say.
            for (auto [button, picture] : {std::pair{0, 495u}, std::pair{1, 469u}, std::pair{2, 499u}, std::pair{3, 501u}}) {
                EXPECT_TRUE(page.m_tableButtons[button].HasBitmaps()) << picture;
                EXPECT_EQ(PictureOf(picture).size(), page.m_tableButtons[button].GetSafeHwnd()->size()) << picture;
            }
            // Each switch takes the shown texts back into the page before the next table appears,
            // so going through the tables gives rounding several chances to creep in.
            Press(page, StylusSCR200Geo::IDC_LOAD_STAGING, "&Load Staging");
            Press(page, StylusSCR200Geo::IDC_PICKUP_POSITION, "Pickup &Position");
            Press(page, StylusSCR200Geo::IDC_NOMINALS, "Bay &Nominals");
            sheet.PressButton(PSBTN_NEXT);
            EXPECT_EQ(sheet.GetActivePage()->GetTemplateID(), UINT(StylusSCR200Geo::kNextPage));
        });
        // The inch case is the telling one: reading the shown "1.181" back would store 1.181 and
        // lose the remaining digits.
        EXPECT_EQ(Stored(2, "Rack n0"), CString("1.1811023622047245"));
        EXPECT_DOUBLE_EQ(AfxGetProfile().GetProfileDouble("SCR200-1 Bay 3", "Rack n0", 0.0),
                         CScr200Rack::DefaultBayX(3));
        // In metric the field shows 76, and 76 / 25.4 = 2.99 would be stored as 2, since typed
        // speeds lose their fraction. The 3 survives only if an unedited text is not converted
        // back.
        EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200 Speed", 0), 3);
    }
}

TEST_F(RackPagesTest, TheSpeedTextIsSavedInTheRacksUnit) {
    const struct {
        bool metric;
        const char* typed;
        int saved;
        // Metric input is divided by 25.4 and the fraction dropped: 50 gives 1.97 and is saved as
        // 1, 508 gives exactly 20. The range 2 to 20 is shown converted as 51 (50.8 rounded) to
        // 508. In inches the number is saved as typed.
        const char* range;
    } cases[] = {{true, "50", 1, "SCR200 Speed 51 to 508"}, {true, "508", 20, "SCR200 Speed 51 to 508"},
                 {false, "7", 7, "SCR200 Speed 2 to 20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        StylusSCR200Geo page;
        RunWizard(page, [&](CPropertySheet& sheet) {
            EXPECT_EQ(Buttons(sheet), CString("Back Next"));
            EXPECT_EQ(page.GetCaption(), CString("Stylus Rack Bay Geometry"));
            EXPECT_EQ(Text(page, StylusSCR200Geo::IDC_NOTE), AfxLoadString(1540));
            EXPECT_EQ(Text(page, StylusSCR200Geo::IDC_SPEED_RANGE), CString(c.range));
            page.SetDlgItemText(StylusSCR200Geo::IDC_SPEED, c.typed);
            page.CheckDlgButton(StylusSCR200Geo::IDC_BLENDING, 1);
            // Leaving by Back saves the speed and the blending choice just as Next does.
            sheet.PressButton(PSBTN_BACK);
            EXPECT_EQ(sheet.GetActivePage()->GetTemplateID(), 701u);
        });
        EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200 Speed", 0), c.saved);
        EXPECT_EQ(AfxGetProfile().GetProfileInt("SCR200", "SCR200 Blend", 0), 1);
    }
}

TEST_F(RackPagesTest, UpdateAddsTheOffsetToOneColumnOfTheTableShown) {
    // Set beforehand so that the check inside the wizard proves that opening the page clears it.
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionAvailable, true);
    StylusSCR200Geo page;
    RunWizard(page, [&](CPropertySheet& sheet) {
        EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable));
        Press(page, StylusSCR200Geo::IDC_PICKUP_STAGING, "Pickup &Staging");
        EXPECT_EQ(Text(page, StylusSCR200Geo::IDC_NOTE), AfxLoadString(1541));
        // The Y column of this table starts at -0.875, so adding 0.5 must give -0.375 in every
        // bay.
        page.SetDlgItemText(StylusSCR200Geo::IDC_DELTA_Y, "0.5");
        Press(page, StylusSCR200Geo::IDC_UPDATE, "Update");
        for (int bay = 0; bay < StylusSCR200Geo::kBays; ++bay)
            EXPECT_EQ(Text(page, StylusSCR200Geo::kGridIds[bay][1]), CString("-0.375")) << bay + 1;
        // The offset field is emptied once applied, so the same offset is not left standing for
        // another press.
        EXPECT_EQ(Text(page, StylusSCR200Geo::IDC_DELTA_Y), CString());
        EXPECT_EQ(Text(page, StylusSCR200Geo::IDC_NOTE), AfxLoadString(1541));
        sheet.PressButton(PSBTN_NEXT);
    });
    for (int bay = 1; bay <= StylusSCR200Geo::kBays; ++bay) {
        SCOPED_TRACE(bay);
        const CProfile& p = AfxGetProfile();
        const CString s = CScr200Rack::BaySection(bay - 1);
        EXPECT_DOUBLE_EQ(p.GetProfileDouble(s.c_str(), "Rack pu1", 0.0), -0.375);
        // X and Z must keep their values. The fallback of -1.0 differs from what is expected, so a
        // key that was never written fails the check instead of passing by accident.
        EXPECT_DOUBLE_EQ(p.GetProfileDouble(s.c_str(), "Rack pu0", -1.0), CScr200Rack::DefaultBayX(bay - 1));
        EXPECT_DOUBLE_EQ(p.GetProfileDouble(s.c_str(), "Rack pu2", -1.0), 0.0);
        // The other tables are untouched by the offset.
        EXPECT_DOUBLE_EQ(p.GetProfileDouble(s.c_str(), "Rack load1", 0.0), -0.875);
    }
}

TEST_F(RackPagesTest, ATextThatIsNoNumberIsNamedAndChangesNothing) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    // The message names the field by bay number from 1 and axis letter, so grid cell [2][2] is
    // "Bay 3 Z".
    const CString refused = [](const char* field) { return AfxFormatStringId(4146200, field); }("Bay 3 Z");
    StylusSCR200Geo page;
    RunWizard(page, [&](CPropertySheet& sheet) {
        // A valid edit next to the bad one: it must stay in its field, neither stored nor shifted
        // by the offset, until the bad text is corrected. This shows that the table is taken as a
        // whole or not at all.
        page.SetDlgItemText(StylusSCR200Geo::kGridIds[0][0], "12.7");
        page.SetDlgItemText(StylusSCR200Geo::kGridIds[2][2], "abc");
        // Neither leaving the page, nor another table, nor an offset takes anything.
        sheet.PressButton(PSBTN_NEXT);
        EXPECT_EQ(sheet.GetActivePage(), &page);
        Press(page, StylusSCR200Geo::IDC_LOAD_STAGING, "&Load Staging");
        EXPECT_EQ(page.GetCurrentTable(), StylusSCR200Geo::kNominal);
        page.SetDlgItemText(StylusSCR200Geo::IDC_DELTA_X, "1");
        Press(page, StylusSCR200Geo::IDC_UPDATE, "Update");
        EXPECT_EQ(Text(page, StylusSCR200Geo::kGridIds[0][0]), CString("12.7"));
        // One refusal for each of the three attempts: Next, the other table and Update.
        EXPECT_EQ(asked, (std::vector<CString>{refused, refused, refused}));
        EXPECT_TRUE(AfxGetProfile().GetKeys("SCR200-1 Bay 0").empty());
        asked.clear();

        // Now the grid is valid and the offset is not, so the message names the offset field and
        // the grid still does not move.
        page.SetDlgItemText(StylusSCR200Geo::IDC_DELTA_X, "one");
        page.SetDlgItemText(StylusSCR200Geo::kGridIds[2][2], "1");
        Press(page, StylusSCR200Geo::IDC_UPDATE, "Update");
        EXPECT_EQ(asked, std::vector<CString>{AfxFormatStringId(4146200, "Delta X")});
        EXPECT_EQ(Text(page, StylusSCR200Geo::kGridIds[0][0]), CString("12.7"));
        asked.clear();

        page.SetDlgItemText(StylusSCR200Geo::IDC_DELTA_X, "");
        page.SetDlgItemText(StylusSCR200Geo::IDC_SPEED, "fast");
        sheet.PressButton(PSBTN_NEXT);
        EXPECT_EQ(asked, std::vector<CString>{AfxFormatStringId(4146200, "Speed")});
        // A refused speed must leave no key behind, not even a default.
        EXPECT_FALSE(AfxGetProfile().HasKey("PROBE SYSTEM", "SCR200 Speed"));
        page.SetDlgItemText(StylusSCR200Geo::IDC_SPEED, "51");
        sheet.PressButton(PSBTN_NEXT);
        EXPECT_NE(sheet.GetActivePage(), &page);
    });
    // 12.7 mm is 0.5 in and 1 mm is 1 / 25.4 in; the speed 51 gives 2.007 and is saved as 2.
    EXPECT_DOUBLE_EQ(AfxGetProfile().GetProfileDouble("SCR200-1 Bay 0", "Rack n0", 0.0), 0.5);
    EXPECT_DOUBLE_EQ(AfxGetProfile().GetProfileDouble("SCR200-1 Bay 2", "Rack n2", 0.0), 1 / 25.4);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200 Speed", 0), 2);
}

// --- the bay assignment page ---

TEST_F(RackPagesTest, TheStatusSheetClearsAStrayLoadedBayAndFinishesWithTheRackState) {
    CProfile& p = AfxGetProfile();
    p.WriteProfileInt("PROBE SYSTEM", "SCR200 Bay Loaded", 9);
    p.WriteProfileInt("PROBE SYSTEM", "SCR200 Tip Loaded", 1);
    // Bits 0 and 2, so bays 1 and 3 are occupied.
    p.WriteProfileInt("PROBE SYSTEM", "SCR200", 0b000101);
    // The rack takes over the profile values here, so they have to be written first. The assertion
    // that follows makes sure the tip really counts as loaded before the page opens, or its
    // clearing would prove nothing.
    rack.LoadState();
    ASSERT_TRUE(CScr200Rack::IsTipLoaded());
    // The last argument selects the page's role: false gives the status sheet with Maintenance and
    // Finish, true the wizard step that assigns a bay to a stylus.
    StylusSCR200 page(rack, host, host, TheStylusDb(), false);
    RunWizard(page, [&](CPropertySheet& sheet) {
        EXPECT_EQ(rack.GetLoadedBay(), 0);
        EXPECT_FALSE(CScr200Rack::IsTipLoaded());
        EXPECT_EQ(page.ProbePictureId(), 535);
        EXPECT_EQ(Buttons(sheet), CString("Finish"));
        EXPECT_EQ(page.GetCaption(), CString("SCR200/MCR20 Bay Assignments"));
        EXPECT_TRUE(Shown(page, StylusSCR200::IDC_MAINTENANCE));
        EXPECT_FALSE(Shown(page, StylusSCR200::IDC_NO_RACK));
        EXPECT_FALSE(Shown(page, StylusSCR200::IDC_MANUAL_LOAD));
        EXPECT_FALSE(Shown(page, StylusSCR200::IDC_MANUAL_UNLOAD));
        // The page paints its pictures and the loaded-bay number.
        EXPECT_FALSE(page.GetSafeHwnd()->grab().isNull());
        sheet.PressButton(PSBTN_FINISH);
    });
    // Finish writes the cleared bay back over the stray 9, while the occupancy bits are stored
    // unchanged.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200 Bay Loaded", -1), 0);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200", -1), 0b000101);
}

TEST_F(RackPagesTest, BayClicksInTheStatusSheetChangeBitsOnlyInMaintenance) {
    rack.SetOccupancy(0b000101);
    systemState.machineFlags.SetBits(CMMflags::ToolTips, true);
    StylusSCR200 page(rack, host, host, TheStylusDb(), false);
    RunWizard(page, [&](CPropertySheet&) {
        EXPECT_TRUE(page.ToolTips().IsActive());
        EXPECT_EQ(page.ToolTipOf(StylusSCR200::IDC_SHOW_STATUS), AfxLoadString(182));
        EXPECT_EQ(page.ToolTipOf(StylusSCR200::IDC_FIRST_BAY_PICTURE), AfxLoadString(184));
        EXPECT_EQ(page.ToolTipOf(StylusSCR200::IDC_FIRST_BAY_PICTURE + 1), AfxLoadString(183));
        EXPECT_EQ(page.BayPictureId(1), 434);

        // Outside maintenance a click on either the button or the picture of a bay must change no
        // bit, ask nothing and move nothing.
        Press(page, StylusSCR200::IDC_FIRST_BAY_BUTTON + 1, "&2");
        PressButton(&page, StylusSCR200::IDC_FIRST_BAY_PICTURE + 1);
        EXPECT_EQ(rack.GetOccupancy(), 0b000101u);
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(host.log.empty());

        PressButton(&page, StylusSCR200::IDC_SHOW_STATUS);
        EXPECT_FALSE(page.ToolTips().IsActive());
        EXPECT_EQ(page.ToolTipOf(StylusSCR200::IDC_SHOW_STATUS), AfxLoadString(179));
        EXPECT_EQ(page.BayPictureId(1), 470);
        EXPECT_EQ(page.BayPictureId(2), 10028);
        // An assigned bay shows its module, an empty one its bare seat.
        const int bay1 = StylusSCR200::IDC_FIRST_BAY_PICTURE;
        // Colours are compared with each other, not with fixed values: bay 1 is assigned while
        // bays 2 and 4 are empty, so the first differs and the other two agree.
        EXPECT_NE(CentreColour(page, bay1), CentreColour(page, bay1 + 1));
        EXPECT_EQ(CentreColour(page, bay1 + 1), CentreColour(page, bay1 + 3));

        PressButton(&page, StylusSCR200::IDC_MAINTENANCE);
        EXPECT_EQ(Text(page, StylusSCR200::IDC_NOTE), AfxLoadString(198));
        EXPECT_EQ(page.ToolTipOf(StylusSCR200::IDC_MAINTENANCE), AfxLoadString(204));
        EXPECT_TRUE(!Shown(page, StylusSCR200::IDC_SHOW_STATUS));
        // In maintenance a click toggles the bay's bit, through its button or its picture alike.
        // From 0b000101, bay 2 is switched on and bay 1 off, which leaves 0b000110.
        Press(page, StylusSCR200::IDC_FIRST_BAY_BUTTON + 1, "&2");
        PressButton(&page, StylusSCR200::IDC_FIRST_BAY_PICTURE);
        EXPECT_EQ(rack.GetOccupancy(), 0b000110u);
        EXPECT_EQ(page.GetBayState(2), StylusSCR200::kAssigned);
        EXPECT_EQ(page.ToolTipOf(StylusSCR200::IDC_FIRST_BAY_PICTURE + 1), AfxLoadString(184));
        // Only Finish or the settings write the bits.
        EXPECT_FALSE(AfxGetProfile().HasKey("PROBE SYSTEM", "SCR200"));

        PressButton(&page, StylusSCR200::IDC_MAINTENANCE);
        CString note = AfxLoadString(194);
        note.Replace("%1", AfxLoadString(195).c_str());
        EXPECT_EQ(Text(page, StylusSCR200::IDC_NOTE), note);
        // Leaving maintenance hides the status again, although it was being shown when maintenance
        // was entered.
        EXPECT_EQ(page.GetBayState(2), StylusSCR200::kStatusHidden);
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(host.log.empty());
    });
}

TEST_F(RackPagesTest, ManualLoadAndUnloadGoThroughTheRackAndReturnToMaintenance) {
    rack.SetOccupancy(0b000100);
    auto* current = new Stylus_tp;
    current->id = 1;
    // The stylus must name the occupied bay 3, as this is the module the manual unload below puts
    // away.
    current->bay = 3;
    ASSERT_TRUE(TheStylusDb().AddOrReplace(current));
    TheStylusDb().SetCurrent(current);
    StylusSCR200 page(rack, host, host, TheStylusDb(), false);
    RunWizard(page, [&](CPropertySheet&) {
        PressButton(&page, StylusSCR200::IDC_MAINTENANCE);
        PressButton(&page, StylusSCR200::IDC_MANUAL_UNLOAD);
        EXPECT_EQ(Text(page, StylusSCR200::IDC_NOTE), AfxLoadString(206));
        // Choosing a manual action leaves maintenance while the page waits for a bay, so the next
        // click runs the action instead of toggling a bit.
        EXPECT_FALSE(page.IsMaintenance());
        Press(page, StylusSCR200::IDC_FIRST_BAY_BUTTON + 2, "&3");
        EXPECT_EQ(asked, std::vector<CString>{AfxLoadString(209)});
        EXPECT_TRUE(host.Has("move 4 hold -4"));
        // The joystick switch must come last, after the moves.
        EXPECT_EQ(host.log.back(), CString("joystick 28"));
        EXPECT_EQ(TheStylusDb().GetCurrent(), nullptr);
        EXPECT_TRUE(page.IsMaintenance());
        EXPECT_FALSE(page.IsManualUnload());
        EXPECT_EQ(Text(page, StylusSCR200::IDC_NOTE), AfxLoadString(198));
        asked.clear();
        // Cleared so that the move checked after the manual load cannot come from the unload.
        host.log.clear();

        PressButton(&page, StylusSCR200::IDC_MANUAL_LOAD);
        EXPECT_EQ(Text(page, StylusSCR200::IDC_NOTE), AfxLoadString(205));
        // Bay 4 is free here; the load marks it occupied and leaves no tip loaded, so the module
        // counts as sitting in the rack.
        PressButton(&page, StylusSCR200::IDC_FIRST_BAY_PICTURE + 3);
        EXPECT_EQ(asked, std::vector<CString>{AfxFormatStringId(1545, "SCR200")});
        EXPECT_TRUE(host.Has("move 4 hold -3"));
        EXPECT_TRUE(rack.IsBayOccupied(4));
        EXPECT_EQ(page.GetBayState(4), StylusSCR200::kAssigned);
        EXPECT_FALSE(CScr200Rack::IsTipLoaded());
        EXPECT_TRUE(page.IsMaintenance());
        asked.clear();

        // Without a stored rack system neither is offered.
        AfxGetProfile().WriteProfileInt("SCR200", "Is Available", 0);
        PressButton(&page, StylusSCR200::IDC_MANUAL_LOAD);
        PressButton(&page, StylusSCR200::IDC_MANUAL_UNLOAD);
        // Each press is refused with its own message, and neither manual mode is entered.
        EXPECT_EQ(asked, (std::vector<CString>{AfxLoadString(208), AfxLoadString(208)}));
        EXPECT_FALSE(page.IsManualLoad() || page.IsManualUnload());
    });
}

TEST_F(RackPagesTest, TheBayAssignmentFollowsTheBayAndTheModuleOnTheProbe) {
    // Only the order and number of questions differ between many cases, so their texts are fetched
    // once and listed in the table.
    const CString ask209 = AfxLoadString(209), ask1549 = AfxLoadString(1549), ask180 = AfxLoadString(180),
                  ask2801 = AfxLoadString(2801), ask1545 = AfxFormatStringId(1545, "SCR200"),
                  ask208 = AfxLoadString(208);
    // One row per combination of clicked bay, loaded module and earlier choice. The bits read from
    // the right: 0b10010 means bays 2 and 5 are occupied. A row with a cancelled question expects
    // occupancy to be left as it was. When a bay is already chosen, picking another moves the
    // mark: from bay 2 to the free bay 4, 0b10 becomes 0b1000; to the occupied bay 3 with Yes,
    // 0b110 becomes 0b100.
    const struct {
        const char* name;
        DWORD occupied;
        int loaded;            // with the tip loaded; 0 none
        int first;             // a bay chosen before by OK on the loaded bay; 0 none
        int bay;               // the bay clicked
        std::vector<INT_PTR> answers;
        std::vector<CString> asked;
        bool pickUp;           // a pick-up queued
        int chosen;            // the chosen bay after the click; 0 none
        DWORD occupiedAfter;
        const char* buttons;
    } cases[] = {
        {"occupied, no tip", 0b10, 0, 0, 2, {IDOK}, {ask209}, true, 0, 0b10, "Back Next"},
        {"occupied, no tip, cancelled", 0b10, 0, 0, 2, {IDCANCEL}, {ask209}, false, 0, 0b10, "Back"},
        {"occupied, the loaded bay", 0b10, 2, 0, 2, {IDOK}, {ask1549}, false, 2, 0b10, "Back Next"},
        {"occupied, the loaded bay, cancelled", 0b10, 2, 0, 2, {IDCANCEL}, {ask1549}, false, 0, 0b10, "Back"},
        {"occupied, another bay loaded", 0b10010, 5, 0, 2, {IDOK}, {ask209}, true, 0, 0b10010, "Back Next"},
        {"free, no tip", 0, 0, 0, 2, {IDOK}, {ask2801}, false, 0, 0b10, "Back Next"},
        {"free, no tip, cancelled", 0, 0, 0, 2, {IDCANCEL}, {ask2801}, false, 0, 0, "Back"},
        {"free, tip loaded", 0b10000, 5, 0, 2, {IDOK, IDOK}, {ask209, ask1545}, false, 2, 0b10010, "Back Next"},
        {"free, tip loaded, cancelled", 0b10000, 5, 0, 2, {IDOK, IDCANCEL}, {ask209, ask1545}, false, 0, 0b10000,
         "Back"},
        {"chosen, another free bay", 0b10, 2, 2, 4, {}, {}, false, 4, 0b1000, "Back Next"},
        {"chosen, an occupied bay, Yes", 0b110, 2, 2, 3, {IDYES}, {ask180}, false, 3, 0b100, "Back Next"},
        {"chosen, an occupied bay, No", 0b110, 2, 2, 3, {IDNO}, {ask180}, false, 2, 0b110, "Back Next"},
        {"chosen, the same bay", 0b10, 2, 2, 2, {}, {}, false, 2, 0b10, "Back Next"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rack.SetOccupancy(c.occupied);
        // The rack is shared by all rows, so occupancy, loaded module and log are set anew before
        // each page is created.
        rack.SetLoadedModule(c.loaded, c.loaded != 0);
        host.log.clear();
        StylusSCR200 page(rack, host, host, TheStylusDb(), true);
        RunWizard(page, [&](CPropertySheet& sheet) {
            EXPECT_EQ(Buttons(sheet), CString("Back"));
            EXPECT_EQ(Text(page, StylusSCR200::IDC_NOTE), AfxLoadString(1391));
            if (c.first) {
                // Brings the page into the state where a bay is already chosen: `first` is the
                // loaded bay, and OK to its question selects it. That question is then removed so
                // that only those of the click under test are compared.
                answers = {IDOK};
                PressButton(&page, StylusSCR200::IDC_FIRST_BAY_BUTTON + c.first - 1);
                asked.clear();
            }
            // Replaces the whole queue, so an answer left unused by an earlier row cannot slip
            // into this one.
            answers.assign(c.answers.begin(), c.answers.end());
            PressButton(&page, StylusSCR200::IDC_FIRST_BAY_BUTTON + c.bay - 1);
            EXPECT_EQ(asked, c.asked);
            EXPECT_EQ(host.Has("move 4 hold -4"), c.pickUp);
            // GetChosenBay() is consulted only when a bay is chosen; 0 stands for none in the
            // table. Next can be enabled without one, as after a queued pick-up.
            EXPECT_EQ(page.IsBayChosen() ? page.GetChosenBay() : 0, c.chosen);
            EXPECT_EQ(rack.GetOccupancy(), c.occupiedAfter);
            EXPECT_EQ(Buttons(sheet), CString(c.buttons));
            EXPECT_EQ(Text(page, StylusSCR200::IDC_NOTE), AfxLoadString(c.chosen ? 181 : 1391));
            asked.clear();
        });
    }

    // Without a stored rack system no bay is assigned.
    AfxGetProfile().WriteProfileInt("SCR200", "Is Available", 0);
    rack.SetOccupancy(0);
    rack.SetLoadedModule(0, false);
    StylusSCR200 page(rack, host, host, TheStylusDb(), true);
    RunWizard(page, [&](CPropertySheet&) {
        PressButton(&page, StylusSCR200::IDC_FIRST_BAY_BUTTON);
        EXPECT_EQ(asked, std::vector<CString>{ask208});
        EXPECT_EQ(rack.GetOccupancy(), 0u);
    });
}

TEST_F(RackPagesTest, NextGivesTheStylusItsBayAndGoesOnToQualify) {
    const struct {
        bool head, noRack;
        int rack, bay;
        UINT page;
    } cases[] = {{false, false, 0, 2, StylusSCR200::kQualificationPage},
                 {true, false, 0, 2, StylusSCR200::kHeadPage},
                 {false, true, -1, -1, StylusSCR200::kQualificationPage}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head ? "head" : c.noRack ? "no rack" : "plain");
        host.head = c.head;
        rack.SetOccupancy(0b10);
        // With bay 2 both occupied and loaded, one click and the default OK choose it.
        rack.SetLoadedModule(2, true);
        Stylus_tp pending;
        TheStylusDb().SetPendingStylus(&pending);
        StylusSCR200 page(rack, host, host, TheStylusDb(), true);
        RunWizard(page, [&](CPropertySheet& sheet) {
            EXPECT_TRUE(Shown(page, StylusSCR200::IDC_NO_RACK));
            EXPECT_FALSE(Shown(page, StylusSCR200::IDC_MAINTENANCE));
            PressButton(&page, StylusSCR200::IDC_FIRST_BAY_BUTTON + 1);
            // Pressed after a bay was chosen, to show that it overrides that choice.
            if (c.noRack) PressButton(&page, StylusSCR200::IDC_NO_RACK);
            EXPECT_EQ(Buttons(sheet), CString("Back Next"));
            sheet.PressButton(PSBTN_NEXT);
            EXPECT_EQ(sheet.GetActivePage()->GetTemplateID(), c.page);
            // Returns to the page so that Back can be tried from it as well.
            sheet.SetActivePage(&page);
            sheet.PressButton(PSBTN_BACK);
            EXPECT_EQ(sheet.GetActivePage()->GetTemplateID(), UINT(StylusSCR200::kBackPage));
        });
        // The stylus got its bay on Next and keeps it after going back and cancelling the sheet.
        EXPECT_EQ(pending.rack, c.rack);
        EXPECT_EQ(pending.bay, c.bay);
        // The pending stylus is local to this pass of the loop, so the database must let go of it
        // before it is destroyed.
        TheStylusDb().SetPendingStylus(nullptr);
    }
}
}  // namespace
