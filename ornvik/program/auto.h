// The state of an automatic run, kept by the main window and touched by the user-interface thread only.
// Whether a run is going is the document's run status; the master step is the program-wide masterStep,
// which the model reads as well.
#pragma once
#include <cstdint>
#include "framework/core/cstring.h"
#include "framework/core/datetime.h"
#include "framework/core/types.h"

class ent_tp;
class CWnd;
class CInlineTextDlg;

struct CRunState {
    POSITION nextPos = nullptr;     // the next master record
    POSITION currentPos = nullptr;  // the record the latest step message took
    ent_tp* fedStep = nullptr;      // the master record whose motion was sent last
    int32_t feedSite = 0;           // which call site fed it; for the command-intercept log only
    BYTE endReached = 0;
    BYTE runCompleted = 0;
    BYTE runStartPending = 0;       // the stylus check of a starting run is open
    double lastRotary = 0.0;
    int16_t loopTarget = -1;
    CInlineTextDlg* commentWnd = nullptr;  // modeless windows a step opened and the next step message closes
    CWnd* vectorDriveWnd = nullptr;
    // Motion feed.
    int lastStylus = -1;            // the stylus the feed takes as mounted; -1 until the first feed
    BYTE dccSwitched = 0;           // the run switched from joystick to DCC at a step
    // Re-runs of a step by feature targeting and averaging: requested is the averaging active flag, the
    // count the runs so far; averaged marks a size that became the mean of the captured sizes.
    BYTE reRunRequest = 0;
    int reRunCount = 0;
    BYTE sizeAveraged = 0;
    // A step message takes the steps that complete at once one after the other for a short while before it
    // lets the window paint and posts the next message: a repaint after each would cost far more than they do.
    BYTE inStepMessage = 0;
    BYTE nextStepReady = 0;
    // Bookkeeping of the run.
    int runCounter = 0;
    BYTE programBuilding = 0;       // the fresh results program is being set up
    BYTE promptShown = 0;
    COleDateTime startTime;         // the start of the latest File/Run
    COleDateTime stopTime;          // the end of the latest run, for its tracker record
};

// The loop target of a loop step's listing: the number between its first "(" and its first ")", 0 when
// either is missing or nothing numeric stands between them.
int ParseLoopTarget(const CString& text);
