// The splash window on the test clock and the sound manager opened from the System menu of the real
// main window.
#include <QApplication>
#include <QTest>
#include <vector>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/modal.h"
#include "framework/gui/soundplayer.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/soundmanagerdlg.h"
#include "ornvik/app/splashwnd.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "operator.h"

namespace {
using D = CSoundManagerDlg;

class RecordingPlayer : public CSoundPlayer {
public:
    bool PlayAlias(const char* alias) override {
        aliases.push_back(alias);
        return true;
    }
    bool PlayFile(const CString& path) override {
        files.push_back(path);
        return true;
    }
    std::vector<CString> aliases;
    std::vector<CString> files;
};

void Assign(const char* event, const char* file) {
    AfxGetProfile().WriteProfileString(FormatString("AppEvents\\Schemes\\Apps\\.Default\\%s", event).c_str(),
                                       ".current", file);
}
}  // namespace

class SoundsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_frame->Measure().ProbeSound().SetPlayer(&m_player);
        m_savedBeeper = systemState.beeperOn;
    }
    void TearDown() override {
        m_frame->Measure().ProbeSound().SetPlayer(nullptr);
        systemState.beeperOn = m_savedBeeper;
        AppTest::TearDown();
    }
    void Open(const std::function<INT_PTR(D&)>& act) {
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
        EXPECT_TRUE(opened);
    }
    RecordingPlayer m_player;
    BYTE m_savedBeeper = 0;
};

TEST_F(SoundsTest, TheListHasTheAssignedEventsAndPlaySoundsTheChosenOne) {
    Assign("IPPoint", "/usr/share/sounds/interim.wav");
    Assign("SystemHand", "/usr/share/sounds/stop.wav");
    Open([&](D& dlg) -> INT_PTR {
        EXPECT_EQ(Read(&dlg, D::IDC_SOUND_SYSTEM),
                  "No Installed Sound System\nOrnvik will use the computer onboard beeper");
        EXPECT_EQ(dlg.m_sounds.GetCount(), 2);
        CString first;
        dlg.m_sounds.GetLBText(0, first);
        EXPECT_EQ(first, "Interim Point [interim.wav]");
        PressButton(&dlg, D::IDC_PLAY);
        return IDCANCEL;
    });
    EXPECT_EQ(m_player.aliases, std::vector<CString>{"IPPoint"});
}

TEST_F(SoundsTest, DirectXIsStoredAtOnceAndCancelKeepsIt) {
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Use DirectX Sounds", 0);
    Open([](D& dlg) -> INT_PTR {
        EXPECT_EQ(dlg.m_sounds.GetCount(), 0);
        PressButton(&dlg, D::IDC_PLAY);
        PressButton(&dlg, D::IDC_USE_DIRECTX);
        EXPECT_EQ(Read(&dlg, D::IDC_SOUND_SYSTEM).Find("No Installed Sound System"), 0) << "no DirectSound here";
        PressButton(&dlg, IDCANCEL);
        return IDCANCEL;
    });
    EXPECT_TRUE(m_player.aliases.empty()) << "an empty list plays nothing";
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Use DirectX Sounds"), CString("1"));
}

TEST_F(SoundsTest, SetSoundsStoresTheBoxesAsOkDoes) {
    systemState.beeperOn = 1;
    bool closed = false;
    Open([&](D& dlg) -> INT_PTR {
        EXPECT_TRUE(dlg.IsDlgButtonChecked(D::IDC_PLAY_SOUNDS));
        PressButton(&dlg, D::IDC_PLAY_SOUNDS);
        PressButton(&dlg, D::IDC_SET_SOUNDS);
        closed = !dlg.GetSafeHwnd()->isVisible();
        return IDCANCEL;
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(systemState.beeperOn, 0);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Beeper On"), CString("0"));
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Use DirectX Sounds"), CString("0"));
}

TEST_F(SoundsTest, TheSplashClosesAfterFiveSecondsOfTheClockWhateverHappens) {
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
    AdvanceClock(2500, 100);
    QTest::mouseClick(splash->GetSafeHwnd(), Qt::LeftButton);
    QTest::keyClick(splash->GetSafeHwnd(), Qt::Key_Escape);
    AdvanceClock(2400, 100);
    ASSERT_EQ(CStartPictureWnd::Current(), splash) << "still up before five seconds";
    AdvanceClock(200, 100);
    EXPECT_EQ(CStartPictureWnd::Current(), nullptr);
    CStartPictureWnd::Enable(FALSE);
}
