// What the graphics window reads of the main window: the programs it shows and the modes that
// change what is drawn. The main window implements it; tests give their own.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "framework/gui/wintypes.h"
#include "platform/kernel/iwgeom.h"

class CCadEntityKinds;
class IwCurve;
class IwFace;
class MainObject;

class CGraphicHost {
public:
    virtual ~CGraphicHost() = default;
    // 1 the current program, 2 the master program of an automatic run; null when there is none.
    virtual MainObject* GetProgram(int slot) const = 0;
    virtual bool AreGraphicsSuppressed() const = 0;
    // The graphics tool bar after a reset of the view.
    virtual void ReloadGraphicsToolBar() = 0;

    // The probe against the CAD model. The measuring mode is the main window's current command.
    virtual int GetMeasureMode() const = 0;
    // The model point nearest to a machine position, in machine coordinates; false without a model or
    // without a point within reach of the solver.
    virtual bool FindNearestModelPoint(const double machinePoint[3], double modelPoint[3]) const = 0;
    // While paused, triggers take no simulated hit.
    virtual bool IsCapturePaused() const = 0;
    // A hit of the current stylus at the probe position, counted in the status window; false when none
    // can be taken.
    virtual bool AddSimulatedHit(const double machinePoint[3]) = 0;
    virtual double GetStylusRadius() const = 0;
    virtual void ShowPrompt(const CString& text) = 0;

    // Graphics dialogs, commands, point delete and print.
    // The main window's view command (Top XY, Front ZX, Side YZ, Isometric and the others).
    virtual void SetViewOrientation(UINT command) = 0;
    // A command of the main window's own, such as the CAD alignment steps.
    virtual void SendMainCommand(UINT command) = 0;
    // Pane 2 of the status bar as the selection stands.
    virtual void ShowSelectionStatus() = 0;
    // The feature keeps only the hits whose pick state (by 1-based hit number) is 0 or less.
    virtual void DeletePickedPoints(int uniqueId, const std::vector<int>& pickState) = 0;
    virtual const CCadEntityKinds& CadEntityKinds() const = 0;

    // Mouse navigation, picking and the CAD picks.
    // Pane 2 of the status bar.
    virtual void ShowStatusPane(const CString& text) = 0;
    // The results list selects the features selected in the graphics window.
    virtual void SyncResultSelection() = 0;
    // "Quick Zooms": the mouse over the graphics window gives it the enlarged layout of the frame, when the
    // frame is not in it already.
    virtual void EnlargeGraphics() = 0;
    // The CAD feature points of a face or a curve of the model (one of the two is null) in slot 404: five
    // points with their flags and the entity's direction, arrow set when the direction is drawn; false when
    // the entity has no form the tools take.
    virtual bool GetCadEntityPoints(IwFace* face, IwCurve* curve, IwTArray<IwPoint3d>& points,
                                    IwTArray<long>& flags, IwVector3d& direction, bool& arrow) = 0;
};
