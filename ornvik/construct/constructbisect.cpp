// The bisector of two features: a point, a line or a plane halfway between them. Where two bisectors exist
// the operator's pick is recorded and the run builds it again.
#include <cmath>
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "bisect.h"
#include "bisectdlg.h"
#include "constructids.h"
#include "constructing.h"
#include "constructmath.h"
#include "constructrun.h"

namespace {
constexpr UINT kIdsBisector = 1099;
constexpr UINT kIdsPointOrLine = 1332;
constexpr UINT kIdsSelectPierceAxis = 1653;
constexpr UINT kIdsNoCommonDirection = 2674;
constexpr UINT kIdsNotSamePcs = 2675;
constexpr int kMiddleButton = 1001;

// The program's message box with its OK button.
void ShowRuleMessage(int status) {
    COrnMessageDlg box;
    box.SetButtons(MB_OK);
    if (status == -3)
        box.SetMessage(kIdsNotSamePcs);
    else
        box.SetMessage(AfxFormatStringId(kIdsNoCommonDirection, 2).c_str());
    box.DoModal();
}
}  // namespace

// Handles the statuses -1 and -3 by showing the message and closing the step, so on true the
// caller just returns. With another status it does nothing and the construction goes on.
bool CConstructing::BisectorRuleFailed(int status) {
    if (status != -1 && status != -3) return false;
    ShowRuleMessage(status);
    Measure().ShowPrompt(CString());
    m_part.FreeConstructSel();
    Measure().AutoStepComplete();
    return true;
}

// Ends the command when a bisector routine reports a cancel, with nothing built: the prompt is
// cleared, the selection freed and the step completed.
void CConstructing::EndBisectorCancelled() {
    m_pRun->AskAbortNoFeatures();
    Measure().ShowPrompt(CString());
    m_part.FreeConstructSel();
    Measure().AutoStepComplete();
}

// Works in three stages: the pair's kind selects a bisector routine, the routine fills p and q,
// and the feature is built from them and appended with its sources. In a run, the recorded plane,
// option and axis replace the operator's answers, so no question from this method itself appears.
void CConstructing::OnConstructBisector() {
    m_host.GetMeasuring().Session().command = int(ID_CONSTRUCT_BISECTOR);
    Measure().ReloadToolBar(kFeatureMeasurementBar);
    Measure().ShowPrompt(AfxLoadString(kIdsBisector));
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    const Pair pair = FindPair(Roles::SelectionOrder);
    if (!pair.first || !pair.second) return RefuseIntersection();
    const ent_tp& a = *pair.first;
    const ent_tp& b = *pair.second;
    BisectorKind kind = BisectorPairKind(a, b);
    if (kind == BisectorKind::Refused) return RefuseIntersection();
    // The result is placed in the first feature's coordinate system.
    const auto slot = std::int16_t(a.pcsSlot);

    // Called by BisectLines and BisectPlanes to settle which candidate to take. In a run a
    // recorded option other than 2 counts as 1; otherwise the dialog decides, and leaving it
    // without OK gives -2.
    const BisectChooser choose = [&run](const ent_tp& first, const ent_tp& second) {
        if (run.IsActive()) return run.ConstructOption() == 2 ? 2 : 1;
        CBisectDlg dialog(first, second);
        return dialog.DoModal() == IDOK ? dialog.m_nChoice : -2;
    };

    double p[3] = {0.0, 0.0, 0.0}, q[3] = {0.0, 0.0, 0.0};
    char plane = '5';
    int option = 0;
    std::int16_t madeKind = kKindPoint;

    if (kind == BisectorKind::Axes) {
        if (run.IsActive()) {
            // A pair of axes can give a point or a line. In a run the master feature decides: a
            // line master keeps the line, while another kind or no master gives the point.
            if (!run.Master() || run.Master()->kind != kKindLine) kind = BisectorKind::Point;
        } else {
            COrnMessageDlg box;
            box.SetButtons(MB_YESNOCANCEL);
            box.SetButtonText(IDOK, "&Point");
            box.SetButtonText(kMiddleButton, "&Line");
            box.SetMessage(kIdsPointOrLine);
            const INT_PTR answer = box.DoModal();
            // Yes means point and No means line; another answer cancels.
            if (answer != IDYES && answer != IDNO) {
                Measure().ShowPrompt(CString());
                m_part.FreeConstructSel();
                Measure().AutoStepComplete();
                return;
            }
            if (answer == IDYES) kind = BisectorKind::Point;
        }
        if (kind == BisectorKind::Axes) {
            if (BisectAxes(p, q, a, b) != 0) return EndBisectorCancelled();
            plane = run.IsActive() ? run.Plane() : '5';
            madeKind = kKindLine;
        }
    }

    // A pair still marked Axes already has its line in p and q, so it matches no case and goes to
    // default.
    switch (kind) {
    case BisectorKind::Point:
        if (BisectorRuleFailed(BisectPoint(p, &plane, a, b))) return;
        break;
    case BisectorKind::Lines: {
        if (run.IsActive()) {
            plane = run.Plane();
        } else if (a.GetPlaneLetter() == b.GetPlaneLetter()) {
            // Lines that share a plane letter need no question; otherwise the operator's answer
            // also becomes the working plane.
            plane = a.plane;
        } else {
            char key = 0;
            if (!AskBasePlane(key)) return;
            plane = key;
            systemState.workingPlane = key;
        }
        option = BisectLines(p, q, plane, a, b, choose);
        // -2 has to be tested before the general negative check, or a cancel would be reported as
        // a refusal.
        if (option == -2) return EndBisectorCancelled();
        if (option < 0) return RefuseIntersection();
        madeKind = kKindLine;
        break;
    }
    case BisectorKind::Planes:
        option = BisectPlanes(p, q, &plane, a, b, choose);
        if (option == -2) return EndBisectorCancelled();
        if (option < 0) return RefuseIntersection();
        madeKind = kKindPlane;
        break;
    default: break;
    }

    systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
    ent_tp* made = nullptr;
    // The line or plane of two vectors: its points, or its point and normal.
    auto lineOrPlane = [&](const double* location) {
        LinePlaneParams params;
        params.slot = slot;
        params.method = 'C';
        params.first = p;
        params.second = q;
        params.location = location;
        params.plane = plane;
        return NewLinePlaneFeature(Features(), madeKind, params);
    };
    if (madeKind == kKindPoint) {
        made = NewConstructedPoint(p, slot, plane);
    } else if (madeKind == kKindLine) {
        double e1[3], e2[3], intercept[3] = {}, parallel[3] = {}, fixing[3] = {};
        // Only the location goes through the part system: the feature receives p and q as the
        // bisector routine left them, and the converted points serve to find the axis intercept.
        Features().pcs.McsToPcs(e1, p, slot, 1);
        Features().pcs.McsToPcs(e2, q, slot, 1);
        LineAxisIntercept(e1, e2, intercept, plane, parallel, fixing, slot);
        // The recorded plane and axis are put in the system state before the feature is built,
        // because the operator is not asked for them in a run.
        if (run.IsActive()) {
            systemState.workingPlane = run.Plane();
            systemState.secondPlane = run.AxisCode();
        }
        made = lineOrPlane(intercept);
    } else {
        double point[3], normal[3], pierce[3];
        bool crosses[3];
        Features().pcs.McsToPcs(point, p, slot, 1);
        // The last argument is 0 here and 1 for points, since the normal is a direction and must
        // not shift with the origin.
        Features().pcs.McsToPcs(normal, q, slot, 0);
        VecNormalize(normal, normal, 3);
        PlaneAxisIntercepts(point, normal, pierce, crosses);
        if (run.IsActive()) {
            systemState.workingPlane = run.Plane();
            systemState.secondPlane = run.AxisCode();
        } else {
            systemState.workingPlane = plane;
            // An axis the plane does not cross within the limit has no pierce point to offer.
            double exceeds[3];
            // The negated comparison also marks a pierce value that is not a number. With a limit
            // of 100, a pierce at 250 gives 1.0 and one at -40 gives 0.0.
            for (int axis = 0; axis < 3; ++axis)
                exceeds[axis] = !crosses[axis] || !(std::fabs(pierce[axis]) <= BisectMaxLimit()) ? 1.0 : 0.0;
            CSelectAxisDlg question;
            question.SetupForPoint(pierce, exceeds, AfxLoadString(kIdsSelectPierceAxis), true);
            const INT_PTR answer = question.DoModal();
            // -1 means the dialog could not be shown and is treated as a cancel. No feature exists
            // yet, so there is nothing to delete.
            if (answer == IDCANCEL || answer == -1) {
                Measure().ShowPrompt(CString());
                m_part.FreeConstructSel();
                return;
            }
        }
        made = lineOrPlane(point);
    }
    if (!made) return RefuseIntersection();
    ent_tp* record = OfferAndAppend(made);
    if (record) {
        record->auxInt1 = 'B';
        // Keeps which bisector was built: the value from BisectLines or BisectPlanes, or 0 where
        // there was no choice between two.
        record->subMethodId = option;
    }
    StoreConstructionSources(record, pair.firstId, pair.secondId);
}
