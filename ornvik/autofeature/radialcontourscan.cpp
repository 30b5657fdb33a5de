/*
 * Runs a modeless-style teach, build and execute cycle for a touch scan inside a circle, with
 * nearly all scan state held in the inherited m_scan. A teach first yields the boundary circle,
 * either through StartScan on F5 or through TakeMeasuredCircle, and both end in
 * BoundaryEstablished, which sets m_scan.taught. From then on the same F5 closes exclusion-zone
 * teaches instead of boundary teaches. Building reads the grid distance and asks m_scan for the
 * radial grid, while the pending path itself belongs to the host's feature data. Execute, pause,
 * restart and the hot keys come from CScanDialog.
 */
#include "radialcontourscan.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
using D = CRadialContourScan;
using K = DlgItemKind;
constexpr UINT kIdsWelcome = 150, kIdsAskProbe = 83, kIdsEstablished = 141, kIdsZoneCount = 151;

CDialogTemplate Template() {
    CDialogTemplate t{D::IDD, "Radial Contour Scan", 330, 236, {}};
    t.items = {
        {K::GroupBox, -1, "Scan Parameters", 6, 4, 196, 132},
        {K::LText, -1, "Center X :", 12, 16, 70, 10},
        {K::LText, D::IDC_CENTRE_X, "", 90, 16, 100, 10},
        {K::LText, -1, "Center Y :", 12, 28, 70, 10},
        {K::LText, D::IDC_CENTRE_Y, "", 90, 28, 100, 10},
        {K::LText, -1, "Center Z :", 12, 40, 70, 10},
        {K::LText, D::IDC_CENTRE_Z, "", 90, 40, 100, 10},
        {K::LText, -1, "Radius :", 12, 52, 70, 10},
        {K::LText, D::IDC_RADIUS, "", 90, 52, 100, 10},
        {K::LText, -1, "Grid Distance :", 12, 66, 70, 10},
        {K::Edit, D::IDC_GRID, "", 90, 64, 60, 12},
        {K::LText, -1, "Stand Off Distance :", 12, 80, 76, 10},
        {K::LText, CScanSubClass::IDC_STANDOFF, "", 90, 80, 60, 10},
        {K::CheckBox, D::IDC_CONSTANT_Z, "Use Constant 'Z' Clearance Plane", 12, 94, 180, 10},
        {K::LText, -1, "Data Cloud Size :", 12, 108, 76, 10},
        {K::LText, CScanSubClass::IDC_CLOUD_SIZE, "", 90, 108, 60, 10},
        {K::LText, -1, "Z Clipping Plane :", 12, 120, 76, 10},
        {K::LText, CScanSubClass::IDC_CLIP_VALUE, "", 90, 120, 60, 10},
        {K::LText, -1, "Estimated Time Complete", 6, 142, 100, 10},
        {K::LText, CScanSubClass::IDC_EXECUTE_TIME, "", 6, 154, 196, 10},
        {K::LText, CScanSubClass::IDC_WARNING, "", 6, 174, 318, 56},
    };
    // Passing true puts Remove in the left column (x 214) and Clipping Plane in the right one (x
    // 268), which also fixes their tab order.
    const auto tools = ScanToolItems<D>(true);
    t.items.insert(t.items.end(), tools.begin(), tools.end());
    return t;
}
// Registration happens during static initialization, so the template is in place before a dialog
// with this IDD is opened.
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

BEGIN_MESSAGE_MAP(CRadialContourScan, CScanDialog)
    ON_BN_CLICKED(IDC_TEACH, OnTeach)
    ON_BN_CLICKED(IDC_BUILD_PATH, OnBuildPath)
    ON_BN_CLICKED(IDC_EXECUTE, OnExecute)
    ON_BN_CLICKED(IDC_TEACH_CIRCLE_ZONE, OnTeachCircleZone)
    ON_BN_CLICKED(IDC_TEACH_QUAD_ZONE, OnTeachQuadZone)
    ON_BN_CLICKED(IDC_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_CLIPPING_PLANE, OnClippingPlane)
    ON_BN_CLICKED(IDC_PAUSE, OnPause)
    ON_BN_CLICKED(IDC_RESTART, OnRestart)
    ON_BN_CLICKED(IDC_COMPLETE, OnComplete)
    ON_BN_CLICKED(IDC_CONSTANT_Z, OnConstantZ)
END_MESSAGE_MAP()

CRadialContourScan::CRadialContourScan(CScanHost& host, CWnd* parent)
    : CScanDialog(IDD, IDC_GRID, host, CScanSubClass::kKindRadial, parent) {}

// The base call comes first because it hands m_scan the unit factor that the lengths below are
// shown with. The centre is restored from the profile as a display of the last scan only: taught
// stays false, so the next F5 captures a boundary and not a zone. The radius is not restored.
BOOL CRadialContourScan::OnInitDialog() {
    CScanDialog::OnInitDialog();
    m_scan.taught = false;
    CProfile& profile = AfxGetProfile();
    m_scan.boundaryCentre[0] = profile.GetProfileDouble("Scan", "Radial Last X", 0.0);
    m_scan.boundaryCentre[1] = profile.GetProfileDouble("Scan", "Radial Last Y", 0.0);
    m_scan.boundaryCentre[2] = profile.GetProfileDouble("Scan", "Radial Last Z", 0.0);
    const int centre[3] = {IDC_CENTRE_X, IDC_CENTRE_Y, IDC_CENTRE_Z};
    for (int n = 0; n < 3; ++n) ShowText(centre[n], m_scan.FormatLength(m_scan.boundaryCentre[n]));
    m_scan.scanKind = CScanSubClass::kKindRadial;
    m_scan.ShowWarning(kIdsWelcome);
    ShowText(CScanSubClass::IDC_STANDOFF, m_scan.standOffText);
    m_scan.paused = m_scan.clipSet = false;
    m_scan.ShowStepValue();
    // Reads the check box and shows or hides Pause, Restart and Complete to match, so the buttons
    // agree with the box from the start.
    OnConstantZ();
    return TRUE;
}

// An unreadable grid distance stops here, before the shown circle is blanked or the teach is
// reset, so the earlier teach survives a typing error.
void CRadialContourScan::OnTeach() {
    if (!ReadGridDistance()) return;
    for (int id : {int(IDC_CENTRE_X), int(IDC_CENTRE_Y), int(IDC_CENTRE_Z), int(IDC_RADIUS)}) ShowText(id, CString());
    ShowGridDistance();
    ShowText(CScanSubClass::IDC_STANDOFF, m_scan.FormatLength(standOff));
    m_scan.ResetTeach(CScanSubClass::kKindRadial);
}

// What F5 closes depends on m_scan: an untaught boundary comes first, then a circle zone, then a
// four-point zone. A zone capture that fails returns 0 ahead of EndCapture, so the session keeps
// its command and hits and the operator can go on probing. A failed boundary capture still ends
// the session and returns 1, but without BoundaryEstablished.
int CRadialContourScan::StartScan() {
    CScanSubClass& s = m_scan;
    if (s.taught) {
        if (s.teachCircleExclusion) {
            if (!s.CaptureCircle()) return 0;
            s.ShowWarningCount(kIdsZoneCount, s.ApplyCircleExclusion(true));
        } else if (s.teachQuadExclusion) {
            if (!s.CaptureCorners()) return 0;
            s.ShowWarningCount(kIdsZoneCount, s.ApplyQuadExclusion(true));
        }
    } else if (s.CaptureCircle()) {
        BoundaryEstablished();
    }
    EndCapture();
    return 1;
}

// Does for a circle fitted elsewhere what StartScan does for one captured here. A new boundary
// also discards the pending path, since its points were laid out for the previous circle; an
// exclusion keeps the path and is applied to it.
void CRadialContourScan::TakeMeasuredCircle(bool exclusion, double radius, const double* pcsCentre) {
    if (exclusion) {
        m_scan.SetExclusionCircle(radius, pcsCentre);
        m_scan.ShowWarningCount(kIdsZoneCount, m_scan.ApplyCircleExclusion(true));
        return;
    }
    m_scan.SetBoundaryCircle(radius, pcsCentre);
    ResetPath();
    BoundaryEstablished();
}

void CRadialContourScan::BoundaryEstablished() {
    ShowValues();
    m_scan.ShowWarning(kIdsEstablished);
    // Switches the meaning of F5 in StartScan from boundary to exclusion zones.
    m_scan.taught = true;
}

void CRadialContourScan::EndCapture() {
    CMeasureSession& session = m_host.Features().session;
    session.command = 0;
    session.ClearHits();
    m_host.SetStatusCounter(-1);
    m_host.ShowPrompt(CString());
}

void CRadialContourScan::ShowValues() {
    const int centre[3] = {IDC_CENTRE_X, IDC_CENTRE_Y, IDC_CENTRE_Z};
    for (int n = 0; n < 3; ++n) ShowText(centre[n], m_scan.FormatLength(m_scan.boundaryCentre[n]));
    ShowText(IDC_RADIUS, m_scan.FormatLength(m_scan.boundaryRadius));
    m_scan.ShowWarning(kIdsAskProbe);
}

// The local is a reference to the host's own pointer, so the assignment replaces the array for its
// other users too. The old array is deleted, which makes pointers taken from it earlier invalid;
// the host is left with an empty array, not a null one.
void CRadialContourScan::ResetPath() {
    CPmacArray*& path = m_host.Features().pendingPath;
    delete path;
    path = new CPmacArray;
}

void CRadialContourScan::OnBuildPath() {
    if (!ReadGridDistance()) return;
    ShowPathCount(m_scan.BuildRadialGrid());
}
