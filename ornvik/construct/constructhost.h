// What the constructions ask of the main window beyond what the measuring code asks: the construction
// selection the feature-selection dialog leaves, the graphics picks and redraw, the run's abort question,
// the stylus radii, and the commands of other parts of the program that the replay hands steps to. The
// main window implements it.
#pragma once
#include "framework/core/types.h"

class CGraphicSelection;
class CMeasureHost;
class CMeasuring;

class CConstructHost {
public:
    virtual ~CConstructHost() = default;

    // The prompts, messages, number pad, tool bars, the finished feature's sheet, results rows and recovery
    // copy, and the run's step completion; the measuring routines that fit the constructions.
    virtual CMeasureHost& GetMeasureHost() = 0;
    virtual CMeasuring& GetMeasuring() = 0;

    // The construction selection: pairs of doubles, a feature's unique id and 0; null when there is none.
    virtual const double* GetConstructSel() const = 0;
    virtual int GetConstructSelCount() const = 0;
    virtual void SetConstructSelCount(int count) = 0;
    virtual void FreeConstructSel() = 0;

    // The graphics window's picks (unique id + 1000000) and its redraw.
    virtual CGraphicSelection& GetPicks() = 0;
    virtual void RedrawGraphics() = 0;

    // During a run: asks whether to abort it (string 1346) and stops it on Yes; true when it stopped.
    virtual bool AskAbortNoFeatures() = 0;

    // The tip radius of the stylus; 0 for none.
    virtual double GetStylusRadius(int stylusId) const = 0;
    // A machine point moved by the stylus tip along the axis of a direction code in a coordinate system.
    virtual void CompensateByDirection(double point[3], int pcsSlot, int stylusId, char directionCode,
                                       int mode) const = 0;

    // A stored step the constructions do not build themselves: the commands of the intersection, bisector,
    // offset features, PCS recall and math functions, and the feature recall (mode 0 from the command and
    // the run, 10080 or 560 from the results window). False when that part of the program is not available.
    virtual bool RunReplayCommand(UINT command) = 0;
    virtual bool RecallFeature(int featureNumber, int mode) = 0;
};
