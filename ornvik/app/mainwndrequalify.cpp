// The end of a re-qualification of the ball stylus on the reference sphere: the new tip diameter and
// sphere centre, and the program step that reports how far they moved against the two zones.
#include "framework/core/profile.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/measure/planefit.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/geometry/approach.h"
#include "mainwnd.h"
#include "ornvik.h"

namespace {
constexpr std::int16_t kRequalifyStep = 200;
constexpr char kCommandStep = 'C';
constexpr char kFormIn3d = '9';
}  // namespace

void MainWnd::CompleteReQualify() {
    StylusDb& db = TheStylusDb();
    Stylus_tp* stylus = db.GetCurrent();
    const double sphere = COrnvikApp::GetProfileDouble("PROBE SYSTEM", "Ref Sphere", 1.0);
    const HitCoordinates hits(&session.Hits());
    double centre[3], radius = 0.0;
    if (!stylus || FitSphere(hits.View(), centre, radius) != 1 || radius <= 0.0) {
        // Hits that give no sphere change nothing.
        ShowMessage(kIdsUnwellDefinedSphere);
        session.command = 0;
        m_measuring.ClearHits();
        return;
    }
    const double form = RadialFormError(centre, hits.View(), kFormIn3d, CurrentPcsSlot);
    if (form > multipointErrorLimit && m_measuring.CheckFormLimit(form, true)) {
        if (autoRunActive > 0 && !IsDccMode()) {
            m_programRun.m_bReMeasure = 1;
        } else if (autoRunActive <= 0) {
            // The operator measures the sphere again from the first hit.
            m_measuring.ClearHits();
            session.hitsTaken = 0;
            m_StatusWnd.SetCount(session.requiredHits);
            ShowPrompt("Re-Qualify Stylus ( Ball )");
        }
        return;
    }

    const double oldDiameter = db.GetCurrentDiameter();
    double shift[3];
    for (int axis = 0; axis < 3; ++axis) shift[axis] = stylus->offset[axis] - centre[axis];
    const double newDiameter = ReQualifiedTipDiameter(radius, sphere);
    stylus->diameter = newDiameter;
    for (int axis = 0; axis < 3; ++axis) stylus->offset[axis] = centre[axis];
    db.SelectStylus(stylus->id, stylus->qualType);
    db.Save();

    if (ent_tp* step = NewStepRecord(*this, kRequalifyStep, CString(), 0, kCommandStep, &systemState.generalFlags)) {
        step->reportOffset[0] = newDiameter;
        step->block.step.gdtValue[1] = oldDiameter;
        step->block.step.gdtValue[0] = form;
        step->pointCount = session.requiredHits;
        step->CopyHits(&session.Hits());
        if (MainObject* program = GetProgramObject(1)) program->MoveAttributesTo(step);
        for (int axis = 0; axis < 3; ++axis) step->location[axis] = shift[axis];
        const double diameterZone = COrnvikApp::GetProfileDouble("PROBE SYSTEM", "ReQual Dia Zone", 0.0002);
        const double positionZone = COrnvikApp::GetProfileDouble("PROBE SYSTEM", "ReQual Pos Zone", 0.0005);
        step->SetTolerance('R', oldDiameter, diameterZone / 2, -diameterZone / 2, 1, true);
        step->SetTolerance('E', 0.0, positionZone, 0.0, 1, true);
        if (AddFeature(step))
            OutputFeature(step);
        else
            delete step;
    }
    session.command = 0;
    m_measuring.ClearHits();
    if (CDroDlg* dro = CDroDlg::s_pActive) dro->UpdateValues();
}
