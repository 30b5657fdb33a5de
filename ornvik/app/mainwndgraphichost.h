// What the graphics window reads of the main window, answered by the main window.
#pragma once
#include "ornvik/graphics/graphichost.h"

class CInspectionDocument;
class MainWnd;

class CMainWndGraphicHost : public CGraphicHost {
public:
    CMainWndGraphicHost(MainWnd& wnd, CInspectionDocument& document) : m_wnd(wnd), m_document(document) {}

    MainObject* GetProgram(int slot) const override;
    // Nothing suppresses the graphics yet.
    bool AreGraphicsSuppressed() const override { return false; }
    void ReloadGraphicsToolBar() override;
    int GetMeasureMode() const override;
    // The main window holds no CAD model yet.
    bool FindNearestModelPoint(const double*, double*) const override { return false; }
    // Nothing releases the capture of simulated hits yet.
    bool IsCapturePaused() const override { return true; }
    bool AddSimulatedHit(const double*) override { return false; }
    double GetStylusRadius() const override;
    void ShowPrompt(const CString& text) override;
    // Graphics dialogs, commands, point delete and print.
    void SetViewOrientation(UINT command) override;
    void SendMainCommand(UINT command) override;
    void ShowSelectionStatus() override;
    void DeletePickedPoints(int uniqueId, const std::vector<int>& pickState) override;
    const CCadEntityKinds& CadEntityKinds() const override;
    void ShowStatusPane(const CString& text) override;
    void SyncResultSelection() override;
    // The frame has no enlarged graphics layout yet: the graphics keep their place.
    void EnlargeGraphics() override {}
    bool GetCadEntityPoints(IwFace* face, IwCurve* curve, IwTArray<IwPoint3d>& points, IwTArray<long>& flags,
                            IwVector3d& direction, bool& arrow) override;

private:
    MainWnd& m_wnd;
    CInspectionDocument& m_document;
};
