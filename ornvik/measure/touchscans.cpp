/*
 * Opens the three touch-scan dialogs and serves as their host while they run. Calls from a dialog
 * go on to the main window's auto feature host, the measuring part, its document or its machine,
 * and a few are turned into another form on the way, such as an approach point into a direction.
 * In the other direction, the CMeasurePart methods at the end pass hits, captures, heights and
 * measured circles to the dialog that is open. Which dialog that is gets asked of the windows at
 * each call, so no separate flag has to be kept in step.
 */
#include "touchscans.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/wnd.h"
#include "ornvik/autofeature/pointscans.h"
#include "ornvik/autofeature/radialcontourscan.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/probe/stylusdb.h"
#include "measurepart.h"

namespace {
constexpr UINT kCommandRadial = 59215, kCommandFourPoint = 566, kCommandTwoPoint = 576, kTargetHoming = 40051;

// The dialog objects outlive their windows, so a pointer that is set says nothing; the window
// handle tells whether the dialog is up.
bool IsOpen(const CWnd* wnd) { return wnd && wnd->GetSafeHwnd(); }
}  // namespace

// Members are set up in the order of the header, so host, part, points and offset are ready when
// the dialogs receive *this. A dialog's constructor must not ask for a dialog declared after it,
// which is still null then.
CTouchScans::CTouchScans(CMeasurePartHost& host, CMeasurePart& part)
    : m_host(host),
      m_part(part),
      m_radial(std::make_unique<CRadialContourScan>(*this)),
      m_fourPoint(std::make_unique<C4PtScan>(*this)),
      m_twoPoint(std::make_unique<C2PtScan>(*this)) {}

// Defined here because the header has just forward declarations of the scan classes, and
// unique_ptr needs the full types to delete them.
CTouchScans::~CTouchScans() = default;

// One scan dialog at a time: a command that arrives while one is open is dropped, as is a number
// that is none of the three. DoModal returns after the dialog closes, but the object stays for the
// next call.
void CTouchScans::Open(UINT command) {
    if (OpenScanDialog()) return;
    CScanDialog* dlg = command == kCommandRadial      ? static_cast<CScanDialog*>(m_radial.get())
                       : command == kCommandFourPoint ? static_cast<CScanDialog*>(m_fourPoint.get())
                       : command == kCommandTwoPoint  ? static_cast<CScanDialog*>(m_twoPoint.get())
                                                      : nullptr;
    if (!dlg) return;
    dlg->SetOwnerFrame(m_host.Frame());
    dlg->DoModal();
}

CMeasureScans::ScanDialog CTouchScans::OpenDialog() const {
    using D = CMeasureScans::ScanDialog;
    if (IsOpen(m_radial.get())) return D::RadialContour;
    if (IsOpen(m_fourPoint.get())) return D::FourPoint;
    if (IsOpen(m_twoPoint.get())) return D::TwoPoint;
    return D::None;
}

// Has to name the same dialog as OpenDialog, so a new scan type must be added to both.
CScanDialog* CTouchScans::OpenScanDialog() const {
    if (IsOpen(m_radial.get())) return m_radial.get();
    if (IsOpen(m_fourPoint.get())) return m_fourPoint.get();
    if (IsOpen(m_twoPoint.get())) return m_twoPoint.get();
    return nullptr;
}

CAutoFeatureHost& CTouchScans::Base() const { return m_host.AutoFeatureHost(); }
// The features come from the part's document and not from Base(), unlike the motion and probe
// calls that follow.
CFeatureHost& CTouchScans::Features() { return m_part.Document(); }
CMotionHost& CTouchScans::Motion() { return Base().Motion(); }
void CTouchScans::AddHit(std::int16_t stylus, char direction, const double* p) { Base().AddHit(stylus, direction, p); }
int CTouchScans::SwitchMotors(int reason, int on, int wait) { return Base().SwitchMotors(reason, on, wait); }
int CTouchScans::ActivateModeDCC(int reason) { return Base().ActivateModeDCC(reason); }
void CTouchScans::ReturnToJoystick(int reason) { Base().ReturnToJoystick(reason); }
bool CTouchScans::IsPathRunning() { return Base().IsPathRunning(); }
void CTouchScans::SetRequiredHits(int count) { Base().SetRequiredHits(count); }
double CTouchScans::GetSoftLimits(short code) { return Base().GetSoftLimits(code); }
double* CTouchScans::LastMoveTarget() { return Base().LastMoveTarget(); }
bool CTouchScans::IsProbeEnabled() const { return Base().IsProbeEnabled(); }
void CTouchScans::EnableProbe() { Base().EnableProbe(); }
int& CTouchScans::ActiveClearanceCs() { return Base().ActiveClearanceCs(); }
void CTouchScans::RunClearanceCsManager() { Base().RunClearanceCsManager(); }
char CTouchScans::TakeApproachDirCode() { return Base().TakeApproachDirCode(); }

void CTouchScans::ShowPrompt(const CString& text) { m_host.ShowPrompt(text); }
void CTouchScans::SetStatusCounter(int count) { m_host.SetRemainingHits(count); }

void CTouchScans::ShowMessage(const CString& text) {
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// The count goes to the document's session as well as to the machine; SetRequiredHits is a
// separate call that goes to the auto feature host.
void CTouchScans::SetReqNoOfHits(int count, int reason) {
    Features().session.requiredHits = count;
    m_part.Machine().SetReqNoOfHits(count, reason);
}

int CTouchScans::StylusId() const { return TheStylusDb().GetCurrentId(); }

// The copy leaves the caller's input unchanged, and in and out may be the same array.
void CTouchScans::ApplyTipOffset(const double* in, double* out) {
    double p[3] = {in[0], in[1], in[2]};
    TheStylusDb().ApplyTipOffset(p, out, TheStylusDb().GetCurrentId(), false, true, m_part.RunStatus().Active(),
                                 Features().session.command);
}

void CTouchScans::RecordIntermediatePoint(const double* machine, double) {
    // A reference to the document's own pointer: the first point creates the path there and later
    // points extend it. The path is not deleted here; it belongs to the document's side.
    CPmacArray*& path = Features().pendingPath;
    if (!path) path = new CPmacArray;
    double pcs[3];
    // The point is stored in part coordinates, together with the coordinate system and stylus
    // current at this moment, so a later change of either does not alter what was recorded.
    Features().pcs.McsToPcs(pcs, machine, Features().pcs.current, 1);
    path->AddIP(pcs[0], pcs[1], pcs[2], 0.0, Features().pcs.current, TheStylusDb().GetCurrentId());
}

void CTouchScans::CreateScanFeature(int code, bool clip, double clipHeight) {
    m_part.CreateScanFeature(code, clip, clipHeight);
}

void CTouchScans::GetLastRawPosition(double* out) const { m_part.Machine().GetMachinePosition(out); }

// The main window keeps a nominal point and an approach direction, not an approach point: the direction is
// the target's way back to its approach, as the vector points read it.
void CTouchScans::SetCurrentTarget(const double* target, const double* approach) {
    m_part.SetCadNominalPoint(target);
    double back[3];
    // Target (0, 0, 0) with approach (0, 0, 5) gives (0, 0, 5), stored as (0, 0, 1).
    VecSub(back, approach, target, 3);
    // An approach equal to the target has no direction. The nominal point is already set by then,
    // and the previous nominal vector stays.
    if (!(VecNorm(back, 3) > 0.0)) return;
    VecNormalize(back, back, 3);
    m_part.SetNominalVector(back);
}

void CTouchScans::RepaintMain() { m_host.Repaint(); }
// Passes null when no scan dialog is open.
int CTouchScans::AskRestart() { return m_host.AskScanRestart(OpenScanDialog()); }
COleDateTime CTouchScans::Now() const { return COleDateTime::GetCurrentTime(); }
void CTouchScans::StopAutoRun() { Features().StopAutoRun(); }
void CTouchScans::DrivePendingPath() { m_part.Machine().OnDccPointStart(); }

// Goes through the frame's own command, so the main window handles it like the same command from
// elsewhere. Without a frame nothing happens.
void CTouchScans::ToggleTargetHoming() {
    if (CWnd* frame = m_host.Frame()) frame->SendMessage(WM_COMMAND, kTargetHoming, 0);
}

// ---- The measuring part's side: the commands and what hit entry hands the open dialog.

void CMeasurePart::OnTouchScanDialog(UINT nID) { m_touchScans.Open(nID); }

// False tells the caller that no scan dialog was open and the height was not taken.
bool CMeasurePart::SetScanLowerZ(double z) {
    CScanDialog* open = m_touchScans.OpenScanDialog();
    if (!open) return false;
    open->Scan().SetLowerZ(z);
    return true;
}

CMeasureScans::ScanDialog CMeasurePart::OpenScanDialog() const { return m_touchScans.OpenDialog(); }

// Without an open scan dialog the call does nothing.
void CMeasurePart::PassHitToScanDialog() {
    if (CScanDialog* open = m_touchScans.OpenScanDialog()) open->OnRunStep();
}

void CMeasurePart::StartScan() {
    if (CScanDialog* open = m_touchScans.OpenScanDialog()) open->OnCaptureComplete();
}

// The radial dialog object exists even when closed, so the check keeps a circle from going into a
// dialog nobody sees. False leaves the circle to the caller; with true it has been taken.
bool CMeasurePart::TakeRadialContourCircle(int command, double radius, const double* pcsCentre) {
    if (m_touchScans.OpenDialog() != CMeasureScans::ScanDialog::RadialContour) return false;
    m_touchScans.Radial().TakeMeasuredCircle(command == ID_RADIAL_CONTOUR_CAPTURE, radius, pcsCentre);
    return true;
}
