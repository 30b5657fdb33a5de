// The sibling programs, the calculator, the manuals, the web services and the qualification plug-in, as
// the operator reaches them from the menus and keys: what would be started is seen through the launcher.
#include <dlfcn.h>
#include <QApplication>
#include <QKeyEvent>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/app/installation.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/app/processlaunch.h"
#include "ornvik/program/editvalue.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "commandstate.h"
#include "operator.h"

namespace {
// Puts a recording launcher in place of the real one, chooses menu items and presses keys, and
// compares what would have been started or opened. Calls to the web help control are read from the
// control log, and calls to the plug-in from a record kept by a fake library. Message boxes are
// answered by a responder that mostly collects their texts too. The launcher's results can be set
// to false to reach the error messages.
const CString kPluginFolder = CString(ORNVIK_FAKE_PLUGIN_DIR) + "/";

struct Start {
    CString program;
    std::vector<CString> arguments;
};

// The call is recorded before the result is returned, so a start or an opening that is refused
// still counts as tried. Arguments are kept as a list, which shows whether a path with spaces
// stayed in one piece.
class RecordingLauncher : public CProcessLauncher {
public:
    bool StartDetached(const CString& program, const std::vector<CString>& arguments) override {
        starts.push_back({program, arguments});
        return startResult;
    }
    bool OpenDocument(const CString& path) override {
        documents.push_back(path);
        return openResult;
    }
    bool OpenUrl(const CString& url) override {
        urls.push_back(url);
        return true;
    }
    std::vector<Start> starts;
    std::vector<CString> documents, urls;
    bool startResult = true;
    bool openResult = true;
};

class LaunchTest : public CommandStateTest {
protected:
    void SetUp() override {
        CommandStateTest::SetUp();
        m_previous = AfxSetProcessLauncher(&m_launcher);
    }
    // The previous launcher goes back first: m_launcher is a member of this fixture, and the
    // program must not keep a pointer to it.
    void TearDown() override {
        AfxSetProcessLauncher(m_previous);
        CommandStateTest::TearDown();
    }
    // Finds the command by its caption and insists that it is enabled before sending it. A failed
    // ASSERT leaves only this method, so the calling test goes on to its own checks.
    void Choose(const char* caption) {
        const UINT id = MenuCommandByText(m_frame->GetMenu(), caption);
        ASSERT_NE(id, 0u) << caption;
        ASSERT_TRUE(Update(id).enabled) << caption;
        m_frame->SendMessage(WM_COMMAND, id);
        AfxPumpUntilIdle();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(m_frame->GetClientWidget(), &press);
        AfxPumpUntilIdle();
    }
    RecordingLauncher m_launcher;
    CProcessLauncher* m_previous = nullptr;
};

TEST_F(LaunchTest, F12StartsTheStatisticsProgramWithTheProgramsStatisticsFileAsOneArgument) {
    const CString folder = PathJoin(AfxGetDataRoot(), "stats dir");
    // The folder is stored with a space at each end and expected without them, while the space
    // inside the name has to stay.
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default OrnStat Dir", (" " + folder + " ").c_str());
    // A12.OVK becomes A12.OZQ in the statistics folder, and an unnamed program gives no argument
    // at all. Quotes and spaces in a name pass through unchanged, within a single argument.
    const struct {
        const char* programFile;
        std::vector<CString> arguments;
    } cases[] = {
        {"/parts/A12.OVK", {folder + "/A12.OZQ"}},
        {"", {}},
        {"/parts/A \"12\" x.OVK", {folder + "/A \"12\" x.OZQ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.programFile);
        m_launcher.starts.clear();
        m_frame->Document().programFileName = c.programFile;
        Press(Qt::Key_F12);
        ASSERT_EQ(m_launcher.starts.size(), 1u);
        EXPECT_EQ(m_launcher.starts[0].program, AfxGetInstallationFolder() + "OrnStat");
        EXPECT_EQ(m_launcher.starts[0].arguments, c.arguments);
    }
    m_frame->Document().runStatus.Start(1);
    EXPECT_FALSE(Update(CMainWndLaunch::ID_ORNSTAT).enabled) << "not during a run";
}

TEST_F(LaunchTest, TheAnalysisMenuStartsTheGaugeProgramAndTheCalculator) {
    // A doubled ampersand in a menu caption is how a single one is displayed, so the text has to
    // be given with both.
    Choose("View Gage R&&R");
    ASSERT_EQ(m_launcher.starts.size(), 1u);
    EXPECT_EQ(m_launcher.starts[0].program, AfxGetInstallationFolder() + "OrnRepro");
    EXPECT_TRUE(m_launcher.starts[0].arguments.empty());

    // The configured path is started as it stands, unlike the gauge program, which is looked for
    // in the installation folder.
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Calculator", "/opt/calc/kcalc");
    m_launcher.startResult = false;
    std::vector<CString> messages;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        messages.push_back(r.text);
        return IDOK;
    });
    Press(Qt::Key_F3, Qt::ControlModifier);
    // The list was not cleared, so the calculator is the second start, after the gauge program.
    ASSERT_EQ(m_launcher.starts.size(), 2u);
    EXPECT_EQ(m_launcher.starts[1].program, "/opt/calc/kcalc");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], AfxFormatStringId(2560, "/opt/calc/kcalc"));
    m_launcher.startResult = true;
    Choose("Calculator");
    EXPECT_EQ(messages.size(), 1u) << "a calculator that starts says nothing";
}

TEST_F(LaunchTest, TheOnlineManualsOpenTheirIndexOrSayWhatIsMissing) {
    const CString folder = PathJoin(AfxGetDataRoot(), "manuals");
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Manuals Dir", folder.c_str());
    std::vector<CString> messages;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        messages.push_back(r.text);
        return IDOK;
    });
    const CString index = PathJoin(folder, "Index.pdf");
    // Three cases follow in turn: no index file gives message 964 and nothing is opened, an index
    // that cannot be opened gives 965, and one that opens gives no message.
    Choose("OnLine Manuals");
    EXPECT_TRUE(m_launcher.documents.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], AfxFormatStringId(964, index.c_str()));

    AfxEnsureFolder(folder);
    // 9 is the length of the text with its line end, without the closing null.
    WriteFileAtomically(index.c_str(), "%PDF-1.4\n", 9);
    m_launcher.openResult = false;
    Choose("OnLine Manuals");
    ASSERT_EQ(m_launcher.documents.size(), 1u);
    EXPECT_EQ(m_launcher.documents[0], index);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], AfxLoadString(965));
    m_launcher.openResult = true;
    Choose("OnLine Manuals");
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(LaunchTest, TheWebServicesReachTheSiteAndTheHelpControl) {
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Maker Web Site", "https://example.org/ornvik");
    Choose("Ornvik on the Web");
    ASSERT_EQ(m_launcher.urls.size(), 1u);
    EXPECT_EQ(m_launcher.urls[0], "https://example.org/ornvik");

    ClearControlLog();
    Choose("Send a Suggestion");
    Choose("Report an Error");
    Choose("Display Web TOC");
    // Support on the Web asks for help on the session's current command, so 145 has to turn up in
    // the log.
    m_frame->Document().session.command = 145;
    Choose("Support on the Web");
    const CString log = ControlLog();
    EXPECT_NE(log.Find("webhelp 2(2555)"), -1) << log;
    EXPECT_NE(log.Find("webhelp 2(2556)"), -1) << log;
    EXPECT_NE(log.Find("webhelp 1("), -1) << log;
    EXPECT_NE(log.Find("webhelp 2(145)"), -1) << log;

    // The index update asks first; the rebuild's box not answered OK says the index is unread.
    std::vector<INT_PTR> answers = {IDCANCEL, IDOK, IDOK, IDCANCEL, IDOK};
    std::vector<CString> texts;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The program's own message dialog keeps its text itself, so it is read from there, and
        // for other windows from the request.
        texts.push_back(dynamic_cast<COrnMessageDlg*>(r.window) ? dynamic_cast<COrnMessageDlg*>(r.window)->GetMessage() : r.text);
        // The answers are used up in order: the first update is cancelled, the second accepted,
        // the first rebuild accepted, the second cancelled, and the last OK closes the message
        // that follows. The list has to hold one answer for each box, as front needs an element.
        const INT_PTR a = answers.front();
        answers.erase(answers.begin());
        return a;
    });
    ClearControlLog();
    Choose("Update Help Index");
    EXPECT_EQ(ControlLog().Find("webhelp 2(2557)"), -1) << "cancelled";
    Choose("Update Help Index");
    EXPECT_NE(ControlLog().Find("webhelp 2(2557)"), -1);
    Choose("Rebuild Index");
    EXPECT_NE(ControlLog().Find("webhelp 3("), -1);
    ClearControlLog();
    Choose("Rebuild Index");
    EXPECT_EQ(ControlLog().Find("webhelp 3("), -1);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], AfxLoadString(2558));
    EXPECT_EQ(texts[4], AfxLoadString(2559));
}

TEST_F(LaunchTest, ThePluginIsCalledFromTheInstallationFolderOnly) {
    void* fake = ::dlopen((kPluginFolder + CMainWndLaunch::kPluginName).c_str(), RTLD_NOW);
    ASSERT_NE(fake, nullptr) << ::dlerror();
    auto calls = reinterpret_cast<const char* (*)()>(::dlsym(fake, "fake_plugin_calls"));
    const CString before = calls();
    // The fake lies on the program's library search path, where a load by bare name would find it.
    void* byName = ::dlopen(CMainWndLaunch::kPluginName, RTLD_NOW);
    // The same handle shows that a load by bare name would succeed here. The unchanged record
    // after the menu choice therefore means that the command does not load that way.
    ASSERT_EQ(byName, fake);
    ::dlclose(byName);
    Choose("Auto Qualification Setup");
    EXPECT_EQ(CString(calls()), before) << "the installation folder holds no plug-in";

    EXPECT_TRUE(CMainWndLaunch::CallQualificationPlugin(kPluginFolder));
    // One call with three zeros is added to the record, which was read beforehand because it may
    // already hold earlier calls.
    EXPECT_EQ(CString(calls()), before + "0 0 0;");
    EXPECT_FALSE(CMainWndLaunch::CallQualificationPlugin(PathJoin(AfxGetDataRoot(), "nowhere")));
    ::dlclose(fake);
}

TEST_F(LaunchTest, TheRobotStagingPositionIsStoredWithEightDecimals) {
    m_frame->Machine().m_dCurrentPoint[0] = 1.0;
    m_frame->Machine().m_dCurrentPoint[1] = 2.0;
    m_frame->Machine().m_dCurrentPoint[2] = 3.0;
    m_frame->Document().robotStage[0] = 7.0;
    std::vector<double> shown;
    // Captured by reference, so each assignment below changes the answer to the next question.
    INT_PTR question = IDYES;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* values = dynamic_cast<CEditValue*>(r.window)) {
            shown = {values->m_dX, values->m_dY, values->m_dZ};
            values->m_dX = 1.123456789;
            values->m_dY = -2.0;
            values->m_dZ = 0.5;
            return IDOK;
        }
        EXPECT_EQ(dynamic_cast<COrnMessageDlg*>(r.window)->GetMessage(), AfxLoadString(2734));
        return question;
    });
    question = IDCANCEL;
    Choose("Robot Staging Position");
    // Cancelling the question ends the command before the values are shown.
    EXPECT_TRUE(shown.empty());
    question = IDNO;
    Choose("Robot Staging Position");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], 7.0) << "the stored position";
    question = IDYES;
    Choose("Robot Staging Position");
    // Yes offers the machine's current point, although the round before has just stored other
    // values.
    EXPECT_EQ(shown, (std::vector<double>{1.0, 2.0, 3.0}));
    // The ninth decimal of 1.123456789 rounds the eighth up, from 8 to 9.
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Robot Stage X"), "1.12345679");
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Robot Stage Y"), "-2.00000000");
    EXPECT_DOUBLE_EQ(m_frame->Document().robotStage[2], 0.5);
}

TEST_F(LaunchTest, TheRobotStagingValuesOfferTheReadOut) {
    m_frame->Machine().m_dCurrentPoint[0] = 4.0;
    m_frame->Document().robotStage[0] = 7.0;
    std::vector<double> taken;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* values = dynamic_cast<CEditValue*>(r.window);
        // The question comes first and is answered No, so the values dialog opens with the stored
        // position and not with the machine's.
        if (!values) return IDNO;
        EXPECT_EQ(Read(values, CDialogDefault::IDC_NOTE), AfxLoadString(121));
        EXPECT_TRUE(values->GetDlgItem(CEditValue::IDC_DRO_POS)->IsWindowVisible());
        // The button puts the machine's point into the fields: X is 4.0 where the stored 7.0
        // stood.
        PressButton(values, CEditValue::IDC_DRO_POS);
        taken = {values->m_dX};
        return IDCANCEL;
    });
    Choose("Robot Staging Position");
    EXPECT_EQ(taken, std::vector<double>{4.0});
    EXPECT_DOUBLE_EQ(m_frame->Document().robotStage[0], 7.0) << "Cancel keeps the stored position";
}
}  // namespace
