// The CAD-model operations a refill re-runs right after a program is opened, recovered or restored:
// what the results window asks of the main window's CAD model and of the graphics window's picking.
#pragma once
#include "framework/core/cstring.h"

class ent_tp;

class CCadReplay {
public:
    // SewCadModel's answers besides failure.
    static constexpr int kSewn = 1000;
    static constexpr int kSewnFromElsewhere = 2576;  // the user located the file elsewhere

    virtual ~CCadReplay() = default;

    // Adds the vector to the origin of the CAD coordinate system.
    virtual void TranslateCadOrigin(const double vector[3]) = 0;
    // The CAD coordinate system becomes the reference slot 404 turned about the axis (radians).
    virtual void RotateCadSystem(int axis, double angle) = 0;
    virtual void SetCadAlignmentRecord(ent_tp& record) = 0;
    // Re-runs command 2567 (level), 2569 (rotate) or 2571 (origin) from the current CAD alignment.
    virtual void RerunCadAlignment(int command) = 0;
    // Picks the CAD node (name, pick variant) in the graphics window and sets the origin from it.
    virtual void SetOriginFromCadPick(double name, double variant) = 0;
    // kSewn, kSewnFromElsewhere (fileName then holds the new name) or a failure status.
    virtual int SewCadModel(CString& fileName) = 0;
    // After a sewn model: the step becomes the CAD step, its faces' U and V are swapped back, and the
    // graphics window rebuilds its extents and display lists.
    virtual void AdoptCadModel(ent_tp& step) = 0;
    // Marks all six axes and origins of the CAD coordinate system established.
    virtual void CompleteCadSystem() = 0;
    // Rotates the CAD model as the step with this code recorded.
    virtual void RotateCadModel(int stepCode) = 0;
};
