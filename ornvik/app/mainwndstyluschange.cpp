// What the stylus change asks of the main window, and the main window's own stylus changes: during a
// manual run's feature, the run's stylus steps and the run's start.
#include "mainwnd.h"
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/winapp.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "optionquery.h"

namespace {
constexpr int kMotorizedHeadOption = 227;
// Command number given to the step that records a stylus change in the program.
constexpr int kStylusChangeCommand = 1121;
constexpr short kSingleStepSetting = 1;
// Serves twice: as the string resource of the text and as the number of the message box.
constexpr UINT kIdsRunStylusChangeFailed = 4130002;
// Between two looks at the machine while a change waits for it.
constexpr std::int64_t kPumpSliceMs = 10;
}  // namespace

// The stylus database calls back through this object while it changes a stylus. It reads the
// window and the run's globals at each call instead of keeping copies, because both can change
// while a change waits.
class CMainWndStylusHost : public CStylusHost {
public:
    explicit CMainWndStylusHost(MainWnd& wnd) : m_wnd(wnd) {}

    DWORD OptionWord() const override { return systemState.machineFlags.GetWord(); }
    bool MotorizedHeadOption() const override { return IsOptionEnabled(kMotorizedHeadOption); }
    bool ManualIndexingHead() const override { return m_wnd.m_bHeadModelIndexing != FALSE; }
    bool IsDccMachine() const override { return m_wnd.m_bDcc != 0; }
    // The profile is read at each call, and a missing entry counts as off.
    bool HardProbeMode() const override {
        return AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Hard Probe Support", 0) != 0;
    }
    int DisplayPrecision() const override { return m_wnd.GetDroPrecision(); }

    bool IsRunActive() const override { return autoRunActive > 0; }
    // Outside a run the answer is null even if masterStep still points to a step, so callers must
    // test it.
    const ent_tp* CurrentRunStep() const override { return autoRunActive > 0 ? masterStep : nullptr; }
    bool IsPcs1Established() const override { return m_wnd.IsPcs1Established(); }
    int CurrentCommand() const override { return m_wnd.session.command; }
    bool IsSingleStepMotion() const override { return m_wnd.IsSingleStep(); }
    // Held back while the caller of ChangeRunStylus ends the step itself; otherwise the same step
    // would be completed twice.
    void AutoStepComplete() override {
        if (!m_wnd.m_bStylusChangeHoldsStep) m_wnd.AutoStepComplete();
    }
    void StopRunWatchdog() override { m_wnd.StopRunWatchdog(); }
    void SetRackConfirmed() override { m_wnd.m_bStylusChangePending = true; }

    int LoadedBay() const override { return m_wnd.m_rack.GetLoadedBay(); }
    bool RackPickUp(int bay, bool confirm) override { return m_wnd.m_rack.PickUp(bay, confirm); }

    // Without a head the angle reads 0.0, just like a head standing at zero. IndexHead does tell
    // the two apart, as it answers false when there is no head.
    double HeadAngleA() override { return Head() ? Head()->GetA() : 0.0; }
    double HeadAngleB() override { return Head() ? Head()->GetB() : 0.0; }
    bool IndexHead(double a, double b) override { return Head() && Head()->Goto(a, b); }

    int TableDccMode() override { return m_wnd.m_Stagera.IsDCC(); }
    void ActivateModeDcc(int reason) override { m_wnd.ActivateModeDCC(reason); }
    void ActivateModeJoy(int reason) override { m_wnd.ActivateModeJOY(reason); }
    void SendSingleStepSetting() override { m_wnd.m_Stagera.ConfigPort(kSingleStepSetting); }
    // One slice of a waiting loop: pending messages are handled, then the thread sleeps 10 ms so
    // that the wait does not keep the processor busy. The messages handled here can call back into
    // the window in the middle of a change.
    void PumpEvents() override {
        AfxPumpUntilIdle();
        CClock::SleepMs(kPumpSliceMs);
    }

    int MessageBox(const CString& text, UINT type, UINT id) override {
        return AfxMessageBox(text.c_str(), type, id);
    }
    void JoystickMessage(const CString& text, UINT id) override {
        COrnMessageDlg box(&m_wnd);
        box.SetButtons(MB_OK);
        box.SetMessage(text.c_str());
        box.SetMessageNumber(id);
        box.m_nMode = COrnMessageDlg::kJoystickWait;
        box.DoModal();
    }
    void SetDigitizingPause(bool paused) override { m_wnd.m_bPromptFlag = paused; }
    void Repaint() override { m_wnd.Invalidate(); }

    const MainObject* CurrentProgram() const override { return m_wnd.GetProgramObject(1); }
    // Builds a step from the stylus and adds it to the program. False means that nothing was
    // added.
    bool AddStylusStep(const Stylus_tp& stylus) override {
        ent_tp* step = NewType2048Record(m_wnd, kStylusChangeCommand, &stylus);
        if (!step) return false;
        // Until AddFeature accepts the step it belongs to this function, so a refused step is
        // deleted here. Once accepted it must not be deleted here any more.
        if (!m_wnd.AddFeature(step)) {
            delete step;
            return false;
        }
        m_wnd.OutputFeature(step);
        m_wnd.CloseGenMsgBox();
        m_wnd.ShowPrompt(CString());
        return true;
    }
    void SaveRecoveryFile() override { m_wnd.SaveRecoveryFile(); }

private:
    // Fetched from the database at each use and possibly null, hence the tests in the angle and
    // index calls.
    CPivotra* Head() const { return TheStylusDb().pivotra; }

    MainWnd& m_wnd;
};

// The window owns the host, and the database gets a plain pointer to it. RemoveStylusHost
// therefore has to run before the window goes away.
void MainWnd::InstallStylusHost() {
    m_pStylusHost = std::make_unique<CMainWndStylusHost>(*this);
    TheStylusDb().stylusHost = m_pStylusHost.get();
}

void MainWnd::RemoveStylusHost() {
    StylusDb& db = TheStylusDb();
    // The database lets go before the host is destroyed, so it is not left with a dangling
    // pointer. A different host installed in the meantime stays in place.
    if (db.stylusHost == m_pStylusHost.get()) db.stylusHost = nullptr;
    m_pStylusHost.reset();
}

// Asks the current step's motion path which stylus the given hit count calls for. The answer is -1
// when no run is active, there is no current step or the step has no path.
int MainWnd::NextProgramStylus(int hitsTaken) const {
    if (autoRunActive <= 0 || !masterStep || !masterStep->motionPath) return -1;
    return masterStep->motionPath->GetMPProbeChange(hitsTaken);
}

// The next hit of the feature being measured needs the stylus: no step is recorded and the feature's
// step of the run goes on.
void MainWnd::ChangeStylus(int stylus) { ChangeRunStylus(stylus, false, true, false); }

void MainWnd::ChangeRunStylus(int stylus, bool force, bool callerEndsStep, bool record) {
    // The old value is saved and put back rather than set to false, because a change pumps
    // messages and a nested call may come in while an outer one still holds its step.
    const bool held = m_bStylusChangeHoldsStep;
    m_bStylusChangeHoldsStep = callerEndsStep;
    const bool changed = TheStylusDb().ChangeStylus(stylus, force, true, record);
    m_bStylusChangeHoldsStep = held;
    // Refreshed after a failed change too, so the bar shows the stylus that is really current.
    ShowStylusInStatusBar();
    // A step the change was to end would wait for ever.
    if (!changed && force && !callerEndsStep && autoRunActive > 0) {
        // Reached only for a forced change during a run whose step the change itself had to end.
        // ChangeStylus passes force as false and callerEndsStep as true, so a failure there does
        // not abort the run.
        AfxMessageBox(AfxFormatStringId(kIdsRunStylusChangeFailed, stylus).c_str(), MB_OK | MB_ICONEXCLAMATION,
                      kIdsRunStylusChangeFailed);
        AbortProgramRun();
    }
}

void MainWnd::AddMissingStyli() { TheStylusDb().AddMissingStyli(); }

