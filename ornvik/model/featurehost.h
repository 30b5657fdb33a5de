// What the feature model reads and changes of the main window: its program slots, feature counters,
// pending motion path and insert state, and the few window services the model calls. The main window
// implements it; programs and tests without one use CFeatureHostStandIn.
#pragma once
#include <cstdint>
#include <vector>
#include "framework/core/cstring.h"

class MainObject;
class CPmacArray;
class Stylus_tp;

class CFeatureHost {
public:
    CFeatureHost() = default;
    CFeatureHost(const CFeatureHost&) = delete;
    CFeatureHost& operator=(const CFeatureHost&) = delete;
    // Deletes the programs of the three slots and the pending motion path.
    virtual ~CFeatureHost();

    // Slot 1 the current program, 2 the master program of an automatic run, 3 the control-file database.
    MainObject* GetProgramObject(int slot) const;
    MainObject* EnsureProgramObject(int slot);
    void DeleteProgramObject(int slot);
    // which 1 asks of the master program, any other value of the current program.
    bool IsProgramEmpty(int which) const;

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

    std::int16_t featureCount = 0;
    std::int16_t lastFeatureNumber = 0;
    int stepCount = 0;
    int hitCount = 0;
    int measureCommand = 0;               // the current measure command, 0 when none
    double approachVector[3] = {0.0, 0.0, 0.0};  // the approach of the next hits, machine coordinates
    CPmacArray* pendingPath = nullptr;    // taught since the last feature; owned until a feature takes it
    BYTE libraryInsertion = 0;
    int insertAfter = 0;                  // the feature number new records follow in insert mode
    BYTE insertContinue = 0;
    int dccSetting = 0;                   // "DCC Settings" / "DCC"
    CString programFileName;              // the current program's path

private:
    MainObject* m_programs[3] = {nullptr, nullptr, nullptr};
};

// The host that operations without one of their own (loading a program, the program's header fields)
// report to; the main window registers itself once it exists. Without one, messages go to the trace.
void SetFeatureHost(CFeatureHost* host);
CFeatureHost* GetFeatureHost();
void ShowModelMessage(UINT id);

// The current stylus id when it lies in 0 to 100, else 0.
int GetCurrentStylusId(const CFeatureHost& host);
// Half the diameter of the current stylus, or of the stylus with the id in the host's database; 0 without
// a host or such a stylus.
double GetCurrentStylusRadius();
double GetStylusRadius(int id);
