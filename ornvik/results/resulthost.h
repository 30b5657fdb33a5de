// What the results window asks of the main window that owns it: the recovery copy, the graphics selection
// and the CAD replay, and the counters the listing keeps there. The program is the document the window holds.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "framework/gui/wintypes.h"
#include "ornvik/model/characteristiccounts.h"

class CCadReplay;
class CDataArray;
class CGraphicSelection;
struct CProfileModel;
class ent_tp;
struct CharacteristicState;
struct ProfileBandValues;
struct ReportedCharacteristic;

// What the feature-properties dialog is shown with, and what it gives back after IDOK.
struct CFeatureProperties {
    int uniqueId = 0;
    bool expanded = true;
    bool display = true;
    int precision = 0;
    int pcsNumber = 0;
    int angleKind = 1;
    CString name;
    int units = 0;
    int coordinates = 0;
    int angles = 0;
    bool deleted = false;
};

// The target dialog of a feature: shown with these, given back after IDOK (lengths in inches).
struct CTargetSettings {
    bool on = false;
    int retries = 0;
    int axis = 2;
    double target = 0.0;
    double band = 0.0;
    double unitFactor = 1.0;
};

// The comment dialog in edit mode on a comment step: what it shows, and what it gives back after IDOK.
struct CCommentEdit {
    int stepCode = 0;
    CString text;
    CString picture;  // empty: none
    bool tagged = false;
    bool tagChanged = false;
};

// What was typed into the coordinate-system dialog of a recorded translate or rotate step, on IDOK.
struct CPcsValueEdit {
    double values[3] = {};  // translate: the offsets, inches
    bool numbers = true;    // false when a value typed is no number
    bool any = true;        // false when nothing was typed (translate) or every angle is zero (rotate)
    int axis = 0;           // rotate: the axis typed, its angle in degrees
    double degrees = 0.0;
};

class CResultHost {
public:
    virtual ~CResultHost() = default;

    virtual void SaveRecoveryFile() = 0;
    virtual void OnStopAutoRun() = 0;
    virtual const CGraphicSelection& GetGraphicSelection() const = 0;
    virtual CCadReplay& GetCadReplay() = 0;
    // The loaded CAD model the deviations of digitised points are measured against; none until a model
    // is loaded.
    virtual const CProfileModel* GetProfileModel() const = 0;
    // The step's drawing built again after its profile band was edited.
    virtual void RebuildProfileBandDrawing(const ent_tp& step) = 0;
    // Destroys the feature-profiler window when there is one.
    virtual void CloseProfiler() = 0;
    // A line of the open edit-history window; nothing while it is closed.
    virtual void AddEditHistoryEntry(const CString& text) = 0;
    // The feature number the operator picks in the recall dialog with that prompt; 0 when cancelled.
    virtual int ChooseFeatureNumber(UINT promptId) = 0;
    // The circularity of a circle's points, inches.
    virtual double EvalCircularity(const ent_tp& circle) = 0;
    // The feature-properties dialog on the feature: its answer, the states filled in on IDOK.
    virtual INT_PTR RunFeatureProperties(CFeatureProperties& properties) = 0;
    // The feature-averaging settings of the feature: the dialog's answer.
    virtual INT_PTR RunFeatureAveraging(ent_tp& feature) = 0;
    // Builds or drops the feature's drawing and redraws the graphics.
    virtual void ShowFeatureInGraphics(const ent_tp& feature, bool shown) = 0;
    // A command of the main window, as its menu sends it.
    virtual void SendMainCommand(UINT id) = 0;
    // The picked steps' rows selected again after a change.
    virtual void SyncResultSelection() = 0;

    // The windows of other subsystems that the single-step commands open.
    // The circular profile of the feature with that number.
    virtual void CircularProfile(int featureNumber) = 0;
    virtual void RunQuickView(ent_tp& step) = 0;
    // The attribute viewer in its mode on a copy of the attributes; the CAD model's file for the model report.
    virtual void RunAttributeViewer(const CDataArray& attributes, int mode, int pcsSlot, const CString& igesPath) = 0;
    // The FCS selection with the current FCS marked: its answer, the FCS chosen on IDOK.
    virtual INT_PTR ChooseFcs(int currentFcs, int& chosen) = 0;
    // The translate and rotate dialogs on the recorded step's values: their answer.
    virtual INT_PTR RunTranslateEdit(const ent_tp& step, CPcsValueEdit& edit) = 0;
    virtual INT_PTR RunRotateEdit(const ent_tp& step, CPcsValueEdit& edit) = 0;
    // The frame's normal view again after a quick zoom of the graphics, unless its layout is fixed.
    virtual void RestoreNormalView() = 0;
    // The editors, tolerances, profiler and motion commands.
    // The vector-point profile band dialog: true on OK, with the values as the operator left them.
    virtual bool RunProfileBand(ProfileBandValues& values) = 0;
    // The target dialog: its answer, the settings filled in on IDOK.
    virtual INT_PTR RunTargetPoint(CTargetSettings& settings) = 0;
    // The one-step motion adjust of the feature: its answer; 0 for a feature without a motion path.
    virtual INT_PTR RunMotionAdjust(ent_tp& feature) = 0;
    virtual void ShowPrompt(const CString& text) = 0;
    // Steps: recall, permanent deletion, conversions, data points and the unit switches.
    // While grouped, the steps made add no edit-history line each.
    virtual void GroupEditHistory(bool grouped) = 0;
    // The graphics selection emptied and the graphics window drawn again.
    virtual void ClearGraphicSelection() = 0;
    // Removes the feature and renumbers the rest, after the operator confirms; above 0 when it went.
    virtual int DeleteFeatNo(int featureNumber) = 0;
    // The graphics window's point-delete mode: whether it is on, starting it on a step, ending it with
    // the picked hits removed.
    virtual bool IsPointDeleteMode() const = 0;
    virtual void StartPointDeleteMode(const ent_tp& step) = 0;
    virtual void ProcessPointDelete() = 0;
    // The graphics display lists rebuilt and shown.
    virtual void RedrawGraphics() = 0;
    // The program step that the command records (the unit and angle switches), listed.
    virtual void RecordCommandStep(UINT command) = 0;

    // The reported characteristics the results list showed, under its kind filter and while the window was
    // shown; the run's counts, whatever the list shows, are the inspection document's.
    CCharacteristicCounts listedCounts;
    int refillRecordCount = 0;  // records of the program at the last refill
};
