// The motor and joystick test from the Tests menu, against the in-process simulated machine or a controller
// of the test's own, with a scripted game controller; the suite's clock runs on while the dialog is open.
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>
#include "framework/core/clock.h"
#include "framework/gui/controls.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/tests/support/recordingsink.h"
#include "ornclean/pc104testdlg.h"
#include "platform/pmac/protocol/simlauncher.h"
#include "platform/pmac/tests/fakesimsocket.h"
#include "sim/simulator.h"
#include "cleantestapp.h"

namespace ornclean {
namespace {
using namespace ornclean::test;

CString Text(CWnd* dlg, UINT id) {
    CString text;
    dlg->GetDlgItemText(int(id), text);
    return text;
}

// Index i of the result is row i of the list, which the double-click test relies on to find a
// line.
std::vector<CString> Lines(CWnd* dlg) {
    auto* list = static_cast<CListBox*>(dlg->GetDlgItem(IDC_REPLIES));
    std::vector<CString> lines;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString line;
        list->GetText(i, line);
        lines.push_back(line);
    }
    return lines;
}

// Setting the index from code does not emit activated, which Qt keeps for a choice by the user, so
// the signal is emitted by hand. findText gives -1 for an unknown name, and the ASSERT then leaves
// before anything is selected.
void Choose(CWnd* dlg, const char* name) {
    auto* box = qobject_cast<QComboBox*>(dlg->GetDlgItem(IDC_NAMED_COMMANDS)->GetSafeHwnd());
    ASSERT_NE(box, nullptr);
    const int index = box->findText(name);
    ASSERT_GE(index, 0) << name;
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The text goes in as key presses, the way a user enters it, and adds to what the field already
// holds.
void TypeCommand(CWnd* dlg, const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(dlg->GetDlgItem(IDC_COMMAND)->GetSafeHwnd());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// Buttons count from 1 and 0 means none: button 4 sets buttons[3] to 0x80, the bit that marks a
// button as down.
CGameControllerState Deflected(long x, int heldButton = 0) {
    CGameControllerState s;
    s.x = x;
    if (heldButton) s.buttons[heldButton - 1] = 0x80;
    return s;
}

// The fixture does not start the simulator itself, because some tests bring their own controller
// or need none to answer. A test calls StartMachine first if it wants the machine, then OpenTest
// with a script. The script checks the dialog's texts on one side and the simulator's history and
// state on the other.
class CleanPc104Test : public CleanAppTest {
protected:
    void SetUp() override {
        CleanAppTest::SetUp();
        // From here the suite's time stands still until somebody calls CClock::Advance, which
        // OpenTest does from its helper thread.
        CClock::SetManual(true);
    }
    void TearDown() override {
        CleanAppTest::TearDown();
        // This also runs after tests that never started the simulator.
        m_sim.Stop();
    }
    void StartMachine(bool homed = true) {
        CSimulatorOptions options;
        options.settings.startHomed = homed;
        options.settings.servoPeriodMs = 0;
        options.tableLine = options.headLine = options.mailbox = options.laserLine = false;
        CString error;
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
    }
    // Starts OrnClean with the scripted joystick (or none) and opens Tests/Test PC104; the script runs on the
    // open dialog while a helper thread runs the clock on, then OK closes it. Message boxes are answered
    // with m_answer and kept in m_messages.
    void OpenTest(const std::function<void(CPc104TestDlg&)>& script, bool joystick = true) {
        // The program has to run before the menu can be picked, so StartMachine or a test's own
        // controller must be in place before OpenTest is called.
        Start();
        m_joystick = joystick ? new CScriptedGameController : nullptr;
        // The unique_ptr takes over the object that m_joystick points to, so the factory may hand
        // it out only once per opening. The raw pointer is for the script, while the dialog holds
        // the controller. A null pointer stands for no controller.
        CGameControllerScope scope([this] { return std::unique_ptr<CGameController>(m_joystick); });
        bool opened = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CPc104TestDlg*>(r.window)) {
                opened = true;
                // The script runs inside the dialog's modal call, on the thread of the user
                // interface. It therefore has to process events itself, through Until or Pass, for
                // timers to fire.
                script(*dlg);
                PressButton(dlg, IDOK);
                return IDOK;
            }
            m_messages.push_back(r.text);
            // Read at the moment the box appears, so a script can change m_answer between two
            // presses.
            return m_answer;
        });
        std::atomic<bool> done{false};
        // Pick blocks this thread until the dialog closes, so the clock needs a thread of its own.
        // Each step adds 5 ms of suite time for at least 1 ms of real time; 3000 ms thus take 600
        // steps.
        std::thread clock([&] {
            while (!done) {
                CClock::Advance(5);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        Pick({"Tests", "Test PC104"});
        // The thread uses done by reference and must be joined before both leave scope; destroying
        // a thread that is still joinable ends the process.
        done = true;
        clock.join();
        // Without this check, a menu command that opened no dialog would skip the whole script and
        // still pass.
        EXPECT_TRUE(opened);
    }
    // Runs the events as they come while the clock runs on (never idle with the dialog's timers going), until
    // the condition holds; the bound only keeps a broken test from hanging.
    static bool Until(const std::function<bool()>& done) {
        // The bound is real time, not suite time, which the helper thread drives at its own pace.
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > bound) return false;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Lets the clock run on by that much.
    static void Pass(std::int64_t ms) {
        const std::int64_t until = CClock::NowMs() + ms;
        // Waiting goes through Until, so the dialog's timers and events keep running during the
        // time that passes.
        Until([&] { return CClock::NowMs() >= until; });
    }
    // The mark is an index into the controller's history. The lock is needed because the simulator
    // adds to that history while the test runs.
    size_t Mark() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().controller.History().size();
    }
    // The lines the controller ran since the mark, without the status update's; the joystick's too unless asked.
    std::vector<CString> SentSince(size_t mark, bool joystick = false) {
        std::lock_guard lock(m_sim.Core().mutex);
        const std::deque<CString>& history = m_sim.Core().controller.History();
        std::vector<CString> sent;
        for (size_t i = mark; i < history.size(); ++i) {
            const CString& line = history[i];
            // The status update repeats these four lines for as long as it is on, and they would
            // bury the commands under test. A typed command of the same text would be left out as
            // well.
            if (line == "M752=64" || line == "M752" || line == "M741" || line == "q65 q66 q67 q68 q69") continue;
            // The joystick's lines are recognised by their first five characters, since the values
            // after them change.
            if (!joystick && line.Left(5) == "P910=") continue;
            sent.push_back(line);
        }
        return sent;
    }
    CSimVec Position() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.Position();
    }
    template <class F>
    auto OnMachine(F f) {
        std::lock_guard lock(m_sim.Core().mutex);
        return f(m_sim.Core().machine);
    }

    CSimulator m_sim;
    // The program plays through its own player, onto this recording.
    CRecordingSinkScope m_sounds;
    CScriptedGameController* m_joystick = nullptr;
    std::vector<CString> m_messages;
    INT_PTR m_answer = IDOK;
};

TEST_F(CleanPc104Test, OpeningLinksAndTheReadOutAndStatusFollowTheMachine) {
    StartMachine(false);
    OpenTest([&](CPc104TestDlg& dlg) {
        EXPECT_EQ(Text(&dlg, IDC_PMAC_VERSION), "SIM-1.0");
        EXPECT_EQ(Text(&dlg, IDC_PMAC_DATE), "01/01/2025");
        EXPECT_EQ(Text(&dlg, IDC_PMAC_TYPE), "PMAC1 SIMULATED");
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_AUTO_UPDATE));
        for (UINT id : {IDC_COMMAND, IDC_SEND, IDC_UPDATE, IDC_REPLIES, IDC_JOY_X, IDC_JOY_Z, IDC_REV_X})
            EXPECT_TRUE(dlg.GetDlgItem(int(id))->IsWindowEnabled()) << id;
        EXPECT_FALSE(dlg.GetDlgItem(IDC_JOY_4TH)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_LINK_PMAC)->IsWindowVisible());
        // The position appears only with a status update, so it has to be waited for, unlike the
        // version texts above.
        ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_DRO_X) == "12.00000"; }));
        EXPECT_EQ(Text(&dlg, IDC_DRO_Y), "15.00000");
        EXPECT_EQ(Text(&dlg, IDC_DRO_Z), "15.00000");
        EXPECT_EQ(Text(&dlg, IDC_STATUS_BIT), " ") << "not homed";
        // The status controls have consecutive ids, one per bit counted from 0. A set bit shows
        // "1" and a clear one a single blank.
        EXPECT_EQ(Text(&dlg, IDC_STATUS_BIT + 17), "1") << "probe active";
        // The change is made on the machine behind the dialog's back, so only the status update
        // can bring it to the screen.
        OnMachine([](CSimMachine& m) {
            m.MotorsOn();
            m.Home();
            return 0;
        });
        ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_STATUS_BIT) == "1"; }));
        // Read without another wait: the position has to be on display once the status bit of the
        // homed machine is.
        EXPECT_EQ(Text(&dlg, IDC_DRO_Z), "20.00000");
        EXPECT_EQ(Text(&dlg, IDC_STATUS_BIT + 3), "1") << "motors on";
    });
    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(Log().empty());
}

TEST_F(CleanPc104Test, TypedAndNamedCommandsAreListedWithTheirReplies) {
    StartMachine();
    OpenTest([&](CPc104TestDlg& dlg) {
        size_t mark = Mark();
        Choose(&dlg, "Motors On");
        // Choosing a named command sends it at once, without the Send button.
        EXPECT_EQ(SentSince(mark), std::vector<CString>{"M759=47"});
        EXPECT_TRUE(OnMachine([](CSimMachine& m) { return m.MotorsAreOn(); }));
        TypeCommand(&dlg, "P190 P191");
        PressButton(&dlg, IDC_SEND);
        // Each command takes its own line, one indented line per reply and a closing blank. The
        // first has no reply and takes two lines, the second has two replies and takes four, six
        // together.
        EXPECT_EQ(Lines(&dlg), (std::vector<CString>{"M759=47", " ", "P190 P191", "   10", "   0.2", " "}));
        EXPECT_EQ(Text(&dlg, IDC_COMMAND), "");
        mark = Mark();
        Choose(&dlg, "Release Hold");
        PressButton(&dlg, IDC_SEND);
        EXPECT_TRUE(SentSince(mark).empty()) << "Release Hold and an empty command send nothing";
        EXPECT_EQ(Lines(&dlg).size(), 6u);

        // A double click sends the line again, and the list keeps its last lines in view.
        auto* list = qobject_cast<QListWidget*>(dlg.GetDlgItem(IDC_REPLIES)->GetSafeHwnd());
        ASSERT_NE(list, nullptr);
        // Row 2 is "P190 P191", after the two lines of the first command.
        const QPoint line = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
        // The mark still dates from before "Release Hold". One line since then means that the
        // single click sent nothing and the double click sent once.
        EXPECT_EQ(SentSince(mark), std::vector<CString>{"P190 P191"});
        for (int i = 0; i < 2; ++i) {
            TypeCommand(&dlg, "P190 P191");
            PressButton(&dlg, IDC_SEND);
        }
        // Six lines from before, four from the double click and twice four from the loop make 18.
        ASSERT_EQ(Lines(&dlg).size(), 18u);
        const int top = static_cast<CListBox*>(dlg.GetDlgItem(IDC_REPLIES))->GetTopIndex();
        EXPECT_GT(top, 0);
        // The list has scrolled, but with the top at 8 or less at least 10 of the 18 lines follow
        // from there to the end.
        EXPECT_LE(top, 8);

        // At most 255 characters go out.
        mark = Mark();
        dlg.SetDlgItemText(IDC_COMMAND, CString('A', 300).c_str());
        // The text is already cut when it is put into the field, before Send is pressed.
        EXPECT_EQ(Text(&dlg, IDC_COMMAND), CString('A', CPc104TestDlg::kMaxCommand));
        PressButton(&dlg, IDC_SEND);
        EXPECT_EQ(SentSince(mark), std::vector<CString>{CString('A', CPc104TestDlg::kMaxCommand)});
        PressButton(&dlg, IDC_CLEAR);
        EXPECT_TRUE(Lines(&dlg).empty());
        EXPECT_EQ(Text(&dlg, IDC_COMMAND), "");
    });
}

// Each jog goes in DCC mode and hands the machine back to the joystick; unchecked updates stop the jogs.
TEST_F(CleanPc104Test, TheJogButtonsMoveTheMachineBetweenDccAndJoystickMode) {
    StartMachine();
    OnMachine([](CSimMachine& m) {
        m.MotorsOn();
        return 0;
    });
    const struct {
        UINT button;
        // Serves both as the index into the machine's position and as the offset from IDC_DRO_X to
        // the axis's display.
        int axis;
        double step;
    } kJogs[] = {{IDC_JOG_X_PLUS, 0, 0.1}, {IDC_JOG_X_FAR_PLUS, 0, 1.0}, {IDC_JOG_Y_MINUS, 1, -0.1}, {IDC_JOG_Z_FAR_MINUS, 2, -1.0}};
    OpenTest([&](CPc104TestDlg& dlg) {
        for (const auto& jog : kJogs) {
            const CSimVec from = Position();
            // Waits for the display to catch up with the machine, so the dialog and the test
            // reckon from the same start. Each round begins where the jog before it ended.
            ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_DRO_X) == FormatString("%.5lf", from.x); }));
            const size_t mark = Mark();
            PressButton(&dlg, int(jog.button));
            CSimVec to = from;
            // The command carries the absolute target of all three axes, not the step: from X 12
            // the first jog has to send Q1=12.100000 and the unchanged Y and Z.
            to[jog.axis] += jog.step;
            ASSERT_TRUE(Until([&] { return std::fabs(Position()[jog.axis] - to[jog.axis]) < 1e-9; })) << jog.button;
            EXPECT_EQ(SentSince(mark),
                      (std::vector<CString>{"M759=34", FormatString("M759=19.0Q1=%lfQ2=%lfQ3=%lfQ5=%lf", to.x, to.y, to.z, 0.0),
                                            "M759=33"}));
            EXPECT_FALSE(OnMachine([](CSimMachine& m) { return m.Dcc(); }));
            ASSERT_TRUE(Until([&] { return Text(&dlg, int(IDC_DRO_X) + jog.axis) == FormatString("%.5lf", to[jog.axis]); }));
        }
        PressButton(&dlg, IDC_AUTO_UPDATE);
        ASSERT_FALSE(dlg.IsDlgButtonChecked(IDC_AUTO_UPDATE));
        // With updates off, the machine is now moved without the dialog knowing. The old value
        // must stay on display, and the jog must send nothing.
        const CString shown = Text(&dlg, IDC_DRO_X);
        OnMachine([](CSimMachine& m) {
            m.SetDcc(true);
            m.QueueMove(CSimMachine::EMove::Position, {10, 10, 10}, 0, 0);
            return 0;
        });
        const size_t mark = Mark();
        PressButton(&dlg, IDC_JOG_X_PLUS);
        // Gives a timer or a jog that should not run three seconds of suite time to show itself.
        Pass(3000);
        EXPECT_TRUE(SentSince(mark).empty());
        EXPECT_EQ(Text(&dlg, IDC_DRO_X), shown);
        // Exactly the target of the queued move; a jog would have added 0.1.
        EXPECT_EQ(Position().x, 10.0);
    });
}

// Full deflection is a third of the interface's range, X turned round; each press of a button acts once.
TEST_F(CleanPc104Test, TheJoystickDrivesTheMachineAndEachButtonPressActsOnce) {
    StartMachine();
    OpenTest([&](CPc104TestDlg& dlg) {
        size_t mark = Mark();
        Choose(&dlg, "Motors On");
        const double x0 = Position().x;
        // One pushed state is enough for the whole part: the deflection still counts after the
        // queue is empty, and so the reversed value comes below without another push.
        m_joystick->Push(Deflected(1000));
        ASSERT_TRUE(Until([&] { return Position().x < x0 - 0.5; })) << "the machine moves";
        std::vector<CString> sent = SentSince(mark, true);
        // 1000 divided by 3 gives 333 without the fraction, and the turned X axis makes it -333.
        EXPECT_NE(std::find(sent.begin(), sent.end(), "P910=-333.000000P911=0.000000P912=0.000000P913=0.000000"), sent.end());
        EXPECT_EQ(Text(&dlg, IDC_JOY_X), "-333");
        PressButton(&dlg, IDC_REV_X);
        mark = Mark();
        // The joystick's lines go out repeatedly, so the test looks for one with the new sign and
        // accepts older ones before it.
        EXPECT_TRUE(Until([&] {
            sent = SentSince(mark, true);
            return std::find(sent.begin(), sent.end(), "P910=333.000000P911=0.000000P912=0.000000P913=0.000000") != sent.end();
        }));
        EXPECT_EQ(Text(&dlg, IDC_JOY_X), "333");

        // Speed: held over many polls, then two more presses.
        auto press = [&](int button, int polls) {
            for (int i = 0; i < polls; ++i) m_joystick->Push(Deflected(0, button));
            m_joystick->Push(Deflected(0));
            ASSERT_TRUE(Until([&] { return m_joystick->Queued() == 0; }));
        };
        mark = Mark();
        // The button stays down through these eight states and the one that press adds, nine polls
        // in all, and may send only one M28 line. The display shows "X" while it is held.
        for (int i = 0; i < 8; ++i) m_joystick->Push(Deflected(0, 4));
        ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_BUTTON_ENTER + 3) == "X"; }));
        press(4, 1);
        EXPECT_EQ(Text(&dlg, IDC_BUTTON_ENTER + 3), "");
        EXPECT_EQ(SentSince(mark), std::vector<CString>{"M28=2"});
        EXPECT_EQ(OnMachine([](CSimMachine& m) { return m.SpeedIndex(); }), 1);
        press(4, 1);
        EXPECT_EQ(OnMachine([](CSimMachine& m) { return m.SpeedIndex(); }), 2);
        press(4, 3);
        // The third press goes back to the first speed: index 1 is sent as 2, index 2 as 4, and
        // then 0 again.
        EXPECT_EQ(SentSince(mark), (std::vector<CString>{"M28=2", "M28=4", "M28=0"}));
        EXPECT_EQ(OnMachine([](CSimMachine& m) { return m.SpeedIndex(); }), 0);

        // Motor: the motors are on, so the first press switches them off, the next on again.
        ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_STATUS_BIT + 3) == "1"; }));
        mark = Mark();
        press(5, 4);
        EXPECT_EQ(SentSince(mark), std::vector<CString>{"M759=48"});
        EXPECT_FALSE(OnMachine([](CSimMachine& m) { return m.MotorsAreOn(); }));
        ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_STATUS_BIT + 3) == " "; }));
        press(5, 2);
        EXPECT_EQ(SentSince(mark), (std::vector<CString>{"M759=48", "M759=47"}));
        EXPECT_TRUE(OnMachine([](CSimMachine& m) { return m.MotorsAreOn(); }));

        // IP plays the suite's intermediate point sound once; Enter asks first, and sends the homing only on OK.
        press(2, 5);
        EXPECT_EQ(m_sounds.played, std::vector<CString>{"IPPoint.wav"});
        mark = Mark();
        // Set before the press, because the question is answered while press is still waiting for
        // the queue.
        m_answer = IDCANCEL;
        press(1, 3);
        m_answer = IDOK;
        press(1, 3);
        // Two questions for six polls with Enter down: each press asks once, and only the second,
        // answered with OK, sends M759=49.
        EXPECT_EQ(m_messages, (std::vector<CString>(2, "Send the HOME command to the PC104?")));
        EXPECT_EQ(SentSince(mark), std::vector<CString>{"M759=49"});
        // The controller must still be acquired after the message boxes have come and gone.
        EXPECT_TRUE(m_joystick->IsAcquired());
    });
}

// Without the status updates the Motor button alternates from off, whatever the motors are.
TEST_F(CleanPc104Test, WithoutUpdatesTheMotorButtonAlternatesFromOff) {
    StartMachine();
    OnMachine([](CSimMachine& m) {
        m.MotorsOn();
        return 0;
    });
    OpenTest([&](CPc104TestDlg& dlg) {
        // Switched off before the first press. The motors are on, yet the first command is
        // M759=47, which switches them on.
        PressButton(&dlg, IDC_AUTO_UPDATE);
        const size_t mark = Mark();
        // Two presses are queued as four states without a wait between them; the released state in
        // the middle separates them.
        for (int press = 0; press < 2; ++press) {
            m_joystick->Push(Deflected(0, 5));
            m_joystick->Push(Deflected(0));
        }
        ASSERT_TRUE(Until([&] { return m_joystick->Queued() == 0; }));
        EXPECT_EQ(SentSince(mark), (std::vector<CString>{"M759=47", "M759=48"}));
    });
}

TEST_F(CleanPc104Test, WithoutAGameControllerTheControllerPartWorks) {
    StartMachine();
    OpenTest(
        [&](CPc104TestDlg& dlg) {
            EXPECT_EQ(Text(&dlg, IDC_PMAC_VERSION), "SIM-1.0");
            EXPECT_FALSE(dlg.GetDlgItem(IDC_JOY_X)->IsWindowEnabled());
            ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_DRO_X) == "12.00000"; }));
            TypeCommand(&dlg, "ver");
            PressButton(&dlg, IDC_SEND);
            EXPECT_EQ(Lines(&dlg), (std::vector<CString>{"ver", "   SIM-1.0", " "}));
        },
        false);
    // The message is the only one, so the missing joystick does not keep the dialog from linking
    // to the controller.
    EXPECT_EQ(m_messages, std::vector<CString>{"No Game Controller Found"});
}

TEST_F(CleanPc104Test, WithTheDeviceNotOpenableTheCommandsAreListedWithoutReplies) {
    // No machine is started here, so there is nothing to open. The controls stay enabled even
    // though the dialog is not linked.
    OpenTest(
        [&](CPc104TestDlg& dlg) {
            EXPECT_FALSE(dlg.m_bLinked);
            for (UINT id : {IDC_COMMAND, IDC_SEND, IDC_UPDATE, IDC_REPLIES, IDC_STATUS_LABEL})
                EXPECT_TRUE(dlg.GetDlgItem(int(id))->IsWindowEnabled()) << id;
            EXPECT_EQ(Text(&dlg, IDC_PMAC_VERSION), "");
            TypeCommand(&dlg, "ver");
            PressButton(&dlg, IDC_SEND);
            // The command is listed with its closing blank but without a reply line.
            EXPECT_EQ(Lines(&dlg), (std::vector<CString>{"ver", " "}));
            PressButton(&dlg, IDC_JOG_X_PLUS);
            Pass(1000);
            EXPECT_EQ(Text(&dlg, IDC_DRO_X), "");
        },
        false);
    // The order counts too: the game controller is looked for before the device is opened.
    EXPECT_EQ(m_messages, (std::vector<CString>{"No Game Controller Found", "Could not initialize PMAC Comm."}));
}

// A library that is missing, or lacks one of the five functions, leaves the dialog unlinked and says so.
TEST_F(CleanPc104Test, ALibraryThatCannotBeBoundIsNamedAndLeavesTheDialogUnlinked) {
    // The machine runs, so a dialog that stays unlinked can only be due to the library.
    StartMachine();
    Start();
    const struct {
        const char* library;
        const char* message;
        const char* caption;
    } kCases[] = {{"libPmacAbsent.so", "Error in loading PMAC library.", "PMAC"},
                  {"libplatform_pmac_protocol.so", "Error in loading library function: OpenPmacDevice", ""}};
    for (const auto& c : kCases) {
        // Collects the message boxes of one case; the dialog itself is answered directly and not
        // counted.
        std::vector<CModalRequest> shown;
        CGameControllerScope joystick([] { return std::make_unique<CScriptedGameController>(); });
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CPc104TestDlg*>(r.window)) {
                EXPECT_FALSE(dlg->m_bLinked) << c.library;
                EXPECT_FALSE(dlg->GetDlgItem(IDC_SEND)->IsWindowEnabled()) << c.library;
                EXPECT_EQ(Text(dlg, IDC_PMAC_VERSION), "");
                return IDOK;
            }
            shown.push_back(r);
            return IDOK;
        });
        // The dialog is made here and not through the menu, because the library's name has to be
        // set before DoModal.
        CPc104TestDlg dlg;
        dlg.m_strLibrary = c.library;
        dlg.DoModal();
        ASSERT_EQ(shown.size(), 1u) << c.library;
        EXPECT_EQ(shown[0].text, c.message);
        // An empty caption in the table means that the caption is not compared.
        if (*c.caption) { EXPECT_EQ(shown[0].caption, c.caption); }
        EXPECT_TRUE(shown[0].type & MB_ICONERROR);
    }
}

// The replies of a controller of the test's own: positions and status word with and without the leading
// cancel character, then a handshake that never clears.
TEST_F(CleanPc104Test, TheStatusUpdateReadsTheRepliesAndReportsAControllerThatDoesNotAnswer) {
    // Atomic because the reply function may run on another thread than the script. They are
    // declared before the controller, so they outlive the function that refers to them.
    std::atomic<bool> cancel{false}, stuck{false};
    CFakeSimSocket controller(CFakeSimSocket::Replies([&](const CString& line) -> CString {
        const CString lead = cancel ? CString("\x18") : CString();
        // The status update waits for this value to clear: 0 lets it go on, while 64 keeps it
        // waiting until its limit.
        if (line == "M752") return stuck ? "64\r" : "0\r";
        // 1 sets bit 0 alone; 9 is 8 + 1 and sets bits 0 and 3, which shows that the status word
        // after the cancel character was read.
        if (line == "M741") return lead + (cancel ? "9\r" : "1\r");
        if (line == "q65 q66 q67 q68 q69") return lead + (cancel ? "-1.5\r2\r3\r0\r7\r" : "1.5\r2\r3\r0\r7\r");
        if (line == "ver") return "FAKE\r";
        return "";
    }));
    OpenTest([&](CPc104TestDlg& dlg) {
        ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_DRO_X) == "1.50000"; }));
        EXPECT_EQ(Text(&dlg, IDC_DRO_Y), "2.00000");
        EXPECT_EQ(Text(&dlg, IDC_DRO_Z), "3.00000");
        EXPECT_EQ(std::vector<double>(dlg.m_dValues, dlg.m_dValues + 5), (std::vector<double>{1.5, 2, 3, 0, 7}));
        EXPECT_EQ(Text(&dlg, IDC_STATUS_BIT), "1");
        EXPECT_EQ(Text(&dlg, IDC_STATUS_BIT + 3), " ");
        // X changes its sign together with the cancel character, so the wait below ends only when
        // a reply of the new form has been understood.
        cancel = true;
        ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_DRO_X) == "-1.50000"; }));
        EXPECT_EQ(std::vector<double>(dlg.m_dValues, dlg.m_dValues + 5), (std::vector<double>{-1.5, 2, 3, 0, 7}));
        EXPECT_EQ(Text(&dlg, IDC_STATUS_BIT + 3), "1");

        stuck = true;
        const std::int64_t from = CClock::NowMs();
        ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_PC104_MESSAGE) == "Controller not answering"; }));
        // The message may not come before the limit has passed in suite time.
        EXPECT_GE(CClock::NowMs() - from, CPc104TestDlg::kHandshakeLimitMs);
        // A typed command still gets its reply while the status update is waiting in vain.
        TypeCommand(&dlg, "ver");
        PressButton(&dlg, IDC_SEND);
        EXPECT_EQ(Lines(&dlg), (std::vector<CString>{"ver", "   FAKE", " "}));
        stuck = false;
        ASSERT_TRUE(Until([&] { return Text(&dlg, IDC_PC104_MESSAGE) == ""; })) << "the next update tries again";
    });
}

// The program as the README starts it: no simulator runs yet, and the profile leaves the simulated machine on.
TEST_F(CleanAppTest, TheProgramStartsTheSimulatedMachineThatThePc104TestLinksToAndStopsItAtTheEnd) {
    // A simulator that already runs would answer in place of the one the program starts, and the
    // test would prove nothing.
    ASSERT_FALSE(SimulatorAnswers()) << "a simulator runs already";
    // Written before Start, because the program decides while starting whether to launch the
    // simulator.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 1);
    // The simulator lies beside the installed program; here it is found on the path.
    const CString path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The folder goes in front of the old path. The old value was copied first, since setenv may
    // invalidate what getenv returned, and it is put back as soon as Start is through.
    setenv("PATH", (PathFolder(CMMSIM_PROGRAM) + ":" + path).c_str(), 1);
    std::vector<CString> messages;
    CString version;
    bool joystick = false;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CPc104TestDlg*>(r.window)) {
                // The values are only recorded here and compared later, since the dialog and its
                // controls do not outlast the menu command.
                version = Text(dlg, IDC_PMAC_VERSION);
                joystick = dlg->GetDlgItem(IDC_JOY_X)->IsWindowEnabled();
                PressButton(dlg, IDOK);
                return IDOK;
            }
            messages.push_back(r.text);
            return IDOK;
        });
        Start();
        setenv("PATH", path.c_str(), 1);
        EXPECT_TRUE(SimulatorAnswers());
        Pick({"Tests", "Test PC104"});
    }
    // The text after the check is evaluated only when the check fails, so front is never called on
    // an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(version, "SIM-1.0");
    EXPECT_TRUE(joystick) << "the simulator's joystick";
    // The program is closed and destroyed by the test itself and not left to the fixture, because
    // the last check makes sense only once it is gone.
    m_frame->SendMessage(WM_CLOSE);
    AfxPumpUntilIdle();
    m_app.reset();
    EXPECT_FALSE(SimulatorAnswers()) << "the simulator ends with the program";
}

TEST(ControllerValuesTest, TheFiveNumbersAreReadRunByRun) {
    // A number is an optional sign, digits and a decimal point; anything else separates. "1e5"
    // therefore gives 1 and 5, and in that case only four numbers are found and the fifth is 0.
    // The cancel character is skipped like any other separator.
    const struct {
        const char* reply;
        double values[5];
    } kCases[] = {
        {"1.5\r2\r3\r0\r7\r", {1.5, 2, 3, 0, 7}},
        {"\x18" "1.5\r2\r3\r0\r7\r", {1.5, 2, 3, 0, 7}},
        {"-0.25 +4 1e5\r", {-0.25, 4, 1, 5, 0}},
        {"", {0, 0, 0, 0, 0}},
        {"x\ry\r", {0, 0, 0, 0, 0}},
    };
    for (const auto& c : kCases) {
        // Left uninitialised on purpose of the check: the function has to set all five values,
        // even for an empty reply.
        double values[5];
        ReadControllerValues(c.reply, values);
        EXPECT_EQ(std::vector<double>(values, values + 5), std::vector<double>(c.values, c.values + 5)) << c.reply;
    }
}

}  // namespace
}  // namespace ornclean
