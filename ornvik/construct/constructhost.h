// What the constructions ask of the main window beyond what the measuring code asks: the graphics picks
// and redraw and the stylus radii. The main window implements it.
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

    // The graphics window's picks (unique id + 1000000) and its redraw.
    virtual CGraphicSelection& GetPicks() = 0;
    virtual void RedrawGraphics() = 0;

    // The tip radius of the stylus; 0 for none.
    virtual double GetStylusRadius(int stylusId) const = 0;
    // A machine point moved by the stylus tip along the axis of a direction code in a coordinate system.
    virtual void CompensateByDirection(double point[3], int pcsSlot, int stylusId, char directionCode,
                                       int mode) const = 0;
};
