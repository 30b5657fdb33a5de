// The inspection document with the few window services the feature model calls. The main window's
// document implements it; programs and tests without one use CFeatureHostStandIn.
#pragma once
#include <cstdint>
#include <vector>
#include "framework/core/cstring.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/model/viewrefreshfordialogs.h"

class MainObject;
class CPmacArray;
class Stylus_tp;
class ent_tp;
class IwBrep;
class IwContext;
struct CProfileModel;

class CFeatureHost : public CInspectionDocument,
                     public CViewRefreshForDialogs {
public:
    CFeatureHost() = default;
    ~CFeatureHost() override;

    // The current stylus of the stylus database, or null.
    virtual const Stylus_tp* GetCurrentStylus() const = 0;
    // The stylus database in database order.
    virtual std::vector<const Stylus_tp*> GetStylusDatabase() const = 0;
    // The Modify/Insert mode has an insert position.
    virtual bool IsInsertPositionActive() const = 0;
    virtual void ReloadMenu() = 0;
    // An empty text restores the idle prompt.
    virtual void ShowPrompt(const CString& text) = 0;
    // Redraws the profile window empty, when it exists.
    virtual void RedrawProfiler() = 0;
    // The program's message box with an exclamation icon and an OK button.
    virtual void ShowMessage(const CString& text) = 0;
    // Hands the process-control zone a value reached (-1: none) to the results window.
    virtual void RecordZone(int zone) = 0;
    // The standard save-file dialog; false when cancelled.
    virtual bool AskSaveFileName(CString& path) = 0;

    // What the part-program file commands and a new inspection (ornvik/model/file.h) ask of the
    // window.
    virtual void SetCaption(const CString&) = 0;
    virtual void WriteTraceLog(int, const CString&, const CString&, int, UINT, bool = false, bool = false) = 0;
    virtual int ReloadToolBar(UINT) = 0;
    virtual void CloseProgStepViewer() = 0;
    // onlyWhenMarked: only when the stylus database is marked for reloading.
    virtual void ReloadStylusDatabase(bool) = 0;
    virtual CString GetStylusDbFileName() const = 0;
    // The stylus-database dialog for a program made with another database; false when cancelled.
    virtual bool RunStylusDatabaseDialog() = 0;
    virtual void AddMissingStyli() = 0;
    virtual void OnStylusCommand(UINT) = 0;
    // Enters the library block that starts with the step in the part-program library when it is missing.
    virtual void LinkLibraryBlock(const ent_tp&) = 0;
    virtual void ClearSelection() = 0;
    virtual void ResetGraphics() = 0;
    virtual void RefreshGraphics() = 0;
    virtual void BuildFeatureLists(int) = 0;
    virtual void ComputeViewExtents(int) = 0;
    virtual void ShowSelectionStatus() = 0;
    virtual void SetViewOrientation(UINT) = 0;
    virtual void RedrawResults() = 0;
    // The application's recent-file menu; the profile's list is kept by the file commands.
    virtual void AddToRecentFileList(const CString&) = 0;
    // The report-header dialog on the header texts of the state record; false when cancelled.
    virtual bool RunReportHeaderDialog() = 0;
    // A new inspection: the construction input, measuring modes, timers 1 and 10, selections, picks and
    // the profile window; then the CAD arrays and the sewn model, emptied, not freed.
    virtual void ResetMeasuringState() = 0;
    virtual void ClearCadData() = 0;
    // The imported CAD model, or null when none is loaded.
    virtual IwBrep* GetCadModel() const = 0;
    // The loaded CAD model with the frame that takes a machine point into its coordinates; null when no
    // model is loaded.
    virtual const CProfileModel* GetProfileModel() const = 0;
    // The geometry kernel's context the program's kernel objects are made in; null while there is none.
    virtual IwContext* GetKernelContext() const = 0;
    virtual void LoadSettings() = 0;
    virtual int SetTraverseSpeed(double) = 0;
    // The machine interface and its homing at a new inspection.
    virtual void PrepareMachine() = 0;
    virtual void HomeMachine() = 0;
    virtual void TakeFocus() = 0;
    // The fast-start dialog; true when it asks to leave the program.
    virtual bool RunFastStart() = 0;
    virtual void PostCommand(UINT) = 0;
    virtual void StopAutoRun() = 0;
    virtual void ShowProgramReady(UINT) = 0;
    // The program reset: the window layout, the run's two start values, the read-out zero offsets and
    // the rack orientation.
    virtual void ResetProgramWindows() = 0;
};

// The host that operations without one of their own (loading a program, the program's header fields)
// report to; the main window registers its document once it exists. Without one, messages go to the trace.
void SetFeatureHost(CFeatureHost* host);
CFeatureHost* GetFeatureHost();
void ShowModelMessage(UINT id);
void ShowModelText(const CString& text);

// The current stylus id when it lies in 0 to 100, else 0.
int GetCurrentStylusId(const CFeatureHost& host);
// Half the diameter of the current stylus, or of the stylus with the id in the host's database; 0 without
// a host or such a stylus.
double GetCurrentStylusRadius();
double GetStylusRadius(int id);
