// What a dialog that changed what the views show (a print or display filter, the active stylus database,
// imported features, a recall's update) asks of them. The feature host plays it.
#pragma once

class CViewRefreshForDialogs {
public:
    virtual ~CViewRefreshForDialogs() = default;

    // The results list emptied and filled again; the dialogs pass onlyIfVisible 1, noHistory 1, replay 0.
    virtual void FillResults(int onlyIfVisible, int noHistory, int replay) = 0;
    // The graphics window fitted to what it draws.
    virtual void ZoomFit() = 0;
};
