// The qualification page's and the stylus manager's hold on the main window.
#include "mainwndstyluscapturehost.h"
#include "mainwnd.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"

namespace {
// Millimetres in one inch; UnitFactor hands it out while the Metric flag is set.
constexpr double kInch = 25.4;
}  // namespace

void CMainWndStylusCaptureHost::StartMeasure(int command) { m_frame.Measure().OnMeasure(UINT(command)); }
void CMainWndStylusCaptureHost::SetCurrentCommand(int command) { m_document.session.command = command; }
void CMainWndStylusCaptureHost::ShowPrompt(const CString& text) { m_frame.ShowPrompt(text); }

// A new target also clears the hits taken, so hits of an earlier feature cannot count towards this
// one. After SetRequiredHits(5), HitsTaken() answers 0.
void CMainWndStylusCaptureHost::SetRequiredHits(int count) {
    m_document.session.requiredHits = count;
    m_document.session.hitsTaken = 0;
    // The session holds the target whether or not the status window exists; the window only shows
    // it and is skipped while it has no window behind it.
    if (m_frame.m_StatusWnd.IsWindow()) m_frame.m_StatusWnd.SetCount(count);
}

int CMainWndStylusCaptureHost::HitsTaken() const { return m_document.session.hitsTaken; }
void CMainWndStylusCaptureHost::RestoreStatusText() { m_frame.m_MeasureHost.RestoreStatusText(); }
bool CMainWndStylusCaptureHost::HasDcc() const { return m_frame.Settings().m_bDcc != 0; }

// A half-inch length times this factor is 12.7 under Metric and stays 0.5 otherwise.
double CMainWndStylusCaptureHost::UnitFactor() const {
    return systemState.generalFlags.TestBits(Bitflags::Metric) ? kInch : 1.0;
}

int CMainWndStylusCaptureHost::DisplayPrecision() const { return displayPrecision; }
bool CMainWndStylusCaptureHost::HeadOptionOn() const { return systemState.machineFlags.TestBits(CMMflags::MotorizedHead); }

void CMainWndStylusCaptureHost::RemoveLastHit() { m_frame.Measure().OnRemoveLastHit(); }

void CMainWndStylusCaptureHost::EndFeature() { m_frame.Measure().OnEndFeature(); }
void CMainWndStylusCaptureHost::RecordPoint() { m_frame.Machine().OnRecordPoint(); }

// The measuring side answers with a number; zero and negative answers both count as failure here.
bool CMainWndStylusCaptureHost::LaserScanLine() { return m_frame.Measure().LaserScanLine() > 0; }

bool CMainWndStylusCaptureHost::LaserScanAvailable() const { return m_frame.Measure().ScansAvailable(); }

int CMainWndStylusCaptureHost::PrepareSphereMoves(double radius, const double* axis, const double* start,
                                                  int hitsPerRing) {
    return m_frame.Probe().PrepareSphereMoves(radius, axis, start, hitsPerRing);
}

void CMainWndStylusCaptureHost::StopAutoRun() { m_frame.OnStopAutoRun(); }
// The comparison with FALSE turns any non-zero answer of the machine into true, not just 1.
bool CMainWndStylusCaptureHost::MotorsOn() const { return m_frame.m_Stagera.IsMotorOn() != FALSE; }
bool CMainWndStylusCaptureHost::MachineHomed() const { return m_frame.m_Stagera.IsHomed() != FALSE; }
// The machine follows (rack, head) without a stylus step: the entry edition keeps one stylus.
void CMainWndStylusCaptureHost::ChangeStylus(int id) { TheStylusDb().ChangeStylus(id, true, false, false); }

bool CMainWndStylusCaptureHost::ExecuteSphereMoves() { return m_frame.Probe().ExecuteSphereMoves(); }

int CMainWndStylusCaptureHost::CurrentCommand() const { return m_document.session.command; }
bool CMainWndStylusCaptureHost::IsRunActive() const { return m_document.runStatus.Active(); }
// Only the mark of a waiting run start is dropped; a run that is already active is not ended by
// this.
void CMainWndStylusCaptureHost::ClearRunStart() { m_frame.m_ProgramRun.m_run.runStartPending = 0; }

// Either rack option bit gives the same rack object, which stays with the frame's probe side. With
// neither bit set the result is null, so a caller has to test the pointer before it uses the rack.
CScr200Rack* CMainWndStylusCaptureHost::Rack() {
    return systemState.machineFlags.TestBits(CMMflags::Scr200) || systemState.machineFlags.TestBits(CMMflags::Mcr20)
               ? &m_frame.Probe().Rack()
               : nullptr;
}
