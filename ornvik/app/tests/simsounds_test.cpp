// The probing sounds of the main window on the simulated machine, a recording standing for the audio
// device: every hit, the completed feature and an intermediate point sound, "Play Sounds" off keeps them
// quiet, and a damaged sound file is named once while the hits are taken as ever.
#include <QFile>
#include <vector>
#include "framework/core/paths.h"
#include "framework/gui/tests/support/recordingsink.h"
#include "ornvik/app/soundmanagerdlg.h"
#include "ornvik/model/commandids.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
int Occurrences(const CString& text, const CString& part) {
    int n = 0;
    for (int at = text.Find(part.c_str()); at >= 0; at = text.Find(part.c_str(), at + 1)) ++n;
    return n;
}
}  // namespace

class SimSoundsTest : public SimMeasureTest {
protected:
    // Made before the window starts its player.
    CRecordingSinkScope m_sounds;
    std::vector<CString>& m_played = m_sounds.played;
};

TEST_F(SimSoundsTest, EveryHitTheCompletedFeatureAndAnIntermediatePointSound) {
    ASSERT_NE(Measure(ID_MEASURE_CIRCLE, BoreTouches()), nullptr);
    EXPECT_EQ(m_played, (std::vector<CString>{"MPPoint.wav", "MPPoint.wav", "MPPoint.wav", "FeatureDone.wav"}));
    m_played.clear();
    Command(ID_IP_AT_CURRENT_POSITION);
    EXPECT_EQ(m_played, std::vector<CString>{"IPPoint.wav"});
}

TEST_F(SimSoundsTest, WithPlaySoundsOffTheHitsAreTakenInSilence) {
    {
        CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CSoundManagerDlg*>(r.window);
            if (!dlg) return IDCANCEL;
            if (dlg->IsDlgButtonChecked(CSoundManagerDlg::IDC_PLAY_SOUNDS))
                PressButton(dlg, CSoundManagerDlg::IDC_PLAY_SOUNDS);
            PressButton(dlg, IDOK);
            return IDOK;
        });
        Command(MenuCommandByText(m_frame->GetMenu(), "Sound Manager"));
    }
    ASSERT_EQ(ProfileText("SYSTEM SETTINGS", "Beeper On"), CString("0"));
    EXPECT_NE(Measure(ID_MEASURE_CIRCLE, BoreTouches()), nullptr);
    EXPECT_TRUE(m_played.empty());
}

TEST_F(SimSoundsTest, ADamagedSoundFileIsNamedOnceAndEveryHitIsStillTaken) {
    const CString damaged = SystemFolder() + "/hit.wav";
    {
        QFile file(QString::fromUtf8(damaged.c_str()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF\x10\0\0\0WAVEjunk", 16);
    }
    AfxGetProfile().WriteProfileString("AppEvents\\Schemes\\Apps\\.Default\\MPPoint", ".current", damaged.c_str());
    ASSERT_NE(Measure(ID_MEASURE_CIRCLE, BoreTouches()), nullptr) << "four hits taken";
    EXPECT_EQ(m_played, std::vector<CString>{"FeatureDone.wav"});
    EXPECT_EQ(Occurrences(ReadLog("ornlog.txt"), damaged), 1) << ReadLog("ornlog.txt").c_str();
}
