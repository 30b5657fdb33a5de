// What the stylus change asks of the main window, answered by the main window.
#include "mainwndstylushost.h"
#include "mainwnd.h"
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/winapp.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "optionquery.h"

namespace {
constexpr int kMotorizedHeadOption = 227;
// Command number under which AppendStylusStep creates its step.
constexpr int kStylusChangeCommand = 1121;
constexpr short kSingleStepSetting = 1;
// Between two looks at the machine while a change waits for it.
constexpr std::int64_t kPumpSliceMs = 10;
}  // namespace

DWORD CMainWndStylusHost::OptionWord() const { return systemState.machineFlags.GetWord(); }
bool CMainWndStylusHost::MotorizedHeadOption() const { return IsOptionEnabled(kMotorizedHeadOption); }
bool CMainWndStylusHost::ManualIndexingHead() const { return m_wnd.Settings().m_bHeadModelIndexing != FALSE; }
bool CMainWndStylusHost::IsDccMachine() const { return m_wnd.Settings().m_bDcc != 0; }
// A missing profile entry gives 0 and so means off. The profile is asked each time, so a changed
// setting takes effect at the next call.
bool CMainWndStylusHost::HardProbeMode() const {
    return AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Hard Probe Support", 0) != 0;
}
int CMainWndStylusHost::DisplayPrecision() const { return m_wnd.m_MeasureHost.GetDroPrecision(); }
bool CMainWndStylusHost::IsRunActive() const { return m_document.runStatus.Active(); }
// The document decides whether a run is active, while the step itself comes from the global
// masterStep. Outside a run the result is null.
const ent_tp* CMainWndStylusHost::CurrentRunStep() const { return m_document.runStatus.Active() ? masterStep : nullptr; }
int CMainWndStylusHost::CurrentCommand() const { return m_document.session.command; }
// Only the watchdog timer is killed; the state of the run is left alone.
void CMainWndStylusHost::StopRunWatchdog() { m_wnd.KillTimer(MainWnd::TIMER_WATCHDOG); }
// The head is optional: without one both angles read as 0.0.
double CMainWndStylusHost::HeadAngleA() { return Head() ? Head()->GetA() : 0.0; }
double CMainWndStylusHost::HeadAngleB() { return Head() ? Head()->GetB() : 0.0; }
// With no head, Goto is not reached and the answer is false, the same as for a move that Goto
// refuses.
bool CMainWndStylusHost::IndexHead(double a, double b) { return Head() && Head()->Goto(a, b); }
int CMainWndStylusHost::TableDccMode() { return m_wnd.m_Stagera.IsDCC(); }
void CMainWndStylusHost::SendSingleStepSetting() { m_wnd.m_Stagera.ConfigPort(kSingleStepSetting); }
// Meant to be called over and over while a change waits. Handling messages keeps the window
// responsive, and the 10 ms sleep limits the loop to at most about 100 rounds a second.
void CMainWndStylusHost::PumpEvents() {
    AfxPumpUntilIdle();
    CClock::SleepMs(kPumpSliceMs);
}
int CMainWndStylusHost::MessageBox(const CString& text, UINT type, UINT id) {
    return AfxMessageBox(text.c_str(), type, id);
}
// Buttons, text, number and mode have to be set before DoModal, which returns only when the box is
// closed.
void CMainWndStylusHost::JoystickMessage(const CString& text, UINT id) {
    COrnMessageDlg box(&m_wnd);
    box.SetButtons(MB_OK);
    box.SetMessage(text.c_str());
    box.SetMessageNumber(id);
    box.m_nMode = COrnMessageDlg::kJoystickWait;
    box.DoModal();
}
void CMainWndStylusHost::SetDigitizingPause(bool paused) { m_wnd.m_bPromptFlag = paused; }
void CMainWndStylusHost::Repaint() { m_wnd.Invalidate(); }
const MainObject* CMainWndStylusHost::CurrentProgram() const { return m_document.GetProgramObject(1); }
// Creates the step and adds it to the program, and returns it so that the caller can go on with
// it. Null means that no step was created or that the window refused it.
ent_tp* CMainWndStylusHost::AppendStylusStep(const Stylus_tp& stylus) {
    ent_tp* step = NewType2048Record(m_document, kStylusChangeCommand, &stylus);
    if (!step) return nullptr;
    // A refused step has no other owner and is deleted here. An accepted one is returned as a
    // borrowed pointer.
    if (!m_wnd.AddFeature(step)) {
        delete step;
        return nullptr;
    }
    return step;
}
void CMainWndStylusHost::RestorePrompt() { m_wnd.ShowPrompt(CString()); }
void CMainWndStylusHost::SaveRecoveryFile() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }
// Looked up in the database at each call, so a head set or removed there is noticed without
// telling this object.
CPivotra* CMainWndStylusHost::Head() const { return TheStylusDb().pivotra; }
