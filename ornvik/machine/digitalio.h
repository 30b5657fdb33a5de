// The production cell's digital lines: the poller that reads the start, fixture and stop inputs of the
// board, posts the commands they call for to the main window and writes the three outputs.
#pragma once
#include <atomic>
#include "framework/core/sync.h"
#include "gdithread.h"

using USHORT = unsigned short;
class CRunStatus;
class DigitalIOFlags;

// The board library's calls the poll makes; a test may put failing ones in their place.
struct CDioBoard {
    int (*flashLed)(int board);
    int (*configPort)(int board, int port, int direction);
    int (*in)(int board, int port, USHORT* value);
    int (*bitOut)(int board, int portType, int bit, USHORT value);
    // The digital input/output board library.
    static const CDioBoard& Library();
};

// What the poll reads of the main window, which writes it under the lock.
struct CDioCell {
    CCriticalSection* lock = nullptr;  // also guards every board call; no poll without it
    double stage[3] = {0.0, 0.0, 0.0};
    double position[3] = {0.0, 0.0, 0.0};
    bool singleStep = false;
    // Gets a WM_COMMAND refresh after each pass; null when no panel is open.
    CWnd* panel = nullptr;
};

class CDigitalIO : public CGDIThread {
public:
    // Commands the poll posts to the main window.
    enum : UINT {
        ID_STOP_SET = 2767,
        ID_NO_FIXTURE = 2768,
        ID_FIXTURE_LOST = 2770,
        ID_NOT_AT_STAGE = 2779,
        ID_START_ACCEPTED = 2773,
        ID_LOAD_INDEXED = 4,
        ID_FILE_RUN = 10013,
        ID_STOP_RUN = 10188,
        ID_FIXTURE_REMOVED = 2776,
        ID_PANEL_REFRESH = 3599,
    };
    static constexpr int kBoard = 1;
    static constexpr double kStageZone = 0.5;
    static constexpr DWORD kPassMs = 10, kFastPassMs = 1;

    // The poll reads the run status and reads and writes the word from its own thread.
    CDigitalIO(CWnd* mainWnd, CDioCell& cell, DigitalIOFlags& word, const CRunStatus& run,
               const CDioBoard& board = CDioBoard::Library());

    // Flashes the board's LED and configures port A for input and port B for output; false when a call
    // fails.
    static bool InitBoard(const CDioBoard& board);
    // Channels 8 to 10 of the word to the board.
    static void WriteOutputs(const CDioBoard& board, const DigitalIOFlags& word);

    void Step() override;
    // Passes finished, and those that acted on nothing because the read failed.
    int Passes() const { return m_nPasses; }
    int FailedReads() const { return m_nFailedReads; }

protected:
    DWORD PassInterval() const override;

private:
    void Post(UINT command);

    CDioCell& m_cell;
    DigitalIOFlags& m_word;
    const CRunStatus& m_run;
    const CDioBoard& m_board;
    std::atomic<int> m_nPasses = 0;
    std::atomic<int> m_nFailedReads = 0;
};
