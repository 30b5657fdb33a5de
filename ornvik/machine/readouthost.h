// What the read-out commands ask of the main window: the bars they show and hide, the results-only
// layout, the results list and the layout of the views.
#pragma once

class CFrameWnd;
class CFullDroDlg;
class CToolBar;
class PimDialogBar;

class CReadoutHost {
public:
    virtual ~CReadoutHost() = default;
    virtual CFrameWnd& ReadoutFrame() = 0;
    virtual CToolBar& GraphicControlsBar() = 0;
    virtual CFullDroDlg& FullDroBar() = 0;
    virtual PimDialogBar& PimBar() = 0;
    virtual void RefillResults() = 0;
    // The frame and its views laid out again and the graphics redrawn.
    virtual void RelayoutViews() = 0;
};
