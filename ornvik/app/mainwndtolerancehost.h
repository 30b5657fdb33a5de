// What the GD&T part asks of the main window, answered by the main window.
#pragma once
#include "ornvik/tolerance/toleranceparthost.h"

class CInspectionDocument;
class MainWnd;
struct ProfileBandValues;

// Dialog 886 on the values: true on OK, with the values as the operator left them.
bool RunProfileBandDialog(ProfileBandValues& values);

class CMainWndToleranceHost : public CTolerancePartHost {
public:
    CMainWndToleranceHost(MainWnd& wnd, CInspectionDocument& document) : m_wnd(wnd), m_document(document) {}

    CMeasureHost& GetMeasureHost() override;
    ent_tp* AddFeature(ent_tp* record) override;
    int ChooseFeature(int kind, CWnd* parent) override;
    const CGraphicSelection& GetPicks() const override;
    CWnd* GetFrame() override;
    void RecalcLayout() override;

private:
    MainWnd& m_wnd;
    CInspectionDocument& m_document;
};
