// The production cell's digital lines on the simulated I/O board: the poller's answers to the inputs the
// test sets, the outputs read back from the board, and the main window's start, stop and end-of-run outputs.
#include <fstream>
#include <atomic>
#include <mutex>
#include <set>
#include <vector>
#include <QAbstractButton>
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "ornvik/app/progheader.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/report/ornmsgcenter.h"
#include "ornvik/report/ornrtfmessage.h"
#include "ornvik/machine/programreadydlg.h"
#include "ornvik/machine/digitalio.h"
#include "ornvik/machine/pmdcontrolpanel.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/resulthost.h"
#include "platform/dio/dio.h"
#include "commandsink.h"
#include "operator.h"
#include "simapptest.h"

namespace {
// The four bits below these carry the program number. kFixture | 0xB is 0x2B: the fixture line
// with number 11.
constexpr unsigned kStart = 1u << 4, kFixture = 1u << 5, kStop = 1u << 6;

// Atomic because the test's thread sets it while the poller's thread reads it.
std::atomic<bool> g_readFails{false};
// Passes the read on to the simulated board until g_readFails is set. A failing read still fills
// in a plausible start request, so a caller that ignored the return code would act on it and be
// caught.
int FailingIn(int board, int port, USHORT* value) {
    if (g_readFails) {
        *value = USHORT(kStart | kFixture);  // what a failed read may leave behind
        return DEADDIGITALDEV;
    }
    return cbDIn(board, port, value);
}
int DeadLed(int) { return DEADDIGITALDEV; }
// The table's order is flash the LED, configure a port, read a port, write a bit. Each board
// replaces a single entry, so a test's failure comes from that call alone.
const CDioBoard kFlakyBoard{cbFlashLED, cbDConfigPort, FailingIn, cbDBitOut};
const CDioBoard kDeadBoard{DeadLed, cbDConfigPort, cbDIn, cbDBitOut};
}  // namespace

// Drives a poller from the outside: Inputs sets the simulated lines, Polls waits for the poller to
// pass over them and delivers its messages, and Take and Outputs show what came of it. A poller
// made by StartPoller posts to m_sink, while one made by the main window's StartDigitalIO belongs
// to the frame and leaves m_poller null.
class SimDigitalTest : public SimAppTest {
protected:
    void SetUp() override {
        SimAppTest::SetUp();
        StartWithSimulator(ChannelOnly());
        // A fatal assertion returns only from the function it stands in, so a failed start of the
        // simulator has to be asked for here, before m_frame is used.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(m_sink.Create(nullptr, "cell", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
        m_cell.lock = &m_lock;
        m_frame->Machine().DigitalIO().SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active);
        ASSERT_TRUE(CDigitalIO::InitBoard(CDioBoard::Library()));
    }
    void TearDown() override {
        // The poller was given the sink, the cell, the flags and the run status, so it ends before
        // any of them is cleared or destroyed. m_frame may be null by now, after a failed SetUp or
        // a test that closed the program.
        if (m_poller) m_poller->KillThread();
        m_poller = nullptr;
        // The flag is global and would carry over into the next test's board if a test ended
        // before resetting it.
        g_readFails = false;
        // A test may start a run and leave it active.
        if (m_frame) m_frame->Document().runStatus.Clear();
        if (m_sink.IsWindow()) m_sink.DestroyWindow();
        if (m_frame) m_frame->Machine().DigitalIO().SetValue(0);
        SimAppTest::TearDown();
    }
    void Inputs(unsigned lines) {
        std::lock_guard lock(m_sim.Core().mutex);
        // The word replaces all the lines, so a bit left out is a line released, and Inputs(0)
        // releases everything.
        m_sim.Core().dio.SetInputs(lines);
    }
    // Channels 8 to 10 as the board's port B shows them, bits 0 to 2.
    unsigned Outputs() {
        std::lock_guard lock(m_sim.Core().mutex);
        // Channel 8 is bit 8 of the word. With channels 8 and 10 on, 0x500 >> 8 gives 0x5.
        return (m_sim.Core().dio.OutputLines() >> 8) & 0x7;
    }
    void StartPoller(const CDioBoard& board = CDioBoard::Library()) {
        m_poller = new CDigitalIO(&m_sink, m_cell, m_frame->Machine().DigitalIO(), m_frame->Document().runStatus, board);
        m_poller->Start();
    }
    // Lets the poller make that many more passes, then delivers what it posted.
    void Polls(int n) {
        // The count may include the pass already under way, which could have read the inputs
        // before the test changed them. From 7 passes, Polls(3) waits for 10, of which perhaps
        // only the last two saw the new lines, so a caller should ask for at least 2.
        const int target = m_poller->Passes() + n;
        // The comparison is >= because the poller keeps counting between two looks at it.
        ASSERT_TRUE(RunUntil([&] { return m_poller->Passes() >= target; }, 10000));
        // Posted messages reach the sink only when this thread pumps them.
        AfxPumpUntilIdle();
    }
    std::vector<UINT> Take() {
        AfxPumpUntilIdle();
        // Emptying the list as it is handed over makes each Take report only what came since the
        // last one.
        return std::exchange(m_sink.commands, {});
    }

    CCommandSink m_sink;
    CCriticalSection m_lock;
    CDioCell m_cell;
    // KillThread is followed by dropping this pointer, with no delete here, so nothing may use the
    // poller after that call.
    CDigitalIO* m_poller = nullptr;
};

TEST_F(SimDigitalTest, AStartRequestIsEvaluatedOnceWhileHeldAndAcceptedAnywhereWithoutTheSafeStage) {
    // The distance of 40 does not matter as long as the SafeStage flag is clear.
    m_cell.position[0] = 40.0;  // far from the stage at the origin
    StartPoller();
    Inputs(kStart | kFixture);
    // Without the start latch, the pair of commands would come again on later passes of these
    // twenty.
    Polls(20);
    EXPECT_EQ(Take(), (std::vector<UINT>{2773, 10013})) << "held over many polls: one evaluation";
    // Only the start line drops. The latch has to clear before the next rise counts as a new
    // request.
    Inputs(kFixture);
    Polls(3);
    EXPECT_FALSE(m_frame->Machine().DigitalIO().TestBits(DigitalIOFlags::StartLatch)) << "released with the line";

    // The option is set while the poller runs and applies to the next start: the second command
    // changes from 10013 to 4.
    m_frame->Machine().DigitalIO().SetOption18(true);
    Inputs(kStart | kFixture);
    Polls(3);
    EXPECT_EQ(Take(), (std::vector<UINT>{2773, 4})) << "the indexed file list loads by number";
}

TEST_F(SimDigitalTest, ARefusedStartSaysWhy) {
    // Each row breaks one condition. Stop held gives 2767 even with the fixture in place, a
    // missing fixture gives 2768, and the last row is too far from the safe stage.
    const struct {
        unsigned lines;
        bool safeStage;
        UINT posted;
    } cases[] = {{kStart | kFixture | kStop, false, 2767}, {kStart, false, 2768}, {kStart | kFixture, true, 2779}};
    StartPoller();
    // The stage is at 0, so the distance is 0.51, just past the 0.5 still accepted as CMM Ready.
    // Only the row with the SafeStage flag is refused for it.
    m_cell.position[0] = 0.51;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posted);
        m_frame->Machine().DigitalIO().SetBits(DigitalIOFlags::SafeStage, c.safeStage);
        Inputs(c.lines);
        Polls(3);
        EXPECT_EQ(Take(), std::vector<UINT>{c.posted});
        // Releasing the lines lets the next row be a new request. Losing the fixture may post a
        // message of its own, which the Take below discards so that it is not counted against the
        // next row.
        Inputs(0);
        Polls(2);
        Take();
    }
}

TEST_F(SimDigitalTest, DuringARunStartIsIgnoredStopActsOnceAndSingleStepKeepsTheRunOnFixtureLoss) {
    StartPoller();
    // The fixture is seen in place before the run starts, so its later absence is a loss and not
    // the state the run began with.
    Inputs(kFixture);
    Polls(2);
    // The poller works with this same run status object, so it sees the run without being told.
    m_frame->Document().runStatus.Start(1);
    Inputs(kFixture | kStart);
    Polls(5);
    EXPECT_EQ(Take(), std::vector<UINT>{}) << "a start request during a run";

    Inputs(kFixture | kStop);
    Polls(10);
    EXPECT_EQ(Take(), (std::vector<UINT>{10188, 2767})) << "held stop: once";
    Inputs(kFixture);
    Polls(2);
    EXPECT_FALSE(m_frame->Machine().DigitalIO().TestBits(DigitalIOFlags::StopLatch));

    {
        // The braces give the lock back before Polls waits. Held across the wait, it could stall
        // the passes being waited for.
        CSingleLock guard(&m_lock, true);
        m_cell.singleStep = true;
    }
    m_frame->Machine().DigitalIO().SetOption31(false);
    Inputs(0);
    Polls(5);
    EXPECT_EQ(Take(), std::vector<UINT>{}) << "no abort while stepping";
    EXPECT_TRUE(m_frame->Machine().DigitalIO().TestBits(DigitalIOFlags::FixtureLatch));

    {
        CSingleLock guard(&m_lock, true);
        m_cell.singleStep = false;
    }
    // The input stays at 0 here. The fixture latch survived the stepping, so the same missing
    // fixture now stops the run with 10188 and 2770.
    m_frame->Machine().DigitalIO().SetOption31(false);
    Polls(5);
    EXPECT_EQ(Take(), (std::vector<UINT>{10188, 2770}));
}

TEST_F(SimDigitalTest, RemovingTheFixtureAfterTheRunClearsTheRunOutputs) {
    StartPoller();
    Inputs(kFixture);
    Polls(2);
    // SetChannel only records the wanted state, and a later poll writes it to the board. That is
    // why Outputs is read after Polls. Channels 9 and 10 are bits 1 and 2, and channel 8 adds bit
    // 0, giving 0x7.
    m_frame->Machine().DigitalIO().SetChannel(9, true);
    m_frame->Machine().DigitalIO().SetChannel(10, true);
    Polls(2);
    EXPECT_EQ(Outputs(), 0x7u) << "CMM Ready reads set without the safe stage";
    Inputs(0);
    Polls(3);
    EXPECT_EQ(Take(), std::vector<UINT>{2776});
    // Channels 9 and 10 go off, while channel 8 stays on.
    EXPECT_EQ(Outputs(), 0x1u);
}

TEST_F(SimDigitalTest, CmmReadyFollowsTheDistanceToTheSafeStage) {
    m_frame->Machine().DigitalIO().SetBits(DigitalIOFlags::SafeStage, true);
    // A stage away from the origin shows that the distance counts and not the bare position.
    const double stage[3] = {10.0, 12.0, 8.0};
    for (int i = 0; i < 3; ++i) m_cell.stage[i] = m_cell.position[i] = stage[i];
    StartPoller();
    // The limit of 0.5 is inclusive and holds in both directions. 12.0 + 0.5 and 12.0 - 0.5 are
    // exact in binary, so rounding cannot push these two over the limit. The order goes in, out
    // and in again, so the output has to follow both ways.
    for (const auto& [dx, ready] : {std::pair{0.5, 1u}, {0.51, 0u}, {-0.5, 1u}, {0.0, 1u}, {-0.51, 0u}}) {
        SCOPED_TRACE(dx);
        {
            CSingleLock guard(&m_lock, true);
            m_cell.position[1] = stage[1] + dx;
        }
        Polls(2);
        EXPECT_EQ(Outputs() & 1u, ready);
    }
}

TEST_F(SimDigitalTest, AFailedReadActsOnNothingAndKeepsTheLastLines) {
    std::vector<std::string> traced;
    std::mutex tracedMutex;
    // The sink is called on the poller's thread as well, hence the mutex. It refers to locals of
    // this test, so it is taken out before they go.
    AfxSetTraceSink([&](const char*, int, const std::string& text) {
        std::lock_guard lock(tracedMutex);
        traced.push_back(text);
    });
    StartPoller(kFlakyBoard);
    Inputs(kStop);
    Polls(2);
    // The reads fail before the inputs change. The other way round, a good pass could see the
    // start lines and act on them.
    g_readFails = true;
    Inputs(kStart | kFixture);
    // The pass under way when the reads began to fail may still have read well.
    Polls(6);
    EXPECT_EQ(Take(), std::vector<UINT>{}) << "a failed read starts nothing";
    // The low byte holds the input lines and the option flags lie above it. It still reads stop,
    // not the start and fixture bits that FailingIn wrote.
    EXPECT_EQ(m_frame->Machine().DigitalIO().GetValue() & 0xFF, kStop) << "the lines of the last good read";
    // Six passes were waited for, and the first may have read well, which leaves five.
    EXPECT_GE(m_poller->FailedReads(), 5);
    g_readFails = false;
    // The start and fixture lines are still set, so the first good read takes them as a new
    // request.
    Polls(3);
    EXPECT_EQ(Take(), (std::vector<UINT>{2773, 10013}));
    AfxSetTraceSink({});
    std::lock_guard lock(tracedMutex);
    ASSERT_FALSE(traced.empty());
    EXPECT_NE(traced.front().find("reading port A failed"), std::string::npos) << traced.front();
}

TEST_F(SimDigitalTest, KillThreadEndsThePollerWithinAPass) {
    StartPoller();
    Polls(2);
    const auto started = std::chrono::steady_clock::now();
    m_poller->KillThread();
    // Cleared at once so that TearDown does not kill the same poller again.
    m_poller = nullptr;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
}

TEST_F(SimDigitalTest, TheMainWindowStartsThePollerAndEndsRunsWithTheOutputs) {
    // SetValue replaces the whole word, so Installed and Active have to be named again next to the
    // added flag.
    m_frame->Machine().DigitalIO().SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active | DigitalIOFlags::OotMessage);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // window reads it.
    std::ofstream(SystemFolder() + "OotMsg.rtf") << "{\\rtf1 Parts out of tolerance\\par}";
    m_frame->Machine().StartDigitalIO();
    ASSERT_EQ(m_frame->Machine().m_workerThreads.size(), 1u);
    EXPECT_EQ(m_frame->Machine().m_workerThreads[0]->GetKind(), CGDIThread::kDigitalIO);
    auto outputsAre = [&](unsigned lines) { return RunUntil([&] { return Outputs() == lines; }, 5000); };

    m_frame->Document().characteristicCounts.outOfTolerance = 2;
    // Called with -25.0, this turns on channel 9, and channel 10 too because two features are out
    // of tolerance. The call with -24.0 further down clears both, from 0x7 to 0x1.
    m_frame->OnRunInPosition(0, 0, 0, 0, -1.0, -25.0);
    EXPECT_TRUE(outputsAre(0x7u)) << Outputs();
    ASSERT_NE(m_frame->Machine().GetProgramReady(), nullptr);
    EXPECT_EQ(m_frame->Machine().GetProgramReady()->GetMessageId(), 9807u);
    EXPECT_EQ(Read(m_frame->Machine().GetProgramReady(), CProgramReadyDlg::IDC_MESSAGE).Trim(), "Parts out of tolerance");

    m_frame->OnRunInPosition(0, 0, 0, 0, -1.0, -24.0);
    EXPECT_TRUE(outputsAre(0x1u)) << Outputs();

    m_frame->Document().characteristicCounts.outOfTolerance = 0;
    // The window of the first end of run is still open and would spoil the check below that none
    // appears.
    m_frame->Machine().CloseProgramReady();
    m_frame->OnRunInPosition(0, 0, 0, 0, -1.0, -25.0);
    EXPECT_TRUE(outputsAre(0x3u)) << "no features out of tolerance: channel 10 stays off";
    EXPECT_EQ(m_frame->Machine().GetProgramReady(), nullptr);

    m_frame->Machine().StopWorkerThreads();
    EXPECT_TRUE(m_frame->Machine().m_workerThreads.empty());
}

TEST_F(SimDigitalTest, TheCellsMessagesReachTheProgramReadyWindowAndTheFixtureRemovedEndsTheOotMessage) {
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });  // message files not there
    auto shown = [&] {
        const CProgramReadyDlg* dlg = m_frame->Machine().GetProgramReady();
        return dlg ? dlg->GetMessageId() : 0u;
    };
    for (UINT id : {2775u, 2784u, 2786u, 9807u}) {
        // SendMessage returns once the command is handled, so no pumping is needed. Nothing closes
        // the window between the ids, so each message has to take the place of the last.
        m_frame->SendMessage(WM_COMMAND, id, 0);
        EXPECT_EQ(shown(), id);
    }
    m_frame->Machine().CloseProgramReady();

    for (bool standby : {true, false}) {
        SCOPED_TRACE(standby);
        m_frame->Machine().DigitalIO().SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active |
                                       DigitalIOFlags::OotMessage | (standby ? DWORD(DigitalIOFlags::StandbyScreen) : 0u));
        m_frame->Machine().StartDigitalIO();
        Inputs(kStart);
        EXPECT_TRUE(RunUntil([&] { return shown() == 2768u; }, 10000)) << "start without the fixture";
        Inputs(0);
        m_frame->Document().characteristicCounts.outOfTolerance = 2;
        m_frame->OnRunInPosition(0, 0, 0, 0, -1.0, -25.0);
        EXPECT_EQ(shown(), 9807u);
        EXPECT_TRUE(m_frame->Machine().m_bOotMessageShown);

        m_frame->SendMessage(WM_COMMAND, ID_DIO_FIXTURE_REMOVED, 0);
        EXPECT_FALSE(m_frame->Machine().m_bOotMessageShown);
        EXPECT_EQ(shown(), standby ? 9806u : 0u);
        // The next round needs one poller and no window, so both are ended before the flags are
        // set anew.
        m_frame->Machine().StopWorkerThreads();
        m_frame->Machine().CloseProgramReady();
    }
}

TEST_F(SimDigitalTest, ADeviceThatFailsToStartTurnsTheOptionOffAndSaysSo) {
    m_frame->Machine().m_pDioBoard = &kDeadBoard;
    CString shown;
    {
        CModalResponderScope answer([&](CModalRequest& request) {
            shown = request.text;
            return INT_PTR(IDOK);
        });
        // The refusal has to show in three places: no worker thread, the Installed flag cleared,
        // and the stored option set to 0.
        m_frame->Machine().StartDigitalIO();
    }
    m_frame->Machine().m_pDioBoard = &CDioBoard::Library();
    EXPECT_EQ(shown, "The Digital I/O device failed to initialize.\n\nI/O services have been disabled.");
    EXPECT_TRUE(m_frame->Machine().m_workerThreads.empty());
    EXPECT_FALSE(m_frame->Machine().DigitalIO().TestBits(DigitalIOFlags::Installed));
    EXPECT_EQ(ProfileText("Digital Options", "9800"), "0");
}

TEST_F(SimDigitalTest, ClosingTheProgramLeavesNoPollerBehind) {
    m_frame->Machine().StartDigitalIO();
    ASSERT_EQ(CGDIThread::Alive(), 1);
    Close();
    // Close leaves m_frame null, which is why TearDown tests it before each use.
    EXPECT_EQ(m_frame, nullptr);
    EXPECT_EQ(CGDIThread::Alive(), 0);
}

TEST_F(SimDigitalTest, TheControlPanelShowsTheLinesAndTurnsTheOutputsByHand) {
    m_frame->Machine().StartDigitalIO();
    m_frame->SendMessage(WM_COMMAND, ID_PMD_CONTROL_PANEL, 0);
    CPmdControlPanel* panel = m_frame->Machine().GetPmdControlPanel();
    ASSERT_NE(panel, nullptr);
    CString caption;
    panel->GetWindowText(caption);
    EXPECT_EQ(caption, "PMD 1024LS Control Panel");

    Inputs(kFixture | 0xB);
    ASSERT_TRUE(RunUntil([&] { return Read(panel, CPmdControlPanel::IDC_PROG_ID) == "11"; }, 5000))
        << Read(panel, CPmdControlPanel::IDC_PROG_ID);
    AfxPumpUntilIdle();
    const struct {
        int id;
        bool lit;
    } lines[] = {{2739, true}, {2740, true},  {2741, false}, {2742, true}, {2743, false},
                 {2744, true}, {2745, false}, {2747, true},  {2748, false}, {2749, false}};
    for (const auto& line : lines) EXPECT_EQ(panel->IsLit(line.id), line.lit) << line.id;

    auto press = [&](int id) {
        auto* button = qobject_cast<QAbstractButton*>(panel->GetDlgItem(id)->GetSafeHwnd());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), ">>");
        button->click();
    };
    // The offset from IDC_TOGGLE_8 is the channel's distance from 8. Channel 9 takes the outputs
    // from 0x1 to 0x3; then 10 goes on and 9 off, which leaves 0x5.
    press(CPmdControlPanel::IDC_TOGGLE_8 + 1);
    EXPECT_TRUE(RunUntil([&] { return Outputs() == 0x3u; }, 5000)) << "the next poll writes channel 9";
    EXPECT_TRUE(RunUntil([&] { return panel->IsLit(2748); }, 5000));
    press(CPmdControlPanel::IDC_TOGGLE_8 + 2);
    press(CPmdControlPanel::IDC_TOGGLE_8 + 1);
    EXPECT_TRUE(RunUntil([&] { return Outputs() == 0x5u; }, 5000)) << Outputs();

    std::set<int> beats;
    ASSERT_TRUE(RunUntil(
        [&] {
            const CString dots = Read(panel, CPmdControlPanel::IDC_HEARTBEAT);
            // A middle dot takes two bytes in UTF-8, so an odd size would mean a dot cut in half.
            // A size of 4 is two dots, and the ten lengths expected run from 2 to 11.
            EXPECT_EQ(dots.size() % 2, 0u) << "whole middle dots";
            if (!dots.empty()) beats.insert(int(dots.size() / 2));
            return beats.size() == 10;
        },
        10000));
    EXPECT_EQ(*beats.begin(), 2);
    EXPECT_EQ(*beats.rbegin(), 11);

    // The operator closes the panel; the main window ends it and keeps where it stood.
    panel->SendMessage(WM_COMMAND, IDCANCEL, 0);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Machine().GetPmdControlPanel(), nullptr);
    EXPECT_NE(ProfileText("Settings", "PMD Control Panel"), "");
    m_frame->SendMessage(WM_COMMAND, ID_PMD_CONTROL_PANEL, 0);
    EXPECT_NE(m_frame->Machine().GetPmdControlPanel(), nullptr) << "the command opens it again";
    m_frame->Machine().StopWorkerThreads();
    EXPECT_EQ(m_frame->Machine().GetPmdControlPanel(), nullptr) << "stopping the poller closes the panel";
}

// Command 4 as the poller posts it for a start with the indexed file list: the input number names the
// program of the control-file database's file-name index.
TEST_F(SimDigitalTest, AnInputNumberWithoutAProgramSaysSoAndLetsTheNextStartIn) {
    for (bool standby : {false, true}) {
        SCOPED_TRACE(standby);
        // No poller runs here. The flags are put as it would leave them: the start latched, the
        // fixture in place and the number 5 in the low bits.
        m_frame->Machine().DigitalIO().SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active |
                                       DigitalIOFlags::IndexedFileList | DigitalIOFlags::StartLatch |
                                       (standby ? DWORD(DigitalIOFlags::StandbyScreen) : 0u) | 5u | kFixture);
        std::vector<CString> said;
        {
            CModalResponderScope answer([&](CModalRequest& r) {
                said.push_back(r.text);
                return INT_PTR(IDOK);
            });
            m_frame->SendMessage(WM_COMMAND, ID_DIO_LOAD_INDEXED, 0);
        }
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.front(), AfxFormatStringId(2774, 5));
        EXPECT_FALSE(m_frame->Machine().DigitalIO().TestBits(DigitalIOFlags::StartLatch)) << "a new start is a new request";
        EXPECT_EQ(m_frame->Document().GetProgramObject(3), nullptr) << "the database is not kept";
        const CProgramReadyDlg* ready = m_frame->Machine().GetProgramReady();
        EXPECT_EQ(ready ? ready->GetMessageId() : 0u, standby ? 9806u : 0u) << "the standby screen";
        m_frame->Machine().CloseProgramReady();
    }
}

TEST_F(SimDigitalTest, AStartWithTheNumberOfAnIndexedProgramOpensItAndRunsIt) {
    const CString program = PathJoin(AfxGetDefaultInspectionFolder(), "Bracket.OVK");
    const double p[3] = {1, 2, 3}, dir[3] = {1, 0, 0};
    PointParams params;
    params.raw = params.location = params.compensated = p;
    params.direction = dir;
    params.approach = params.plane = '6';
    m_frame->AddFeature(NewPointFeature(m_frame->Document(), params));
    m_frame->Document().programFileName = program;
    ASSERT_TRUE(::SaveProgramFile(m_frame->Document(), false, false, false));
    // The document is emptied after saving, so the program found at the end must have been opened
    // from its file.
    m_frame->Document().DeleteProgramObject(1);
    m_frame->Document().EnsureProgramObject(1);
    m_frame->Document().programFileName.Empty();

    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    m_frame->Document().GetProgramObject(3)->GetHeaderStep()->attributes->SetFileNameIndex(program, "Bracket", 2);
    ASSERT_EQ(m_frame->Program().SaveCtrlFileDb(), 1);
    // The database is dropped from memory once it is saved, so the start has to find number 2 in
    // the file.
    m_frame->Document().DeleteProgramObject(3);

    m_frame->Machine().DigitalIO().SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active | DigitalIOFlags::IndexedFileList);
    std::vector<CString> asked;
    bool headerAsked = false;
    CModalResponderScope answer([&](CModalRequest& r) {
        // Reaching the program header proves that the run was started, and cancelling it keeps the
        // machine still.
        if (dynamic_cast<CProgHeader*>(r.window)) {
            headerAsked = true;
            return INT_PTR(IDCANCEL);  // the run gives up before it moves
        }
        asked.push_back(r.text.IsEmpty() ? r.Describe() : r.text);
        return INT_PTR(IDOK);
    });
    m_frame->Machine().StartDigitalIO();
    Inputs(kStart | kFixture | 2u);
    ASSERT_TRUE(RunUntil([&] { return headerAsked; }, 20000)) << "File/Run of the opened program";
    Inputs(kFixture | 2u);
    // The streamed front() is evaluated only when the check fails, that is, when the list is not
    // empty.
    EXPECT_TRUE(asked.empty()) << asked.front();
    EXPECT_EQ(m_frame->Document().programFileName, program);
    // The opened program may stand in slot 2 or slot 1, and either will do.
    ASSERT_NE(m_frame->Document().GetProgramObject(2) ? m_frame->Document().GetProgramObject(2)
                                                      : m_frame->Document().GetProgramObject(1),
              nullptr);
    EXPECT_EQ(ProfileText("Recent File List", "File1"), program);
    m_frame->Machine().StopWorkerThreads();
}

// The end of a run shows the program's out-of-tolerance message: its file on the header's colour.
TEST_F(SimDigitalTest, TheRunsOutOfToleranceMessageShowsItsFileOnTheHeadersColour) {
    std::ofstream(SystemFolder() + "OotToMon.rtf") << "{\\rtf1 {\\b Parts} out of tolerance\\par}";
    MainObject* program = m_frame->Document().EnsureProgramObject(1);
    if (!program->GetHeaderStep()) m_frame->AddFeature(NewHeaderStep());
    ent_tp* header = program->GetHeaderStep();
    if (!header->attributes) header->CreateDataArray();
    // Attribute 1027 of the header step supplies the message's background colour.
    header->attributes->SetAttribValue(1027, 255.0);
    int shown = 0;
    CModalResponderScope answer([&](CModalRequest& r) {
        auto* dlg = dynamic_cast<COrnRtfMessage*>(r.window);
        if (!dlg) return INT_PTR(IDOK);
        ++shown;
        EXPECT_EQ(dlg->GetMessageId(), 1026u);
        EXPECT_EQ(dlg->m_dBkColor, 255.0) << "the header's colour";
        EXPECT_EQ(Read(dlg, COrnRtfMessage::IDC_MESSAGE).Trim(), "Parts out of tolerance");
        return INT_PTR(IDOK);
    });
    EXPECT_EQ(m_frame->Program().RunOutputs().ShowOotMessage(), CRunOutputs::Done);
    // The checks on the dialog run only if it appears, so the count proves that it did, and just
    // once.
    EXPECT_EQ(shown, 1);
}

// Command 2769: the safety door's message, which only its "Clear Error Message" closes.
TEST_F(SimDigitalTest, TheMessageCenterShowsItsErrorUntilTheErrorIsCleared) {
    m_frame->SendMessage(WM_COMMAND, CProgramPart::ID_MESSAGE_CENTER, 0);
    COrnMsgCenter* center = m_frame->Program().GetMessageCenter();
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(m_frame->Program().m_nMsgCenterId, 2769u);
    EXPECT_EQ(Read(center, COrnMsgCenter::IDC_TEXT), AfxLoadString(2769));
    EXPECT_TRUE(center->GetDlgItem(COrnMsgCenter::IDC_CLEAR_ERROR)->IsWindowVisible());
    EXPECT_FALSE(center->GetDlgItem(IDOK)->IsWindowVisible()) << "an error is not just acknowledged";
    center->SendMessage(WM_COMMAND, IDCANCEL, 0);
    AfxPumpUntilIdle();
    // Comparing the pointer shows that it is the same window, not one opened again.
    EXPECT_EQ(m_frame->Program().GetMessageCenter(), center) << "Esc leaves the error shown";
    auto* clear = qobject_cast<QAbstractButton*>(center->GetDlgItem(COrnMsgCenter::IDC_CLEAR_ERROR)->GetSafeHwnd());
    ASSERT_NE(clear, nullptr);
    clear->click();
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Program().GetMessageCenter(), nullptr);
    EXPECT_EQ(m_frame->Program().m_nMsgCenterId, 0u);
}

// The end of a run clears the latches, the fixture latch among them; outside the run the poller takes the
// fixture in place again, so taking the part off afterwards is the removal that ends the message.
TEST_F(SimDigitalTest, AfterARunThePollerSeesTheFixtureTakenOffAndEndsTheOotMessage) {
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });  // message files not there
    m_frame->Machine().DigitalIO().SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active | DigitalIOFlags::OotMessage |
                                   DigitalIOFlags::StandbyScreen);
    auto shown = [&] {
        const CProgramReadyDlg* dlg = m_frame->Machine().GetProgramReady();
        return dlg ? dlg->GetMessageId() : 0u;
    };
    auto fixtureLatched = [this] { return m_frame->Machine().DigitalIO().TestBits(DigitalIOFlags::FixtureLatch) != 0; };
    m_frame->Machine().StartDigitalIO();
    Inputs(kFixture);
    ASSERT_TRUE(RunUntil(fixtureLatched, 10000));
    m_frame->Document().characteristicCounts.outOfTolerance = 2;
    m_frame->OnRunInPosition(0, 0, 0, 0, -1.0, -25.0);
    EXPECT_EQ(shown(), 9807u);
    // Waiting here is essential. If the fixture were released before the poller had latched it
    // again, there would be no removal to see and the message would stay.
    ASSERT_TRUE(RunUntil(fixtureLatched, 10000)) << "the fixture in place, seen again";
    Inputs(0);
    EXPECT_TRUE(RunUntil([&] { return shown() == 9806u; }, 10000)) << shown();
    EXPECT_FALSE(m_frame->Machine().m_bOotMessageShown);
    m_frame->Machine().StopWorkerThreads();
}
