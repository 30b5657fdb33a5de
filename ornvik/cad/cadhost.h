// What the CAD part asks of the rest of the program: the feature model, the recovery copy, the graphics
// window and the frame.
#pragma once
#include "framework/core/cstring.h"

class CFeatureHost;
class CGraphicWin;
class CWnd;
class ent_tp;

class CCadHost {
public:
    virtual ~CCadHost() = default;

    virtual CFeatureHost& FeatureHost() = 0;
    virtual CGraphicWin& GraphicWin() = 0;
    // The parent of the part's windows and dialogs.
    virtual CWnd* Frame() = 0;
    virtual void Repaint() = 0;

    // A new step numbered and appended to the program; null when it was not.
    virtual ent_tp* AddFeature(ent_tp* record) = 0;
    virtual void SaveRecoveryFile() = 0;
    // The file dialog of a kind of file, opening or saving; false when cancelled.
    virtual bool PromptFileName(BOOL open, CString& path, char kind) = 0;
    // CAD edit mode's menu and bars on the frame, or the frame's own back.
    virtual void ShowCadEditTools(bool on) = 0;
};
