// The splash window on the test clock and the sound manager opened from the System menu of the real
// main window.
#include <QApplication>
#include <QTest>
#include <vector>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/modal.h"
#include "framework/core/paths.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/mediasoundplayer.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/soundmanagerdlg.h"
#include "ornvik/app/splashwnd.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "operator.h"

namespace {
using D = CSoundManagerDlg;

// Stands for the audio device: what would have been played, in order, by file name.
class RecordingSink : public CSoundSink {
public:
    // The sink keeps a reference to the list but a copy of the output flag, so the record outlives
    // the sink while a later change of the fixture's flag no longer reaches it.
    RecordingSink(std::vector<CString>& played, bool output) : m_played(played), m_output(output) {}
    bool HasOutput() const override { return m_output; }
    bool Play(const CString& path) override {
        // Only the file name is recorded, so the expectations do not depend on the folder a sound
        // was found in.
        if (m_output) m_played.push_back(PathFileName(path));
        return m_output;
    }

private:
    std::vector<CString>& m_played;
    bool m_output;
};

// Writes the file under the event's own key, for example the section ending in IPPoint with the
// value name .current. Called before Open, so the assignment is in place when the dialog lists its
// events.
void Assign(const char* event, const char* file) {
    AfxGetProfile().WriteProfileString(FormatString("AppEvents\\Schemes\\Apps\\.Default\\%s", event).c_str(),
                                       ".current", file);
}

std::vector<CString> Entries(D& dlg) {
    std::vector<CString> entries;
    for (int i = 0; i < dlg.m_sounds.GetCount(); ++i) {
        CString text;
        dlg.m_sounds.GetLBText(i, text);
        entries.push_back(text);
    }
    return entries;
}
}  // namespace

class SoundsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The factory reads m_output when a sink is made, so a test may still change it after
        // SetUp, as long as it does so before the program asks for its sink. The lambda holds the
        // fixture's address, which is why TearDown takes the factory out again.
        AfxSetSoundSinkFactory([this] { return std::make_unique<RecordingSink>(m_played, m_output); });
        m_savedBeeper = systemState.beeperOn;
    }
    void TearDown() override {
        AfxSetSoundSinkFactory(nullptr);
        systemState.beeperOn = m_savedBeeper;
        AppTest::TearDown();
    }
    // Sends the menu command and runs act on the dialog from inside the modal responder; the value
    // act returns becomes the answer to the dialog. A fatal failure here leaves only this helper,
    // not the test that called it.
    void Open(const std::function<INT_PTR(D&)>& act) {
        if (!m_frame) {
            ASSERT_NE(m_frame = Start(), nullptr);
        }
        const UINT command = MenuCommandByText(m_frame->GetMenu(), "Sound Manager");
        ASSERT_EQ(command, UINT(ID_SOUND_MANAGER));
        bool opened = false;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<D*>(r.window);
            if (!dlg) return IDCANCEL;
            opened = true;
            return act(*dlg);
        });
        m_frame->SendMessage(WM_COMMAND, command);
        AfxPumpUntilIdle();
        // Without this check a dialog that never opened would skip every expectation inside act
        // and the test would still pass.
        EXPECT_TRUE(opened);
    }
    std::vector<CString> m_played;
    bool m_output = true;
    BYTE m_savedBeeper = 0;
};

TEST_F(SoundsTest, TheListHasTheFiveEventsWithTheirFilesAndPlaySoundsTheChosenOne) {
    Assign("IPPoint", "/usr/share/sounds/interim.wav");
    Open([&](D& dlg) -> INT_PTR {
        EXPECT_EQ(Read(&dlg, D::IDC_SOUND_SYSTEM), "Installed Sound System");
        EXPECT_EQ(Entries(dlg), (std::vector<CString>{"Measurement Point [MPPoint.wav]", "Interim Point [interim.wav]",
                                                      "Feature Done [FeatureDone.wav]",
                                                      "Form Error [MultipointErrorLimitExceeded.wav]",
                                                      "Stop! [SystemHand.wav]"}));
        // Picked out of list order, so the files played must follow the selection: 3 is Form
        // Error, 4 is Stop! and 0 is Measurement Point.
        for (int entry : {3, 4, 0}) {
            dlg.m_sounds.SetCurSel(entry);
            PressButton(&dlg, D::IDC_PLAY);
        }
        return IDCANCEL;
    });
    EXPECT_EQ(m_played, (std::vector<CString>{"MultipointErrorLimitExceeded.wav", "SystemHand.wav", "MPPoint.wav"}));
}

TEST_F(SoundsTest, WithoutAnAudioOutputTheDialogSaysSoAndNothingPlays) {
    m_output = false;
    // Starts at 0, so the 1 read at the end can only come from pressing the box.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Use DirectX Sounds", 0);
    Open([](D& dlg) -> INT_PTR {
        EXPECT_EQ(Read(&dlg, D::IDC_SOUND_SYSTEM),
                  "No Installed Sound System\nOrnvik will use the computer onboard beeper");
        PressButton(&dlg, D::IDC_PLAY);
        PressButton(&dlg, D::IDC_USE_DIRECTX);
        // Position 0 means the text still begins with this sentence after the box was pressed.
        EXPECT_EQ(Read(&dlg, D::IDC_SOUND_SYSTEM).Find("No Installed Sound System"), 0);
        PressButton(&dlg, IDCANCEL);
        return IDCANCEL;
    });
    EXPECT_TRUE(m_played.empty());
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Use DirectX Sounds"), CString("1")) << "stored at once, kept by Cancel";
}

TEST_F(SoundsTest, SetSoundsChoosesTheFileOfTheSelectedEventAndStoresTheBoxesAsOkDoes) {
    // The box starts checked from this flag, so the single press below clears it.
    systemState.beeperOn = 1;
    const CString chosen = SystemFolder() + "/bell.wav";
    bool closed = false;
    CString asked;
    Open([&](D& dlg) -> INT_PTR {
        EXPECT_TRUE(dlg.IsDlgButtonChecked(D::IDC_PLAY_SOUNDS));
        dlg.m_sounds.SetCurSel(2);
        PressButton(&dlg, D::IDC_PLAY_SOUNDS);
        // Needed inside act because the responder in Open answers IDCANCEL to a window that is not
        // the sound manager.
        CModalResponderScope files([&](CModalRequest& r) -> INT_PTR {
            auto* dialog = dynamic_cast<CFileDialog*>(r.window);
            if (!dialog) return IDCANCEL;
            asked = dialog->GetInitialFileName();
            dialog->SetSelectedPaths({chosen});
            return IDOK;
        });
        PressButton(&dlg, D::IDC_SET_SOUNDS);
        // Read before act returns, so it is the Set Sounds button that closed the dialog and not
        // the IDCANCEL below.
        closed = !dlg.GetSafeHwnd()->isVisible();
        return IDCANCEL;
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(asked.empty()) << "the suite's own sound has no file to start from";
    EXPECT_EQ(ProfileText("AppEvents\\Schemes\\Apps\\.Default\\FeatureDone", ".current"), chosen);
    EXPECT_EQ(systemState.beeperOn, 0);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Beeper On"), CString("0"));
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Use DirectX Sounds"), CString("0"));
}

TEST_F(SoundsTest, TheSplashClosesAfterFiveSecondsOfTheClockWhateverHappens) {
    ASSERT_NE(m_frame = Start(), nullptr);
    CStartPictureWnd::Close();  // the one of the program's start
    AfxPumpUntilIdle();
    ASSERT_EQ(CStartPictureWnd::Current(), nullptr);
    CClock::SetManual(true);
    CStartPictureWnd::Enable(TRUE);
    CStartPictureWnd::Show(nullptr);
    CStartPictureWnd* splash = CStartPictureWnd::Current();
    ASSERT_NE(splash, nullptr);
    CStartPictureWnd::Show(nullptr);
    EXPECT_EQ(CStartPictureWnd::Current(), splash) << "one splash at a time";
    // The steps add up to 2500 + 2400 = 4900 ms, just short of the limit, and the last 200 ms
    // carry the clock to 5100. The click and the key in between must neither close the splash nor
    // restart its time.
    AdvanceClock(2500, 100);
    QTest::mouseClick(splash->GetSafeHwnd(), Qt::LeftButton);
    QTest::keyClick(splash->GetSafeHwnd(), Qt::Key_Escape);
    AdvanceClock(2400, 100);
    ASSERT_EQ(CStartPictureWnd::Current(), splash) << "still up before five seconds";
    AdvanceClock(200, 100);
    EXPECT_EQ(CStartPictureWnd::Current(), nullptr);
    // The switch is static and would otherwise stay on for the tests that follow.
    CStartPictureWnd::Enable(FALSE);
}
