// The status window on the main window: its text and flashes, the hit count, the status line, the
// coordinate-system set-up panel and the rotary panel.
#include <QImage>
#include "framework/core/clock.h"
#include "framework/gui/dc.h"
#include "ornvik/app/displaymode.h"
#include "ornvik/app/raxiswnd.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "apptest.h"

// Starts the application's main window for each test and reads its status window back as data: the
// current text, the status line and the placed texts that GetTexts lays out for a given band size.
// Much of the input is global state (CurrentPcsSlot, PcsTable, displayMode, the flags of
// systemState) that a test sets before it asks the window. TearDown puts back the slot, the
// display mode and the machine flags, while slot 9 of PcsTable and the general flags are put back
// by the tests that change them. The clock is manual, so a flash runs out when a test advances the
// time.
class StatusWndTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A fatal failure here leaves SetUp with status still null; GoogleTest then skips the test
        // body, so the pointer is not used.
        ASSERT_NE(Start(), nullptr);
        status = &m_frame->m_StatusWnd;
        CClock::SetManual(true);
    }
    void TearDown() override {
        // These globals outlive the fixture and would otherwise carry one test's coordinate
        // system, mode or rotary option into the next.
        CurrentPcsSlot = 0;
        displayMode = DisplayMode::Full;
        systemState.machineFlags.SetWord(0);
        AppTest::TearDown();
    }
    // Each character three fifths of the cell height wide, the cell as high as the font's height.
    static CSize FixedMeasure(CStatusText::Font, int height, const CString& text) {
        // Multiplies before dividing, so the integer division loses less than one unit: "PCS
        // SETUP" at height 13 gives 9 * 13 * 3 / 5 = 351 / 5 = 70.
        return CSize(int(text.size()) * height * 3 / 5, height);
    }
    // The texts of a paint with that font of a 1000 by 75 window.
    std::vector<CString> Texts(CStatusText::Font font) const {
        std::vector<CString> out;
        // Keeps the order of GetTexts and also keeps empty texts, so a comparison with the result
        // checks number, order and content at once.
        for (const CStatusText& t : status->GetTexts(1000, 75, FixedMeasure))
            if (t.font == font) out.push_back(t.text);
        return out;
    }
    StatusWnd* status = nullptr;
};

TEST_F(StatusWndTest, AnEmptyTextPutsBackTheLastTextSetAndAFlashEndsOnTheTextItFound) {
    status->SetStatusText("A");
    status->SetStatusText("B");
    // One text is remembered, not a history: after "A" and "B" the empty text gives "B".
    status->SetStatusText("");
    EXPECT_EQ(status->GetStatusText(), CString("B"));

    status->SetStatusText("A");
    status->FlashText("C", 500);
    EXPECT_EQ(status->GetStatusText(), CString("C"));
    // In the middle of a flash the empty text brings back "A" at once, before the 500 have run
    // out.
    status->SetStatusText("");
    EXPECT_EQ(status->GetStatusText(), CString("A"));
    // When the flash time then passes, the text must stay at "A" and not be replaced a second
    // time.
    AdvanceClock(500, 50);
    EXPECT_FALSE(status->IsFlashing());
    EXPECT_EQ(status->GetStatusText(), CString("A"));
}

TEST_F(StatusWndTest, ANoticeDuringAFlashIsDroppedAndAnIpNoticeLastsAQuarterSecond) {
    status->SetStatusText("Ready");
    status->FlashText("Turning Motors On...", 500);
    // Both notices come while the first flash is running. They are dropped and not queued, which
    // is why "Ready" follows directly once the 500 are over.
    status->ShowIPRecorded();
    status->FlashText("Other", 100);
    EXPECT_EQ(status->GetStatusText(), CString("Turning Motors On..."));
    AdvanceClock(500, 50);
    EXPECT_EQ(status->GetStatusText(), CString("Ready"));

    status->ShowIPRecorded();
    EXPECT_EQ(status->GetStatusText(), CString("IP Recorded"));
    // After 200 the notice still stands; the further 50 complete the 250 after which "Ready"
    // returns.
    AdvanceClock(200, 50);
    EXPECT_EQ(status->GetStatusText(), CString("IP Recorded"));
    AdvanceClock(50, 50);
    EXPECT_EQ(status->GetStatusText(), CString("Ready"));
}

TEST_F(StatusWndTest, TheCountDrawsFromZeroAndNothingBelow) {
    EXPECT_EQ(status->GetCount(), -1);
    // A count of -1 still yields one kCount entry, with an empty text. The list is never empty
    // here, so code that walks the texts has to expect blank ones.
    EXPECT_EQ(Texts(CStatusText::kCount), std::vector<CString>{""});
    status->SetCount(0);
    EXPECT_EQ(Texts(CStatusText::kCount), std::vector<CString>{"0"});
    status->SetCount(12);
    EXPECT_EQ(Texts(CStatusText::kCount), std::vector<CString>{"12"});
    status->SetCount(-1);
    EXPECT_EQ(Texts(CStatusText::kCount), std::vector<CString>{""});
}

TEST_F(StatusWndTest, TheStatusLineSumsUpTheMeasuringState) {
    Stylus_tp stylus;
    stylus.id = 3;
    CFeatureHostStandIn host;
    const struct {
        std::int16_t slot;
        // Given to PcsTable[9], so it shows only in rows whose slot is 9. There 'F' and 'W' both
        // put "(FCS)" before the name, and 'P' does not.
        char type;
        // In slot 9 a positive number names the PCS, and -1 turns the name into "ICS".
        std::int16_t number;
        // LMC wins over MMC, and MMC over Bilateral; with the whole ToleranceFormats mask set the
        // line says RFS. With tolerancing on and none of these bits the field stays blank.
        DWORD flags;
        BYTE tolerancing;
        // In the Pimora row the tolerance and stylus fields are both blank although RFS is set and
        // a stylus is present; the PimoraPlus row fills both.
        DisplayMode mode;
        bool withStylus;
        // Only the rows with 4 name a boundary system; 0 and -1 both leave it out.
        int clearanceCs;
        BOOL keyboardIps;
        // Replaces the whole line: the last row also has a stylus, a boundary system and manual
        // entry, and none of them shows.
        BOOL probeDisabled;
        const char* line;
    } cases[] = {
        {0, 'P', 0, 0, 0, DisplayMode::Full, false, -1, FALSE, FALSE,
         "Current Status: MCS / IN / Cart / Tol Off / No Stylus  "},
        {9, 'P', 2, Bitflags::Metric | Bitflags::Polar, 1, DisplayMode::Full, true, 0, FALSE, FALSE,
         "Current Status: PCS 2 / MM / Polar /  / Stylus #3  "},
        {9, 'P', -1, Bitflags::Bilateral, 1, DisplayMode::Full, true, 4, TRUE, FALSE,
         "Current Status: ICS / IN / Cart / BiLat / Stylus #3  / Boundary CS #4 Manual IP Entry - Active"},
        {9, 'F', 5, Bitflags::Bilateral | Bitflags::MMC, 1, DisplayMode::PimoraPlus, false, -1, FALSE, FALSE,
         "Current Status: (FCS)PCS 5 / IN / Cart / MMC  / No Stylus  "},
        {9, 'W', 5, Bitflags::MMC | Bitflags::LMC, 1, DisplayMode::Full, false, -1, FALSE, FALSE,
         "Current Status: (FCS)PCS 5 / IN / Cart / LMC  / No Stylus  "},
        {0, 'P', 0, Bitflags::ToleranceFormats, 1, DisplayMode::Full, false, -1, FALSE, FALSE,
         "Current Status: MCS / IN / Cart / RFS  / No Stylus  "},
        {0, 'P', 0, Bitflags::RFS, 1, DisplayMode::Pimora, true, -1, FALSE, FALSE,
         "Current Status: MCS / IN / Cart /  /   "},
        {9, 'P', 2, Bitflags::Metric, 1, DisplayMode::Full, true, 4, TRUE, TRUE,
         "Current Status: *** Probe Disabled ***"},
    };
    // The window goes on reading this host, since the stylus set on it inside the loop shows in
    // the next status line. The host is a local object, so the window must get the real document
    // back before the test returns.
    status->SetDocument(host);
    const DWORD generalFlags = systemState.generalFlags.GetWord();
    const BYTE tolerancing = systemState.tolerancingOn;
    for (const auto& c : cases) {
        PcsTable[9].type = c.type;
        PcsTable[9].number = c.number;
        CurrentPcsSlot = c.slot;
        systemState.generalFlags.SetWord(c.flags);
        systemState.tolerancingOn = c.tolerancing;
        displayMode = c.mode;
        host.currentStylus = c.withStylus ? &stylus : nullptr;
        m_frame->CoordSys().m_nActiveClearanceCs = c.clearanceCs;
        m_frame->m_bKeyboardIps = c.keyboardIps;
        m_frame->m_bProbeDisabled = c.probeDisabled;
        // A non-fatal check, so a wrong row does not skip the restoring lines after the loop.
        EXPECT_EQ(status->GetStatusLine(), CString(c.line)) << c.line;
    }
    status->SetDocument(m_frame->Document());
    systemState.generalFlags.SetWord(generalFlags);
    systemState.tolerancingOn = tolerancing;
    PcsTable[9].Reset();
}

TEST_F(StatusWndTest, TheSetUpPanelShowsWhatIsStillOpenInTheCurrentSystem) {
    // Slot 0 is complete, so nothing is open: neither the panel nor its caption yields even a
    // blank entry.
    PcsTable[0].SetComplete();
    CurrentPcsSlot = 0;
    EXPECT_TRUE(Texts(CStatusText::kPanel).empty());
    EXPECT_TRUE(Texts(CStatusText::kCaption).empty());

    PcsTable[9].Reset();
    // Only the three origins are marked as established afterwards. The system is therefore still
    // open and the panel appears, with a heading and two texts for each of X, Y and Z.
    PcsTable[9].ClearEstablished();
    PcsTable[9].SetOriginXEstablished();
    PcsTable[9].SetOriginYEstablished();
    PcsTable[9].SetOriginZEstablished();
    CurrentPcsSlot = 9;
    EXPECT_EQ(Texts(CStatusText::kPanel),
              (std::vector<CString>{"AXIS  ORIGIN", "X", "******", "Y", "******", "Z", "******"}));
    EXPECT_EQ(Texts(CStatusText::kCaption), std::vector<CString>{"PCS SETUP"});
    // The rows go down one line each, raised so that the last ends in the band; the caption runs down to
    // the last row, or lower where its length needs the room.
    const std::vector<CStatusText> texts = status->GetTexts(1000, 75, FixedMeasure);
    // Holds pointers into texts, which must stay unchanged while they are used.
    std::vector<const CStatusText*> rows;
    const CStatusText* caption = nullptr;
    for (const CStatusText& t : texts) {
        if (t.font == CStatusText::kPanel) rows.push_back(&t);
        if (t.font == CStatusText::kCaption) caption = &t;
    }
    // Fatal, because the next lines use the first and last row and the caption without a further
    // check.
    ASSERT_EQ(rows.size(), 7u);
    ASSERT_NE(caption, nullptr);
    // Four lines of 18 fill 72 of the 75, so the heading starts at 3, the last row at 57, and that
    // row ends at 75.
    EXPECT_EQ(rows[0]->y, 75 - 4 * 18);
    EXPECT_EQ(rows.back()->x, 1000 - 200 + 25);
    EXPECT_EQ(rows.back()->y, 75 - 4 * 18 + 3 * 18);
    EXPECT_EQ(rows.back()->bounds.bottom, 75);
    EXPECT_EQ(caption->x, 800 + 62);
    // The height of the bounds is the length of the text, 70 for nine characters at height 13,
    // because the caption runs vertically.
    EXPECT_EQ(caption->bounds.Height(), 9 * 13 * 3 / 5);
    // The last row gives 57 + 12 = 69, but the caption is 70 long, so 70 wins. Ending at 69 it
    // would start above the band.
    EXPECT_EQ(caption->y, std::max(rows.back()->y + 12, int(caption->bounds.Height())));
    EXPECT_GE(caption->bounds.top, 0);
    PcsTable[9].Reset();
}

TEST_F(StatusWndTest, TheRotaryPanelLivesWhileTheOptionIsOn) {
    m_frame->ShowWindow(SW_SHOW);
    status->MoveWindow(0, 0, 1000, 75);
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);
    // The panel follows the option bit when the window updates; the test reads it only after this
    // call.
    status->UpdateWindow();
    ASSERT_NE(status->GetRotaryPanel(), nullptr);
    CRAxisWnd* panel = status->GetRotaryPanel();
    EXPECT_TRUE(panel->IsWindow());
    EXPECT_EQ(panel->GetBackgroundColor(), RGB(192, 192, 192));
    CString name;
    panel->GetWindowText(name);
    EXPECT_EQ(name, CString("RAxis"));
    status->SetRotaryAngle(12.5);
    EXPECT_DOUBLE_EQ(panel->GetAngle(), 12.5);
    // A change of 0.005 is too small to take over, so the panel keeps 12.5.
    status->SetRotaryAngle(12.505);
    EXPECT_DOUBLE_EQ(panel->GetAngle(), 12.5);

    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, false);
    status->UpdateWindow();
    EXPECT_EQ(status->GetRotaryPanel(), nullptr);
}

// Every text whole and clear of the others at the window's default size and at the smallest it allows,
// measured in the window's own fonts: the long prompts, a two-digit count, an open coordinate system,
// a long status line, with and without the rotary panel.
TEST_F(StatusWndTest, EveryTextShowsWholeAtTheDefaultSizeAndAtTheSmallest) {
    auto clientSize = [&] {
        CRect r;
        status->GetClientRect(&r);
        return r.Size();
    };
    m_frame->ShowWindow(SW_SHOW);
    // Lets pending layout work finish before the size is read.
    AfxPumpUntilIdle();
    const int defaultWidth = clientSize().cx;
    // Asks for far less than the frame allows, so the size that results is the minimum.
    m_frame->MoveWindow(0, 0, 100, 100);
    AfxPumpUntilIdle();
    const int smallestWidth = clientSize().cx;
    EXPECT_EQ(smallestWidth, StatusWnd::kMinWidth) << "the frame keeps the band this wide";
    EXPECT_EQ(clientSize().cy, StatusWnd::kHeight);
    EXPECT_GT(defaultWidth, smallestWidth);

    PcsTable[9].Reset();
    PcsTable[9].ClearEstablished();
    PcsTable[9].SetOriginXEstablished();
    // A two-digit number and a boundary system make the status line long, which is the hard case
    // for the layout.
    PcsTable[9].number = 12;
    m_frame->CoordSys().m_nActiveClearanceCs = 3;
    const int h = StatusWnd::kHeight;
    auto check = [&](int w, const CString& context) {
        QImage image(w, h, QImage::Format_RGB32);
        // Declared after the image it draws on, so it is destroyed first.
        CDC dc;
        // An ASSERT returns only from this lambda, and the loops below go on with the next
        // combination.
        ASSERT_TRUE(dc.AttachDevice(&image));
        const std::vector<CStatusText> texts = status->GetTexts(w, h, status->MeasureOn(dc));
        const bool rotary = systemState.machineFlags.TestBits(CMMflags::RotaryAxis);
        const CRect band(0, 0, w, h), panel = StatusWnd::RotaryPanelRect(w, h);
        for (size_t i = 0; i < texts.size(); ++i) {
            const CStatusText& t = texts[i];
            if (t.text.IsEmpty()) continue;
            const CString where = "\"" + t.text + "\" " + context;
            CRect overlap;
            // The intersection equals the bounds only if the text lies wholly inside the band; a
            // text partly outside gives a smaller rectangle.
            EXPECT_TRUE(overlap.IntersectRect(t.bounds, band) && overlap == t.bounds) << where << " leaves the band";
            EXPECT_FALSE(rotary && overlap.IntersectRect(t.bounds, panel)) << where << " meets the rotary panel";
            // Starts after i, so each pair is compared once and no text with itself.
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(!texts[j].text.IsEmpty() && overlap.IntersectRect(t.bounds, texts[j].bounds))
                    << where << " meets \"" << texts[j].text.c_str() << "\"";
        }
    };
    // Two widths, two rotary settings, two slots and four prompts give 32 layouts. The width is
    // passed to GetTexts, so the window itself need not be resized.
    for (int width : {defaultWidth, smallestWidth})
        for (bool rotary : {false, true})
            for (std::int16_t slot : {std::int16_t(0), std::int16_t(9)})
                for (const char* prompt : {"ORNVIK Ready...", "Measure -Z Point", "Qualify Stylus (Cylinder)",
                                           "Turning Motors On..."}) {
                    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, rotary);
                    CurrentPcsSlot = slot;
                    status->SetStatusText(prompt);
                    status->SetCount(12);
                    check(width, FormatString("at width %d, rotary %d, slot %d", width, int(rotary), int(slot)));
                }
    m_frame->CoordSys().m_nActiveClearanceCs = -1;
    PcsTable[9].Reset();
}
