// What the construct part asks of the rest of the program beyond what its constructions ask: the feature
// factory's append, the file dialog of the ASCII import, the graphics window's redraw, and what the
// feature selection asks of the main window.
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/construct/constructhost.h"

class ent_tp;

class CConstructPartHost : public CConstructHost {
public:
    // The record appended to the program and the recovery copy written; null when it was not appended.
    virtual ent_tp* AddFeature(ent_tp* record) = 0;
    // The file dialog of a kind of file, opening or saving; false when cancelled.
    virtual bool PromptFileName(BOOL open, CString& path, char kind) = 0;
    // The graphics window drawn again from the program (RedrawGraphics refreshes what it shows).
    virtual void RedrawGraphicWindow() = 0;
    // The results window's rows shown without highlight.
    virtual void ClearResultsSelection() = 0;
    // A command posted to the main window, run from its message queue.
    virtual void PostMainCommand(UINT command) = 0;
};
