/*
 * Connects the measuring menu commands to the measuring and hit-entry objects, and answers what
 * those objects ask about the stylus, the machine, the coordinate systems and the operator. Points
 * come in through OnPoint, which gives them to an installed hook or else to hit entry. A command
 * that starts a feature clears old hits and writes the command and hit count into the document's
 * session, which the drive and step adapters below also use. Approach directions add up in the
 * document until TakeApproachDirCode reads and clears them. The vector-point dialog and drive are
 * modeless windows made on demand and owned here.
 */
#include "measurepart.h"
#include <cmath>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/core/tracelog.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/winapp.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "ornvik/geometry/approach.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/autofeature/autofeaturehost.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/textformat.h"
#include "hitpointviewer.h"
#include "manualstepentry.h"
#include "measureids.h"
#include "testpoint.h"

namespace {
// The qualification type that OnReQualify and the vector-point menu item require. It is 0, so "no
// stylus" has to be reported as -1 to stay distinct.
constexpr int kQualBall = 0;
// Distance by which StoreProbePoint steps back against the approach, in the unit of the
// coordinates it is given.
constexpr double kProbeBackOff = 0.002;
constexpr int kReasonReQualify = 9;
constexpr UINT kMeasureBar = 310;
constexpr UINT kNewValueLabel = 624;
// Limits for the value as the operator sees it: they are handed to the entry dialog unscaled,
// beside a value already multiplied by the unit factor.
constexpr double kZoneMinimum = 0.0001, kZoneMaximum = 25.0;
constexpr int kZoneDecimals = 5;
constexpr int kRecoverHits = 5;
constexpr int kPrimaryStylus = 1;

// The drive's machine: the move primitives of the automatic features, the measuring session, hit entry.
class CMeasureDriveHost : public CVectorPtDriveHost {
public:
    // Both references must outlive this object. The part owns it through m_pDriveHost and keeps it
    // for later drives.
    CMeasureDriveHost(CMeasurePart& part, CMeasurePartHost& host) : m_part(part), m_host(host) {}
    CMotionHost& Motion() override { return m_host.AutoFeatureHost().Motion(); }
    bool MotorsOn() const override { return m_host.MotorsOn(); }
    int SwitchMotors(int reason, int on, int wait) override { return m_host.AutoFeatureHost().SwitchMotors(reason, on, wait); }
    void ActivateModeDcc(int reason) override { m_part.Machine().ActivateModeDCC(reason); }
    void ActivateModeJoy(int reason) override { m_host.AutoFeatureHost().ReturnToJoystick(reason); }
    // Sends the count the session holds at this moment, so requiredHits has to be set before the
    // call.
    void SendRequiredHits(int reason) override { m_part.Machine().SetReqNoOfHits(Session().requiredHits, reason); }
    bool AskOkCancel(UINT stringId) override { return m_host.AskOkCancel(stringId); }
    CMeasureSession& Session() override { return m_part.Document().session; }
    void CompleteFeature() override { m_part.Measuring().CompleteFeature(); }
    int GetDroPrecision() const override { return m_host.GetDroPrecision(); }
    int GetCurrentStylusNumber() const override { return m_part.GetCurrentStylusNumber(); }
    void GetNominalVector(double* out) const override { m_part.GetNominalVector(out); }
    // Takes the same road as a hit, so an installed point hook sees it as well. It goes in as type
    // 2, with no rotary angle or tag and the direction (0, 0, 1).
    void ReportIntermediatePoint(const double* p) override { m_part.OnPoint(p[0], p[1], p[2], 0.0, 2, 0.0, 0.0, 0.0, 1.0); }
    void UncompensateLinear(double& x, double& y, double& z) const override {
        // Without a loaded linear table the coordinates stay as they are.
        if (const CLinearComp* linear = m_host.GetMachineCompensation().linear) linear->Uncompensate(x, y, z);
    }
    void MirrorToReadoutBar(const double* remaining) override { m_host.ShowDistanceOnFullReadout(remaining); }
    void Repaint() override { m_host.Repaint(); }

private:
    CMeasurePart& m_part;
    CMeasurePartHost& m_host;
};

// The manual inspection steps' program: the step factory, the results window and the editor's undo.
class CManualStepPartHost : public CManualStepHost {
public:
    // Holds references only; OnManualStepEntry keeps it on the stack for as long as its dialog
    // lives.
    CManualStepPartHost(CMeasurePartHost& host, CProgramForMeasure& program, CInspectionDocument& document)
        : m_host(host), m_program(program), m_document(document) {}
    void SetCurrentCommand(int command) override { m_document.session.command = command; }
    ent_tp* CreateCommandFeature(UINT command, const CString& text) override {
        return m_program.RecordCommandStep(command, text);
    }
    void CompleteStep(ent_tp* step, bool withHistory) override {
        using namespace FeatureCompletion;
        // The step is announced as listed in both cases; withHistory = false adds kNoHistory to
        // that flag rather than replacing it.
        m_document.AnnounceCompleted(step, withHistory ? kListed : kListed | kNoHistory);
    }
    void SaveRecoveryFile() override { m_host.SaveRecoveryFile(); }
    void UndoLastEntry() override { m_program.UndoLastAction(ID_UNDO); }

private:
    CMeasurePartHost& m_host;
    CProgramForMeasure& m_program;
    CInspectionDocument& m_document;
};
}  // namespace

// The range entries rely on the numeric order of the command ids: an id placed between the two
// ends is routed to the same handler without an entry of its own. ID_VECTOR_POINT and
// ID_TARGET_ENTRY share one handler, and the greying of most measure commands runs through
// OnUpdateMeasure, which asks by id.
BEGIN_MESSAGE_MAP(CMeasurePart, CCmdTarget)
    ON_COMMAND(ID_REQUALIFY, OnReQualify)
    ON_UPDATE_COMMAND_UI(ID_REQUALIFY, OnUpdateReQualify)
    ON_COMMAND(ID_REQUAL_POS_ZONE, OnReQualPosZone)
    ON_COMMAND(ID_REQUAL_DIA_ZONE, OnReQualDiaZone)
    ON_COMMAND(ID_RECOVER_REF_SPHERE, OnRecoverRefSphere)
    ON_COMMAND(ID_AUTO_DIRECTION, OnAutoDirection)
    ON_UPDATE_COMMAND_UI(ID_AUTO_DIRECTION, OnUpdateAutoDirection)
    ON_COMMAND(ID_VECTOR_POINT, OnVectorPoint)
    ON_COMMAND(ID_TARGET_ENTRY, OnVectorPoint)
    ON_COMMAND(ID_AUTO_FEATURE, OnAutoFeature)
    ON_UPDATE_COMMAND_UI(ID_AUTO_FEATURE, OnUpdateMeasure)
    ON_UPDATE_COMMAND_UI(ID_VECTOR_POINT, OnUpdateVectorPoint)
    ON_COMMAND_EX_RANGE(ID_MEASURE_POINT, ID_MEASURE_POINT, OnMeasure)
    ON_COMMAND_EX_RANGE(ID_MEASURE_LINE, ID_MEASURE_CONE_MULTI, OnMeasure)
    ON_COMMAND_EX_RANGE(ID_DIGITIZE_POINTS, ID_DIGITIZE_POINTS, OnMeasure)
    ON_COMMAND_EX_RANGE(ID_QUALIFY_BALL, ID_QUALIFY_BALL_AUTO, OnMeasure)
    ON_COMMAND_EX_RANGE(ID_QUALIFY_CYLINDER, ID_QUALIFY_CYLINDER_2, OnMeasure)
    ON_COMMAND_EX_RANGE(ID_QUALIFY_TAPER, ID_QUALIFY_TAPER_2, OnMeasure)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QUALIFY_BALL, ID_QUALIFY_TAPER_MULTI, OnUpdateMeasure)
    ON_COMMAND_RANGE(ID_POINT_MINUS_Y, ID_POINT_PLUS_Y, OnPointCommand)
    ON_COMMAND_RANGE(ID_POINT_AUTO_DIRECTION, ID_POINT_AUTO_DIRECTION, OnPointCommand)
    ON_COMMAND(ID_END_FEATURE, OnEndFeature)
    ON_COMMAND(ID_REMOVE_LAST_HIT, OnRemoveLastHit)
    ON_COMMAND(ID_REMOVE_LAST_IP, OnRemoveLastIP)
    ON_COMMAND(ID_TEST, OnTest)
    ON_COMMAND(ID_FOUR_POINT_INTERSECT, OnFourPointIntersect)
    ON_COMMAND(ID_SLOT_WEB, OnSlotWeb)
    ON_COMMAND(ID_OVAL_SLOT, OnOvalSlot)
    ON_UPDATE_COMMAND_UI(ID_FOUR_POINT_INTERSECT, OnUpdateMeasure)
    ON_UPDATE_COMMAND_UI(ID_SLOT_WEB, OnUpdateMeasure)
    ON_UPDATE_COMMAND_UI(ID_OVAL_SLOT, OnUpdateMeasure)
    ON_COMMAND(ID_BALL_BAR, OnBallBarMacro)
    ON_UPDATE_COMMAND_UI(ID_BALL_BAR, OnUpdateMeasure)
    ON_COMMAND(ID_STYLUS_SIZE_UPDATE, OnStylusSizeUpdate)
    ON_COMMAND(ID_IP_AT_CURRENT_POSITION, OnIpAtCurrentPosition)
    ON_COMMAND(ID_OFFLINE_MOTION_BUILDER, OnOfflineMotionBuilder)
    ON_COMMAND(ID_STYLUS_EDIT_CONTROL, OnStylusEditControl)
    ON_COMMAND(ID_TEST_POINTS, OnTestPoints)
    ON_COMMAND(ID_HIT_POINT_VIEWER, OnHitPointViewer)
    ON_COMMAND(ID_MANUAL_STEP_ENTRY, OnManualStepEntry)
    ON_UPDATE_COMMAND_UI(ID_MANUAL_STEP_ENTRY, OnUpdateManualStepEntry)
    ON_COMMAND(ID_CONTOUR_AUTO_SCAN, OnContourAutoScan)
    ON_COMMAND(ID_TOUCH_SCAN, OnTouchScan)
    ON_COMMAND(ID_COLLECT_SCAN_LINE, OnCollectScanLine)
    ON_COMMAND(ID_SET_EXPOSURE, OnSetExposure)
    ON_COMMAND(ID_ZERO_SCANNER, OnZeroScanner)
    ON_COMMAND(ID_START_STEPPED_SCAN, OnStartSteppedScan)
    ON_COMMAND(ID_PERFORM_SELECTED_SCAN, OnPerformSelectedScan)
    ON_COMMAND(ID_SURFACE_TRACER, OnSurfaceTracing)
    ON_COMMAND(ID_SURFACE_TRACING_2D, OnSurfaceTracing2D)
    ON_UPDATE_COMMAND_UI(ID_COLLECT_SCAN_LINE, OnUpdateLaserCommand)
    ON_UPDATE_COMMAND_UI(ID_SET_EXPOSURE, OnUpdateLaserCommand)
    ON_UPDATE_COMMAND_UI(ID_ZERO_SCANNER, OnUpdateLaserCommand)
    ON_UPDATE_COMMAND_UI(ID_START_STEPPED_SCAN, OnUpdateLaserCommand)
    ON_COMMAND_RANGE(ID_RADIAL_CONTOUR_SCAN, ID_RADIAL_CONTOUR_SCAN, OnTouchScanDialog)
    ON_COMMAND_RANGE(ID_CONTOUR_SCAN, ID_CONTOUR_SCAN, OnTouchScanDialog)
    ON_COMMAND_RANGE(ID_SINGLE_LINE_SCAN, ID_SINGLE_LINE_SCAN, OnTouchScanDialog)
    ON_COMMAND(ID_LASER_CONFIG, OnLaserConfig)
    ON_UPDATE_COMMAND_UI(ID_LASER_CONFIG, OnUpdateLaserCommand)
    ON_COMMAND(ID_SELECT_SCAN_METHOD, OnSelectScanMethod)
    ON_COMMAND(ID_SP600_SCAN, OnSp600Scan)
    ON_COMMAND(ID_LASER_SCANNING, OnLaserScanning)
    ON_UPDATE_COMMAND_UI(ID_LASER_SCANNING, OnUpdateLaserScanning)
    ON_COMMAND(ID_ORNTRACER, OnOrnTracer)
END_MESSAGE_MAP()

CMeasurePart::CMeasurePart(CMeasurePartHost& host, CFeatureHost& document)
    : m_host(host),
      m_document(document),
      m_measuring(host, *this, document),
      m_hitEntry(host, m_measuring),
      m_testHits(document.session,
                 {[this](const CTablePoint& point) { return OnPoint(point); },
                  [this](double x, double y, double z, double r) { m_host.ReportPosition(x, y, z, r); },
                  [this] { m_measuring.CompleteFeature(); }, [] { return int(TheStylusDb().GetCurrentId()); }}) {}

// The session belongs to the document, so this const method can still hand out a reference through
// which callers change it.
CMeasureSession& CMeasurePart::Session() const { return Document().session; }

// A circle of the points of a digitised line, completed as the measure command completes one.
void CMeasurePart::MeasureCircleThroughHits(const ent_tp& step) {
    // The id stored as the current command before the circle is computed, so the result is treated
    // as that of a circle measurement.
    constexpr UINT kMeasureCircle = 10054;
    constexpr char kFitted = 'F', kThreeD = '5';
    // GetNext moves pos on, which is why the loop has no step of its own. A step without a hit
    // list adds nothing, and null entries are skipped.
    for (POSITION pos = step.hits ? step.hits->GetHeadPosition() : nullptr; pos;)
        if (const auto* hit = static_cast<const hit_tp*>(step.hits->GetNext(pos)))
            m_hitEntry.AddHit(0, kThreeD, hit->point, false);
    Session().command = kMeasureCircle;
    // The id of the digitised step goes along as the second argument, so the circle routine knows
    // which step its points came from.
    m_measuring.MeasureCircle(kFitted, int(step.GetUniqueId()));
}

BOOL CMeasurePart::OnMeasure(UINT nID) { return m_measuring.OnMeasure(nID); }

void CMeasurePart::OnPointCommand(UINT nID) { m_measuring.OnPointCommand(nID); }

void CMeasurePart::OnEndFeature() { m_hitEntry.OnEndFeature(); }

void CMeasurePart::OnRemoveLastHit() { m_hitEntry.RemoveLastHit(); }

// Back to the last intermediate point of the taught path. A machine that cannot move is not started: the
// move would be refused or run unhomed, and the wait for it would never end.
void CMeasurePart::OnRemoveLastIP() {
    constexpr int kReasonStart = 37, kReasonEnd = 21;
    CPmacArray* path = Document().pendingPath;
    // With no taught path there is nothing to go back to; returning here leaves the machine mode
    // untouched.
    if (!path || path->GetSize() == 0) return;
    const bool dcc = Document().dccSetting != 0;
    if (dcc) {
        // Both conditions are tested before giving up, so an operator with motors off and an
        // unhomed machine gets both messages in one try.
        bool ready = true;
        if (!m_host.MotorsOn()) {
            AfxMessageBoxCaption("Please turn on motors! (Press MOT.ON)", "DCC Warning", MB_OK | MB_ICONINFORMATION);
            ready = false;
        }
        if (!m_host.MachineHomed()) {
            AfxMessageBoxCaption("Please home the machine! (Press HOME)", "DCC Warning", MB_OK | MB_ICONINFORMATION);
            ready = false;
        }
        if (!ready) {
            // On refusal the path keeps its last point, and the command can be repeated once the
            // machine is ready.
            Machine().ActivateModeJOY(kReasonEnd);
            return;
        }
        // DCC mode has to be on before PerformMove below; each way out after this point passes the
        // return to joystick mode.
        Machine().ActivateModeDCC(kReasonStart);
    }
    // Three cases follow for the last element. An intermediate point is driven to (in DCC) and
    // then removed; a point of another kind stays in the path; an element that is no point is
    // removed without a move.
    const int last = path->GetSize() - 1;
    CObject* element = path->GetAt(last);
    // Stays 0 when no move is made, so the wait at the end is then limited to its fixed margin.
    double travel = 0.0;
    if (const CPmacPt* pt = CPmacArray::AsPoint(element)) {
        if (pt->IsKind(CPmacPt::kIP)) {
            if (dcc) {
                double t[3], r, at[3];
                CMotionHost& motion = m_host.AutoFeatureHost().Motion();
                // Turns the stored point into machine coordinates, the system in which the
                // position read next and the move are expressed.
                GetMachineTarget(motion, *pt, nullptr, t[0], t[1], t[2], r);
                Machine().GetMachinePosition(at);
                // Straight-line distance, used for nothing but the time limit of the wait. From
                // (0, 0, 0) to (30, 40, 0) it is 50.
                travel = std::sqrt((t[0] - at[0]) * (t[0] - at[0]) + (t[1] - at[1]) * (t[1] - at[1]) +
                                   (t[2] - at[2]) * (t[2] - at[2]));
                motion.PerformMove(CMotionHost::kStandOffMove, t[0], t[1], t[2], 0.0, 0.0, 0.0);
            }
            // Taken out of the array first and deleted after, so the path at no moment holds a
            // dangling pointer. pt points to the same object and must not be used beyond this.
            path->RemoveAt(last);
            delete element;
        }
    } else {
        path->RemoveAt(last);
        delete element;
    }
    // Outside DCC the point is just dropped from the path: no mode was switched, so there is none
    // to restore or wait for.
    if (!dcc) return;
    Machine().ActivateModeJOY(kReasonEnd);
    WaitForJoystick(travel);
}

// The control gives the joystick back once the move has run out; a machine that never gets there (held,
// or a control that stopped answering) must not hold the program: the wait ends with a message.
void CMeasurePart::WaitForJoystick(double travel) {
    constexpr std::int64_t kMarginMs = 5000, kSliceMs = 10;
    // A traverse speed of zero or below would make the division for the deadline meaningless, so
    // 1.0 stands in.
    const double speed = traverseSpeed > 0 ? traverseSpeed : 1.0;
    // The factor 2000 gives twice the nominal travel time in milliseconds, for a speed per second.
    // A travel of 100 at speed 50 allows 4000 ms plus the 5000 ms margin, 9 seconds in all.
    const std::int64_t deadline = CClock::NowMs() + kMarginMs + std::int64_t(2000.0 * travel / speed);
    while (m_host.TableInDcc()) {
        if (CClock::NowMs() >= deadline) {
            // Logged ahead of the message box, so the entry exists even while the box waits for an
            // answer.
            Document().WriteTraceLog(LOG_DCC, "Remove Last IP: the machine did not leave DCC mode",
                                     "MainWnd::OnRemoveLastIP", Session().command, 0);
            AfxMessageBoxCaption("The machine did not return to joystick mode.", "DCC Warning",
                                 MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // Messages are handled between the checks so the windows stay alive. Other handlers can
        // therefore run during the wait, and the state read before it may have changed after it.
        AfxPumpUntilIdle();
        CClock::SleepMs(kSliceMs);
    }
}

void CMeasurePart::OnTestPoints() {
    // The dialog's points go through OnPoint like those of the machine, hook included; the
    // accepted-or-not result is dropped. Capturing this is sound because the dialog is modal and
    // ends within this call.
    CTestPoint dlg(Document().runStatus, [this](const CTablePoint& point) { OnPoint(point); });
    dlg.DoModal();
}

void CMeasurePart::OnHitPointViewer() {
    CHitPointViewer dlg(Document(), m_host.Frame());
    dlg.DoModal();
}

void CMeasurePart::OnManualStepEntry() {
    // Declared before the dialog that refers to it, so it is destroyed after it.
    CManualStepPartHost host(m_host, Program(), Document());
    CManualStepEntry dlg(host, m_host.Frame());
    dlg.DoModal();
}

// Greyed under the program lock, during a run and with a stylus of qualification type 6.
void CMeasurePart::OnUpdateManualStepEntry(CCmdUI* pCmdUI) {
    constexpr int kTypeWithoutSteps = 6;
    pCmdUI->Enable(!systemState.machineFlags.TestBits(CMMflags::FileLock) && !Document().runStatus.Active() &&
                   GetCurrentStylusType() != kTypeWithoutSteps);
}

// Availability is decided per command id by the measuring object, so one handler serves all the
// measure commands.
void CMeasurePart::OnUpdateMeasure(CCmdUI* pCmdUI) { pCmdUI->Enable(m_measuring.IsAvailable(int(pCmdUI->m_nID))); }

void CMeasurePart::RecordComment(const CString& text) {
    constexpr UINT kCommentStep = 1148;
    // When no step could be recorded there is nothing to announce, yet the window is still
    // repainted.
    if (ent_tp* step = Program().RecordCommandStep(kCommentStep, text))
        Document().AnnounceCompleted(step, FeatureCompletion::kListed);
    m_host.Repaint();
}

bool CMeasurePart::OnPoint(const CTablePoint& point) {
    // An installed hook takes the point completely: hit entry does not see it, and the caller is
    // told it was accepted.
    if (m_pointHook) {
        m_pointHook(point);
        return true;
    }
    return m_hitEntry.OnPoint(point);
}

bool CMeasurePart::OnPoint(double x, double y, double z, double r, short type, double tag, double i, double j,
                           double k) {
    // Goes through the other overload and not straight to hit entry, so the hook applies to points
    // given as loose numbers too.
    return OnPoint(CTablePoint(x, y, z, r, type, tag, i, j, k));
}

// ---- The questions and the current stylus ----------------------------------------------------------

// The direction pictures follow the current measure command (the measuring code sets it before it asks);
// only the point questions offer the centre and the 3D choice.
int CMeasurePart::SelectFromNumberPad(CMeasureDialogue::NumberPad pad, char& key) {
    using NumberPad = CMeasureDialogue::NumberPad;
    const UINT command = UINT(Document().session.command);
    // Stays at -1, the answer for cancelled, if pad matches none of the cases.
    int chosen = -1;
    switch (pad) {
    // The second argument is 1 for the two point questions and 0 for the others; it is what adds
    // the extra choices.
    case NumberPad::PointDirection: chosen = NumberPadSelectDirection(command, 1); break;
    case NumberPad::Direction: chosen = NumberPadSelectDirection(command, 0); break;
    case NumberPad::SizeMode: chosen = NumberPadSelectAxis(0); break;
    case NumberPad::Plane: chosen = NumberPadSelectPlane(0); break;
    case NumberPad::PointPlane: chosen = NumberPadSelectPlane(1); break;
    }
    // Just -1 clears the key. Both 0 and -2 count as an answer, and the key is then read from the
    // pad's own result.
    key = chosen == -1 ? 0 : TheNumberPad().GetResult();
    return chosen;
}

// The leading :: picks the free function; without it the method would call itself without end.
int CMeasurePart::NumberPadCancel() { return ::NumberPadCancel(); }

char CMeasurePart::SelectReportAxis(const double* intercept) {
    // The line routine asks only for a line parallel to no axis.
    const double noAxis[3] = {0.0, 0.0, 0.0};
    CSelectAxisDlg dlg(m_host.Frame());
    // The zero vector stands for "no excluded axis".
    dlg.SetupForFeature(intercept, noAxis, true);
    dlg.SetNote(AfxLoadString(kIdsSelectAxisTitle));
    dlg.DoModal();
    // Read after the dialog has closed, whichever button closed it.
    return dlg.GetAxis();
}

int CMeasurePart::GetCurrentStylusType() const {
    const Stylus_tp* stylus = TheStylusDb().GetCurrent();
    // -1 cannot be mistaken for a real type, whereas 0 would mean a ball stylus.
    return stylus ? stylus->qualType : -1;
}

int CMeasurePart::GetCurrentStylusNumber() const { return TheStylusDb().GetCurrentId(); }

double CMeasurePart::GetCurrentTipRadius() const {
    // The radius is asked for only when a current stylus exists; otherwise the answer is 0.
    return TheStylusDb().GetCurrent() ? TheStylusDb().GetCurrentRadius() : 0.0;
}

CString CMeasurePart::CurrentStylusTypeName() const { return Stylus_tp::GetQualTypeText(TheStylusDb().GetCurrent()); }

// The surface tracer's set-up pauses digitizing.
bool CMeasurePart::IsDigitizingPaused() const { return m_scan.digitizingPaused; }

// A run's hits take the stylus of their move tag once the program's first coordinate system is whole.
bool CMeasurePart::IsPcs1Established() const {
    const std::int16_t slot = Pcs().Find(1);
    // A negative slot means the system is not in the table, so it has to be ruled out before the
    // slot is used as an index.
    return slot >= 0 && Pcs().records[slot].IsComplete();
}

// The automatic-feature editors that set this mode are not built.
bool CMeasurePart::IsAutoFeatureMode() const { return false; }

const CRunStatus& CMeasurePart::RunStatus() const { return Document().runStatus; }


// ---- The approach of the hits -------------------------------------------------------------------

DWORD CMeasurePart::AccumulateApproach(double i, double j, double k) {
    double* approachVector = Document().approachVector;
    const double v[3] = {i, j, k};
    double unit[3];
    // Each direction is brought to length 1 before it is added, so every hit weighs the same in
    // the sum. (0, 0, -2) followed by (0, 0, -1) gives (0, 0, -2), not (0, 0, -3).
    VecNormalize(unit, v, 3);
    VecAdd(approachVector, approachVector, unit, 3);
    CFeatTypeFlags& classes = systemState.probeDirections;
    // The class bits gather over the hits: this sets one for the dominant axis in the current
    // coordinate system and clears none of the earlier ones.
    classes.SetBits(ApproachClassBit(DominantApproachAxis(unit, Pcs().current)), true);
    return classes.GetWord();
}

void CMeasurePart::StoreProbePoint(double x, double y, double z, double i, double j, double k) {
    const double v[3] = {i, j, k};
    // The direction is used as given, without normalising, so it must be a unit vector for the
    // step back to be 0.002. A hit at z = 5 with direction (0, 0, 1) is kept as 4.998.
    m_dProbePoint[0] = x - kProbeBackOff * i;
    m_dProbePoint[1] = y - kProbeBackOff * j;
    m_dProbePoint[2] = z - kProbeBackOff * k;
    // The class is marked as in AccumulateApproach, but nothing is added to the approach sum here.
    systemState.probeDirections.SetBits(ApproachClassBit(DominantApproachAxis(v, Pcs().current)), true);
}

void CMeasurePart::StoreProbePoint(const double* machinePoint, double i, double j, double k) {
    StoreProbePoint(machinePoint[0], machinePoint[1], machinePoint[2], i, j, k);
}

char CMeasurePart::GetApproachDirCode(double i, double j, double k, bool reset) {
    const double v[3] = {i, j, k};
    double unit[3];
    VecNormalize(unit, v, 3);
    // Clears the running sum, while the code returned comes from the arguments alone; a caller may
    // reset the sum and ask about an unrelated direction in one call.
    if (reset) VecZero(Document().approachVector, 3);
    return ApproachDirCode(DominantApproachAxis(unit, Pcs().current));
}

void CMeasurePart::ClearApproachSum() { VecZero(Document().approachVector, 3); }

bool CMeasurePart::GetProbePosition(double* out) const {
    // Gives out the backed-off point of StoreProbePoint, not the hit itself.
    for (int axis = 0; axis < 3; ++axis) out[axis] = m_dProbePoint[axis];
    return true;
}

void CMeasurePart::GetApproachSum(double* out) const {
    for (int axis = 0; axis < 3; ++axis) out[axis] = Document().approachVector[axis];
}

// Reading empties the sum, so a second call before new hits works on a zero vector. Use
// GetApproachSum to look without clearing. Hits along (0, 0, -1) and (0.6, 0, -0.8) are judged
// together by their sum (0.6, 0, -1.8).
char CMeasurePart::TakeApproachDirCode() {
    const double* approachVector = Document().approachVector;
    const double sum[3] = {approachVector[0], approachVector[1], approachVector[2]};
    return GetApproachDirCode(sum[0], sum[1], sum[2], true);
}

// Keys other than 'E' pass through unchanged, and the stored choice is not rewritten here, so the
// automatic direction can still be recognised later.
void CMeasurePart::SetSizeModeFromPad() {
    // 'E', automatic direction, reports as an inside diameter.
    SetSizeReportMode(m_cKeypadChoice == 'E' ? '2' : m_cKeypadChoice);
}

// TRUE means the action is refused and the operator has been told; the caller should then stop.
BOOL CMeasurePart::RefuseRepeatedAction(int previous, int present) {
    if (previous != present) return FALSE;
    AfxMessageBox("You can not repeat the previous action!", MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

// ---- Re-qualification on the reference sphere and automatic direction sensing ---------------------

void CMeasurePart::OnReQualify() {
    CFeatureHost& features = Document();
    CMeasureSession& session = features.session;
    const Stylus_tp* stylus = features.GetCurrentStylus();
    // Without a current ball stylus nothing happens at all: the hits and the current command stay
    // as they were.
    if (!stylus || stylus->qualType != kQualBall) return;
    ClearHits(features);
    if (MainObject* program = features.EnsureProgramObject(1)) {
        // The program object owns its pending attributes, so the old array is deleted before the
        // new one takes its place. Deleting null is harmless.
        delete program->pendingAttributes;
        program->pendingAttributes = new CDataArray;
        // A copy is stored, so the attributes keep the stylus as it was before this
        // re-qualification. A stylus whose id is not positive leaves the array empty.
        if (stylus->id > 0) program->pendingAttributes->AddRecord(new Stylus_tp(*stylus));
    }
    session.command = ID_MEASURE_REQUALIFY;
    // In a run the hit count comes from the programmed step and is also sent to the machine.
    // Otherwise it is the operator's setting, 5 by default, and the machine is not told.
    if (Document().runStatus.Active() && masterStep) {
        session.requiredHits = masterStep->pointCount;
        Machine().SetReqNoOfHits(session.requiredHits, kReasonReQualify);
    } else {
        session.requiredHits = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Qualify Hits", 5);
    }
    m_host.SetStatusCount(session.requiredHits);
    session.hitsTaken = 0;
    m_host.ShowPrompt("Re-Qualify Stylus ( Ball )");
}

void CMeasurePart::OnUpdateReQualify(CCmdUI* pCmdUI) {
    // Closes just the menu way during a run; OnReQualify itself has a branch for an active one.
    pCmdUI->Enable(!Document().runStatus.Active() && m_measuring.IsAvailable(ID_MEASURE_REQUALIFY));
}

void CMeasurePart::ReQualZoneEntry(const char* key, double def, const char* prompt) {
    const DWORD units = systemState.generalFlags.GetWord();
    // Fetched once and used for both conversions, so the value is divided by the very factor it
    // was multiplied by.
    const double factor = GetUnitFactor(&units);
    CDataEntry dlg(m_host.Frame());
    // The profile holds the zone in the base unit and the dialog shows it times the factor. With a
    // factor of 25.4 a stored 0.0005 appears as 0.01270, and an entry of 0.0254 is stored as
    // 0.001.
    dlg.SetParams(kZoneMinimum, AfxGetProfile().GetProfileDouble("PROBE SYSTEM", key, def) * factor, kZoneMaximum,
                  kZoneDecimals, prompt, kNewValueLabel);
    // Cancelling leaves the stored zone untouched.
    if (dlg.DoModal() != IDOK) return;
    // Ten decimals are written, more than the five shown, so that dividing by the factor loses
    // nothing noticeable on such small numbers.
    AfxGetProfile().WriteProfileString("PROBE SYSTEM", key, FormatString("%.*lf", 10, dlg.GetValue() / factor).c_str());
}

void CMeasurePart::OnReQualPosZone() {
    ReQualZoneEntry("ReQual Pos Zone", 0.0005, "Enter the 3D position tolerance zone for ReQual operations.");
}

void CMeasurePart::OnReQualDiaZone() {
    ReQualZoneEntry("ReQual Dia Zone", 0.0002,
                    "Enter the tolerance zone to apply to the diameter values during a ReQual operation.");
}

void CMeasurePart::OnRecoverRefSphere() {
    // Asked before anything is changed, so cancelling keeps the current stylus and the hits.
    if (AfxMessageBox("You are about to update the location of the reference sphere.\nThis command will prompt you "
                      "to switch to the primary stylus\nand probe the reference sphere. Upon completing, all styli\nin "
                      "the database will be updated and you will be able to add\nnew styli without loss of accuracy.",
                      MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    // The sphere is probed with the primary stylus, whatever the machine needs to change to it.
    TheStylusDb().ChangeStylus(kPrimaryStylus, true, true, true);
    // Follows the stylus change, so that the bar shows the primary stylus and not the one before.
    m_host.ShowStylusInStatusBar();
    // Hits of a feature begun before would join the sphere.
    m_measuring.ClearHits();
    CMeasureSession& session = Document().session;
    // Size mode and plane are put back to zero so that choices left from an earlier feature do not
    // carry over into the sphere.
    systemState.insideSize = 0;
    systemState.radiusSize = 0;
    systemState.workingPlane = 0;
    session.requiredHits = kRecoverHits;
    // The command in the session tells the completion what these hits are for, so it must stay in
    // place until the fifth hit.
    session.command = ID_RECOVER_REF_SPHERE;
    m_host.SetStatusCount(kRecoverHits);
    m_host.ShowPrompt("Qualify Stylus (Ball)");
    // The directions of earlier hits would otherwise be mixed into the approach of the sphere.
    VecZero(Document().approachVector, 3);
}

// Bit 29 (AutoDirectionActive) offers direction sensing; bit 17 (AutoDirectionAvailable) switches it on.
DWORD CMeasurePart::OnAutoDirection() {
    CMMflags& flags = systemState.machineFlags;
    if (flags.TestBits(CMMflags::AutoDirectionActive)) {
        // A plain toggle: two calls restore the former state, so callers that want it on have to
        // test the flag first, as OnVectorPoint does.
        flags.SetBits(CMMflags::AutoDirectionAvailable, !flags.TestBits(CMMflags::AutoDirectionAvailable));
        m_host.ReloadToolBar(kMeasureBar);
    }
    // Tells whether sensing is offered, not whether it is now on: the result is the same after
    // switching on and after switching off.
    return flags.GetWord() & CMMflags::AutoDirectionActive;
}

void CMeasurePart::OnUpdateAutoDirection(CCmdUI* pCmdUI) {
    const CMMflags& flags = systemState.machineFlags;
    pCmdUI->Enable(flags.TestBits(CMMflags::AutoDirectionActive) && Machine().SupportsAutoDirection());
    // The check mark follows the flag even while the item is greyed.
    pCmdUI->SetCheck(flags.TestBits(CMMflags::AutoDirectionAvailable) ? 1 : 0);
}

void CMeasurePart::OnAutoFeature() {
    const CMMflags& flags = systemState.machineFlags;
    if (!flags.TestBits(CMMflags::AutoDirectionAvailable) || !flags.TestBits(CMMflags::OrnMagic)) return;
    // The command works as a switch: with the palette already showing it hides it and stops the
    // automatic run instead of starting one.
    if (m_host.RecognitionBarShown()) {
        m_host.HideRecognitionBar();
        m_host.StopAutoRun();
        return;
    }
    m_host.ShowAutoBoxBar();
    // The palette and the hit count are in place before the measure command starts.
    Session().requiredHits = 999;
    m_measuring.OnMeasure(ID_AUTO_FEATURE);
}

void CMeasurePart::OnVectorPoint() {
    if (!VectorPointsAvailable()) {
        m_host.ShowMessage(kIdsVectorPointsNotAvailable);
        return;
    }
    // OnAutoDirection toggles, so calling it with sensing already on would switch it off; the
    // first test prevents that. The menu item itself needs this flag to be enabled.
    if (!systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable) && Machine().SupportsAutoDirection())
        OnAutoDirection();
    ClearHits(Document());
    // A dialog the operator has closed leaves its object behind. It is dropped here so that a new
    // window is made; one still open is used again.
    if (m_pVectorDialog && m_pVectorDialog->Finished()) m_pVectorDialog.reset();
    if (!m_pVectorDialog) {
        m_pVectorDialog = std::make_unique<CVectorDccPoint>(m_host, m_measuring, m_host.Frame());
        m_pVectorDialog->Create(CVectorDccPoint::IDD, m_host.Frame());
    }
    // Settings and steps are loaded on every call, for a reused dialog too, and UpdateData(FALSE)
    // then carries the members into the controls. The window must exist by that time, hence after
    // Create.
    m_pVectorDialog->LoadScanSettings();
    m_pVectorDialog->ApplyMode();
    m_pVectorDialog->LoadSteps();
    m_pVectorDialog->ShowWindow(SW_SHOWNOACTIVATE);
    m_pVectorDialog->UpdateData(FALSE);
    m_pVectorDialog->SetFocus();
}

void CMeasurePart::OnUpdateVectorPoint(CCmdUI* pCmdUI) {
    const CMMflags& flags = systemState.machineFlags;
    const Stylus_tp* stylus = Document().GetCurrentStylus();
    // The stylus pointer is tested before its type is read, so the item is simply greyed when no
    // stylus is current.
    pCmdUI->Enable(VectorPointsAvailable() && flags.TestBits(CMMflags::AutoDirectionAvailable) &&
                   !flags.TestBits(CMMflags::FileLock) && stylus && stylus->qualType == kQualBall);
}

bool CMeasurePart::VectorPointsAvailable() const { return true; }

void CMeasurePart::CloseVectorPointWindows() {
    // The drive goes first, then the dialog; each has its window destroyed before its object is
    // released. Calling this with neither open does nothing.
    CloseVectorDrive();
    if (m_pVectorDialog && m_pVectorDialog->IsWindow()) m_pVectorDialog->DestroyWindow();
    m_pVectorDialog.reset();
}

// A finished dialog counts as absent although its object may live on until the next OnVectorPoint.
bool CMeasurePart::HasVectorPointDialog() const { return m_pVectorDialog && !m_pVectorDialog->Finished(); }

void CMeasurePart::GetNominalVector(double* out) const {
    for (int axis = 0; axis < 3; ++axis) out[axis] = m_dNominalVector[axis];
}

void CMeasurePart::SetNominalVector(const double* v) {
    // Stored as given, without normalising or converting: callers supply a unit vector in machine
    // coordinates, as OpenRunVectorDrive does.
    for (int axis = 0; axis < 3; ++axis) m_dNominalVector[axis] = v[axis];
}

bool CMeasurePart::GetDriveTeachPoints(double* standOff, double* target) const {
    // With no drive both outputs are left unwritten, so the caller has to check the result before
    // using them.
    if (!m_pVectorDrive) return false;
    for (int a = 0; a < 3; ++a) standOff[a] = m_pVectorDrive->m_standOffPoint[a], target[a] = m_pVectorDrive->m_target[a];
    return true;
}

void CMeasurePart::SetDriveExpectedTarget(const double* p) {
    // Without a drive the call is silently ignored, so the measuring code need not ask first.
    if (m_pVectorDrive) m_pVectorDrive->SetExpectedTarget(p[0], p[1], p[2]);
}

void CMeasurePart::SetDriveApproachFromIp(const double* p) {
    if (m_pVectorDrive) m_pVectorDrive->SetApproachFromIP(p[0], p[1], p[2]);
}

CVectorPtDrive* CMeasurePart::OpenVectorDrive(bool autoRunShown) {
    // The stop of a run closes the window it opened; the object goes with it.
    if (m_pVectorDrive && !m_pVectorDrive->IsWindow()) m_pVectorDrive.reset();
    if (!m_pVectorDrive) {
        // Made once and shared by later drives, each of which keeps a reference to it.
        if (!m_pDriveHost) m_pDriveHost = std::make_unique<CMeasureDriveHost>(*this, m_host);
        m_pVectorDrive = std::make_unique<CVectorPtDrive>(*m_pDriveHost, Pcs(), m_host.Frame());
        // Set before Create, so it is known while the window is being built. A drive that is
        // already open keeps its earlier setting, whatever autoRunShown says.
        m_pVectorDrive->m_nAutoRunShow = autoRunShown ? SW_SHOW : SW_HIDE;
        m_pVectorDrive->Create(CVectorPtDrive::IDD, m_host.Frame());
    }
    // Ownership stays here: the pointer is for use until CloseVectorDrive or a later reopening,
    // and must not be deleted by the caller.
    return m_pVectorDrive.get();
}

CWnd* CMeasurePart::OpenRunVectorDrive(const ent_tp& record) {
    CVectorPtDrive* drive = OpenVectorDrive(false);
    if (!drive) return nullptr;
    // The recorded nominal and direction, without the reporting offsets, in the step's own system.
    const std::int16_t slot = std::int16_t(record.pcsSlot);
    double nominal[3], direction[3], target[3];
    for (int a = 0; a < 3; ++a) {
        // The offset is taken off the reported nominal to get the point to be probed: 10.5 with an
        // offset of 0.5 gives 10.0.
        nominal[a] = record.GetTolNominal(a) - record.GetTolRowOffset(a);
        // Output values 30, 31 and 32 are the three components of the direction.
        direction[a] = record.GetOutputValue(30 + a, false, true);
    }
    VecNormalize(direction, direction, 3);
    // Position and direction differ in the last argument, 1 and 0: a point is shifted and turned
    // into machine coordinates, a direction must only be turned.
    Pcs().PcsToMcs(nominal, nominal, slot, 1);
    Pcs().PcsToMcs(direction, direction, slot, 0);
    // Has to follow the conversion, since the shared nominal vector is kept in machine
    // coordinates.
    SetNominalVector(direction);
    const double r = m_host.AutoFeatureHost().Motion().GetCurrentStylusRadius();
    // The tip centre stops one radius out from the surface along the direction. With a nominal z
    // of 10, direction (0, 0, 1) and radius 2 the target z is 12.
    for (int a = 0; a < 3; ++a) target[a] = nominal[a] + r * direction[a];
    drive->SetVectorPoint(target, nominal, nominal, false);
    double shown[3];
    // Shown in the system that is current now, which need not be the step's own system used above.
    Pcs().RotateToPcs(shown, direction, Pcs().current);
    drive->ShowVector(shown[0], shown[1], shown[2]);
    drive->SelectMainAxis();
    // The setting is kept in the base unit, so it is scaled by the record's unit factor and not by
    // that of the display.
    drive->m_dProbeBand = AfxGetProfile().GetProfileDouble("SYSTEM SETTINGS", "Vpt Probe", 0.0002) * record.GetUnitFactor();
    drive->m_bFrozen = false;
    drive->ShowWindow(SW_SHOWNOACTIVATE);
    // From here on hits count as manual hits of a vector point; the note is refreshed after that.
    Document().session.command = ID_VECTOR_POINT_MANUAL_HIT;
    drive->UpdateNote();
    return drive;
}

void CMeasurePart::CloseVectorDrive() {
    // The window is destroyed while its object still exists. The shared drive host is kept for the
    // next drive.
    if (m_pVectorDrive && m_pVectorDrive->IsWindow()) m_pVectorDrive->DestroyWindow();
    m_pVectorDrive.reset();
}

// ---- The roles whose subsystems are not built yet. Each answers that it is not available, so the
// measuring code starts none of their commands and greys their menu commands; the members below are then
// never called with one of those commands current, and their queries answer that nothing of theirs is open.

void CMeasurePart::GetCadNominalPoint(double* out) const {
    // Answers with the point last given to SetCadNominalPoint; no model is searched here.
    for (int axis = 0; axis < 3; ++axis) out[axis] = m_dCadNominalPoint[axis];
}

void CMeasurePart::SetCadNominalPoint(const double* p) {
    for (int axis = 0; axis < 3; ++axis) m_dCadNominalPoint[axis] = p[axis];
}

void CMeasurePart::GetScanClearancePoint(double* out) const { out[0] = out[1] = out[2] = 0.0; }
bool CMeasurePart::IsSelectingDataPoints() const { return false; }
void CMeasurePart::DeleteSelectedDataPoints() {}

