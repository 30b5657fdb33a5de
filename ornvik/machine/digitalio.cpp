/*
 * Polls the digital input port and turns the state of the lines into commands for the main window.
 * A pass takes the lock, reads port A into the word, handles a start request, then the fixture and
 * stop lines, and last writes the outputs and refreshes the panel. The word carries the latches
 * from one pass to the next.
 */
#include "digitalio.h"
#include <cmath>
#include "framework/core/trace.h"
#include "framework/gui/messages.h"
#include "framework/gui/wnd.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/digitalioflags.h"
#include "platform/dio/dio.h"

namespace {
// Masks for the input image: a value of 0x30 means start and fixture are high and stop is low.
constexpr DWORD kStart = 1u << 4, kFixture = 1u << 5, kStop = 1u << 6;
constexpr int kOutputChannels[3] = {8, 9, 10};
}  // namespace

const CDioBoard& CDioBoard::Library() {
    static const CDioBoard board{cbFlashLED, cbDConfigPort, cbDIn, cbDBitOut};
    return board;
}

CDigitalIO::CDigitalIO(CWnd* mainWnd, CDioCell& cell, DigitalIOFlags& word, const CRunStatus& run,
                       const CDioBoard& board)
    : CGDIThread(mainWnd, kDigitalIO), m_cell(cell), m_word(word), m_run(run), m_board(board) {}

// Stops at the first failing call, so the ports are not configured when the LED call fails.
bool CDigitalIO::InitBoard(const CDioBoard& board) {
    return board.flashLed(kBoard) == NOERRORS && board.configPort(kBoard, FIRSTPORTA, DIGITALIN) == NOERRORS &&
           board.configPort(kBoard, FIRSTPORTB, DIGITALOUT) == NOERRORS;
}

// The board library counts bits onward from port A, eight to a port, so channels 8 to 10 are the
// first three bits of port B.
void CDigitalIO::WriteOutputs(const CDioBoard& board, const DigitalIOFlags& word) {
    for (int channel : kOutputChannels) board.bitOut(kBoard, FIRSTPORTA, channel, USHORT(word.GetChannel(channel)));
}

DWORD CDigitalIO::PassInterval() const {
    return m_word.GetOption25() ? kFastPassMs : kPassMs;
}

// Posted rather than sent: Step holds the lock, which the main window also takes, so waiting for
// its answer could deadlock.
void CDigitalIO::Post(UINT command) {
    if (CWnd* owner = GetOwner()) owner->PostMessage(WM_COMMAND, command, 0);
}

void CDigitalIO::Step() {
    if (!m_cell.lock || !GetOwner()) return;
    CSingleLock guard(m_cell.lock, true);
    // Counted when the pass is over, so that whoever waits on the count sees all the pass did.
    struct PassCount {
        std::atomic<int>& passes;
        ~PassCount() { ++passes; }
    } counted{m_nPasses};
    DigitalIOFlags& word = m_word;

    // A failed read leaves the lines as they were: acting on its value could start a program.
    USHORT value = 0;
    if (const int code = m_board.in(kBoard, FIRSTPORTA, &value); code != NOERRORS) {
        ++m_nFailedReads;
        TRACE("digital I/O: reading port A failed (%d)\n", code);
        return;
    }
    word.SetInputImage(WORD(value));

    switch (word.TakeStartRequest(m_run.Active())) {
        case 6: Post(ID_STOP_SET); break;
        case 5: Post(ID_NO_FIXTURE); break;
        case 4:
            Post(ID_START_ACCEPTED);
            // Reaches the board in this same pass, through WriteOutputs below.
            word.SetChannel(9, false);
            Post(word.GetOption18() ? ID_LOAD_INDEXED : ID_FILE_RUN);
            break;
        case 8: Post(ID_NOT_AT_STAGE); break;
        default: break;
    }
    const DWORD lines = word.GetValue();
    if (!(lines & kStart)) word.SetOption29(false);

    const bool fixtureLatch = word.TestBits(DigitalIOFlags::FixtureLatch);
    // During a run a lost fixture stops the program, except in single step, where just the option
    // is set.
    if (m_run.Active()) {
        if (!(lines & kFixture) && !fixtureLatch) {
            word.SetOption31(true);
            if (!m_cell.singleStep) {
                Post(ID_STOP_RUN);
                Post(ID_FIXTURE_LOST);
            }
        }
        // While the latch is set, a stop line held high posts nothing more.
        const bool stopLatch = word.TestBits(DigitalIOFlags::StopLatch);
        if ((lines & kStop) && !stopLatch) {
            word.SetOption30(true);
            Post(ID_STOP_RUN);
            Post(ID_STOP_SET);
        } else if (!(lines & kStop) && stopLatch) {
            word.SetOption30(false);
        }
    } else if ((lines & kFixture) && !fixtureLatch) {
        word.SetOption31(true);
    } else if (!(lines & kFixture) && fixtureLatch) {
        word.SetOption31(false);
        word.SetChannel(9, false);
        word.SetChannel(10, false);
        Post(ID_FIXTURE_REMOVED);
    }

    const double* s = m_cell.stage;
    const double* p = m_cell.position;
    // Straight-line distance: offsets of 0.3 on all three axes give 0.52 and are outside the zone.
    word.SetChannel(8, std::hypot(s[0] - p[0], s[1] - p[1], s[2] - p[2]) <= kStageZone);
    // Must follow every SetChannel above, or the board would lag one pass behind the word.
    WriteOutputs(m_board, m_word);
    if (m_cell.panel) m_cell.panel->PostMessage(WM_COMMAND, ID_PANEL_REFRESH, 0);
}
