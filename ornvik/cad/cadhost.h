// What the CAD part asks of the rest of the program: the feature model and the coordinate-system commands
// its steps and systems go through, the results, the recovery copy, the graphics window and the frame.
#pragma once
#include "framework/core/cstring.h"

class CFeatureHost;
class CGraphicWin;
class CPcsHost;
class CWnd;
class ent_tp;

class CCadHost {
public:
    virtual ~CCadHost() = default;

    virtual CFeatureHost& FeatureHost() = 0;
    virtual CPcsHost& PcsHost() = 0;
    virtual CGraphicWin& GraphicWin() = 0;
    // The parent of the part's windows and dialogs.
    virtual CWnd* Frame() = 0;
    virtual void Repaint() = 0;

    // A new step numbered and appended to the program; null when it was not.
    virtual ent_tp* AddFeature(ent_tp* record) = 0;
    // The program step the command records, appended but not output; null for a command without one.
    virtual ent_tp* CreateCommandFeature(UINT command, double value, const CString& text) = 0;
    virtual void OutputFeature(ent_tp* record) = 0;
    virtual void OutputFeature(ent_tp* record, int noHistory, bool replay) = 0;
    // The run's programmed step gives the new one its attributes.
    virtual void ApplyProgramStepAttributes(ent_tp* record) = 0;
    virtual void SaveRecoveryFile() = 0;
    // Removes the program's last step as the set-up window's "Clear Last" does.
    virtual void ClearLastStep() = 0;
    virtual void AbortProgramRun() = 0;
    // The file dialog of a kind of file, opening or saving; false when cancelled.
    virtual bool PromptFileName(BOOL open, CString& path, char kind) = 0;
    // CAD edit mode's menu and bars on the frame, or the frame's own back.
    virtual void ShowCadEditTools(bool on) = 0;
};
