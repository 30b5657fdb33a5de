// What the communication thread and the control's window share, all of it under the queue lock: the
// controller's latest snapshot, the dispatch state of moves with hold, the approach direction, the
// captured position, the directions of queued measuring moves and the points waiting for delivery.
#pragma once
#include "controls/stagera/recordarray.h"
#include "measuredirections.h"
#include "pmacflags.h"

struct CTableState {
    // The latest snapshot. The status word is the control's copy: sending clears its clear-to-send bit.
    CPmacFlags status;
    double x = 0, y = 0, z = 0, r = 0;
    double tag = 0;
    int readCounter = 0;
    int badLengthCount = 0;
    int speedIndex = 0;  // 0 normal, 1 slow, 2 extra slow
    // Speed changes sent so far: a snapshot asked for before the last one still shows the old speed.
    int speedChanges = 0;
    bool motionHeld = false;

    // The record being dispatched.
    double currentCode = -1, currentTag = 0, currentHold = 0;
    // A move with hold has been sent; nothing more goes until ReleaseHold.
    bool waitingForRelease = false;
    double expectedTag = 0;
    double holdX = 0, holdY = 0, holdZ = 0;
    double inPosZone = 0.25;
    bool inPositionReached = false;
    bool inPositionPending = false;
    bool scanning = false;

    double capturedX = 0, capturedY = 0, capturedZ = 0, capturedR = 0;
    double approachI = 0, approachJ = 0, approachK = 0;
    CMeasureDirections measureDirections;

    // CTablePoint records, oldest first.
    CRecordArray points;
};
