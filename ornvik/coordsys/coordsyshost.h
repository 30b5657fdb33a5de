// What the coordinate-system part asks of the rest of the program beyond what its commands ask: the frame
// its dialogs open over, the feature model, the measuring of the one-step system's hits, the run's steps
// and the constructions of the fitted-features chooser. The main window's adapter implements it.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/types.h"
#include "ornvik/coordsys/pcshost.h"

class CFeatureHost;
class CWnd;
class ent_tp;

class CCoordSysHost : public CPcsHost {
public:
    // The parent of the part's dialogs.
    virtual CWnd* Frame() = 0;
    virtual CFeatureHost& FeatureHost() = 0;
    // An empty text restores the idle prompt.
    virtual void ShowPrompt(const CString& text) = 0;
    virtual void Repaint() = 0;
    virtual void RedrawStatus() = 0;
    // The feature-selection construction of that command.
    virtual void RunConstruction(UINT command) = 0;
    // The measure roles that command needs are available.
    virtual bool MeasureAvailable(UINT command) const = 0;

    // The one-step system's hits: the measuring session's hits ended, its check after a change of the hit
    // count, and the hits the table control asks for (reason only goes to the logs).
    virtual void ClearMeasuringHits() = 0;
    virtual void CompleteFeature() = 0;
    virtual void SetRequiredHits(int count, int reason) = 0;
    // The recipe record appended, shown and saved; the taught motion path, when it holds points, dropped.
    virtual void AppendRecipeRecord(ent_tp* record) = 0;
    virtual void DropTaughtPath() = 0;

    // The automatic run: the command's step recorded and output, the step ended, the run abandoned.
    virtual ent_tp* RecordRunCommand(UINT command, double value, const CString& text) = 0;
    virtual void AutoStepComplete() = 0;
    virtual void AbortProgramRun() = 0;
};
