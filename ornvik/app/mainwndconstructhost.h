// What the construct part and its constructions ask of the main window, answered by the main window.
#pragma once
#include "ornvik/construct/constructparthost.h"

class MainWnd;

class CMainWndConstructHost : public CConstructPartHost {
public:
    explicit CMainWndConstructHost(MainWnd& wnd) : m_wnd(wnd) {}

    CMeasureHost& GetMeasureHost() override;
    CMeasuring& GetMeasuring() override;
    CGraphicSelection& GetPicks() override;
    void RedrawGraphics() override;
    double GetStylusRadius(int stylusId) const override;
    void CompensateByDirection(double point[3], int pcsSlot, int stylusId, char directionCode, int mode) const override;

    ent_tp* AddFeature(ent_tp* record) override;
    bool PromptFileName(BOOL open, CString& path, char kind) override;
    void RedrawGraphicWindow() override;
    void ClearResultsSelection() override;
    void PostMainCommand(UINT command) override;

private:
    MainWnd& m_wnd;
};
