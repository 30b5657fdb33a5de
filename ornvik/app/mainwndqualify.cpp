// Stylus qualification on the reference sphere: the result of a completed qualification command, and the
// qualification page's hold on the main window.
#include "mainwndqualify.h"
#include <cmath>
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "mainwnd.h"
#include "ornvik/autofeature/spheremoves.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/measure/planefit.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusscr200setup.h"

namespace {
// Millimetres in an inch, the factor from inches to metric display units.
constexpr double kInch = 25.4;
}  // namespace

// The set-up's measure commands belong to the window that takes their results.
bool MainWnd::StylusSetupAvailable() const {
    // Any one of the three set-up windows being open is enough. Each Open call yields the open
    // instance or null.
    return StylusCapturePts::Open() != nullptr || StylusCapturePtsPim::Open() != nullptr ||
           StylusSCR200SetUp::Open() != nullptr;
}

// Fits the hits of the finished qualification command, derives the tip diameter and stores centre
// and diameter in the open set-up window. It returns early, leaving the old values in place, when
// the command is of another kind, the hits do not suffice or the fit gives no usable numbers.
void MainWnd::QualifyFromHits() {
    const int c = session.command;
    // The profile holds the diameter of the reference sphere, 1.0 if no entry exists; it is halved
    // below for comparison with the fitted radius.
    const double sphere = AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "Ref Sphere", 1.0);
    const HitCoordinates hits(&session.Hits());
    double centre[3] = {0.0, 0.0, 0.0}, radius = 0.0;
    // Commands of kind 'B' use a sphere fit, except the digitizing of the reference sphere, which
    // is kept out of this branch although it may match the kind.
    if (CMeasuring::IsQualifyCommand(c, 'B') && c != ID_DIGITIZE_REF_SPHERE) {
        if (FitSphere(hits.View(), centre, radius) != 1) return;
    } else if (CMeasuring::IsQualifyCommand(c, 'C') || CMeasuring::IsQualifyCommand(c, 'T')) {
        // Three hits are the least that determine a circle.
        if (hits.GetCount() < 3) return;
        std::int16_t slot = CurrentPcsSlot;
        char plane = systemState.workingPlane;
        FitCircleFromHits(hits.View(), centre, radius, slot, plane);
        // The circle lies in a plane, so for kind 'C' the third coordinate is the mean of the
        // hits' heights: 1.0, 1.2 and 1.4 give 1.2. Kind 'T' keeps the centre as the fit left it.
        // The count is at least 3 here, so the division is defined.
        if (CMeasuring::IsQualifyCommand(c, 'C')) {
            double height = 0.0;
            for (int i = 0; i < hits.GetCount(); ++i) height += hits.At(i)[2];
            centre[2] = height / hits.GetCount();
        }
    } else {
        return;
    }
    // Written as !(radius > 0.0) so that a radius that is not a number is refused as well as zero
    // and negative ones; an infinite radius or centre is caught by the other tests.
    if (!(radius > 0.0) || !std::isfinite(radius) || !std::isfinite(centre[0]) || !std::isfinite(centre[1]) ||
        !std::isfinite(centre[2]))
        return;
    // The hits lie one tip radius away from the sphere's surface, so the difference of the radii
    // is the tip radius. With a sphere of 1.0 and a fitted radius of 0.559 the tip diameter is 2 *
    // 0.059 = 0.118. The absolute value gives the same diameter for a fit that comes out smaller
    // than the sphere, such as 0.441.
    const double diameter = 2.0 * std::fabs(radius - sphere / 2.0);
    if (m_StatusWnd.IsWindow()) m_StatusWnd.SetCount(-1);
    // The two kinds of set-up window are tested separately, and each one that is open receives the
    // result.
    if (StylusCapturePts* page = StylusCapturePts::Open()) page->StoreQualifiedTip(centre, diameter);
    if (StylusCapturePtsPim* dialog = StylusCapturePtsPim::Open()) dialog->StoreQualifiedTip(centre, diameter);
    // The recovery file is saved after the tip has been handed over, so the new result is already
    // in place.
    SaveRecoveryFile();
    CloseGenMsgBox();
}

// Both arrays must hold three values. Without an open StylusCapturePts page the call does nothing;
// the other set-up windows are not asked.
void MainWnd::StartAutoCalibration(const double* machinePoint, const double* approach) {
    if (StylusCapturePts* page = StylusCapturePts::Open())
        page->StartAutoCalibration(machinePoint[0], machinePoint[1], machinePoint[2], approach[0], approach[1],
                                   approach[2]);
}

// Builds the host at the first request and keeps it in the window, so later calls return the same
// object.
CStylusCaptureHost& MainWnd::StylusCaptureHost() {
    if (!m_pStylusCaptureHost) m_pStylusCaptureHost = std::make_unique<CMainWndStylusCaptureHost>(*this);
    return *m_pStylusCaptureHost;
}

CStylusSelectHost& MainWnd::StylusSelectHost() {
    // Called for its effect of building the host; without it the pointer below could still be
    // null. The one object implements both interfaces.
    StylusCaptureHost();
    return *m_pStylusCaptureHost;
}

void CMainWndStylusCaptureHost::StartMeasure(int command) { m_frame.OnMeasure(UINT(command)); }
void CMainWndStylusCaptureHost::SetCurrentCommand(int command) { m_frame.session.command = command; }
void CMainWndStylusCaptureHost::ShowPrompt(const CString& text) { m_frame.ShowPrompt(text); }

// Starts a new count: the hits taken go back to zero along with the new requirement, so hits of an
// earlier feature are not counted. The status window is updated if it is open.
void CMainWndStylusCaptureHost::SetRequiredHits(int count) {
    m_frame.session.requiredHits = count;
    m_frame.session.hitsTaken = 0;
    if (m_frame.m_StatusWnd.IsWindow()) m_frame.m_StatusWnd.SetCount(count);
}

int CMainWndStylusCaptureHost::HitsTaken() const { return m_frame.session.hitsTaken; }
void CMainWndStylusCaptureHost::RestoreStatusText() { m_frame.RestoreStatusText(); }
bool CMainWndStylusCaptureHost::HasDcc() const { return m_frame.m_bDcc != 0; }

// Multiplies inches into display units: 2 inches become 50.8 with the Metric flag set and stay 2
// without it.
double CMainWndStylusCaptureHost::UnitFactor() const {
    return systemState.generalFlags.TestBits(Bitflags::Metric) ? kInch : 1.0;
}

int CMainWndStylusCaptureHost::DisplayPrecision() const { return displayPrecision; }
bool CMainWndStylusCaptureHost::HeadOptionOn() const { return systemState.machineFlags.TestBits(CMMflags::MotorizedHead); }

void CMainWndStylusCaptureHost::RemoveLastHit() {
    AfxMessageBox("Removing the last hit is not available.", MB_OK | MB_ICONEXCLAMATION);
}

void CMainWndStylusCaptureHost::EndFeature() { m_frame.OnEndFeature(); }
void CMainWndStylusCaptureHost::RecordPoint() { m_frame.OnRecordPoint(); }

bool CMainWndStylusCaptureHost::LaserScanLine() {
    m_frame.ShowMessage(m_frame.m_measuring.NotAvailableMessage(ID_LINE_SCAN));
    return false;
}

bool CMainWndStylusCaptureHost::LaserScanAvailable() const { return m_frame.ScansAvailable(); }

int CMainWndStylusCaptureHost::PrepareSphereMoves(double radius, const double* axis, const double* start,
                                                  int hitsPerRing) {
    // The moves object refers to this host, so the host is built first, once, and kept for later
    // runs. The moves themselves are built anew on every call, which drops those of an earlier
    // preparation.
    if (!m_frame.m_pQualifyMovesHost) m_frame.m_pQualifyMovesHost = std::make_unique<CMainWndAutoFeatureHost>(m_frame);
    m_frame.m_pSphereMoves = std::make_unique<CSphereMoves>(*m_frame.m_pQualifyMovesHost);
    CSphereMoves& moves = *m_frame.m_pSphereMoves;
    // The fixed last argument aside, the caller supplies the radius, the three-value axis and
    // start point and the hits per ring. If Set refuses them the result is 0, which tells the
    // caller that no hits can be expected.
    if (!moves.Set(radius, axis[0], axis[1], axis[2], start[0], start[1], start[2], hitsPerRing, 1)) return 0;
    // The centre is estimated after Set has accepted the geometry and before the moves can be
    // executed.
    moves.EstimateCentre();
    return moves.GetRequiredHits();
}

void CMainWndStylusCaptureHost::StopAutoRun() { m_frame.OnStopAutoRun(); }
bool CMainWndStylusCaptureHost::MotorsOn() const { return m_frame.m_Stagera.IsMotorOn() != FALSE; }
bool CMainWndStylusCaptureHost::MachineHomed() const { return m_frame.m_Stagera.IsHomed() != FALSE; }
// The machine follows (rack, head) without a stylus step: the entry edition keeps one stylus.
void CMainWndStylusCaptureHost::ChangeStylus(int id) { TheStylusDb().ChangeStylus(id, true, false, false); }

// Returns false when PrepareSphereMoves has not built any moves yet; otherwise the result is that
// of the run.
bool CMainWndStylusCaptureHost::ExecuteSphereMoves() {
    return m_frame.m_pSphereMoves && m_frame.m_pSphereMoves->Execute();
}

int CMainWndStylusCaptureHost::CurrentCommand() const { return m_frame.session.command; }
bool CMainWndStylusCaptureHost::IsRunActive() const { return autoRunActive > 0; }
void CMainWndStylusCaptureHost::ClearRunStart() { m_frame.m_programRun.m_run.runStartPending = 0; }

// Null unless the machine has the Scr200 or the Mcr20 flag, so callers must test the pointer. The
// rack belongs to the main window and must not be deleted.
CScr200Rack* CMainWndStylusCaptureHost::Rack() {
    return systemState.machineFlags.TestBits(CMMflags::Scr200) || systemState.machineFlags.TestBits(CMMflags::Mcr20)
               ? &m_frame.GetRack()
               : nullptr;
}
