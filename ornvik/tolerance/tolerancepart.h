// The GD&T part: each characteristic evaluated and recorded as a result step that holds what its replay
// needs, the replay of those steps in a run, the tolerance format of new features, the "Feature Tolerance"
// sheet of a finished feature and the feature profile window.
#pragma once
#include <cstdint>
#include <memory>
#include "framework/gui/cmdtarget.h"
#include "framework/gui/messages.h"
#include "ornvik/model/toleranceforrun.h"
#include "ornvik/tolerance/profiler.h"
#include "ornvik/tolerance/toleranceparthost.h"
#include "ornvik/model/toleranceforresults.h"

class Bitflags;
class CCmdUI;
class CFeatureHost;
class CPcsTable;
class CProgramStepsForParts;

class CTolerancePart : public CCmdTarget,
                       public CToleranceForRun,
                       public CToleranceForResults {
public:
    CTolerancePart(CTolerancePartHost& host, CFeatureHost& document) : m_host(host), m_document(document) {}
    // The program that lists the steps the results record.
    void SetProgramSteps(CProgramStepsForParts& steps) { m_pSteps = &steps; }
    // The coordinate systems a profile is drawn and recorded in.
    void SetPcs(const CPcsTable& pcs) { m_pPcs = &pcs; }
    CTolerancePart(const CTolerancePart&) = delete;
    CTolerancePart& operator=(const CTolerancePart&) = delete;

    // The result steps. A result that cannot be evaluated records nothing; each operation ends the command
    // and clears the prompt.
    void EvalStraightnessStep(ent_tp* feature);
    void EvalFlatnessStep(ent_tp* feature);
    void EvalCircularityStep(ent_tp* feature);
    void EvalCylindricityStep(ent_tp* feature);
    void EvalAngularityToLineStep(ent_tp* line, int datumAxis, int anglePlane, double angle, double length);
    void EvalAngularityToPlaneStep(ent_tp* plane, int datumPlane, int angleBits, double angle1, double angle2,
                                   double length, double width);
    // The angles as entered.
    void EvalAngularityToCylinderStep(ent_tp* axis, int datumPlane, int angleBits, double angle1, double angle2,
                                      double length);
    void EvalPerpendicularityStep(ent_tp* feature, const ent_tp* datum, double length);
    void EvalParallelismStep(ent_tp* feature, const ent_tp* datum, double length);
    void EvalConcentricityStep(ent_tp* feature, const ent_tp* datum);
    // The run's replay of a recorded result step on the run program's last feature (deleted ones skipped by
    // the caller); false when the master step is no result step.
    bool ReplayResultStep(const ent_tp& masterStep, ent_tp* lastFeature) override;
    // The form of the current hits about a line (machine points), warning of few hits when asked.
    double LineFormFromHits(const double* first, const double* second, std::int16_t slot, char plane, bool warn);

    // The tolerance format commands.
    BOOL OnToleranceFormat(UINT nID);
    void OnToleranceFormatDialog();
    void OnUpdateToleranceFormat(CCmdUI* pCmdUI);

    void ShowToleranceSheet(ent_tp* record);

    // Command 2630: the runout of a plane about a datum cylinder, recorded as a step (tolerancerunout.cpp);
    // 0 when cancelled, 1 otherwise and for any other id.
    int OnRunoutCylPlane(UINT nID);
    // Command 40190: the out-of-tolerance flash of the program; the frame keeps it disabled during a run.
    void OnOotNotification();

    // Command 10630: the geometric tolerancing wizard on the last feature.
    void OnOrnTolForm();

    // Command 452 opens the profile window on the one picked plane, or without a feature; again, it closes.
    void OnFeatureProfiler();
    void CloseProfiler();
    // The results window's profile of a picked plane, with the limits of its tolerance along its normal;
    // a profiler hidden or on another feature is opened again.
    void OpenPlaneProfiler(ent_tp& plane) override;
    // The results window's profile-print step: the profile of its plane with the step's settings.
    void OpenProfileStep(const ent_tp& step) override;
    bool IsProfilerOpen() const;
    void RedrawProfiler();
    // A run's step of kind 494: the plane's profile printed and the step recorded again, unless a profile
    // window is open already.
    void PrintProfileStep(const ent_tp& step) override;
    std::unique_ptr<CProfiler> m_pProfiler;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OpenProfiler(ent_tp* feature);
    void EndGdtCommand();
    void CompleteResultStep(ent_tp* step, double zone);
    void RecordFormResult(UINT command, double zone);
    void RecordTypedResult(ent_tp* step, double zone);
    using OrientationStepBuilder = ent_tp* (*)(CFeatureHost&, double, std::int16_t, int, double, const Bitflags*, int);
    void RecordOrientationResult(OrientationStepBuilder build, double zone, ent_tp* feature, const ent_tp* datum,
                                 double length);
    CFeatureHost& FeatureHost();
    void OnRunoutCommand();
    // The runout step recomputed from the master step's features and radius.
    void ReplayRunoutStep(const ent_tp& masterStep);
    // The step appended, not output; null when none was made.
    ent_tp* RecordRunoutStep(double runout, int cylinderId, int planeId, double radius);

    CTolerancePartHost& m_host;
    CFeatureHost& m_document;
    CProgramStepsForParts* m_pSteps = nullptr;
    const CPcsTable* m_pPcs = nullptr;
};
