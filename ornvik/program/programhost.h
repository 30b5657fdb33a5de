// What the program's files and outputs ask of the rest of the program: the feature model and the motion
// it projects with, the results window and its counts, the table control, the automatic run, and the
// frame's dialogs of the run header and of what follows a run. The main window answers it.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/types.h"

class CEditHistory;
class CFeatureHost;
class CGraphicSelection;
class CMotionHost;
class CProgramRun;
class CResultHost;
class CStagera;
class CWnd;
class ResultWin;
class ent_tp;
struct CRunHeaderTexts;

class CLibraryHost;

class CProgramHost {
public:
    // What the operator chose once a run has ended.
    enum RestartChoice { kRestartNone, kRestartRun, kRestartRunSteps, kRestartNew, kRestartNextGaugeRun };

    virtual ~CProgramHost() = default;

    virtual CFeatureHost& Features() = 0;
    virtual CMotionHost& Motion() = 0;
    virtual CResultHost& Results() = 0;
    virtual ResultWin& ResultWindow() = 0;
    virtual CStagera& Table() = 0;
    // The last target commanded to the machine, which a run's first target after PCS 1 becomes.
    virtual double* LastMoveTarget() = 0;
    virtual CProgramRun& Run() = 0;
    // The window the dialogs belong to and messages go to.
    virtual CWnd* Window() = 0;
    // The graphics window's picked steps.
    virtual const CGraphicSelection& GetPicks() = 0;

    virtual void SaveRecoveryFile() = 0;
    // The command that produced the last step output.
    virtual void SetLastCommand(int command) = 0;
    // While set, hits do not reach feature measurement.
    virtual void SetProbeDisabled(bool disabled) = 0;
    // What inserting a library entry goes through.
    virtual CLibraryHost& Library() = 0;
    // The open edit-history window, null when closed.
    virtual CEditHistory* EditHistory() = 0;
    virtual void SetEditHistory(CEditHistory* history) = 0;
    virtual void CloseProfiler() = 0;
    // The graphics window's display list of a step, by unique id.
    virtual void DeleteDisplayList(int uniqueId) = 0;
    virtual void DrawFeature(int uniqueId) = 0;
    virtual void RedrawGraphics() = 0;
    // What the undo of a removed step puts back of the CAD model; the imported model freed.
    virtual void ReverseCadStep(const ent_tp& removed) = 0;
    virtual void FreeCadModel() = 0;
    // "DCC Settings" / "DCC".
    virtual bool IsDccMode() const = 0;
    // The main window's keys from that accelerator table alone.
    virtual void LoadKeyTable(UINT id) = 0;

    // The run-header dialog on the texts: its answer, the texts changed on IDOK; ID_NEW_INSPECTION when
    // the run is given up for a new inspection.
    virtual int ShowRunHeader(CRunHeaderTexts& texts) = 0;
    // The dialog of what follows a run of the program of that name.
    virtual RestartChoice AskRestartChoice(const CString& programName) = 0;
    // The command id that runs the chosen steps of the restart dialog.
    virtual UINT RunStepsCommand() const = 0;
    // The fast-start menu takes the dialog's place: switched on, outside the entry edition's display.
    virtual bool UsesFastStartMenu() const = 0;
};
