// What the coordinate-system part asks of the main window beyond what its commands ask: the frame its dialogs
// open over, the feature model, the prompt and status redraws, and the run's steps. The main window's adapter
// implements it.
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

    // The automatic run: the command's step recorded and output.
    virtual ent_tp* RecordRunCommand(UINT command, double value, const CString& text) = 0;
};
