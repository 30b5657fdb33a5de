// The probe system's commands and state: the stylus changes of a run, the "Probes / Sensor Manager"
// sheets, the stylus database of an opened program, the stylus change rack, qualification on the reference
// sphere with its automatic calibration, re-qualification, and the rack set-up page's measurements.
#pragma once
#include <memory>
#include "framework/gui/cmdtarget.h"
#include "ornvik/autofeature/spheremoves.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/probe/probeforprogram.h"
#include "ornvik/probe/probeforrun.h"
#include "ornvik/probe/probeforstyluschange.h"
#include "ornvik/probe/probeparthost.h"
#include "ornvik/probe/scr200rack.h"

class CMachineForProbe;
class CMeasureForProbe;
class CMeasuring;
class CPcsTable;
class CProgramForProbe;
class CConstructForProbe;
class CRunForProbe;
class CStylusHost;
struct Stylus_tp;

// The sphere fitted to the tip centres is larger than the reference sphere by the tip radius.
double ReQualifiedTipDiameter(double fittedRadius, double refSphereDiameter);

class CProbePart : public CCmdTarget,
                   public CProbeForProgram,
                   public CProbeForRun,
                   public CProbeForStylusChange,
                   public CMeasureStylusSetup {
public:
    CProbePart(CProbePartHost& host, CRackHost& rackHost);
    CProbePart(const CProbePart&) = delete;
    CProbePart& operator=(const CProbePart&) = delete;

    // What the machine and the run do for the probe side; set once, before the first command.
    void SetMachine(CMachineForProbe& machine);
    void SetRun(CRunForProbe& run);
    void SetMeasure(CMeasureForProbe& measure);
    // The measuring session whose hits a qualification takes.
    void SetMeasuring(CMeasuring& measuring) { m_pMeasuring = &measuring; }
    void SetProgram(CProgramForProbe& program);
    // The rack set-up page's bisector.
    void SetConstruct(CConstructForProbe& construct) { m_pConstruct = &construct; }
    // The coordinate-system table the rack set-up builds the rack's frame in.
    void SetPcs(CPcsTable& pcs) { m_pPcs = &pcs; }

    // The stylus change's view of the program, installed on the stylus database while it is installed here.
    void InstallStylusHost(CStylusHost& stylusHost);
    void RemoveStylusHost();
    // Set while a change must leave the run's step to its caller.
    bool StylusChangeHoldsStep() const { return m_bStylusChangeHoldsStep; }

    // The stylus change's hold on the rack and on the run's step.
    int LoadedBay() const override { return m_rack.GetLoadedBay(); }
    bool RackPickUp(int bay, bool confirm) override { return m_rack.PickUp(bay, confirm); }
    void SetRackConfirmed() override { m_bStylusChangePending = true; }
    void AutoStepComplete() override;

    // The stylus the run's current step needs for its next hit, -1 for the same one.
    int NextProgramStylus(int hitsTaken) const override;
    // The next hit of the feature being measured needs the stylus.
    void ChangeStylus(int stylus) override;
    // The run's change to a step's stylus; the step ends with the change unless the caller ends it.
    void ChangeRunStylus(int stylus, bool force, bool callerEndsStep, bool record = true) override;
    void AddMissingStyli();

    // Commands 10028, 1355, 182, 183, 283, 234, 284 and 227: the sheets with the pages the command and the
    // option word give, or one stylus entered by its diameter.
    void OnStylusCommand(UINT command);
    INT_PTR RunStylusSheet(UINT command) override;
    void EnterStylusDiameter();
    void OnStylusDbManager();
    void OnUpdateStylusManager(CCmdUI* pCmdUI);
    void OnUpdateStylusDbManager(CCmdUI* pCmdUI);

    // The stylus database of an opened program: the choice of database when the program was made with
    // another one, and the reload that ends the program's embedded styli.
    bool RunStylusDatabaseDialog();
    void ReloadStylusDatabase(bool onlyWhenMarked);

    // The one rack and the one rack state, which the settings load and save and the in-position follow-up
    // records; the stylus change picks modules up through it.
    CScr200Rack& Rack() { return m_rack; }

    // Qualification on the reference sphere: the set-up windows that take the measure commands' results,
    // the result of a completed qualification command, and the sphere pattern of the automatic calibration.
    bool StylusSetupAvailable() const override;
    void QualifyFromHits() override;
    void StartAutoCalibration(const double* machinePoint, const double* approach) override;
    // The hits the pattern needs, 0 when it cannot be set.
    int PrepareSphereMoves(double radius, const double* axis, const double* start, int hitsPerRing);
    bool ExecuteSphereMoves();
    std::unique_ptr<CSphereMoves> m_pSphereMoves;

    // The end of a re-qualification of the ball stylus: the new tip and the step that reports the move.
    void CompleteReQualify() override;

    // The table control's holds of a stylus change; any code not listed is the stylus to change to.
    enum : int { kHoldAdjustHead = -10, kHoldPrompt = -11 };
    void OnStylusHold(int code);
    bool m_bStylusChangePending = false;  // the rack's confirmation: the path to the rack is clear
    int m_nPendingStylus = 0;             // the stylus a hold -11 prompts for
    void SetPendingStylus(int stylus) override { m_nPendingStylus = stylus; }

    // The rack set-up page's measurements; without an open page they change nothing.
    void RackSetupStep(RackStep step) override;
    int RackSetupAxis(char probeDirection) override;
    void OfferRackStaging(const double* machinePoint) override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool HeadAwayFrom(const Stylus_tp& stylus);
    void AdjustHeadAtPathEnd();
    void ChangeStylusAtHold(int number);
    bool QueueRackPickUp(const Stylus_tp& stylus);
    void PromptStylusChange(int stylus, int reason, const char* logLine);

    CProbePartHost& m_host;
    CRackHost& m_rackHost;
    CMachineForProbe* m_pMachine = nullptr;
    CRunForProbe* m_pRun = nullptr;
    CMeasureForProbe* m_pMeasure = nullptr;
    CMeasuring* m_pMeasuring = nullptr;
    CProgramForProbe* m_pProgram = nullptr;
    CConstructForProbe* m_pConstruct = nullptr;
    CPcsTable* m_pPcs = nullptr;
    CScr200Rack m_rack;
    CStylusHost* m_pStylusHost = nullptr;
    bool m_bStylusChangeHoldsStep = false;
};
