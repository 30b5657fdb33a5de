// The sound player with a recording in place of the audio device, the wave-file check, the first frame
// of a video, and the suite's pictures on tool bars and buttons.
#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolBar>
#include <cstdint>
#include <map>
#include <vector>
#include "framework/gui/controls.h"
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/mediasoundplayer.h"
#include "framework/gui/pictures.h"
#include "framework/gui/toolbar.h"
#include "framework/gui/videoframe.h"
#include "framework/gui/wavefile.h"
#include "framework/gui/winapp.h"
#include "support/guitest.h"

namespace {
// Writes the low byte first, as the wave format requires: 22050 is 0x5622 and becomes 22 56.
void Put16(QByteArray& b, int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }
void Put32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// A mono 16-bit wave file; format tag, declared data length and bytes present as given.
QByteArray Wave(int tag = 1, uint32_t declared = 200, int present = 200) {
    // The fields have to agree with each other: one channel of 2-byte samples at 22050 per second
    // gives 44100 bytes per second and a block of 2 bytes. The chunk body comes to 16 bytes.
    QByteArray fmt;
    Put16(fmt, tag);
    Put16(fmt, 1);
    Put32(fmt, 22050);
    Put32(fmt, 44100);
    Put16(fmt, 2);
    Put16(fmt, 16);
    QByteArray body("WAVE");
    body.append("fmt ");
    Put32(body, uint32_t(fmt.size()));
    body.append(fmt);
    body.append("data");
    // The declared length is written as given, whatever number of bytes follows. That lets a
    // caller build a file that ends before its stated length.
    Put32(body, declared);
    body.append(QByteArray(present, '\x10'));
    QByteArray file("RIFF");
    // Counts everything after this field. For the default file that is 4 + 24 + 8 + 200 = 236
    // bytes, and the file itself has 244.
    Put32(file, uint32_t(body.size()));
    return file + body;
}

// The directory and its files are removed with this object, so it has to outlive every use of the
// paths it hands out.
class FileDir {
public:
    // Writing a name again replaces the file under the same path, which is how a test mends a bad
    // file. The file is closed on return, so the caller can read it at once. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    CString Write(const char* name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return CString(path.toUtf8().constData());
    }
    // Creates nothing, so a name that was not written before gives the path of a missing file.
    CString Path(const char* name) const { return CString(m_dir.filePath(name).toUtf8().constData()); }

private:
    QTemporaryDir m_dir;
};

// The player takes ownership of the sink, so the played paths go into a vector that the test
// keeps. That vector must outlive the player. With output set to false the sink acts as a machine
// without audio, refusing each sound and recording none.
class RecordingSink : public CSoundSink {
public:
    explicit RecordingSink(std::vector<CString>& played, bool output = true) : m_played(played), m_output(output) {}
    bool HasOutput() const override { return m_output; }
    bool Play(const CString& path) override {
        if (!m_output) return false;
        m_played.push_back(path);
        return true;
    }

private:
    std::vector<CString>& m_played;
    bool m_output;
};
}  // namespace

TEST(WaveFileTest, PlayableFilesPassAndEachFaultIsNamed) {
    FileDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* problem;  // nullptr: playable
    } cases[] = {
        {"good.wav", Wave(), nullptr},
        {"float.wav", Wave(3), nullptr},
        {"text.wav", QByteArray("not a sound at all"), "is no wave file"},
        {"mp3.wav", Wave(85), "has a sound format that cannot be played"},
        {"short.wav", Wave(1, 200, 20), "is cut short"},
        {"empty.wav", Wave(1, 0, 0), "is cut short"},
        {"nodata.wav", Wave().left(36), "is damaged"},
    };
    // short.wav declares 200 bytes and holds 20. empty.wav declares none and holds none, which
    // also counts as cut short. nodata.wav keeps the 12 bytes of the file header and the 24 of the
    // format chunk, so it ends just where the data chunk would start.
    for (const Case& c : cases) {
        WaveFormat format;
        CString problem;
        const bool ok = AfxCheckWaveFile(dir.Write(c.name, c.bytes), format, problem);
        EXPECT_EQ(ok, c.problem == nullptr) << c.name << ": " << problem.c_str();
        // For a playable file the sample rate is checked instead, which shows that the header was
        // really read into format.
        if (c.problem) EXPECT_EQ(problem, CString(c.problem)) << c.name;
        else EXPECT_EQ(format.sampleRate, 22050) << c.name;
    }
    WaveFormat format;
    CString problem;
    EXPECT_FALSE(AfxCheckWaveFile(dir.Path("none.wav"), format, problem));
    EXPECT_EQ(problem, CString("is missing"));
}

TEST(MediaSoundPlayerTest, AliasesPlayTheirFilesAndABadFileIsNamedOnceUntilMended) {
    FileDir dir;
    const CString good = dir.Write("hit.wav", Wave());
    const CString bad = dir.Write("bad.wav", QByteArray("RIFF"));
    std::vector<CString> played, reports;
    CMediaSoundPlayer player(std::make_unique<RecordingSink>(played));
    // Each alias other than "hit" leads to the bad file, so "stop" needs no entry of its own.
    player.SetAliasFiles([&](const char* alias) { return CString(alias) == "hit" ? good : bad; });
    player.SetReport([&](const CString& message) { reports.push_back(message); });
    EXPECT_TRUE(player.HasOutput());

    EXPECT_TRUE(player.PlayAlias("hit"));
    EXPECT_TRUE(player.PlayAlias("hit"));
    // Each of the three calls fails, but only the first one reports.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(player.PlayAlias("stop"));
    EXPECT_EQ(played, (std::vector<CString>{good, good}));
    ASSERT_EQ(reports.size(), 1u) << "named once however often it is played";
    EXPECT_NE(reports[0].Find(bad.c_str()), -1);
    EXPECT_NE(reports[0].Find("is no wave file"), -1);

    // The same path now holds a good file. It plays because the player looks at the file again and
    // does not hold on to the earlier failure; the report count stays at 1.
    dir.Write("bad.wav", Wave());
    EXPECT_TRUE(player.PlayFile(bad)) << "a mended file plays";
    EXPECT_EQ(played.back(), bad);
    EXPECT_EQ(reports.size(), 1u);
}

// A missing device is not treated as a fault: even a good file returns false, and no report is
// made. The alias has no file behind it, as SetAliasFiles is not called here, and that is silent
// too.
TEST(MediaSoundPlayerTest, WithoutAnAudioOutputNothingPlaysAndNothingFails) {
    FileDir dir;
    const CString good = dir.Write("hit.wav", Wave());
    std::vector<CString> played, reports;
    CMediaSoundPlayer player(std::make_unique<RecordingSink>(played, false));
    player.SetReport([&](const CString& message) { reports.push_back(message); });
    EXPECT_FALSE(player.HasOutput());
    EXPECT_FALSE(player.PlayFile(good));
    EXPECT_FALSE(player.PlayAlias("hit")) << "no file for the alias";
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(reports.empty());
}

TEST(MediaSoundPlayerTest, AToneIsMadeOnceAsAWaveFileOfItsLength) {
    std::vector<CString> played;
    CMediaSoundPlayer player(std::make_unique<RecordingSink>(played));
    ASSERT_TRUE(player.PlayTone(880, 200));
    ASSERT_TRUE(player.PlayTone(880, 200));
    ASSERT_EQ(played.size(), 2u);
    // Equal paths show that the second call used the file made by the first.
    EXPECT_EQ(played[0], played[1]);
    WaveFormat format;
    CString problem;
    ASSERT_TRUE(AfxCheckWaveFile(played[0], format, problem)) << problem.c_str();
    // 22050 * 200 / 1000 gives 4410 samples, and 2 bytes each make 8820. Multiplying before
    // dividing keeps the whole-number arithmetic exact.
    EXPECT_EQ(format.dataBytes, 22050u * 200 / 1000 * 2);
    // A tone of frequency zero is refused.
    EXPECT_FALSE(player.PlayTone(0, 100));
}

TEST(MediaSoundPlayerTest, TheDeviceSinkStartsWithoutWaiting) {
    // On a machine without audio (as the test machines are) it reports so; with one, it starts the sound.
    GuiTestInit();
    std::unique_ptr<CSoundSink> sink = AfxCreateAudioSink();
    FileDir dir;
    const CString good = dir.Write("hit.wav", Wave());
    // Comparing the two results lets the test hold both with and without an audio device.
    EXPECT_EQ(sink->Play(good), sink->HasOutput());
}

class VideoFrameTest : public GuiTest {};

// A YUV4MPEG2 video of three frames; the first has a white left half on black, the others are grey.
QByteArray Y4m(int w, int h) {
    QByteArray v = QByteArray("YUV4MPEG2 W") + QByteArray::number(w) + " H" + QByteArray::number(h) +
                   " F25:1 Ip A1:1 C420jpeg\n";
    // Each frame is a full plane of brightness followed by two colour planes of half the width and
    // height. At 64 by 36 that is 2304 + 2 * 576 = 3456 bytes. Width and height must be even, or
    // the colour planes come out too small. The colour value 128 is neutral, so the picture has no
    // tint.
    for (int f = 0; f < 3; ++f) {
        v += "FRAME\n";
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) v += char(f == 0 ? (x < w / 2 ? 235 : 16) : 128);
        v += QByteArray(2 * (w / 2) * (h / 2), char(128));
    }
    return v;
}

TEST_F(VideoFrameTest, TheFirstFrameOfAVideoIsDecodedAndOtherFilesAreRefused) {
    FileDir dir;
    QImage frame;
    ASSERT_TRUE(AfxReadFirstVideoFrame(dir.Write("clip.y4m", Y4m(64, 36)), frame));
    EXPECT_EQ(frame.size(), QSize(64, 36));
    // The white half ends at x = 32, so x = 8 lies in the white and x = 56 in the black. The later
    // frames are mid-grey all over and would fail both limits.
    EXPECT_GT(qGray(frame.pixel(8, 18)), 200) << "the first frame, not a later one";
    EXPECT_LT(qGray(frame.pixel(56, 18)), 50);
    EXPECT_FALSE(AfxReadFirstVideoFrame(dir.Write("noise.avi", QByteArray(4096, '\x5a')), frame));
    EXPECT_FALSE(AfxReadFirstVideoFrame(dir.Path("missing.avi"), frame));
}

class PicturesTest : public GuiTest {
protected:
    // The picture set is shared by the whole program, so it is put back for the tests that follow,
    // even when a test stops early.
    void TearDown() override {
        AfxSetPictureSet("ornvik");
        GuiTest::TearDown();
    }
};

// Every picture listed is in the program and draws; every picture in the program is listed.
TEST_F(PicturesTest, TheListNamesEveryPictureAndEachOneDraws) {
    QFile list(ORNVIK_PICTURE_LIST);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, QString> listed;  // file -> id
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList parts = line.split(QRegularExpression("\\s+"));
        // The first two columns are read below, so a shorter line has to end the test here.
        ASSERT_GE(parts.size(), 3) << line.toStdString();
        // The file name must repeat the id: "ornrepro/1000.svg" goes with 1000.
        EXPECT_TRUE(parts[0].endsWith("/" + parts[1] + ".svg")) << line.toStdString();
        EXPECT_TRUE(listed.emplace(parts[0], parts[1]).second) << "listed twice: " << line.toStdString();
    }
    int compiled = 0;
    for (QDirIterator it(":/pictures", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        ++compiled;
        // Cuts ":/pictures/ornrepro/1000.svg" down to "ornrepro/1000.svg", the form used in the
        // list.
        const QString file = path.mid(QString(":/pictures/").size());
        EXPECT_EQ(listed.count(file), 1u) << "not in the list: " << file.toStdString();
        QSvgRenderer svg(path);
        EXPECT_TRUE(svg.isValid() && !svg.defaultSize().isEmpty()) << file.toStdString();
    }
    // The loop has shown that each compiled picture is listed. With equal counts, no listed
    // picture can be missing from the program.
    EXPECT_EQ(compiled, int(listed.size()));
}

TEST_F(PicturesTest, AProgramFindsItsOwnPictureFirstThenTheCommonOneAndScalesCleanly) {
    AfxSetPictureSet("ornrepro");
    // Picture 1000 comes from the program's own folder and 57600 from the common one. Picture
    // 10050 is in neither until the set is changed back to "ornvik".
    EXPECT_EQ(AfxFindPicture(1000), CString(":/pictures/ornrepro/1000.svg"));
    EXPECT_EQ(AfxFindPicture(57600), CString(":/pictures/common/57600.svg"));
    EXPECT_TRUE(AfxFindPicture(10050).empty()) << "the main program's point is not OrnRepro's";
    AfxSetPictureSet("ornvik");
    EXPECT_FALSE(AfxFindPicture(10050).empty());
    EXPECT_TRUE(AfxLoadPicture(424242).isNull());

    const QPixmap one = AfxRenderPicture(10050, 1.0), two = AfxRenderPicture(10050, 2.0);
    ASSERT_FALSE(one.isNull());
    // At scale 2 the pixmap has twice the pixels each way but takes the same space on the screen.
    EXPECT_EQ(two.size(), one.size() * 2) << "drawn for the screen's scale, not blown up";
    EXPECT_EQ(two.deviceIndependentSize(), one.deviceIndependentSize());
}

TEST_F(PicturesTest, ToolBarButtonsShowTheirPictureWithTheirTextAsTip) {
    CWinApp app;
    CFrameWnd frame;
    app.m_pMainWnd = &frame;
    ASSERT_TRUE(frame.Create(nullptr, "Pictures", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
    CToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    // The separator takes up an action of its own, so the third entry is found at actions[2].
    const UINT buttons[] = {57600, ID_SEPARATOR, 59999};
    ASSERT_TRUE(bar.SetButtons(buttons, int(std::size(buttons))));
    auto* qbar = qobject_cast<QToolBar*>(bar.GetSafeHwnd());
    const QList<QAction*> actions = qbar->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_FALSE(actions[0]->icon().isNull());
    EXPECT_EQ(actions[0]->toolTip(), QString("New"));
    EXPECT_TRUE(actions[2]->icon().isNull()) << "a command without a picture keeps its caption";
    // The application must not keep a pointer to the frame once its window is destroyed.
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

TEST_F(PicturesTest, AButtonShowsThePictureOfItsStateAndItsCaptionAgainWithout) {
    CDialogTemplateRegistration tpl({9931, "Picture", 100, 40, {{DlgItemKind::PushButton, 100, "&Stats", 5, 5, 16, 14}}});
    CDialog dlg(9931);
    ASSERT_TRUE(dlg.Create(9931));
    auto* button = qobject_cast<QAbstractButton*>(dlg.GetDlgItem(100)->GetSafeHwnd());
    ASSERT_TRUE(AfxSetButtonPicture(dlg.GetDlgItem(100), 812));
    // The key changes with the icon's contents, so it serves to tell two pictures apart without
    // comparing pixels.
    const qint64 with = button->icon().cacheKey();
    EXPECT_TRUE(button->text().isEmpty());
    // The caption moves to the tip without its & mark, while the button's own text is emptied.
    EXPECT_EQ(button->toolTip(), QString("Stats"));
    ASSERT_TRUE(AfxSetButtonPicture(dlg.GetDlgItem(100), 31251));
    EXPECT_NE(button->icon().cacheKey(), with) << "the other state shows another picture";
    EXPECT_FALSE(AfxSetButtonPicture(dlg.GetDlgItem(100), 424242));
    // Picture 0 takes the picture away. The caption returns with its & mark, so it has survived
    // two picture changes and one refused id.
    ASSERT_TRUE(AfxSetButtonPicture(dlg.GetDlgItem(100), 0));
    EXPECT_TRUE(button->icon().isNull());
    EXPECT_EQ(button->text(), QString("&Stats"));
    EXPECT_FALSE(AfxSetButtonPicture(nullptr, 812));
    dlg.DestroyWindow();
}
