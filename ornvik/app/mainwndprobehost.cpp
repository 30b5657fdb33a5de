/*
 * Answers the requests of the probe part and the automatic-feature commands by passing them to the
 * main window, its child windows, the stylus database or the feature document. Most methods hand
 * the call straight on and keep no state here. The longer ones at the end turn data into another
 * form: tip offsets from the current stylus, the graphic selection as a plain list, and plane
 * points scaled for the quick view. Run status, session command and coordinate system are read
 * from the document at the time of each call, so the answers follow the current state.
 */
#include "mainwndprobehost.h"
#include "mainwnd.h"
#include "cmdintercept.h"
#include "mydefaultsheet.h"
#include "optionquery.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/report/quickview.h"
#include "ornvik/probe/stylusdb.h"

namespace {
constexpr int kMotorizedHeadOption = 227;
}  // namespace

CWnd* CMainWndProbeHost::Frame() { return &m_wnd; }
CFeatureHost& CMainWndProbeHost::Features() { return m_document; }
CPivotra& CMainWndProbeHost::Head() { return m_wnd.m_Pivotra; }
CStylusCaptureHost& CMainWndProbeHost::StylusCapture() { return m_wnd.StylusCaptureHost(); }
// The select host and the capture host are one object in the main window, built at the first
// request for either.
CStylusSelectHost& CMainWndProbeHost::StylusSelect() { return m_wnd.StylusSelectHost(); }
CRackSetupHost& CMainWndProbeHost::RackSetup() { return m_wnd.m_RackSetupHost; }
// The same object as DialogHost returns, so sphere moves and the automatic-feature dialogs share
// one host and its state.
CAutoFeatureHost& CMainWndProbeHost::SphereMovesHost() { return m_wnd.m_AutoFeatureHost; }

std::unique_ptr<CPropertySheet> CMainWndProbeHost::NewSettingsSheet(const char* caption) {
    // The caller owns the sheet. The main window is its parent, so the sheet must be gone before
    // the window is.
    return std::make_unique<MyDefaultSheet>(caption, &m_wnd, 0);
}

ent_tp* CMainWndProbeHost::AddFeature(ent_tp* record) { return m_wnd.AddFeature(record); }
void CMainWndProbeHost::ShowMessage(UINT stringId) { m_wnd.m_MeasureHost.ShowMessage(stringId); }
void CMainWndProbeHost::SaveRecoveryFile() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }
bool CMainWndProbeHost::IsDccMode() const { return m_wnd.Settings().IsDccMode(); }
bool CMainWndProbeHost::StatusWindowOpen() const { return m_wnd.m_StatusWnd.IsWindow(); }
void CMainWndProbeHost::SetStatusCount(int count) { m_wnd.m_StatusWnd.SetCount(count); }
void CMainWndProbeHost::ShowStylusInStatusBar() { m_wnd.ShowStylusInStatusBar(); }
void CMainWndProbeHost::RedrawStatus() { m_wnd.m_StatusWnd.Invalidate(); }
CStagera& CMainWndProbeHost::Table() { return m_wnd.m_Stagera; }
// This asks option 227, whereas the stylus capture host's HeadOptionOn reads a machine flag; the
// two answers can differ.
bool CMainWndProbeHost::MotorizedHead() const { return IsOptionEnabled(kMotorizedHeadOption); }
void CMainWndProbeHost::InterceptLine(const CString& text) { CmdInterceptLine(text); }

CAutoFeatureHost& CMainWndProbeHost::DialogHost() { return m_wnd.m_AutoFeatureHost; }
void CMainWndProbeHost::DrawFeature(int uniqueId) { m_wnd.DrawFeature(uniqueId); }
void CMainWndProbeHost::RedrawGraphics() { m_wnd.m_GraphicWin.OnRedraw(); }
void CMainWndProbeHost::RedrawMenuBar() { m_wnd.DrawMenuBar(); }
void CMainWndProbeHost::RefreshResults() { m_wnd.m_ResultWin.Refresh(true); }
void CMainWndProbeHost::FillResults() { m_wnd.m_ResultWin.FillList(false, 0, false); }

// Applies the offset of the current stylus. The run status and the session command go along
// because the database takes them into account as arguments; both are read afresh for each point.
void CMainWndProbeHost::ApplyTipOffset(const double* in, double* out) {
    StylusDb& db = TheStylusDb();
    db.ApplyTipOffset(in, out, db.GetCurrentId(), false, false, m_document.runStatus.Active(),
                      m_document.session.command);
}

// Gives the way from the current tip to the reference tip, axis by axis. With a reference offset
// of 5 and a current offset of 2 the delta is 3. Without a current or a reference stylus, or when
// the current one has a nonzero qualType, it returns false and leaves delta untouched.
bool CMainWndProbeHost::ReferenceStylusDelta(double* delta) {
    const StylusDb& db = TheStylusDb();
    const Stylus_tp* current = db.GetCurrent();
    const Stylus_tp* reference = db.GetReferenceStylus();
    if (!current || !reference || current->qualType != 0) return false;
    for (int i = 0; i < 3; ++i) delta[i] = reference->offset[i] - current->offset[i];
    return true;
}

// Returns a copy in selection order, so the caller can keep working with it when the selection
// changes. Nothing selected gives an empty vector.
std::vector<int> CMainWndProbeHost::GraphicsSelection() {
    std::vector<int> names;
    const CGraphicSelection& selection = m_wnd.m_GraphicWin.m_Selection;
    for (int i = 0; i < selection.GetCount(); ++i) names.push_back(selection.GetAt(i));
    return names;
}

void CMainWndProbeHost::ShowPlanePoints(const std::vector<CPlaneGeometry::Record>& points, double unitFactor) {
    // The plane holds display units and the view shows inches times the factor.
    std::vector<CQuickViewPoint> table(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        // With a factor of 25.4 a position of 50.8 becomes 2.0, and the view multiplies it back
        // for display. The factor must not be zero.
        for (int i = 0; i < 3; ++i) table[k].xyz[i] = points[k].position[i] / unitFactor;
        table[k].marker = points[k].status;
    }
    CQuickView view(m_document.pcs, &m_document, &m_wnd);
    view.m_nMode = CQuickView::kAutoPlanePoints;
    // The view is given a pointer into the local table, which stays valid because DoModal returns
    // before the table is destroyed. The table must not grow after this call.
    view.SetPointArray(table.data(), int(table.size()), 5);
    view.SetUnitFactor(unitFactor);
    view.DoModal();
}
