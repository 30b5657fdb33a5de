// Stylus qualification on the reference sphere: the result of a completed qualification command and the
// automatic calibration's sphere pattern; the end of a re-qualification of the ball stylus, with the program
// step that reports how far the tip moved against the two zones; and the rack set-up page's measurements.
#include <cmath>
#include "framework/core/profile.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/measure/planefit.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/styluscapturepts.h"
#include "ornvik/model/programforprobe.h"
#include "ornvik/probe/machineforprobe.h"
#include "ornvik/probe/runforprobe.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusscr200setup.h"
#include "probepart.h"

namespace {
constexpr std::int16_t kRequalifyStep = 200;
constexpr char kCommandStep = 'C';
constexpr char kFormIn3d = '9';
}  // namespace

// A fit through the probed hits gives a sphere or circle larger than the reference sphere by the
// tip radius, so twice the difference of the radii is the tip diameter. With a fitted radius of
// 0.625 and a 1.0 sphere the result is 2 * (0.625 - 0.5) = 0.25. The absolute value keeps the
// result from going negative when the fitted radius is the smaller one.
double ReQualifiedTipDiameter(double fittedRadius, double refSphereDiameter) {
    return 2.0 * std::fabs(fittedRadius - refSphereDiameter * 0.5);
}

// Any one of the three pages being open is enough; the pages themselves are found through their
// static Open().
bool CProbePart::StylusSetupAvailable() const {
    return StylusCapturePts::Open() != nullptr || StylusCapturePtsPim::Open() != nullptr ||
           StylusSCR200SetUp::Open() != nullptr;
}

// Chooses the fit from the session's command, checks the result and hands it to whichever capture
// pages are open. Each early return comes before the first store, so a failed fit leaves the
// pages, the recovery file and the message box as they were.
void CProbePart::QualifyFromHits() {
    CMeasureSession& session = m_host.Features().session;
    const int c = session.command;
    const double sphere = AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "Ref Sphere", 1.0);
    const HitCoordinates hits(&session.Hits());
    double centre[3] = {0.0, 0.0, 0.0}, radius = 0.0;
    // ID_DIGITIZE_REF_SPHERE is kept out of the sphere fit even when it matches 'B'.
    if (CMeasuring::IsQualifyCommand(c, 'B') && c != ID_DIGITIZE_REF_SPHERE) {
        if (FitSphere(hits.View(), centre, radius) != 1) return;
    } else if (CMeasuring::IsQualifyCommand(c, 'C') || CMeasuring::IsQualifyCommand(c, 'T')) {
        // Three points are the least that define a circle; this also keeps the count from being
        // zero in the division below.
        if (hits.GetCount() < 3) return;
        std::int16_t slot = m_host.Features().pcs.current;
        char plane = systemState.workingPlane;
        FitCircleFromHits(m_host.Features().pcs, hits.View(), centre, radius, slot, plane);
        if (CMeasuring::IsQualifyCommand(c, 'C')) {
            // For 'C' the centre's height is the mean Z of the hits, replacing whatever the circle
            // fit left there: hits at 1.0, 1.2 and 1.1 give 1.1. For 'T' the fit's own value
            // stays.
            double height = 0.0;
            for (int i = 0; i < hits.GetCount(); ++i) height += hits.At(i)[2];
            centre[2] = height / hits.GetCount();
        }
    } else {
        return;
    }
    // Written as !(radius > 0.0) so that a NaN radius is rejected too, since each comparison with
    // NaN is false.
    if (!(radius > 0.0) || !std::isfinite(radius) || !std::isfinite(centre[0]) || !std::isfinite(centre[1]) ||
        !std::isfinite(centre[2]))
        return;
    const double diameter = ReQualifiedTipDiameter(radius, sphere);
    if (m_host.StatusWindowOpen()) m_host.SetStatusCount(-1);
    if (StylusCapturePts* page = StylusCapturePts::Open()) page->StoreQualifiedTip(centre, diameter);
    if (StylusCapturePtsPim* dialog = StylusCapturePtsPim::Open()) dialog->StoreQualifiedTip(centre, diameter);
    // Saved after the pages have been given the new tip, not before.
    m_host.SaveRecoveryFile();
    m_pMachine->CloseGenMsgBox();
}

// Passes the point and the approach to the capture page; without that page open the call has no
// effect.
void CProbePart::StartAutoCalibration(const double* machinePoint, const double* approach) {
    if (StylusCapturePts* page = StylusCapturePts::Open())
        page->StartAutoCalibration(machinePoint[0], machinePoint[1], machinePoint[2], approach[0], approach[1],
                                   approach[2]);
}

// Builds a new pattern in place of an earlier one and keeps it in m_pSphereMoves for
// ExecuteSphereMoves. The result is the number of hits the pattern needs, or 0 when Set refuses
// the values.
int CProbePart::PrepareSphereMoves(double radius, const double* axis, const double* start, int hitsPerRing) {
    m_pSphereMoves = std::make_unique<CSphereMoves>(m_host.SphereMovesHost());
    CSphereMoves& moves = *m_pSphereMoves;
    if (!moves.Set(radius, axis[0], axis[1], axis[2], start[0], start[1], start[2], hitsPerRing, 1)) return 0;
    moves.EstimateCentre();
    return moves.GetRequiredHits();
}

// False when no pattern has been prepared; the pointer is tested before Execute is called.
bool CProbePart::ExecuteSphereMoves() { return m_pSphereMoves && m_pSphereMoves->Execute(); }

// Works in a fixed order: fit, form check, update of the stylus record, program step, clearing of
// the session. Nothing in the stylus database changes until the fit and the form have both been
// accepted.
void CProbePart::CompleteReQualify() {
    CFeatureHost& features = m_host.Features();
    CMeasureSession& session = features.session;
    CMeasuring& measuring = *m_pMeasuring;
    StylusDb& db = TheStylusDb();
    Stylus_tp* stylus = db.GetCurrent();
    const double sphere = AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "Ref Sphere", 1.0);
    const HitCoordinates hits(&session.Hits());
    double centre[3], radius = 0.0;
    // The stylus is tested first, so a missing current stylus ends here with the same message as a
    // failed fit.
    if (!stylus || FitSphere(hits.View(), centre, radius) != 1 || radius <= 0.0) {
        // Hits that give no sphere change nothing.
        m_host.ShowMessage(kIdsUnwellDefinedSphere);
        session.command = 0;
        measuring.ClearHits();
        return;
    }
    const double form = RadialFormError(centre, hits.View(), kFormIn3d, m_host.Features().pcs.current);
    // CheckFormLimit is asked only when the form is over the limit. When it returns false the
    // result is accepted, and the large form value goes into the step.
    if (form > multipointErrorLimit && measuring.CheckFormLimit(form, true)) {
        if (m_host.Features().runStatus.Active() && !m_host.IsDccMode()) {
            m_pRun->ReMeasureStep();
        } else if (!m_host.Features().runStatus.Active()) {
            // The operator measures the sphere again from the first hit.
            measuring.ClearHits();
            // The session's command is left as it is, so the next hits still belong to this
            // re-qualification.
            session.hitsTaken = 0;
            m_host.SetStatusCount(session.requiredHits);
            features.ShowPrompt("Re-Qualify Stylus ( Ball )");
        }
        return;
    }

    // Read before the record is overwritten, because the step reports the old diameter and uses it
    // as the nominal.
    const double oldDiameter = db.GetCurrentDiameter();
    double shift[3];
    // Old centre minus new centre, so it must be taken before the offsets are replaced: an old X
    // of 10.0000 and a new one of 9.9997 give 0.0003.
    for (int axis = 0; axis < 3; ++axis) shift[axis] = stylus->offset[axis] - centre[axis];
    const double newDiameter = ReQualifiedTipDiameter(radius, sphere);
    stylus->diameter = newDiameter;
    for (int axis = 0; axis < 3; ++axis) stylus->offset[axis] = centre[axis];
    // The record was changed in place; it is selected again with its own id and type, then the
    // database is saved with the new values in it.
    db.SelectStylus(stylus->id, stylus->qualType);
    db.Save();

    // Without a step record the program gets no entry, but the new diameter and offset are already
    // saved and stay.
    if (ent_tp* step = NewStepRecord(features, kRequalifyStep, CString(), 0, kCommandStep, &systemState.generalFlags)) {
        step->reportOffset[0] = newDiameter;
        step->block.step.gdtValue[1] = oldDiameter;
        step->block.step.gdtValue[0] = form;
        step->pointCount = session.requiredHits;
        step->CopyHits(&session.Hits());
        if (MainObject* program = features.GetProgramObject(1)) program->MoveAttributesTo(step);
        for (int axis = 0; axis < 3; ++axis) step->location[axis] = shift[axis];
        const double diameterZone = AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "ReQual Dia Zone", 0.0002);
        const double positionZone = AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "ReQual Pos Zone", 0.0005);
        // The diameter zone is a full width, split evenly about the old diameter: 0.0002 allows
        // 0.0001 either way. The position zone is one-sided, from 0 up to its full value.
        step->SetTolerance('R', oldDiameter, diameterZone / 2, -diameterZone / 2, 1, true);
        step->SetTolerance('E', 0.0, positionZone, 0.0, 1, true);
        // An accepted step belongs to the program and is then output; a refused one is still owned
        // here and must be deleted.
        if (m_host.AddFeature(step))
            m_pProgram->OutputStep(step);
        else
            delete step;
    }
    // Cleared last, because the step above copies the session's hits and reads its required count.
    session.command = 0;
    measuring.ClearHits();
    if (CDroDlg* dro = CDroDlg::s_pActive) dro->UpdateValues();
}

// Passes a rack step to the open set-up page; with no page open the step is dropped.
void CProbePart::RackSetupStep(CMeasureStylusSetup::RackStep step) {
    StylusSCR200SetUp* page = StylusSCR200SetUp::Open();
    if (!page) return;
    switch (step) {
    case CMeasureStylusSetup::RackStep::Align: page->OnStepAlign(); break;
    case CMeasureStylusSetup::RackStep::Point: page->OnStepPoint(); break;
    case CMeasureStylusSetup::RackStep::Bay: page->OnStepBay(); break;
    case CMeasureStylusSetup::RackStep::Next: page->OnStepNext(); break;
    case CMeasureStylusSetup::RackStep::Frame: page->ComputeRackFrame(); break;
    }
}

// Returns -1 when no set-up page is open to take the direction.
int CProbePart::RackSetupAxis(char probeDirection) {
    StylusSCR200SetUp* page = StylusSCR200SetUp::Open();
    return page ? page->TakeLineDirection(probeDirection) : -1;
}

// The point is taken only while the page waits for it, so points that arrive at other times do not
// replace the staging position.
void CProbePart::OfferRackStaging(const double* machinePoint) {
    StylusSCR200SetUp* page = StylusSCR200SetUp::Open();
    if (page && page->IsWaitingForStaging()) page->SetStaging(machinePoint[0], machinePoint[1], machinePoint[2]);
}
