// What the probe part and the automatic-feature commands ask of the main window, answered by the main window.
#pragma once
#include "ornvik/autofeature/autofeaturepart.h"
#include "ornvik/probe/probeparthost.h"

// Forward declarations are enough here, because the class holds references and calls no member of
// either type in the header.
class CFeatureHost;
class MainWnd;

// One object serves two host interfaces, so the probe part and the automatic-feature commands
// reach the window without knowing its type.
class CMainWndProbeHost : public CProbePartHost, public CAutoFeaturePartHost {
public:
    // Both references are stored, not copied, so the window and the document must outlive this
    // host.
    CMainWndProbeHost(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    CWnd* Frame() override;
    CFeatureHost& Features() override;
    CPivotra& Head() override;
    CStylusCaptureHost& StylusCapture() override;
    CStylusSelectHost& StylusSelect() override;
    CRackSetupHost& RackSetup() override;
    CAutoFeatureHost& SphereMovesHost() override;
    // Ownership of the sheet passes to the caller, who adds the pages and shows it.
    std::unique_ptr<CPropertySheet> NewSettingsSheet(const char* caption) override;
    ent_tp* AddFeature(ent_tp* record) override;
    void ShowMessage(UINT stringId) override;
    void SaveRecoveryFile() override;
    bool IsDccMode() const override;
    bool StatusWindowOpen() const override;
    void SetStatusCount(int count) override;
    void ShowStylusInStatusBar() override;
    void RedrawStatus() override;
    CStagera& Table() override;
    bool MotorizedHead() const override;
    void InterceptLine(const CString& text) override;

    CAutoFeatureHost& DialogHost() override;
    void DrawFeature(int uniqueId) override;
    void RedrawGraphics() override;
    void RedrawMenuBar() override;
    void RefreshResults() override;
    void FillResults() override;
    void ApplyTipOffset(const double* in, double* out) override;
    // The array must hold three values; on false it is not written, so the caller must test the
    // result first.
    bool ReferenceStylusDelta(double* delta) override;
    std::vector<int> GraphicsSelection() override;
    // Blocks until the user closes the view. Positions are expected in display units, with the
    // factor that turns inches into them.
    void ShowPlanePoints(const std::vector<CPlaneGeometry::Record>& points, double unitFactor) override;

private:
    MainWnd& m_wnd;
    CFeatureHost& m_document;
};
