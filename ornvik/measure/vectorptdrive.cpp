/*
 * Takes a probe to one vector point, by hand or by DCC moves. For a hand-driven probe,
 * SetVectorPoint and ShowVector store the point and pick the axis to probe along, and
 * UpdatePosition turns the machine position into remaining distances that Refresh draws. Under
 * DCC, OnAutoRun moves to a fully known point; when only the position is known the order is
 * SetExpectedTarget, SetApproachFromIP (which runs ScanForNormal), then MeasureAlongNormal with
 * the host's nominal vector. The search borrows one slot of the shared part-system table from
 * BuildApproachPcs until RestoreApproachPcs, and its circle of points is converted to machine
 * coordinates through that slot.
 */
#include "vectorptdrive.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <QFont>
#include <QImage>
#include <QPainter>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/bitmapresource.h"
#include "ornvik/ui/buttonpicture.h"
#include "ornvik/ui/ctlcolor.h"
#include "ornvik/ui/textformat.h"

namespace {
// OnInitDialog reads the window placement under this section and key and OnDestroy writes it
// there, so both must keep using the same pair.
constexpr const char* kPlacementSection = "Settings";
constexpr const char* kPlacementKey = "VPDrive";

// kIdsAxisX starts a run of three strings: UpdateNote adds an axis index of 0 to 2 to it, so the
// letters for X, Y and Z must stay consecutive.
enum : UINT {
    kIdsTargetAxes = 84, kIdsStandOffTarget = 85, kIdsCaptureTarget = 86, kIdsAboveTarget = 88,
    kIdsCapturingNormal = 92, kIdsCaptureVectorPoint = 93, kIdsStartMotors = 1554, kIdsAxisX = 1039,
};
// Reason codes handed to the host unchanged. StartMotors and ActivateModeDcc each take one, and
// auto run and the intermediate move pass the same code to both.
enum : int {
    kDccAutoRun = 47, kDccIntermediate = 46, kDccSearch = 48, kMotorsSearch = 48, kMotorsWait = 500,
    kHitsAutoRun = 14, kHitsSearch = 15, kHitsNormal = 16, kJoyAfterNormal = 33,
};

// Registered during static initialisation, before a dialog with this IDD can be created. The items
// with empty text are filled later, the read-outs by DDX_Text and the flags by the indicator
// pictures.
const CDialogTemplateRegistration kTemplate(
    {CVectorPtDrive::IDD,
     "ORN-Plus\xC2\xA9 ~ Vector Point Positioning",
     260,
     200,
     {
         {DlgItemKind::GroupBox, 259, "Target Position", 7, 5, 150, 90},
         {DlgItemKind::LText, CVectorPtDrive::kFlagX, "", 12, 22, 10, 10},
         {DlgItemKind::LText, CVectorPtDrive::kReadX, "", 25, 15, 125, 24},
         {DlgItemKind::LText, CVectorPtDrive::kFlagY, "", 12, 48, 10, 10},
         {DlgItemKind::LText, CVectorPtDrive::kReadY, "", 25, 41, 125, 24},
         {DlgItemKind::LText, CVectorPtDrive::kFlagZ, "", 12, 74, 10, 10},
         {DlgItemKind::LText, CVectorPtDrive::kReadZ, "", 25, 67, 125, 24},
         {DlgItemKind::GroupBox, 255, "IJK Vectors", 162, 5, 90, 60},
         {DlgItemKind::LText, CVectorPtDrive::kReadI, "", 167, 17, 80, 10},
         {DlgItemKind::LText, CVectorPtDrive::kReadJ, "", 167, 32, 80, 10},
         {DlgItemKind::LText, CVectorPtDrive::kReadK, "", 167, 47, 80, 10},
         {DlgItemKind::GroupBox, -1, "Approach Selector", 162, 68, 90, 60},
         {DlgItemKind::PushButton, CVectorPtDrive::kMinusY, "&1", 167, 80, 25, 14},
         {DlgItemKind::PushButton, CVectorPtDrive::kMinusZ, "&2", 195, 80, 25, 14},
         {DlgItemKind::PushButton, CVectorPtDrive::kMinusX, "&4", 223, 80, 25, 14},
         {DlgItemKind::PushButton, CVectorPtDrive::kPlusX, "&6", 167, 100, 25, 14},
         {DlgItemKind::PushButton, CVectorPtDrive::kPlusZ, "&8", 195, 100, 25, 14},
         {DlgItemKind::PushButton, CVectorPtDrive::kPlusY, "&9", 223, 100, 25, 14},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 100, 150, 60},
         {DlgItemKind::PushButton, CVectorPtDrive::kAutoRun, "&AutoRun", 130, 175, 58, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 194, 175, 58, 14},
     }});

// Indexed by axis, 0 to 2 for X, Y, Z, like m_bAxisFlags and m_remaining. The control ids are not
// consecutive (1001, 1002, 381), so they must be looked up here rather than computed.
const int kReadouts[3] = {CVectorPtDrive::kReadX, CVectorPtDrive::kReadY, CVectorPtDrive::kReadZ};
const int kIndicators[3] = {CVectorPtDrive::kFlagX, CVectorPtDrive::kFlagY, CVectorPtDrive::kFlagZ};

// The approach buttons as the number pad lays them out, Y on the diagonal.
const struct {
    int id;
    UINT bitmap;
    ButtonArrow arrow;
} kApproach[6] = {
    {CVectorPtDrive::kMinusY, 113, {-1, -1}}, {CVectorPtDrive::kMinusZ, 114, {0, -1}},
    {CVectorPtDrive::kMinusX, 116, {-1, 0}},  {CVectorPtDrive::kPlusX, 118, {1, 0}},
    {CVectorPtDrive::kPlusZ, 120, {0, 1}},    {CVectorPtDrive::kPlusY, 121, {1, 1}},
};

// A filled disc beside an axis still to position, a ring beside the one probed along.
void RegisterIndicatorPicture(UINT id, bool filled) {
    // A bitmap already registered under the id is kept, which also makes opening the dialog a
    // second time harmless.
    if (AfxFindBitmapResource(id)) return;
    constexpr int kSize = 14;
    QImage image(kSize, kSize, QImage::Format_RGB888);
    image.fill(QColor(212, 208, 200));
    {
        // The inner block destroys the painter before the image is read below; a QImage should not
        // be used while a painter is still active on it.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 128), 2.0));
        p.setBrush(filled ? QBrush(QColor(0, 0, 128)) : QBrush(Qt::NoBrush));
        // The ellipse spans 2 to 12 and the pen adds 1 on each side, so the drawing covers 1 to 13
        // and stays inside the 14 pixels.
        p.drawEllipse(QRectF(2, 2, kSize - 4, kSize - 4));
    }
    AfxRegisterBitmapResource(id, BmpFileOf(image));
}
}  // namespace

// The range handler relies on kMinusY (1038) being the lowest approach id and kPlusY (1046) the
// highest. A new control numbered between them would also reach OnApproachButton.
BEGIN_MESSAGE_MAP(CVectorPtDrive, CDialogDefault)
    ON_CONTROL_RANGE(BN_CLICKED, kMinusY, kPlusY, OnApproachButton)
    ON_BN_CLICKED(kAutoRun, OnAutoRun)
END_MESSAGE_MAP()

CVectorPtDrive::CVectorPtDrive(CVectorPtDriveHost& host, CPcsTable& pcs, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_pcs(pcs) {
    // A member because Refresh hands out its address as the background brush; a local brush would
    // be gone by the time the control is painted.
    m_whiteBrush.CreateSolidBrush(RGB(255, 255, 255));
}

// The flags are read on each call, so a change of units shows with the next position update
// without telling this dialog.
double CVectorPtDrive::UnitFactor() const {
    const DWORD units = systemState.generalFlags.GetWord();
    return GetUnitFactor(&units);
}

// A precision outside 1 to 20 falls back to one decimal: 1.5 is shown as 1.5000 at precision 4,
// but as 1.5 at precision 0.
CString CVectorPtDrive::Shown(double v) const {
    const int p = m_host.GetDroPrecision();
    return FormatString("%.*lf", p >= 1 && p <= 20 ? p : 1, v);
}

BOOL CVectorPtDrive::OnInitDialog() {
    CProfile& p = AfxGetProfile();
    m_onTargetColour = COLORREF(p.GetProfileInt("VP", "VP On Target", int(RGB(0, 255, 0))));
    QFont font("Arial");
    font.setPixelSize(kReadoutFontHeight);
    font.setWeight(QFont::Bold);
    for (int id : kReadouts)
        if (CWnd* w = GetDlgItem(id)) w->GetSafeHwnd()->setFont(font);
    // A missing picture is only traced; the button still works, with its key number as caption.
    for (int b = 0; b < 6; ++b)
        if (!AttachButtonPicture(m_approachButtons[b], UINT(kApproach[b].id), this, kApproach[b].bitmap, 0, 0,
                                 kApproach[b].arrow))
            TRACE("the approach button %d has no picture\n", kApproach[b].id);
    // Both pictures must be registered before the indicators are created, since the indicators
    // refer to them by id.
    RegisterIndicatorPicture(kPositionedBitmap, true);
    RegisterIndicatorPicture(kApproachBitmap, false);
    for (int a = 0; a < 3; ++a) m_indicators[a].Create(this, UINT(kIndicators[a]), m_bAxisFlags[a] ? kPositionedBitmap : kApproachBitmap);
    CDialogDefault::OnInitDialog();
    // m_nAutoRunShow is applied only here, so the owner has to set it before the window is
    // created. The button is hidden by default.
    if (CWnd* w = GetDlgItem(kAutoRun)) w->ShowWindow(m_nAutoRunShow);
    WINDOWPLACEMENT wp{};
    if (AfxReadWindowPlacement(kPlacementSection, kPlacementKey, wp)) {
        // Unless it was saved maximised, the window is shown without activation, so it does not
        // take the focus from the window in use; a saved minimised state is also undone this way.
        if (wp.showCmd != SW_SHOWMAXIMIZED) wp.showCmd = SW_SHOWNOACTIVATE;
        SetWindowPlacement(&wp);
    }
    // Texts and flags set before the window existed were only stored, so they are drawn now.
    Refresh();
    return TRUE;
}

void CVectorPtDrive::OnCancel() {
    RestoreApproachPcs();
    CDialogDefault::OnCancel();
}

void CVectorPtDrive::OnDestroy() {
    SaveWindowPlacement(kPlacementSection, kPlacementKey);
    // After a cancel this does nothing, because the first restore clears the active flag. It
    // covers the window being destroyed without OnCancel.
    RestoreApproachPcs();
    CDialogDefault::OnDestroy();
}

void CVectorPtDrive::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, kReadX, m_strX);
    DDX_Text(pDX, kReadY, m_strY);
    DDX_Text(pDX, kReadZ, m_strZ);
    DDX_Text(pDX, kReadI, m_strI);
    DDX_Text(pDX, kReadJ, m_strJ);
    DDX_Text(pDX, kReadK, m_strK);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
}

COLORREF CVectorPtDrive::ReadoutColour(int axis) const {
    if (!m_bAxisFlags[axis]) return RGB(0, 0, 0);
    // Both sides are in display units, since m_remaining already carries the unit factor. With a
    // band of 0.005, a remaining distance of -0.004 counts as on target and 0.006 does not.
    return std::fabs(m_remaining[axis]) <= m_dProbeBand + m_remainingSlack[axis] ? m_onTargetColour : kOffTarget;
}

// Controls are coloured when asked, so each refresh asks again with the remaining distances it shows.
void CVectorPtDrive::Refresh() {
    // The setters may run before the window is created: they change the members, and the drawing
    // is skipped until OnInitDialog calls Refresh.
    if (!GetSafeHwnd()) return;
    UpdateData(FALSE);
    for (int a = 0; a < 3; ++a) m_indicators[a].SetBitmap(m_bAxisFlags[a] ? kPositionedBitmap : kApproachBitmap);
    AfxApplyCtlColors(this, [this](CDC* pDC, CWnd* pWnd, UINT kind) -> CBrush* {
        if (!pWnd || kind != CTLCOLOR_STATIC) return nullptr;
        const HWND hwnd = pWnd->GetSafeHwnd();
        // Controls are recognised by window handle. The first match decides, and statics other
        // than the three read-outs and the note get no brush from here.
        for (int a = 0; a < 3; ++a) {
            CWnd* r = GetDlgItem(kReadouts[a]);
            if (!r || r->GetSafeHwnd() != hwnd) continue;
            pDC->SetTextColor(ReadoutColour(a));
            pDC->SetBkColor(m_whiteBrush.m_color);
            return &m_whiteBrush;
        }
        CWnd* note = GetDlgItem(IDC_NOTE);
        if (note && note->GetSafeHwnd() == hwnd) {
            pDC->SetTextColor(kNoteColour);
            pDC->SetBkColor(m_whiteBrush.m_color);
            return &m_whiteBrush;
        }
        return nullptr;
    });
}

void CVectorPtDrive::OnPaint() { Refresh(); }

void CVectorPtDrive::SetVectorPoint(const double* target, const double* nominal, const double* standOffPoint, bool dcc) {
    for (int a = 0; a < 3; ++a) {
        m_target[a] = target[a];
        m_nominal[a] = nominal[a];
        m_standOffPoint[a] = standOffPoint[a];
        // This is the point UpdatePosition counts down to: the stand-off point under DCC, the
        // target itself when the operator moves the probe by hand.
        m_approachPoint[a] = dcc ? standOffPoint[a] : target[a];
    }
}

void CVectorPtDrive::ShowVector(double i, double j, double k) {
    m_strI = Shown(i), m_strJ = Shown(j), m_strK = Shown(k);
    m_vector[0] = i, m_vector[1] = j, m_vector[2] = k;
    // This changes only the flags, not the screen; the indicators follow at the next UpdateNote or
    // UpdatePosition.
    SelectMainAxis();
}

void CVectorPtDrive::SelectMainAxis() {
    for (bool& f : m_bAxisFlags) f = true;
    // The sign does not matter: for (0.1, -0.9, 0.4) the index is 1, so Y becomes the probing axis
    // while X and Z are to be positioned.
    m_bAxisFlags[VecMaxAbsIndex(m_vector, 3)] = false;
}

void CVectorPtDrive::UpdatePosition(double x, double y, double z) {
    // SetExpectedTarget sets m_bFrozen so that the read-outs keep showing the expected target
    // instead of being overwritten by the next machine position.
    if (!m_bFrozen) {
        const double position[3] = {x, y, z};
        const double f = UnitFactor();
        for (int a = 0; a < 3; ++a) {
            // Signed, position minus goal: at 10.2 with a goal of 10.0 and a factor of 25.4 the
            // read-out shows 5.08, and it changes sign once the probe has passed the goal.
            m_remaining[a] = (position[a] - m_approachPoint[a]) * f;
            // The difference is only as exact as the coordinates it comes from.
            m_remainingSlack[a] =
                8.0 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(position[a]), std::fabs(m_approachPoint[a])) * f;
        }
        m_strX = Shown(m_remaining[0]), m_strY = Shown(m_remaining[1]), m_strZ = Shown(m_remaining[2]);
    }
    // Runs even while frozen, and then passes on the distances last computed.
    m_host.MirrorToReadoutBar(m_remaining);
    Refresh();
}

void CVectorPtDrive::UpdateNote() {
    switch (m_host.Session().command) {
    case ID_VECTOR_POINT_TARGETED_DCC: m_strNote = LoadResString(kIdsStandOffTarget); break;
    case ID_VECTOR_POINT_MANUAL_HIT:
    case ID_VECTOR_POINT_TARGETED: {
        // Two axes to position, then the one to probe along.
        int order[3] = {2, 0, 1};
        // The letters stay in cyclic order with the probing axis last: Z, X, Y for Y, then Y, Z, X
        // for X, and X, Y, Z for Z. Without a probing axis, all flags true, the text reads as for
        // X.
        if (m_bAxisFlags[1]) {
            if (m_bAxisFlags[2]) order[0] = 1, order[1] = 2, order[2] = 0;
            else order[0] = 0, order[1] = 1, order[2] = 2;
        }
        CString letters[3];
        for (int n = 0; n < 3; ++n) letters[n] = LoadResString(kIdsAxisX + UINT(order[n]));
        m_strNote = AfxFormatStringId(kIdsTargetAxes, letters[0].c_str(), letters[1].c_str(), letters[2].c_str());
        break;
    }
    case ID_VECTOR_DRIVE_TARGET: m_strNote = LoadResString(kIdsCaptureTarget); break;
    case ID_VECTOR_DRIVE_APPROACH: m_strNote = LoadResString(kIdsAboveTarget); break;
    default: m_strNote.clear(); break;
    }
    // The note text is kept in m_strNote as well, because Refresh writes that member to the same
    // control and would otherwise bring back an older note.
    SetNoteText(m_strNote.c_str());
    Refresh();
}

void CVectorPtDrive::ClearReadouts() {
    // Only the texts are emptied. The remaining distances and the vector are kept, so the colours
    // and the probing axis do not change.
    for (CString* s : {&m_strX, &m_strY, &m_strZ, &m_strI, &m_strJ, &m_strK}) s->clear();
    Refresh();
}

void CVectorPtDrive::OnApproachButton(UINT nID) {
    // The minus and plus buttons of an axis do the same thing: they choose the axis to probe
    // along, not a direction. Ids that are neither X nor Y count as Z.
    int axis = 2;
    if (nID == kMinusX || nID == kPlusX) axis = 0;
    else if (nID == kMinusY || nID == kPlusY) axis = 1;
    for (int a = 0; a < 3; ++a) m_bAxisFlags[a] = a != axis;
    UpdateNote();
}

// The DCC routines that ask this do so before changing the mode, the speeds or the part systems,
// so a refusal leaves all of these as they were.
bool CVectorPtDrive::StartMotors(int reason) {
    if (m_host.MotorsOn()) return true;
    if (!m_host.AskOkCancel(kIdsStartMotors)) return false;
    // OK means start them: moving with the motors off would leave the machine where it is.
    return m_host.SwitchMotors(reason, 1, kMotorsWait) != 0 && m_host.MotorsOn();
}

void CVectorPtDrive::Move(int kind, const double* machinePoint, bool linearOnly) {
    CMotionHost& motion = m_host.Motion();
    double t[3] = {machinePoint[0], machinePoint[1], machinePoint[2]};
    double offset[3];
    motion.GetStylusTipOffset(m_host.GetCurrentStylusNumber(), offset);
    // The move is given for the machine position, not the tip: to bring a tip with offset 1.2 to
    // 5.0, the machine goes to 3.8. The inverse compensation then works on that machine position,
    // in place.
    for (int a = 0; a < 3; ++a) t[a] -= offset[a];
    if (linearOnly) m_host.UncompensateLinear(t[0], t[1], t[2]);
    else motion.UncompensateTarget(t[0], t[1], t[2]);
    motion.PerformMove(kind, t[0], t[1], t[2], 0.0, 0.0, 0.0);
}

bool CVectorPtDrive::OnAutoRun() {
    if (!StartMotors(kDccAutoRun)) return false;
    m_host.ActivateModeDcc(kDccAutoRun);
    double nominal[3];
    m_host.GetNominalVector(nominal);
    // The measuring move aims beyond the surface, against the normal, so that contact comes before
    // the move ends. With normal (0, 0, 1), target height 2.0 and overTravel 0.1 it aims at 1.9.
    for (int a = 0; a < 3; ++a) m_measuringTarget[a] = m_target[a] - overTravel * nominal[a];
    CMotionHost& motion = m_host.Motion();
    motion.SetTraverseSpeed(traverseSpeed);
    motion.SetProbingSpeed(probingSpeed);
    // Stored before SendRequiredHits, which sends the session's count to the controller.
    m_host.Session().requiredHits = 1;
    m_host.SendRequiredHits(kHitsAutoRun);
    Move(CMotionHost::kStandOffMove, m_standOffPoint);
    Move(CMotionHost::kMeasureMove, m_measuringTarget);
    Move(CMotionHost::kStandOffMove, m_standOffPoint);
    return true;
}

bool CVectorPtDrive::MoveToIntermediatePoint() {
    if (!StartMotors(kDccIntermediate)) return false;
    m_host.ActivateModeDcc(kDccIntermediate);
    m_host.Motion().SetTraverseSpeed(traverseSpeed);
    double machine[3];
    // The intermediate point is kept in the current part system, while the report and the move
    // both need machine coordinates.
    m_pcs.PcsToMcs(machine, m_intermediatePoint, m_pcs.current, 1);
    m_host.ReportIntermediatePoint(machine);
    Move(CMotionHost::kStandOffMove, machine, true);
    return true;
}

void CVectorPtDrive::SetExpectedTarget(double x, double y, double z) {
    const double f = UnitFactor();
    m_expectedTarget[0] = x, m_expectedTarget[1] = y, m_expectedTarget[2] = z;
    // m_expectedTarget keeps the unscaled part coordinates that the search converts later;
    // m_nominal holds the same point in display units for the read-outs.
    for (int a = 0; a < 3; ++a) m_nominal[a] = m_expectedTarget[a] * f;
    m_bFrozen = true;
    m_strX = Shown(m_nominal[0]), m_strY = Shown(m_nominal[1]), m_strZ = Shown(m_nominal[2]);
    m_strNote = LoadResString(kIdsAboveTarget);
    SetNoteText(m_strNote.c_str());
    CMeasureSession& session = m_host.Session();
    session.command = ID_VECTOR_DRIVE_APPROACH;
    session.requiredHits = 1;
    systemState.approachDir1 = '5';
    Refresh();
}

// Needs SetExpectedTarget first, and an intermediate point that differs from the target, as the
// direction runs from the target to that point. Target (1, 2, 0) and point (1, 2, 0.5) give a
// stand-off of 0.5 and the direction (0, 0, 1). If the motors are refused, the direction and the
// note stay on screen and nothing moves.
void CVectorPtDrive::SetApproachFromIP(double x, double y, double z) {
    m_intermediatePos[0] = x, m_intermediatePos[1] = y, m_intermediatePos[2] = z;
    double d[3];
    for (int a = 0; a < 3; ++a) d[a] = m_intermediatePos[a] - m_expectedTarget[a];
    vecPointStandOff = VecNorm(d, 3);
    VecNormalize(m_approachDir, d, 3);
    m_strI = Shown(m_approachDir[0]), m_strJ = Shown(m_approachDir[1]), m_strK = Shown(m_approachDir[2]);
    m_strNote = LoadResString(kIdsCapturingNormal);
    SetNoteText(m_strNote.c_str());
    Refresh();
    ScanForNormal();
}

bool CVectorPtDrive::ScanForNormal() {
    if (!StartMotors(kMotorsSearch)) return false;
    m_host.ActivateModeDcc(kDccSearch);
    CMotionHost& motion = m_host.Motion();
    motion.SetTraverseSpeed(traverseSpeed);
    motion.SetProbingSpeed(probingSpeed);
    // Must come before the plane axis is read and the points are converted, since it fills the
    // slot that both use.
    BuildApproachPcs();

    // The circle lies across the normal axis of the approach system.
    const int n = m_pcs.records[kCadPcsSlot].planeAxis;
    const int cosAxis = (n + 1) % 3, sinAxis = (n + 2) % 3;
    // Three points are the fewest that fix a plane, so a count outside 3 to 5 becomes 3.
    if (m_nSearchHits < 3 || m_nSearchHits > 5) m_nSearchHits = 3;
    CMeasureSession& session = m_host.Session();
    session.requiredHits = m_nSearchHits;
    m_host.SendRequiredHits(kHitsSearch);
    const double step = 2.0 * std::numbers::pi / m_nSearchHits;
    m_dScanDiameter /= 2.0;
    const double r = m_dScanDiameter;

    session.ClearHits();
    session.command = ID_VECTOR_DRIVE_NORMAL;
    session.requiredHits = m_nSearchHits;
    session.hitsTaken = 0;
    systemState.approachDir1 = '5';
    systemState.workingPlane = 0;
    m_host.Repaint();
    m_host.CompleteFeature();

    m_searchPoints.clear();
    for (int i = 0; i < m_nSearchHits; ++i) {
        // The component along the normal axis stays 0, so the circle lies at the height of the
        // intermediate point, which is the slot's origin. With 3 hits and plane axis 2 the points
        // are (r, 0), (-0.5r, 0.87r) and (-0.5r, -0.87r) in the first two axes.
        double local[3] = {0, 0, 0};
        local[cosAxis] = r * std::cos(i * step);
        local[sinAxis] = r * std::sin(i * step);
        std::array<double, 3> point;
        m_pcs.PcsToMcs(point.data(), local, kCadPcsSlot, 1);
        m_searchPoints.push_back(point);
        // Each probe runs the full distance down to the expected target and overTravel beyond it:
        // a distance of 0.5 and an overTravel of 0.1 give a measuring move of 0.6.
        double measuring[3];
        for (int a = 0; a < 3; ++a)
            measuring[a] = point[a] - (overTravel + m_dApproachDistance) * m_approachUnit[a];
        Move(CMotionHost::kStandOffMove, point.data());
        Move(CMotionHost::kMeasureMove, measuring);
        Move(CMotionHost::kStandOffMove, point.data());
    }
    return true;
}

void CVectorPtDrive::BuildApproachPcs() {
    double p[3], t[3], u[3];
    m_pcs.PcsToMcs(p, m_intermediatePos, m_pcs.current, 1);
    m_pcs.PcsToMcs(t, m_expectedTarget, m_pcs.current, 1);
    for (int a = 0; a < 3; ++a) u[a] = p[a] - t[a];
    m_dApproachDistance = VecNorm(u, 3);
    VecNormalize(u, u, 3);
    // Copied before the sign changes below, so m_approachUnit still points from the target to the
    // intermediate point and the measuring moves go towards the part. The slot's own axis may
    // point the other way.
    for (int a = 0; a < 3; ++a) m_approachUnit[a] = u[a];

    // Saved only on the first build. A repeated search without a restore in between would
    // otherwise save the temporary system as the original one.
    if (!m_bApproachPcsActive) {
        m_savedSlot404 = m_pcs.records[kCadPcsSlot];
        m_savedIndexes[0] = m_pcs.current, m_savedIndexes[1] = m_pcs.latest, m_savedIndexes[2] = m_pcs.highest;
        m_bApproachPcsActive = true;
    }
    m_nSavedPcs = m_pcs.current;
    view_tp& slot = m_pcs.records[kCadPcsSlot];
    slot.number = kCadPcsSlot;
    slot.SetComplete();

    double m[3];
    m_pcs.RotateToPcs(m, u, m_pcs.current);
    // The axis is chosen in the current part system, so the approach system keeps the axis naming
    // of the system the operator works in.
    const int d = VecMaxAbsIndex(m, 3);
    slot.planeAxis = d;
    if (m[d] < 0.0)
        for (double& c : u) c = -c;
    const view_tp& current = m_pcs.Record(m_pcs.current);
    double A[3], B[3];
    // The helper axis must not be nearly parallel to u, or the cross products would vanish: X
    // serves when the approach is mainly along Z, and Z serves otherwise.
    for (int a = 0; a < 3; ++a) A[a] = d == 2 ? current.AxisX()[a] : current.AxisZ()[a];
    // Two cross products make a right-angled set: B stands across the helper axis and u, then A is
    // rebuilt across u and B. For u = (0, 0, 1) and A = (1, 0, 0), A comes back unchanged and B
    // lies along Y.
    VecCross(B, A, u, 3);
    VecCross(A, u, B, 3);
    auto nonNegative = [](double* v, int c) {
        if (v[c] < 0.0)
            for (int a = 0; a < 3; ++a) v[a] = -v[a];
    };
    // Each axis is turned so that its own main component is not negative, then filed under its
    // number with u at index d. This fixes the directions but not the handedness.
    const double* axes[3];
    if (d == 0) {
        nonNegative(u, 0), nonNegative(B, 1), nonNegative(A, 2);
        axes[0] = u, axes[1] = B, axes[2] = A;
    } else if (d == 1) {
        nonNegative(u, 1), nonNegative(B, 0), nonNegative(A, 2);
        axes[0] = B, axes[1] = u, axes[2] = A;
    } else {
        nonNegative(u, 2), nonNegative(B, 1), nonNegative(A, 0);
        axes[0] = A, axes[1] = B, axes[2] = u;
    }
    // The slot's axes are written last, from local copies, because on a repeated search the
    // current system can be this very slot.
    for (int r = 0; r < 3; ++r) VecNormalize(slot.axes[r], axes[r], 3);
    for (int a = 0; a < 3; ++a) slot.origin[a] = p[a];
    m_pcs.current = m_pcs.latest = m_pcs.highest = kCadPcsSlot;
}

void CVectorPtDrive::RestoreApproachPcs() {
    // The flag lets cancel, destroy and the end of the search all call this, with only the first
    // one after a build writing to the table.
    if (!m_bApproachPcsActive) return;
    m_pcs.records[kCadPcsSlot] = m_savedSlot404;
    m_pcs.current = m_savedIndexes[0], m_pcs.latest = m_savedIndexes[1], m_pcs.highest = m_savedIndexes[2];
    m_bApproachPcsActive = false;
}

void CVectorPtDrive::MeasureAlongNormal() {
    double nominal[3], shown[3];
    m_host.GetNominalVector(nominal);
    m_pcs.RotateToPcs(shown, nominal, m_pcs.current);
    m_strI = Shown(shown[0]), m_strJ = Shown(shown[1]), m_strK = Shown(shown[2]);
    m_strNote = AfxFormatStringId(kIdsCaptureVectorPoint, m_strI.c_str(), m_strJ.c_str(), m_strK.c_str());
    SetNoteText(m_strNote.c_str());
    Refresh();

    // While the approach system is active the first saved index is used, because after a repeated
    // search m_nSavedPcs would name the temporary slot itself.
    const std::int16_t restored = m_bApproachPcsActive ? m_savedIndexes[0] : std::int16_t(m_nSavedPcs);
    m_pcs.current = restored;
    m_nSavedPcs = 0;
    CMeasureSession& session = m_host.Session();
    session.command = ID_VECTOR_POINT_SEARCH;
    // The expected target was entered in the original system, so that one must be current again
    // before this conversion. The result replaces the part coordinates, so another run needs a new
    // SetExpectedTarget first.
    m_pcs.PcsToMcs(m_expectedTarget, m_expectedTarget, m_pcs.current, 1);
    m_host.CompleteFeature();

    // Measured to the stylus centre: a radius of 0.05 and a stand-off of 0.15 put the centre 0.2
    // above the surface and leave 0.15 of clearance.
    const double reach = m_host.Motion().GetCurrentStylusRadius() + m_dStandOff;
    for (int a = 0; a < 3; ++a) {
        m_standOffPoint[a] = m_expectedTarget[a] + reach * nominal[a];
        m_measuringTarget[a] = m_expectedTarget[a] - overTravel * nominal[a];
    }
    session.requiredHits = 1;
    m_host.SendRequiredHits(kHitsNormal);
    // The search is over: the CAD slot and the indexes go back before the final hit is fitted.
    RestoreApproachPcs();
    Move(CMotionHost::kStandOffMove, m_standOffPoint);
    Move(CMotionHost::kMeasureMove, m_measuringTarget);
    Move(CMotionHost::kStandOffMove, m_standOffPoint);
    // Control goes back to the joystick only after the retract move has been issued.
    m_host.ActivateModeJoy(kJoyAfterNormal);
}
