// What the graphics window reads of the main window: the programs it shows and the few modes that
// change what is drawn. The main window implements it; tests give their own.
#pragma once

class MainObject;

class CGraphicHost {
public:
    virtual ~CGraphicHost() = default;
    // 1 the current program, 2 the master program of an automatic run; null when there is none.
    virtual MainObject* GetProgram(int slot) const = 0;
    virtual bool IsDccMode() const = 0;
    // The results window fills the main window and the graphics are hidden.
    virtual bool IsResultsOnly() const = 0;
    virtual bool AreGraphicsSuppressed() const = 0;
    // The graphics tool bar after a reset of the view.
    virtual void ReloadGraphicsToolBar() = 0;
};
