// The table control's events on the main window: position reports, in-position holds (a stylus change's
// go to the probe part), DCC errors and keys, and the stop of an automatic run that an error or a caller asks for.
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/comp/machinecomp.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/measure/vectordccpoint.h"
#include "ornvik/measure/vectorptdrive.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/ui/dateformat.h"
#include "ornvik/ui/logformat.h"
#include "cmdintercept.h"
#include "dccerrordlg.h"
#include "displaymode.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "mainwnd.h"
#include "framework/gui/placement.h"
#include "mainwndautofeature.h"
#include "ornvik.h"

namespace {
constexpr int kHoldScanStep = -14, kHoldScanCentre = -15, kHoldScanEnd = -16,
              kHoldScanStart = -17, kHoldCalibrate = -20, kHoldCalibratePoint = -21, kHoldCalibrateLast = -23,
              kHoldStageBefore = -24, kHoldStageAfter = -25;
constexpr int kLaserPollMs = 50;
constexpr int kReasonScanEnd = 11;
constexpr UINT kProgramStopped = 1462;
constexpr UINT kClearMotionMap = 449;
constexpr UINT kMachineHomedText = 4100104;
constexpr UINT kFeatureBar = 310;
constexpr short kEndSingleStep = 2;
constexpr DWORD kRunFlagsKept = 0x40000000u, kRunFlagsRestored = 0x20000u;  // bit 30 keeps bit 17 during a run
constexpr DWORD kDigitalLatches = 0xE0000000u;

// One row per controller error: the texts of the dialog and the log, and how OnDCCError brings the
// drive to rest.
struct DccErrorText {
    const char* title;
    const char* message;
    const char* logLabel;
    const char* continueText;  // nullptr: as created, "": hidden
    const char* okText;
    bool stopOnOk;
    bool abortFirst;  // AbortProgram before MasterReset
    bool abort;
};
// Indexed by error code minus one, so the order of the rows is part of the controller's protocol:
// code 2 takes row 1, the unexpected trip. A new row has to go at the end, under the next code.
const DccErrorText kDccErrors[] = {
    {"Missed Measurement Point", "The system expected a probe trip, but the probe did not contact the part.",
     "Probe Reached OT Limit", nullptr, nullptr, false, false, true},
    {"Unexpected Probe Trip",
     "The probe unexpectedly came in contact with a foreign object. Move the probe to a safe location. Press "
     "CONTINUE to resume, or ABORT to stop the program.",
     "Unexepcted probe trip", "Continue", "Abort", true, false, false},
    {"Move out of limits",
     "A move command that was outside of the machine volume was sent to the machine.\nPress OK to stop the program.",
     "Out of bounds", "", nullptr, true, true, true},
    {"General Error", "A General error occured. Please contact VRNK. You must restart the current inspection!",
     "General Error", "", nullptr, true, true, true},
};
const DccErrorText kUnknownDccError = {"Unknown Error", "The drive reported an unknown error. Please contact VRNK",
                                       "Unknown Error", nullptr, nullptr, false, true, true};
}  // namespace

// Takes one raw position report and derives the other positions from it in turn: raw axes,
// compensated axes, tip point, and that point turned into the part's frame. Each consumer gets the
// stage it needs, so the order of the steps matters.
void MainWnd::UpdateMachinePosition(double x, double y, double z, double r) {
    // The first report after the flag is set counts as the origin whatever it holds. Only x, y and
    // z are zeroed; the rotary angle r is used as reported.
    if (m_bFirstPositionReport) {
        m_bFirstPositionReport = false;
        x = y = z = 0.0;
    }
    // The flag is cleared along with the message, so the homed text is written once and later
    // reports do not overwrite other status texts.
    if (m_Machine.m_bHomingShown && m_Stagera.IsHomed()) {
        m_Machine.m_bHomingShown = false;
        m_StatusWnd.SetStatusText(AfxLoadString(kMachineHomedText));
    }
    m_Machine.WatchHomeAfterLinkBack();
    m_Machine.m_dMachineRotary = r;
    // Stored before the compensation below changes x, y and z in place. The laser set-up needs
    // both values: these as nominal, the changed ones as actual.
    m_Machine.m_dMachinePosition[0] = x;
    m_Machine.m_dMachinePosition[1] = y;
    m_Machine.m_dMachinePosition[2] = z;
    CompensateMachinePosition(m_settings.m_nCompMode, m_settings.m_dAxisComp, linearComp, m_3dComp, x, y, z);
    if (COptoDyneSetupDlg* laser = m_Machine.GetLaserSetup()) {
        laser->SetNominal(m_Machine.m_dMachinePosition[0], m_Machine.m_dMachinePosition[1],
                          m_Machine.m_dMachinePosition[2]);
        laser->SetActual(x, y, z);
    }
    StylusDb& db = TheStylusDb();
    // A copy of the compensated axes, kept apart from the tip point that ApplyTipOffset works out
    // into m_dCurrentPoint.
    const double compensated[3] = {x, y, z};
    db.ApplyTipOffset(compensated, m_Machine.m_dCurrentPoint, db.GetCurrentId(), false, true,
                      m_Document.runStatus.Active(), m_Document.session.command);
    // The read-out and the points taught from it are in the part's frame on the rotary table.
    double shown[3] = {m_Machine.m_dCurrentPoint[0], m_Machine.m_dCurrentPoint[1], m_Machine.m_dCurrentPoint[2]};
    // Only the copy is turned. m_dCurrentPoint stays in the machine's frame, which is what
    // OnDCCKeyPressed passes on when the point key takes a point.
    RotaryWcs.RotatePoint(shown, r);
    // Automatic points are taught only while no run is active, so the moves of a run do not add
    // any.
    if (systemState.machineFlags.TestBits(CMMflags::AutoIpAvailable) && !m_Document.runStatus.Active())
        m_Measure.HitEntry().RecordAutomaticIp(shown, r, m_settings.m_dIpGeneration);
    if (m_Document.session.command == ID_FLEXIBLE_HARD_GAGE || m_Document.session.command == ID_INSPECT_CAD)
        m_GraphicWin.DrawProbeMarker(shown, false);
    if (IsPimoraDisplay() && m_PimBar.IsWindow()) m_PimBar.ShowPosition(shown[0], shown[1], shown[2]);
    m_Machine.UpdateMachineWindows(shown, r);
    // After the read-outs: the drive shows the distance left on the full bar in their place.
    if (CVectorPtDrive* drive = m_Measure.VectorDrive(); drive && drive->IsWindow() && drive->IsWindowVisible())
        drive->UpdatePosition(x, y, z);
    // Tracing gets the compensated axes, without tip offset or table rotation.
    if (m_Document.session.command == ID_SURFACE_TRACER) m_Measure.OnTracingPosition(compensated);
}

// Handles the stop of a path at a hold, told apart by the code in hold. A case that ends in break
// goes on to the release at the end, which lets the motion continue; a case that returns leaves
// the machine standing. A new case has to choose between the two.
void MainWnd::OnRunInPosition(double, double, double, double, double rec, double hold) {
    // The code arrives as a double and is cut to a whole number, so -14.0 becomes -14 and selects
    // the scan step.
    const int code = int(hold);
    switch (code) {
        case kHoldScanStep:
            m_Measure.OnScanStepReached();
            break;
        case kHoldScanCentre:
            PostCommand(ID_ZERO_SCANNER);
            break;
        case kHoldScanEnd:
            // Polling stops before the next pass is asked for. If there is one, the hold is
            // released at once and a start hold sets the timer again; only after the last pass
            // does the joystick take over.
            KillTimer(TIMER_LASER_POLL);
            if (m_Measure.NextLaserPass()) break;
            m_Machine.ActivateModeJOY(kReasonScanEnd);
            if (m_Measure.Scan().showGraphicsAtEnd) {
                Invalidate();
                m_GraphicWin.OnRedraw();
                ZoomFit();
            }
            break;
        case kHoldScanStart:
            SetTimer(TIMER_LASER_POLL, kLaserPollMs);
            break;
        case kHoldCalibratePoint:
            // The laser set-up releases the hold after its dwell; without it the hold stays in force.
            m_Machine.OnLaserStepReached(rec);
            return;
        case kHoldStageBefore:
            m_Machine.ResetCycleOutputs();
            break;
        case kHoldStageAfter:
            m_Machine.SetCycleDoneOutputs();
            break;
        case CMainWndAutoFeatureHost::kHoldJoystickAfterPath:
            m_Machine.ActivateModeJOY(m_nJoystickReason);
            break;
        case 0:
            break;
        default:
            // Of the calibration codes, -21 has its own case above, so -22 and -23 end here and
            // need nothing but the release. Codes outside that range, such as a positive one, go
            // to the probe part.
            if (code < kHoldCalibrate && code >= kHoldCalibrateLast) break;
            m_Probe.OnStylusHold(code);
            break;
    }
    m_Stagera.ReleaseHold();
    CmdInterceptLine("In Position Release Hold");
}

void MainWnd::OnDCCError(short code, double rec) {
    // One error at a time: while a dialog exists, further reports are dropped, with no second
    // reset or log entry. The dialog has to be gone before the next error can be shown.
    if (m_pDccErrorDlg) return;
    m_pRetiredDccErrorDlg.reset();
    const MoveTagParts tag = DecodeMoveTag(rec);
    // Codes 1 to 4 pick a row of the table; anything else, such as 0 or 5, gets the unknown text,
    // which also aborts.
    const DccErrorText& text = code >= 1 && code <= int(std::size(kDccErrors)) ? kDccErrors[code - 1] : kUnknownDccError;
    // The abort comes before or after the reset as the row asks, and never twice. Code 3 aborts
    // and then resets, code 1 resets and then aborts, and code 2 only resets, so that the program
    // is still there to be resumed.
    if (text.abort && text.abortFirst) m_Stagera.AbortProgram();
    m_Stagera.MasterReset();
    if (text.abort && !text.abortFirst) m_Stagera.AbortProgram();

    m_pDccErrorDlg = std::make_unique<CDccErrorDlg>(this);
    CDccErrorDlg& dlg = *m_pDccErrorDlg;
    dlg.SetFeatureNumber(tag.feature);
    dlg.SetStepNumber(tag.step);
    dlg.SetErrorCode(code);
    dlg.SetTitle(text.title);
    dlg.SetMessage(text.message);
    dlg.SetStopOnOk(text.stopOnOk);
    dlg.Show();
    // A null text leaves the button as the dialog created it, so only rows that differ touch it.
    if (text.continueText) dlg.SetContinueText(text.continueText);
    if (text.okText) dlg.SetOkText(text.okText);
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    WriteTraceLog(LOG_GENERAL | LOG_DCC,
                  FormatString("Feature: %d, Step: %d ", tag.feature, tag.step) + FormatNow(2) + " " + text.logLabel,
                  "MainWnd::OnDCCError", m_Document.session.command, UINT(code));
}

// Each key acts on the first of its targets that applies.
void MainWnd::OnDCCKeyPressed(short code) {
    constexpr short kKeyContinue = 8, kKeyOk = 10, kKeyPoint = 11, kKeyEnter = 1051, kKeyRunPath = 1052;
    constexpr int kQualVideo = 4, kQualLineLaser = 7, kStageMoveOffered = 200;
    constexpr short kNextStep = 3;
    switch (code) {
        case kKeyContinue:
            // The order is a priority. An open error dialog takes the key before a prompt or a
            // measuring dialog can, so one press never answers two windows.
            if (m_pDccErrorDlg)
                m_pDccErrorDlg->ContinueIfShown();
            else if (m_ProgramRun.m_pUserPromptDlg)
                m_ProgramRun.m_pUserPromptDlg->PostMessage(WM_COMMAND, ID_PROMPT_OK, 0);
            else if (CVectorDccPoint* vectorPoint = m_Measure.VectorPointDialog())
                vectorPoint->OnControllerKey();
            else if (CVectorPtDrive* drive = m_Measure.VectorDrive())
                drive->OnAutoRun();
            else if (const Stylus_tp* stylus = GetCurrentStylus(); stylus && stylus->qualType == kQualLineLaser)
                m_Measure.LaserCenterRange(true);
            break;
        case kKeyOk:
            if (m_pDccErrorDlg)
                m_pDccErrorDlg->CloseIfShown();
            else
                m_Machine.OnDccIpStart();
            break;
        case kKeyPoint: {
            const Stylus_tp* stylus = GetCurrentStylus();
            // Video comes first, by command or by stylus type, and takes the current tip point as
            // a measured point. The line laser scans instead, and only without either does the key
            // switch automatic points.
            if (m_Document.session.command == ID_QUALIFY_VIDEO || (stylus && stylus->qualType == kQualVideo)) {
                m_Measure.OnPoint(m_Machine.m_dCurrentPoint[0], m_Machine.m_dCurrentPoint[1],
                                  m_Machine.m_dCurrentPoint[2], 0.0, kPointMeasured, 0.0, 0.0, 0.0, 1.0);
            } else if (stylus && stylus->qualType == kQualLineLaser) {
                m_Measure.LaserScanLine();
            } else if (systemState.machineFlags.TestBits(CMMflags::AutoIpActive)) {
                // Flips the flag that UpdateMachinePosition tests before it records a point, so
                // one press pauses the recording and the next resumes it. The redraw lets the
                // window show the change.
                CMMflags& flags = systemState.machineFlags;
                flags.SetBits(CMMflags::AutoIpAvailable, !flags.TestBits(CMMflags::AutoIpAvailable));
                Invalidate();
            }
            break;
        }
        case kKeyEnter:
            // An offered stage move wins over single step, and single step over the dialogs, so
            // the key does not step the drive while the stage move is still waiting for its
            // answer.
            if (m_nRunState[2] == kStageMoveOffered)
                PostCommand(ID_MOVE_TO_STAGE);
            else if (m_Machine.m_bSingleStep)
                m_Stagera.ConfigPort(kNextStep);
            else if (CWnd* target = m_Machine.m_pTargetDlg ? m_Machine.m_pTargetDlg : CDccTargetDlg::s_pActive) {
                // A target dialog that exists but is hidden still uses up the key: nothing is
                // posted, and the user prompt below is not tried.
                if (target->IsWindowVisible()) target->PostMessage(WM_COMMAND, ID_TARGET_NEXT, 0);
            } else if (m_ProgramRun.m_pUserPromptDlg)
                m_ProgramRun.m_pUserPromptDlg->PostMessage(WM_COMMAND, ID_PROMPT_OK, 0);
            break;
        case kKeyRunPath:
            m_Machine.OnDccPointStart();
            break;
        default:
            break;
    }
}

void MainWnd::OnStopAutoRun() {
    // Whatever else is open, the machine must not go on moving.
    m_Stagera.AbortProgram();
    // The timers go right after the abort, so that none of them acts on a run that is being taken
    // down.
    KillTimer(TIMER_POINT_DWELL);
    KillTimer(TIMER_WATCHDOG);
    KillTimer(TIMER_STAGE_PROMPT);
    m_Measure.StopScans();
    m_Machine.m_bPointDwell = false;
    // The drive is reset only if an error was showing. The dialog is marked as not shown before
    // its window is destroyed, and the pointer is cleared so that OnDCCError accepts the next
    // error.
    if (m_pDccErrorDlg) {
        m_pDccErrorDlg->SetShown(false);
        if (m_pDccErrorDlg->IsWindow()) m_pDccErrorDlg->DestroyWindow();
        m_pDccErrorDlg.reset();
        m_Stagera.MasterReset();
    }
    m_pRetiredDccErrorDlg.reset();
    m_Program.Edit().EndInsertMode();
    ReloadToolBar(kFeatureBar);
    // Clears the top three bits and leaves the other outputs alone: 0xE0000005 becomes 0x00000005.
    m_Machine.DigitalIO().SetValue(m_Machine.DigitalIO().GetValue() & ~kDigitalLatches);
    // Asked only for a path that has points. The motion is already aborted, so the question may
    // stay open as long as it likes; on No the path is kept.
    if (m_Document.pendingPath && m_Document.pendingPath->GetSize() > 0 &&
        AfxMessageBox(AfxLoadString(kClearMotionMap).c_str(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
        // The document holds this path by plain pointer, so it is deleted here and the pointer
        // cleared before anything can use it again.
        delete m_Document.pendingPath;
        m_Document.pendingPath = nullptr;
    }
    m_Document.approachVector[0] = m_Document.approachVector[1] = m_Document.approachVector[2] = 0.0;
    m_StatusWnd.SetStatusText("");
    // The steps above apply to any stop; this block is only for a run that was really active. A
    // stop without a run writes no recovery file, changes no saved setting and announces nothing.
    if (m_Document.runStatus.Active()) {
        m_Document.runStatus.Clear();
        // The setting steps of the run are not written one by one: the copy gets every step done so far.
        m_MeasureHost.SaveRecoveryFile();
        m_ProgramRun.CloseCommentWindow();
        m_ProgramRun.EndAveraging(nullptr);
        m_StatusWnd.SetStatusText(AfxLoadString(kProgramStopped));
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", 0);
        AfxGetProfile().WriteProfileInt("Showcode", "cycle test", 0);
        CMMflags& flags = systemState.machineFlags;
        // Bit 17 takes the value that bit 30 kept for it, and only then is bit 30 cleared. In the
        // other order bit 17 would always end up off.
        flags.SetBits(kRunFlagsRestored, flags.TestBits(kRunFlagsKept));
        flags.SetBits(kRunFlagsKept, false);
        // Announced once the flags are back, so that listeners find the state as it is after the
        // run.
        m_Document.Announce(DocumentChange::RunEnded);
    }
    m_Probe.m_bStylusChangePending = false;
    // Only the PMAC interface is told to leave single step; the window's own flag is cleared in
    // either case.
    if (m_Machine.IsPmacInterface()) m_Stagera.ConfigPort(kEndSingleStep);
    m_Machine.m_bSingleStep = FALSE;
    CloseProgStepViewer();
    m_Document.session.command = 0;
}

// The window comes back where the operator left it.
void MainWnd::OnCmdIntercept() {
    // The command is a switch: an open window is saved, closed and forgotten, and a missing one is
    // created. The global pointer tells the two apart, so it must be null whenever the window is
    // gone.
    if (cmdIntercept) {
        WINDOWPLACEMENT wp{};
        if (cmdIntercept->GetWindowPlacement(&wp)) {
            if (wp.showCmd == SW_SHOWMAXIMIZED) wp.flags |= WPF_RESTORETOMAXIMIZED;
            AfxWriteWindowPlacement(wp, "Settings", "CmdIntercept");
        }
        cmdIntercept->DestroyWindow();
        delete cmdIntercept;
        cmdIntercept = nullptr;
        return;
    }
    cmdIntercept = new CCmdIntercept;
    // On failure the pointer is cleared again; otherwise the next call would try to close a window
    // that was never made.
    if (!cmdIntercept->Create(CCmdIntercept::IDD, this)) {
        delete cmdIntercept;
        cmdIntercept = nullptr;
        return;
    }
    WINDOWPLACEMENT wp{};
    if (AfxReadWindowPlacement("Settings", "CmdIntercept", wp)) {
        // The stored show state is replaced, so a window closed while maximized or minimized comes
        // back at its normal place and does not take the activation.
        wp.showCmd = SW_SHOWNOACTIVATE;
        cmdIntercept->SetWindowPlacement(&wp);
    }
    cmdIntercept->ShowWindow(SW_SHOWNOACTIVATE);
    RecalcLayout();
    // The keyboard stays with the main window after the new one appears.
    SetFocus();
}
