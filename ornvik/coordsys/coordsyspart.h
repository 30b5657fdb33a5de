// The coordinate systems of the program: the PCS commands with their enabling and dialogs, the fixture
// systems, the recall and the details of systems, the rotary-axis (wobble) and clearance systems, the
// one-step PCS, and the run's replay of their steps. It owns their commands and state and reaches the rest
// of the program through its host.
#pragma once
#include <cstdint>
#include "framework/core/cstring.h"
#include "framework/gui/cmdtarget.h"
#include "ornvik/coordsys/coordsysforrun.h"
#include "ornvik/machine/coordsysformotion.h"
#include "ornvik/coordsys/coordsyshost.h"
#include "ornvik/coordsys/pcscommands.h"
#include "ornvik/measure/coordsysformeasure.h"

class CPcsTable;

class CConstructForCoordSys;
class CMachineForCoordSys;
class CMeasureForCoordSys;
class CRunForCoordSys;
class view_tp;

class CCoordSysPart : public CCmdTarget,
                      public CCoordSysForRun,
                      public CCoordSysForMeasure,
                     public CCoordSysForMotion {
public:
    explicit CCoordSysPart(CCoordSysHost& host);
    CCoordSysPart(const CCoordSysPart&) = delete;
    CCoordSysPart& operator=(const CCoordSysPart&) = delete;

    CCoordSysHost& Host() const { return m_host; }
    // The roles of the other parts the coordinate systems call on, handed in once at composition.
    void SetMeasure(CMeasureForCoordSys& measure) { m_measure = &measure; }
    void SetMachine(CMachineForCoordSys& machine) { m_machine = &machine; }
    void SetConstruct(CConstructForCoordSys& construct) { m_construct = &construct; }
    void SetRun(CRunForCoordSys& run) { m_run = &run; }

    // The coordinate-system commands, forwarded to their library (coordsyspart.cpp); a command reached by
    // its key or posted while it is disabled does nothing. Origin mode 0 asks, 1 to 7 replays.
    void OnPcsOrient() override;
    BOOL OnPcsAlign(UINT nID) override;
    void OnPcsOriginCmd();
    void OnPcsOrigin(int mode) override;
    void OnUpdatePcs(CCmdUI* pCmdUI);
    // Rotate and Translate with their dialogs (10046 counts as 10044), their replay from recorded values,
    // ICS to PCS and the quick-PCS sequence (505 to 513).
    BOOL OnPcsRotateTranslate(UINT nID);
    void ApplyPcsRotateTranslate(const double* values, UINT command) override;
    void OnPcsIcsToPcs() override;
    BOOL OnPcsQuick(UINT nID);
    void OnUpdateQuickPcs(CCmdUI* pCmdUI);
    // The joystick's coordinate system chosen by PCS number, and the datum names of the numbered features.
    void OnJoystickPcsVectoring();
    void OnPcsComponentBuilder();
    // The chooser of the fitted constructions (key g).
    void OnFitFeatures();
    // The answers of the commands' host that are the coordinate systems' own: the origin point moved by the
    // stylus radius, the rotate and translate dialogs, and the rotary-axis system's switch.
    void CompensateOriginPoint(double* point, const ent_tp& feature) const;
    bool AskPcsRotation(int* axis, double* degrees);
    bool AskPcsTranslation(double* offsets, int* code, int* directions);
    bool IsRotaryWcsActive() const;
    bool SwitchRotaryWcs(bool on);

    // The fixture coordinate systems, the recall and the details of coordinate systems (coordsysfcs.cpp).
    void OnFcsManager();
    void OnUpdateFcsManager(CCmdUI* pCmdUI);
    void OnRecallPcs();
    void OnUpdateRecallPcs(CCmdUI* pCmdUI);
    void OnPcsViewer();
    // The run's recall-fixture and update-fixture steps; false when the run was aborted.
    bool ReplayRecallFcs(int fcsNumber) override;
    bool ReplayUpdateFcs(const ent_tp& record) override;

    // The rotary-axis (wobble) and clearance coordinate systems (coordsyswcs.cpp): command 40054 and its
    // enabling, command 949, and the run's replay of the steps 141, 142 and 452.
    void OnWcsSetup();
    void OnUpdateWcs(CCmdUI* pCmdUI);
    void OnBuildClearanceCs();
    void ReplayWcsStep(const ent_tp& record) override;
    // Hits and the read-out turned about the rotary axis, and what the motion path asks of the systems.
    void RotateAboutRotaryAxis(double* point, double r) const override;
    bool WobbleSystemAvailable() const override;
    void RotateAboutWobbleAxis(double t[3], double degrees) const override;
    const view_tp* FindClearanceCs(int number, std::int16_t& slot) const override;
    int ClearanceCsNumber() const override { return m_nActiveClearanceCs; }
    void SetClearanceCsNumber(int number) override { m_nActiveClearanceCs = number; }
    // The clearance system the status line shows; -1 none.
    int m_nActiveClearanceCs = -1;

    // The one-step coordinate system (onesteppcs.cpp). The probing directions of the hit groups orient,
    // align and origin, as CChooseDirection numbers them; the replay reads them from the programmed step.
    void OnOneStepPcs();
    void OnUpdateOneStepPcs(CCmdUI* pCmdUI);
    void StartOneStepPcs(const int directions[3]);
    void ReplayOneStepPcs(const ent_tp& master) override;
    // The text of the group's direction; the approach character of new features becomes its character.
    const CString& GetApproachDirText(CString& text, int group) const;
    CString ApproachDirText(int hitsTaken) const override;
    int CompleteOneStepPcs() override;
    int m_probeDir[3] = {5, 3, 4};

    CPcsCommands m_pcsCommands;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The document's table of coordinate systems.
    CPcsTable& Pcs() const;
    CCoordSysHost& m_host;
    CMeasureForCoordSys* m_measure = nullptr;
    CMachineForCoordSys* m_machine = nullptr;
    CConstructForCoordSys* m_construct = nullptr;
    CRunForCoordSys* m_run = nullptr;
};
