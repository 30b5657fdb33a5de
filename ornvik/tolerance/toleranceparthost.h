// What the GD&T part asks of the rest of the program: the measuring code's host (prompt, step attributes,
// recovery copy, repaint), the graphics picks, and the frame its dialogs and the profile window open over.
// The part is handed the document itself when it is made.
#pragma once
#include "framework/core/cstring.h"

class CGraphicSelection;
class CMeasureHost;
class CWnd;
class ent_tp;

class CTolerancePartHost {
public:
    virtual ~CTolerancePartHost() = default;

    virtual CMeasureHost& GetMeasureHost() = 0;
    // The record appended to the program and the recovery copy written; null when it was not appended.
    virtual ent_tp* AddFeature(ent_tp* record) = 0;
    // The feature picker over the current program's features of one kind: the unique id chosen, 0 when
    // cancelled.
    virtual int ChooseFeature(int kind, CWnd* parent) = 0;
    virtual const CGraphicSelection& GetPicks() const = 0;
    // The frame the dialogs open over and the profile window docks in; its layout follows the window.
    virtual CWnd* GetFrame() = 0;
    virtual void RecalcLayout() = 0;
};
