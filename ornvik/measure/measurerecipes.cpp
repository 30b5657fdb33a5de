// The measuring recipes of the part: the ball bar (two spheres of five hits, their centre distance), the
// stylus size from circles measured in a ring gauge, an intermediate point at the current position, and
// the dialogs of the bolt-hole pattern, the offline motion and the stylus details.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/autofeature/offlineip.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/geometryids.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/styluslistdlg.h"
#include "ornvik/ui/dataentry.h"
#include "measureids.h"
#include "measurepart.h"
#include "measurestate.h"
#include "planefit.h"

namespace {
constexpr int kReasonBallBar = 44;
constexpr int kBallBarHits = 10;
constexpr int kSphereHits = 5;
constexpr UINT kIdsStylusSizeUpdate = 2727, kIdsGaugeRadius = 2729, kIdsRequalified = 2730;
constexpr int kSoundIntermediate = 2;
// The gauge radius has to exceed the circles' average by more than this share of itself; for a
// gauge of 25 that is 0.000000025.
constexpr double kRelative = 1e-9;

double UnitFactor() {
    DWORD word = systemState.generalFlags.GetWord();
    return GetUnitFactor(&word);
}
}  // namespace

void CMeasurePart::OnBallBarMacro() {
    m_measuring.ClearHits();
    Session().command = ID_BALL_BAR;
    Session().requiredHits = kBallBarHits;
    Session().macroStep = 0;
    Machine().SetReqNoOfHits(kBallBarHits, kReasonBallBar);
    m_measuring.CompleteFeature();
}

// The text stays empty while hits are missing, after a finished bar and after a bar given up at
// the form limit; only a sphere that does not fit fills it.
CString CMeasurePart::BallBarStep() {
    CString failure;
    if (Session().IsComplete()) CompleteBallBar(failure);
    return failure;
}

// Works on the document's own pointer through a reference, so that pointer is null after the
// delete. An array without entries stays allocated, and OnOfflineMotionBuilder reuses it.
void CMeasurePart::DropTaughtPath() {
    CPmacArray*& path = Document().pendingPath;
    if (path && path->GetSize() > 0) {
        delete path;
        path = nullptr;
    }
}

// Appended before its output: the output ends Modify/Insert, which would put the record at the end.
void CMeasurePart::AppendRecipeRecord(ent_tp* record) {
    if (!record) return;
    // A null answer skips the run attributes and the announcement, but the repaint, the recovery
    // file and the auto step below still run. In a run the attributes are in place before the
    // record is announced.
    if (ent_tp* added = m_host.AddFeature(record)) {
        if (Document().runStatus.Active()) m_host.ApplyProgramStepAttributes(added);
        Document().AnnounceCompleted(added, FeatureCompletion::kListed);
    }
    m_host.Repaint();
    m_host.RedrawGraphics();
    m_host.SaveRecoveryFile();
    m_host.AutoStepComplete();
}

void CMeasurePart::RestartBallBar() {
    m_measuring.ClearHits();
    DropTaughtPath();
    Session().hitsTaken = 0;
    Session().requiredHits = kBallBarHits;
}

// Hits 0 to 4 make the first sphere and 5 to 9 the second, so the probing order decides the split.
// The answer is 0 on every path; the outcome shows in failure and in the appended record.
int CMeasurePart::CompleteBallBar(CString& failure) {
    const HitCoordinates all(&Session().Hits());
    if (all.GetCount() < kBallBarHits) return 0;
    double centre[2][3], radius[2], form[2];
    for (int s = 0; s < 2; ++s) {
        const HitView hits(all.At(kSphereHits * s), kSphereHits);
        // A sphere that does not fit has no centre to measure from: the ten hits are taken again.
        if (FitSphere(hits, centre[s], radius[s]) != 1 || !(radius[s] > 0.0)) {
            failure = AfxLoadString(kIdsUnwellDefinedSphere);
            RestartBallBar();
            return 0;
        }
        form[s] = RadialFormError(centre[s], hits, '9', Pcs().current);
        // An active program run does not stop for the form question. Otherwise the error is stored
        // in display units before CheckFormLimit is called.
        if (!Document().runStatus.Active() && form[s] > multipointErrorLimit) {
            m_measuring.State().lastFormError = form[s] * UnitFactor();
            if (m_measuring.CheckFormLimit(form[s], true)) {
                RestartBallBar();
                return 0;
            }
        }
    }

    BallBarParams p;
    p.value = PointDistance(centre[0], centre[1], 3);
    const double tip = TheStylusDb().GetCurrentRadius();
    // Each sphere fills five values: centre, radius, form. The second block starts at index 5, so
    // the radii stand at 3 and 8. The fit runs through tip centres: a fitted 13.5 with a tip
    // radius of 1.5 is stored as 12.
    for (int s = 0; s < 2; ++s) {
        double* v = p.values + kSphereHits * s;
        for (int k = 0; k < 3; ++k) v[k] = centre[s][k];
        v[3] = radius[s] - tip;
        v[4] = form[s];
    }
    // Set before the copy is taken, so the flags given to the record include it. The parameters
    // point to that local copy and to the session, so the record is built before RestartBallBar
    // clears the hits.
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    const Bitflags flags = systemState.generalFlags;
    p.slot = Pcs().current;
    p.flags = &flags;
    p.session = &Session();
    AppendRecipeRecord(NewType1000Record(Document(), p));
    RestartBallBar();
    return 0;
}

// Inside a ring the circle through the tip centres is smaller than the gauge by the tip radius. A
// selected feature that is missing, is no circle or has another size mode ends the command with
// the stylus unchanged.
void CMeasurePart::OnStylusSizeUpdate() {
    const int count = Construct().GetConstructSelCount();
    const double* selection = Construct().GetConstructSel();
    const MainObject* program = Document().GetProgramObject(1);
    if (count < 1 || !selection || !program) return;
    double sum = 0.0;
    int slot = -1;
    bool oneSlot = true;
    for (int i = 0; i < count; ++i) {
        // The selection holds two doubles per feature, the id first.
        const ent_tp* circle = program->FindFeatureById(int(selection[2 * i]));
        if (!circle || circle->kind != kKindCircle) return;
        const char mode = circle->GetSizeMode();
        if (mode != '2' && mode != '4') return;
        if (slot < 0) slot = circle->pcsSlot;
        oneSlot = oneSlot && circle->pcsSlot == slot;
        double radius = 0.0, centre[3];
        char plane = systemState.workingPlane;
        if (FitCircle(HitCoordinates(circle->hits).View(), radius, centre, Pcs().current, plane) != 1) {
            m_host.ShowMessage(IDS_FIT_NOT_CONVERGED);
            return;
        }
        sum += radius;
    }
    if (!oneSlot) return;

    CDataEntry entry(m_host.Frame());
    entry.SetValueAndRange(0.0, 5.0, 5000.0, 5, kIdsGaugeRadius, kIdsEnterNewValue);
    if (entry.DoModal() != IDOK) return;
    const double gauge = entry.GetValue() / UnitFactor();
    const double average = sum / count;
    // A gauge no larger than the circles, within their rounding, leaves no tip.
    if (gauge - average <= kRelative * gauge) return;

    StylusDb& db = TheStylusDb();
    Stylus_tp* stylus = db.GetCurrent();
    if (!stylus) return;
    const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
    const CString before = Stylus_tp::FormatDiameter(stylus, metric);
    // A gauge of 25 and circles averaging 23.5 leave a tip radius of 1.5, a diameter of 3. The old
    // text is formatted beforehand because this line overwrites its source.
    stylus->diameter = 2.0 * (gauge - average);
    const CString after = Stylus_tp::FormatDiameter(stylus, metric);
    db.SelectStylus(stylus->id, stylus->qualType);
    db.Save();

    Document().FillResults(0, 0, 0);
    m_host.RestoreStatusText();
    m_host.AddEditHistoryEntry(AfxLoadString(kIdsStylusSizeUpdate));
    AfxMessageBox(FormatString(AfxLoadString(kIdsRequalified).c_str(), stylus->id, before.c_str(), after.c_str()).c_str(),
                  MB_OK, kIdsRequalified);
}

void CMeasurePart::OnIpAtCurrentPosition() {
    double position[3];
    Machine().GetMachinePosition(position);
    OnPoint(position[0], position[1], position[2], 0.0, kPointIntermediate, 1.0, 0.0, 0.0, 1.0);
    // The system sound is the fallback, tried when the beeper is on and the probe sound answers 0.
    if (systemState.beeperOn && m_probeSound.PlayProbeSound(kSoundIntermediate) == 0)
        m_probeSound.PlaySystemSound("IPPoint");
}

void CMeasurePart::OnOfflineMotionBuilder() {
    CPmacArray*& path = Document().pendingPath;
    if (!path) path = new CPmacArray;
    COfflineIp dlg(m_host.AutoFeatureHost(), m_host.Frame());
    dlg.SetPath(*path);
    dlg.SetContext(Pcs().current, TheStylusDb().GetCurrentId(), UnitFactor());
    dlg.SetNoFirstPointMode();
    // The contents are copied, so the document keeps its own array, and the copy is made before
    // FreePath. A cancelled dialog leaves the array as it was.
    if (dlg.DoModal() == IDOK && dlg.GetPath()) *path = *dlg.GetPath();
    dlg.FreePath();
}

void CMeasurePart::OnStylusEditControl() {
    CStylusListDlg dlg(TheStylusDb(), systemState.generalFlags.TestBits(Bitflags::Metric), m_host.Frame());
    dlg.DoModal();
}
