// What ties a run's new feature to the programmed step it replays: the step's tolerances, texts and
// attributes, the repeats of feature targeting, and feature averaging with its captured-values list.
#include <cmath>
#include "ornvik/machine/motionhost.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/actuallist.h"
#include "programrun.h"
#include "runhost.h"

namespace {
// Modes '2' and '6' make ApplyFeatureAveraging work on twice the radius; other modes keep the
// radius.
bool IsDiameterCode(char code) { return code == '2' || code == '6'; }
}  // namespace

// Does nothing outside an active run or when the record is the master step itself, which would
// only be copied onto itself.
void CProgramRun::ApplyProgramStepAttributes(ent_tp* record) {
    const ent_tp* step = masterStep;
    if (!Features().runStatus.Active() || !step || !record || record == step) return;
    // A thread location is measured again as a circle; its record stays a thread location.
    if (step->kind == kKindThread && record->kind == kKindCircle) record->kind = kKindThread;
    record->CopyTolerances(step);
    record->axisCode = step->axisCode;
    record->CopyReportOffsets(step);
    record->offsetFlags = step->offsetFlags;
    record->description = step->description;
    record->tolFormat = step->tolFormat;
    // The attributes go into the record's own array, not a shared pointer, because EndAveraging
    // later edits the record's array.
    if (step->attributes) {
        record->CreateDataArray();
        *record->attributes = *step->attributes;
    }
    // The key has just arrived with the step's attributes, so the reference can only be added
    // after the copy.
    if (CDataArray::OrEmpty(record->attributes).GetAttribInt(kKeyBoltHoleRef, 0) > 0) ent_tp::AddReference(record);
}

// An axis outside 0 to 2 selects no coordinate and counts as within the limit. The limit itself is
// still within.
int CProgramRun::CheckFeatureTargeting(double x, double y, double z, double target, double limit, int axis, int runs) {
    const double point[3] = {x, y, z};
    if (axis < 0 || axis > 2) return 1;
    const double d = point[axis] - target;
    if (std::fabs(d) <= limit) return 1;
    CRunState& run = m_run;
    // With runs = 3 the first and second misses return 2 and the third returns -1. The count lasts
    // between calls until EndAveraging clears it.
    if (++run.reRunCount >= runs) return -1;
    if (!actualList) {
        ShowActualList(true);
        if (actualList) actualList->SetStatusText(FormatString("Feature Targeting.\nLimit: %.*lf", 6, limit));
    }
    if (actualList) actualList->AddLine(FormatString("Run #%d  ", run.reRunCount) + FormatString("%.*lf", 6, d));
    return 2;
}

// The stored vector holds target, limit and axis, in that order; 0 means the step has no
// targeting. Only result 2 keeps the run count, since the other results end the series and restore
// the probing speed.
int CProgramRun::TargetPoint(const double* point) {
    const CDataArray& a = CDataArray::OrEmpty(masterStep ? masterStep->attributes : nullptr);
    const int runs = a.GetAttribInt(kKeyAutoExitIp, 0);
    if (!Features().runStatus.Active() || runs <= 0) return 0;
    double t[3];
    a.GetAttribVector(kKeyExitIp, t);
    const int result = CheckFeatureTargeting(point[0], point[1], point[2], t[0], t[1], int(t[2]), runs);
    if (result == 2) {
        m_run.reRunRequest = 1;
        return result;
    }
    EndAveraging(nullptr);
    Motion().SetProbingSpeed(probingSpeed);
    return result;
}

// The size tolerance and the band are the step's own, in its units; size is a radius in inches.
int CProgramRun::ApplyFeatureAveraging(double& size) {
    const ent_tp* step = masterStep;
    if (!Features().runStatus.Active() || !step) return -1;
    const bool sized = step->kind == kKindCircle || step->kind == kKindCylinder || step->kind == kKindSphere;
    const CDataArray& a = CDataArray::OrEmpty(step->attributes);
    if (!sized || !step->IsProbed() || !Motion().IsDccMode() || !step->CheckSizeMotionPath(m_host.Window()) ||
        a.GetAttribInt(kKeyFeatureAveraging, 0) <= 0)
        return -1;
    // Limits and size are brought to one scale here. With a factor of 25.4 and a diameter mode, a
    // radius of 0.25 becomes v = 12.7.
    const double unit = step->GetUnitFactor();
    const double nominal = step->GetTolNominal(3) * unit;
    const double low = nominal + step->GetTolMinus(3) * unit;
    const double high = nominal + step->GetTolPlus(3) * unit;
    const double band = a.GetAttribValue(kKeyRerunLimit, 0.0);
    const bool diameter = IsDiameterCode(step->GetSizeMode());
    const double v = size * unit * (diameter ? 2.0 : 1.0);
    CRunState& run = m_run;
    // Only the first run is tested. With limits 9.9 and 10.1 and a band of 0.5, 10.3 starts
    // averaging, while 10.0 needs none and 10.6 is too far out. A band of 0 therefore never starts
    // it.
    if (run.reRunCount <= 0 && ((low <= v && v <= high) || v >= high + band || v <= low - band)) return -1;

    if (!actualList) {
        ShowActualList(true);
        if (!actualList) return -1;
        actualList->SetCount(a.GetAttribInt(kKeyRerunCycles, CActualList::kDefaultCount));
        actualList->ClearValues();
        actualList->SetTolerance(low, high);
    }
    run.reRunRequest = 1;
    // A result of 1 asks for another run, unless the average already lies strictly inside the
    // tolerance, which ends the series early.
    int filled = actualList->AddValue(v, ++run.reRunCount);
    const double average = actualList->Average();
    if (filled == 1 && low < average && average < high) filled = 0;
    if (filled == 1) return 0;
    if (filled == -1) return -1;
    // Reverses the scaling above, so the caller gets a radius again: 12.7 / 25.4 / 2 = 0.25.
    size = average / unit / (diameter ? 2.0 : 1.0);
    run.sizeAveraged = 1;
    return 1;
}

// A null record only resets the series. Otherwise the captured values must be copied before
// ShowActualList deletes the list that holds them.
void CProgramRun::EndAveraging(ent_tp* record) {
    CRunState& run = m_run;
    if (record) {
        record->CreateDataArray();
        // Averaged values that came over from the master step would otherwise mix with those of
        // this run.
        record->attributes->RemoveAttribs(kKeyAveragedDiameter);
        double value = 0.0;
        if (run.sizeAveraged && actualList)
            for (int i = 0; i < actualList->GetCount(); ++i)
                if (actualList->GetValue(i, value)) record->attributes->AddAttribValue(kKeyAveragedDiameter, value);
    }
    run.reRunCount = 0;
    run.reRunRequest = 0;
    run.sizeAveraged = 0;
    ShowActualList(false);
}

// Repeated calls with the same argument change nothing. If the window cannot be created the
// pointer is null again, which is why callers test it after showing.
void CProgramRun::ShowActualList(bool show) {
    if (!show) {
        if (actualList) {
            actualList->DestroyWindow();
            delete actualList;
            actualList = nullptr;
        }
        return;
    }
    if (actualList) return;
    actualList = new CActualList;
    if (!actualList->Create(CActualList::IDD, m_host.Window())) {
        delete actualList;
        actualList = nullptr;
        return;
    }
    // The list opens without activation and the focus goes to the main window, so keyboard input
    // does not land in the list.
    actualList->ShowWindow(SW_SHOWNOACTIVATE);
    m_host.Window()->SetFocus();
}
