/*
 * Guides the operator through probing a stylus rack and turns the touches into a coordinate frame
 * stored in the rack's PCS slot and the profile. A confirmed start keeps a copy of the slot, the
 * staging point opens the plane measurement, and each later step consumes the feature just
 * measured before it issues the next measuring command. Plane, line and point fix the axes and
 * origin in that order, each relying on the slot the plane step made current. The bay bisector and
 * a fixed offset then complete the origin. Cancelling before that puts the kept slot back. One
 * timer serves both the blinking note and the alternating guide pictures, chosen by m_bBlink.
 */
#include "stylusscr200setup.h"
#include <algorithm>
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/programforprobe.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/constructforprobe.h"
#include "ornvik/probe/measureforprobe.h"
#include "ornvik/probe/picturebutton.h"
#include "ornvik/probe/probesheet.h"
#include "ornvik/probe/scr200rack.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/buttonpicture.h"

namespace {
using P = StylusSCR200SetUp;

constexpr UINT IDS_IDLE = 175, IDS_DONE = 21, IDS_STAGING = 1475, IDS_PLANE = 1476, IDS_LINE = 1477, IDS_POINT = 1478,
               IDS_BAY = 1479, IDS_B2 = 1480, IDS_INSTALL = 1501, IDS_NO_FEATURES = 1242,
               IDS_NO_PLANE_AXIS = 4149001;
// Codes handed to RecordStep. The value that goes with each differs: the axis index for the
// orientation, the primary row for the alignment, a bit mask of axes for the origin, and the slot
// number once the frame is established.
constexpr UINT kOrientStep = 1116, kAlignStep = 1117, kOriginStep = 1118, kEstablishedStep = 1115;
constexpr UINT kOrientCommand = 10041, kAlignCommand = 10042, kOriginCommand = 10043;
constexpr UINT kStartUp = 455, kStartDown = 456;
constexpr int kBlinkOnMs = 1000, kBlinkOffMs = 250, kAlternateMs = 1000;
constexpr std::int16_t kSlot = CScr200Rack::kRackSlot;

// SCR200 and MCR20: the bisector of bay 1 lies L along the plane's normal and W across the line from the
// frame origin.
constexpr double kScr200L = 1.35826771654, kScr200W = 0.551881102362;
constexpr double kMcr20L = 1.629921, kMcr20W = 0.36614;

// Guide pictures 1..6 stand for the start, the staging point, the plane, the line, the point and bay 1.
constexpr short kGuideX = 150, kGuideY = 30, kGuideW = 150, kGuideH = 110;
// Indicator i starts at 30 + 20 * i and is 18 high, so the fifth ends at 128, above the start
// button at 138.
constexpr short kStepX = 8, kStepY = 30, kStepW = 130, kStepH = 18, kStepGap = 20;
constexpr const char* kStepNames[5] = {"Start", "Staging point", "Plane", "Line", "Point"};

// The template holds only the note and the start button; OnInitDialog creates the guide and the
// indicators.
const CDialogTemplateRegistration kPage({P::IDD, "Stylus Rack Coordinate System Creation", 310, 160, {
    {DlgItemKind::LText, P::IDC_NOTE, "", 8, 4, 294, 24},
    {DlgItemKind::PushButton, P::IDC_START, "Start Setup", 8, 138, 70, 16},
}});

// The set is a list of characters, not a number: "124" matches '1', '2' or '4'. The loop stops at
// the terminator, so a zero character matches nothing.
bool IsOneOf(char c, const char* set) {
    for (; *set; ++set)
        if (*set == c) return true;
    return false;
}

// Fixes v on axis i: v turned round when its machine component i is negative.
void Fix(double* v, int i) {
    // All three components are negated, so the vector keeps its line and length. A component of
    // exactly zero leaves it as it is.
    if (v[i] < 0.0) VecScale(v, -1.0, v, 3);
}

// Only the page that is published may withdraw itself; another page that has published itself
// since stays reachable.
void ClearIfOpen(const P* page) {
    if (OpenSetupPage() == page) PublishOpenSetupPage(nullptr);
}
}  // namespace

// A guide picture or a step indicator: our own drawing of the rack with what the step probes.
class StylusSCR200SetUp::Picture : public CPictureButton {
public:
    Picture(StylusSCR200SetUp& page, int id) : CPictureButton(page, id), m_page(page) {}

protected:
    // Everything is read from the page at paint time, so a change of m_nGuide or m_bIndicator
    // shows only after Repaint.
    void OnPaint() override {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        dc.FillSolidRect(&r, RGB(255, 255, 255));
        if (GetId() == IDC_GUIDE)
            DrawGuide(dc, r);
        else
            DrawIndicator(dc, r);
    }

private:
    // The rack seen from the front: its body, six bays, and the step's touches in red.
    void DrawGuide(CDC& dc, const CRect& r) const {
        const bool mcr20 = !m_page.IsScr200();
        // The third left free above the body, and the tenth at each side, make room for the
        // staging dot, which lies outside the rack.
        const int left = r.left + r.Width() / 10, right = r.right - r.Width() / 10;
        const int top = r.top + r.Height() / 3, bottom = r.bottom - r.Height() / 6;
        CBrush body(mcr20 ? RGB(120, 140, 170) : RGB(150, 150, 150));
        CPen edge(PS_SOLID, 1, RGB(40, 40, 40));
        CPen* oldPen = dc.SelectObject(&edge);
        CBrush* oldBrush = dc.SelectObject(&body);
        dc.Rectangle(left, top, right, bottom);
        // Integer division: the rounding remainder stays as a strip to the right of the last bay.
        const int pitch = (right - left) / CScr200Rack::kBayCount;
        CBrush bay(RGB(255, 255, 255));
        dc.SelectObject(&bay);
        // A bay fills the middle half of its pitch and the upper half of the body. With a pitch of
        // 40 it runs from 10 to 30 within its share.
        for (int i = 0; i < CScr200Rack::kBayCount; ++i)
            dc.Rectangle(left + i * pitch + pitch / 4, top, left + i * pitch + 3 * pitch / 4, top + (bottom - top) / 2);
        CBrush touch(RGB(220, 0, 0));
        dc.SelectObject(&touch);
        // Radius of a touch. A picture 200 wide gives 5; one 100 wide would give 2 and is raised
        // to 3 so that the dot stays visible.
        const int d = std::max(3, r.Width() / 40);
        auto dot = [&](int x, int y) { dc.Ellipse(x - d, y - d, x + d, y + d); };
        const int mid = (top + bottom) / 2;
        // Picture 1 has no case of its own: the start shows the bare rack.
        switch (m_page.m_nGuide) {
        case 2: dot(right + d * 2, r.top + d * 3); break;
        case 3:
            for (int i = 0; i < 4; ++i) dot(left + (i + 1) * (right - left) / 5, top);
            break;
        case 4:
            dot(left + (right - left) / 5, mid);
            dot(right - (right - left) / 5, mid);
            break;
        case 5: dot(left, mid); break;
        case 6:
            dot(left + pitch / 4, top + (bottom - top) / 4);
            dot(left + 3 * pitch / 4, top + (bottom - top) / 4);
            break;
        default: break;
        }
        // The brushes and pen are locals destroyed on return, and GDI does not delete an object
        // still selected into a device context, so the old ones go back first.
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    // A lamp that is lit (green) or dark, with the step's name.
    void DrawIndicator(CDC& dc, const CRect& r) const {
        // The control ids must run on from IDC_STEP_START in the order of m_bIndicator and
        // kStepNames, since the id alone picks both entries.
        const int index = GetId() - IDC_STEP_START;
        CBrush lamp(m_page.m_bIndicator[index] ? RGB(0, 176, 0) : RGB(176, 176, 176));
        CBrush* old = dc.SelectObject(&lamp);
        const int d = r.Height() - 4;
        dc.Ellipse(r.left + 2, r.top + 2, r.left + 2 + d, r.top + 2 + d);
        dc.SelectObject(old);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(r.left + d + 8, r.top + 2, kStepNames[index]);
    }

    // The page owns its pictures through m_pictures, so the reference lasts as long as they do.
    StylusSCR200SetUp& m_page;
};

IMPLEMENT_DYNAMIC(StylusSCR200SetUp, CPropertyPage)

BEGIN_MESSAGE_MAP(StylusSCR200SetUp, CPropertyPage)
    ON_BN_CLICKED(StylusSCR200SetUp::IDC_START, OnStartSetup)
    ON_CONTROL(STN_CLICKED, StylusSCR200SetUp::IDC_STEP_STAGING, OnStagingPicture)
    ON_CONTROL(STN_CLICKED, StylusSCR200SetUp::IDC_STEP_PLANE, OnStepAlign)
    ON_CONTROL(STN_CLICKED, StylusSCR200SetUp::IDC_STEP_LINE, OnStepPoint)
    ON_CONTROL(STN_CLICKED, StylusSCR200SetUp::IDC_STEP_POINT, OnStepBay)
END_MESSAGE_MAP()

StylusSCR200SetUp::StylusSCR200SetUp(CRackSetupHost& host, CMeasureForProbe& measure, CProgramForProbe& program,
                                     CConstructForProbe& construct, CPcsTable& pcs, StylusDb& db, int command)
    : CPropertyPage(IDD), m_host(host), m_measure(measure), m_program(program), m_construct(construct), m_pcs(pcs),
      m_db(db), m_nCommand(command) {}

StylusSCR200SetUp::~StylusSCR200SetUp() {
    ClearIfOpen(this);
}

// Null when no page is published or the published one is of another class.
StylusSCR200SetUp* StylusSCR200SetUp::Open() { return dynamic_cast<StylusSCR200SetUp*>(OpenSetupPage()); }

// Gives the vector from the bisected bay to the rack origin, in the frame's own axes. For the
// SCR200 with plane axis '1', plane direction '1' and line direction '4', both signs are -1 and v
// becomes (-0.5519, -1.3583, 0). With line direction '8' the W part moves to the third axis with a
// plus sign: (0, -1.3583, 0.5519).
bool StylusSCR200SetUp::RackOffset(bool scr200, char planeAxisCode, char planeDirection, char lineDirection,
                                   double v[3]) {
    const double L = scr200 ? kScr200L : kMcr20L, W = scr200 ? kScr200W : kMcr20W;
    // Codes '1', '2' and '4' count as negative; any other character gives plus.
    const double s1 = IsOneOf(lineDirection, "124") ? -1.0 : 1.0;
    const double s2 = IsOneOf(planeDirection, "124") ? -1.0 : 1.0;
    // The plane's axis, the axis W lies on when the line runs along the first choice, and the other.
    int along, across, other;
    const char* acrossCodes;
    // The codes come in pairs for one axis: '4' and '6' for index 0, '1' and '9' for index 1, '2'
    // and '8' for index 2. OnStepBay uses the same pairing.
    if (IsOneOf(planeAxisCode, "19")) {
        along = 1, across = 0, other = 2, acrossCodes = "46";
    } else if (IsOneOf(planeAxisCode, "28")) {
        along = 2, across = 0, other = 1, acrossCodes = "46";
    } else if (IsOneOf(planeAxisCode, "46")) {
        along = 0, across = 1, other = 2, acrossCodes = "19";
    } else {
        // v is still untouched here, so the caller must not use it after false.
        return false;
    }
    v[along] = L * s2;
    const bool first = IsOneOf(lineDirection, acrossCodes);
    v[first ? across : other] = W * s1;
    v[first ? other : across] = 0.0;
    return true;
}

int StylusSCR200SetUp::DominantAxis(const double* v) { return VecMaxAbsIndex(v, 3); }

// A command naming a rack decides; the machine flag counts only for any other command.
bool StylusSCR200SetUp::IsScr200() const {
    return m_nCommand == kRackSetupMcr20 ? false
           : m_nCommand == kRackSetupScr200 ? true
                                            : systemState.machineFlags.TestBits(CMMflags::Scr200);
}

// Both racks use the same key names, so the section alone keeps their values apart.
const char* StylusSCR200SetUp::Section() const { return IsScr200() ? "SCR200" : "MCR20"; }

void StylusSCR200SetUp::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
}

BOOL StylusSCR200SetUp::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    PublishOpenSetupPage(this);
    m_pictures[0] = std::make_unique<Picture>(*this, IDC_GUIDE);
    m_pictures[0]->Create(CRect(kGuideX, kGuideY, kGuideX + kGuideW, kGuideY + kGuideH));
    for (int i = 0; i < 5; ++i) {
        // Entry 0 of m_pictures is the guide, so indicator i sits at i + 1.
        m_pictures[i + 1] = std::make_unique<Picture>(*this, IDC_STEP_START + i);
        const short y = short(kStepY + i * kStepGap);
        m_pictures[i + 1]->Create(CRect(kStepX, y, kStepX + kStepW, y + kStepH));
    }
    AttachButtonPicture(m_startButton, IDC_START, this, kStartUp, kStartDown);
    return TRUE;
}

BOOL StylusSCR200SetUp::OnSetActive() {
    // Published again on each activation because Leave withdraws the page when it loses the focus
    // of the wizard.
    PublishOpenSetupPage(this);
    const BOOL result = CPropertyPage::OnSetActive();
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(PSWIZB_BACK);
    for (bool& on : m_bIndicator) on = true;
    m_nGuide = 1;
    m_bActive = true;
    // Must run before AddEdgeFinder, and skips the set-up stylus itself; otherwise Leave could try
    // to return to the stylus it has just removed.
    if (const Stylus_tp* current = m_db.GetCurrent(); current && current->id != StylusDb::kEdgeFinderId)
        m_nPreviousStylus = current->id;
    m_db.AddEdgeFinder();
    m_nGuideA = 1, m_nGuideB = 2;
    ShowNote(IDS_IDLE, true);
    SetTimer(kBlinkTimer, kBlinkOnMs);
    return result;
}

BOOL StylusSCR200SetUp::OnKillActive() {
    UpdateData(TRUE);
    Leave();
    return CPropertyPage::OnKillActive();
}

// CancelSetup comes first to put the rack slot back; Leave deals only with the timer, the stylus
// and the published page.
void StylusSCR200SetUp::OnReset() {
    CancelSetup();
    Leave();
    CPropertyPage::OnReset();
}

void StylusSCR200SetUp::OnDestroy() {
    Leave();
    CPropertyPage::OnDestroy();
}

// The set-up stylus goes; the stylus that was current before it comes back.
void StylusSCR200SetUp::Leave() {
    KillTimer(kBlinkTimer);
    m_bWaitingForStaging = false;
    // Leave can run twice, on deactivation and again on destruction. The second time the set-up
    // stylus is gone and the selection is left alone.
    if (m_db.FindStylus(StylusDb::kEdgeFinderId)) {
        m_db.RemoveStylus(StylusDb::kEdgeFinderId);
        // The earlier stylus is looked up again because it may no longer be in the database; -1
        // means none was noted.
        if (Stylus_tp* previous = m_nPreviousStylus >= 0 ? m_db.FindStylus(m_nPreviousStylus) : nullptr)
            m_db.SelectStylus(previous->id, 0);
    }
    m_nPreviousStylus = -1;
    ClearIfOpen(this);
}

// Sets the text and the mode only. It starts no timer: a note blinks only if the caller also sets
// one.
void StylusSCR200SetUp::ShowNote(UINT id, bool blink) {
    m_nNoteId = id;
    m_bBlink = blink;
    m_bBlinkShown = true;
    m_strNote = AfxLoadString(id);
    if (IsWindow()) SetDlgItemText(IDC_NOTE, m_strNote.c_str());
}

void StylusSCR200SetUp::Repaint() {
    for (const auto& picture : m_pictures)
        if (picture && picture->IsWindow()) picture->Invalidate();
}

void StylusSCR200SetUp::OnStartSetup() {
    // A blinking note stands for idle, waiting for the staging point or done, and a press then
    // starts from the beginning. During the probing steps the note is steady and m_bActive is
    // true, so a press toggles it off and cancels.
    if (m_bBlink) {
        m_bActive = true;
        m_bBlink = false;
    } else {
        m_bActive = !m_bActive;
    }
    if (m_bActive)
        StartSetup();
    else
        CancelSetup();
}

void StylusSCR200SetUp::StartSetup() {
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_DISABLEDFINISH);
    for (bool& on : m_bIndicator) on = true;
    // A lit lamp is a step still to do; the start has now been made, so its lamp goes dark.
    m_bIndicator[0] = false;
    m_nGuide = 1, m_nGuideA = 1, m_nGuideB = 2;
    KillTimer(kBlinkTimer);
    Repaint();
    if (AfxMessageBox(AfxLoadString(IDS_INSTALL).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION, IDS_INSTALL) != IDOK) {
        m_bBlink = false;
        return;
    }
    for (double& c : m_staging) c = 0.0;
    for (bool& set : m_bOriginSet) set = false;
    // The copy must be taken before the plane step overwrites the slot, and before m_bSetupRunning
    // lets CancelSetup restore it.
    KeepRackSlot();
    m_bSetupRunning = true;
    m_nGuideA = 1, m_nGuideB = 2;
    ShowNote(IDS_STAGING, true);
    SetTimer(kBlinkTimer, kBlinkOnMs);
    // Opens SetStaging for one point; until now any point sent to it was ignored.
    m_bWaitingForStaging = true;
}

// May be called with nothing running: then only the display goes back to the start. m_bBlink ends
// up true, which makes the next press of the button a fresh start.
void StylusSCR200SetUp::CancelSetup() {
    KillTimer(kBlinkTimer);
    if (m_bSetupRunning) {
        m_host.AbandonMeasure();
        RestoreRackSlot();
    }
    m_bSetupRunning = false;
    m_bWaitingForStaging = false;
    m_nGuide = 1;
    for (bool& on : m_bIndicator) on = true;
    ShowNote(IDS_IDLE, true);
    Repaint();
}

// The three table indexes are kept along with the record because OrientOnPlane sets all of them to
// the rack slot.
void StylusSCR200SetUp::KeepRackSlot() {
    m_keptSlot = m_pcs.records[kSlot];
    m_keptCurrent = m_pcs.current, m_keptLatest = m_pcs.latest, m_keptHighest = m_pcs.highest;
    m_bKept = true;
}

void StylusSCR200SetUp::RestoreRackSlot() {
    // The copy is used once at most; after a restore or a finished frame a further call does
    // nothing.
    if (!m_bKept) return;
    m_pcs.records[kSlot] = m_keptSlot;
    m_pcs.current = m_keptCurrent, m_pcs.latest = m_keptLatest, m_pcs.highest = m_keptHighest;
    m_bKept = false;
}

// Changes only the note and the guide pair; it takes no staging point and starts no measurement.
void StylusSCR200SetUp::OnStagingPicture() {
    m_nGuideA = 1, m_nGuideB = 2;
    ShowNote(IDS_PLANE, false);
    Repaint();
}

// The lamp is inverted: StartSetup lit it, so the first pass turns it dark. The running timer then
// alternates pictureA and pictureB, as the note no longer blinks. The command goes out last, with
// the display already showing what to probe.
void StylusSCR200SetUp::Step(int indicator, int pictureA, int pictureB, UINT note, int command) {
    m_nGuideA = pictureA, m_nGuideB = pictureB;
    m_nGuide = pictureA;
    m_bIndicator[indicator] = !m_bIndicator[indicator];
    ShowNote(note, false);
    Repaint();
    if (command) m_measure.OnMeasure(UINT(command));
}

void StylusSCR200SetUp::SetStaging(double x, double y, double z) {
    if (!m_bWaitingForStaging) return;
    m_staging[0] = x, m_staging[1] = y, m_staging[2] = z;
    CProfile& p = AfxGetProfile();
    // Written at once, before any frame exists; CancelSetup restores the slot but not these
    // values.
    p.WriteProfileDouble(Section(), "Rack 0 X Staging", x);
    p.WriteProfileDouble(Section(), "Rack 0 Y Staging", y);
    p.WriteProfileDouble(Section(), "Rack 0 Z Staging", z);
    // Cleared before the plane measurement starts, so a second point cannot replace the staging
    // point.
    m_bWaitingForStaging = false;
    Step(1, 2, 3, IDS_PLANE, kPlaneCommand);
}

// Returns the axis index of the plane, as found by OrientOnPlane, in exchange for the line's
// direction.
int StylusSCR200SetUp::TakeLineDirection(char direction) {
    m_cLineDirection = direction;
    return m_nOrientIndex;
}

// Expects the measured plane as the last feature. Orientation comes before the origin because it
// makes the rack slot current, and OriginOnFeature works on the current slot.
void StylusSCR200SetUp::OnStepAlign() {
    if (!OrientOnPlane()) return;
    m_cPlaneDirection = systemState.approachDir1;
    AfxGetProfile().WriteProfileInt(Section(), "Rack 0 Orient Plane", m_nOrientIndex);
    OriginOnFeature();
    m_bOriginSet[m_nOrientIndex] = true;
    Step(2, 3, 4, IDS_LINE, kLineCommand);
}

// Consumes the line just measured and asks for the point; its approach direction is later needed
// by OriginOnFeature and RackOffset.
void StylusSCR200SetUp::OnStepPoint() {
    if (!AlignOnLine()) return;
    m_cLineDirection = systemState.approachDir1;
    Step(3, 4, 5, IDS_POINT, kPointCommand);
}

void StylusSCR200SetUp::OnStepBay() {
    if (!OriginOnFeature()) return;
    const char d = systemState.approachDir1;
    // Notes which axis the point has fixed, so that ComputeRackFrame can find the one left for the
    // bisector.
    if (IsOneOf(d, "19")) m_bOriginSet[1] = true;
    if (IsOneOf(d, "28")) m_bOriginSet[2] = true;
    if (IsOneOf(d, "46")) m_bOriginSet[0] = true;
    // '5' belongs to none of the axis pairs, so the direction of the point does not carry over.
    systemState.approachDir1 = '5';
    Step(4, 5, 6, IDS_BAY, kBayCommand);
}

void StylusSCR200SetUp::OnStepNext() {
    m_nGuideA = 6, m_nGuideB = 5;
    ShowNote(IDS_B2, false);
    Repaint();
    m_measure.OnMeasure(UINT(kFrameCommand));
}

void StylusSCR200SetUp::ComputeRackFrame() {
    double v[3];
    // Worked out before anything is constructed or moved, so a plane axis code without a match
    // leaves the frame as it was.
    if (!RackOffset(IsScr200(), m_cPlaneAxisCode, m_cPlaneDirection, m_cLineDirection, v)) {
        AfxMessageBox(AfxLoadString(IDS_NO_PLANE_AXIS).c_str(), MB_OK | MB_ICONEXCLAMATION, IDS_NO_PLANE_AXIS);
        return;
    }
    if (!ConstructBisector()) return;
    // Picks the direction for the axis without an origin. If the plane fixed index 1 and the point
    // index 0, only index 2 is open and '8' is set. With several open, the last test wins.
    if (!m_bOriginSet[0]) systemState.approachDir1 = '6';
    if (!m_bOriginSet[1]) systemState.approachDir1 = '9';
    if (!m_bOriginSet[2]) systemState.approachDir1 = '8';
    if (!OriginOnFeature()) return;
    double d[3];
    // v lies along the frame's axes while the slot's origin is in machine coordinates, so it is
    // converted before it is added.
    m_pcs.PcsToMcs(d, v, m_pcs.current, 0);
    view_tp& slot = m_pcs.records[kSlot];
    VecAdd(slot.origin, slot.origin, d, 3);

    CProfile& p = AfxGetProfile();
    const char* section = Section();
    p.WriteProfileInt(section, "Rack 0 OnLine", 1);
    for (int i = 0; i < 3; ++i) {
        // Despite the key, "Rack 0 Orient0" to "Orient2" hold the origin; the axes go into the m
        // keys, row by row. The plane's axis index has its own key, "Rack 0 Orient Plane".
        p.WriteProfileDouble(section, FormatString("Rack 0 Orient%d", i).c_str(), slot.origin[i]);
        for (int j = 0; j < 3; ++j)
            p.WriteProfileDouble(section, FormatString("Rack 0 m%d%d", i, j).c_str(), slot.axes[i][j]);
    }
    // Written after the whole frame, so the mark appears only once the values it vouches for are
    // there.
    p.WriteProfileInt(section, "Is Available", 1);
    // Dropping the copy makes the new frame final: a later cancel no longer brings the old slot
    // back.
    m_bKept = false;
    m_bSetupRunning = false;
    KillTimer(kBlinkTimer);
    m_nGuide = 1;
    for (bool& on : m_bIndicator) on = true;
    ShowNote(IDS_DONE, true);
    m_bActive = true;
    SetTimer(kBlinkTimer, kBlinkOnMs);
    Repaint();
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
}

ent_tp* StylusSCR200SetUp::LastFeatureOrWarn() {
    ent_tp* f = m_host.LastFeature();
    if (!f) AfxMessageBox(AfxLoadString(IDS_NO_FEATURES).c_str(), MB_OK | MB_ICONEXCLAMATION, IDS_NO_FEATURES);
    return f;
}

void StylusSCR200SetUp::RecordStep(UINT command, double value) {
    if (ent_tp* step = m_program.RecordCommandStep(command, value)) m_host.OutputPcsStep(step);
}

// Success is judged by whether the last feature has changed, so a construction that adds nothing
// returns false even when older features exist.
bool StylusSCR200SetUp::ConstructBisector() {
    const ent_tp* before = m_host.LastFeature();
    m_construct.ConstructBisector();
    const ent_tp* made = m_host.LastFeature();
    return made && made != before;
}

void StylusSCR200SetUp::Establish() {
    // Does nothing until the record is complete, so each step may call it and only the one that
    // finds the frame complete records it.
    if (!m_pcs.records[kSlot].IsComplete()) return;
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
    RecordStep(kEstablishedStep, kSlot);
}

void StylusSCR200SetUp::AfterFrameChange() {
    Repaint();
    m_host.RedrawViews();
    m_host.SaveRecoveryCopy();
}

bool StylusSCR200SetUp::OrientOnPlane() {
    m_host.SetCurrentCommand(kOrientCommand);
    ent_tp* f = LastFeatureOrWarn();
    if (!f) return false;
    m_cPlaneAxisCode = f->axisCode;
    double n[3];
    VecNormalize(n, f->block.plane.normal, 3);
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, true);
    const std::int16_t reference = m_pcs.current;
    // A copy, not a reference: when the set-up is repeated the reference may be the rack slot
    // itself, whose axes are overwritten below.
    const view_tp c = m_pcs.Record(reference);
    view_tp& s = m_pcs.records[kSlot];
    s.number = kSlot;
    s.ClearEstablished();
    double inPcs[3];
    m_pcs.RotateToPcs(inPcs, n, reference);
    // The plane is assigned to the reference axis its normal is closest to. A normal of (0.02,
    // -0.99, 0.1) there gives k = 1 and is turned round, as that component is negative.
    const int k = DominantAxis(inPcs);
    s.primary = k;
    m_nOrientIndex = k;
    if (inPcs[k] < 0.0) VecScale(n, -1.0, n, 3);
    RecordStep(kOrientStep, k);

    double a[3], b[3], a2[3];
    // The helper axis must not be nearly parallel to the normal, or the cross product would all
    // but vanish; hence the first axis when the normal lies along the third.
    VecCopy(a, k == 2 ? c.axes[0] : c.axes[2], 3);
    // b is square to helper and normal, and a2 is the helper straightened to be square to both.
    // For k = 1 with n = (0, 1, 0) and a = (0, 0, 1), b comes out as (-1, 0, 0) and a2 as (0, 0,
    // 1); Fix turns b to plus.
    VecCross(b, a, n, 3);
    VecCross(a2, n, b, 3);
    Fix(n, k);
    Fix(b, k == 1 ? 0 : 1);
    Fix(a2, k == 2 ? 0 : 2);
    // Row k of the table puts the normal at index k and the other two at the axes they lie nearest
    // to.
    const double* rows[3][3] = {{n, b, a2}, {b, n, a2}, {a2, b, n}};
    for (int r = 0; r < 3; ++r) VecNormalize(s.axes[r], rows[k][r], 3);
    s.established[k] = 1;
    s.planeAxis = k;
    double ao[3];
    // Projecting the old origin on the new axes and back leaves it at the same machine point: only
    // the directions change here.
    for (int r = 0; r < 3; ++r) ao[r] = VecDot(s.axes[r], c.origin, 3);
    MatTransVecMul(s.origin, ao, &s.axes[0][0], 3, 3);
    m_pcs.current = m_pcs.latest = m_pcs.highest = kSlot;
    Establish();
    AfterFrameChange();
    return true;
}

bool StylusSCR200SetUp::AlignOnLine() {
    m_host.SetCurrentCommand(kAlignCommand);
    m_host.SetRemainingHits(-1);
    const std::int16_t slot = m_pcs.current;
    ent_tp* f = LastFeatureOrWarn();
    if (!f) return false;
    double d[3];
    VecSub(d, f->block.line.end, f->block.line.start, 3);
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, true);
    double inPcs[3];
    m_pcs.RotateToPcs(inPcs, d, slot);
    // The line takes the axis it runs along most closely, and is turned to point the positive way
    // in the current frame.
    const int j = DominantAxis(inPcs);
    if (inPcs[j] < 0.0) VecScale(d, -1.0, d, 3);
    VecNormalize(d, d, 3);
    view_tp& s = m_pcs.records[slot];
    int p = s.primary;
    if (p < 0 || p > 2) p = 2;
    double primary[3];
    // The kept axis and the line's axis must differ, or the index of the third one would be wrong.
    if (p == j) p = j == 2 ? 0 : 2;
    VecCopy(primary, s.axes[p], 3);
    // The indexes add up to 3: with p = 1 and j = 0 the remaining axis is 2.
    const int t = 3 - p - j;
    double c[3], d2[3];
    VecCross(c, d, primary, 3);
    // This is the part of the line square to the primary axis. The plane's normal therefore stays
    // exact, and the line only turns the frame about it.
    VecCross(d2, primary, c, 3);
    Fix(primary, p);
    Fix(c, t);
    Fix(d2, j);
    VecNormalize(s.axes[p], primary, 3);
    VecNormalize(s.axes[j], d2, 3);
    VecNormalize(s.axes[t], c, 3);
    if (s.NoAxisEstablished()) {
        // Without an earlier orientation the line settles all three axes; otherwise the primary
        // one is already marked.
        s.established[0] = s.established[1] = s.established[2] = 1;
    } else {
        s.established[j] = s.established[t] = 1;
    }
    RecordStep(kAlignStep, p);
    Establish();
    AfterFrameChange();
    return true;
}

bool StylusSCR200SetUp::OriginOnFeature() {
    m_host.SetCurrentCommand(kOriginCommand);
    m_host.SetRemainingHits(-1);
    const std::int16_t slotIndex = m_pcs.current;
    view_tp& s = m_pcs.records[slotIndex];
    ent_tp* f = LastFeatureOrWarn();
    if (!f) return false;
    double q[3];
    f->GetReferencePoint(q, slotIndex);
    int flags[3];
    f->GetPlaneAxes(flags[0], flags[1], flags[2]);
    if (f->kind == kKindPoint) {
        if (f->method == 'M') {
            // A point of method 'M' is taken from its raw coordinates and compensated here, in
            // place of the reference point read above.
            VecCopy(q, f->block.point.rawPoint, 3);
            // The record keeps no stylus number above 100: the set-up stylus measured it.
            const int stylus = f->stylusId == 0 && m_db.FindStylus(StylusDb::kEdgeFinderId) ? StylusDb::kEdgeFinderId
                                                                                           : f->stylusId;
            m_db.CompensateByDirection(q, slotIndex, stylus, f->plane, 0);
        } else if (flags[0] + flags[1] + flags[2] >= 2) {
            // A point marked for several axes is cut down to one when the line's direction is
            // known. With '1' and plane axis 0 the flags become 0, 0, 1, giving the value 4.
            const int i = m_nOrientIndex;
            if (IsOneOf(m_cLineDirection, "19")) {
                flags[1] = 0, flags[2] = i == 0, flags[0] = i != 0;
            } else if (IsOneOf(m_cLineDirection, "28")) {
                flags[2] = 0, flags[0] = i == 1, flags[1] = i != 1;
            } else if (IsOneOf(m_cLineDirection, "46")) {
                flags[0] = 0, flags[2] = i == 0, flags[1] = i != 0;
            }
        }
    } else if (f->kind != kKindPlane || flags[0] + flags[1] + flags[2] > 1) {
        return false;
    }
    // One bit for each axis being set: the first and third together give 1 + 4 = 5. Zero means the
    // feature fixes nothing.
    const int value = (flags[0] ? 1 : 0) + (flags[1] ? 2 : 0) + (flags[2] ? 4 : 0);
    if (value == 0) return false;
    double c[3];
    for (int j = 0; j < 3; ++j) {
        // Flagged axes take the feature's coordinate, the others keep the present origin. With
        // axes parallel to the machine, origin (1, 2, 3), q (7, 8, 9) and only the second flag
        // set, the result is (1, 8, 3). Entries 3 to 5 of established belong to the origin, 0 to 2
        // to the axes.
        c[j] = VecDot(s.axes[j], flags[j] ? q : s.origin, 3);
        if (flags[j]) s.established[3 + j] = 1;
    }
    RecordStep(kOriginStep, value);
    MatTransVecMul(s.origin, c, &s.axes[0][0], 3, 3);
    if (s.IsComplete()) {
        m_host.SetCurrentCommand(0);
        Establish();
    }
    AfterFrameChange();
    return true;
}

void StylusSCR200SetUp::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kBlinkTimer) return CPropertyPage::OnTimer(nIDEvent);
    // The timer is stopped and set anew on each tick because the intervals differ: the note shows
    // for 1000 ms and is blank for 250. When the page is inactive it is simply not set again.
    KillTimer(kBlinkTimer);
    if (!m_bActive) return;
    if (m_bBlink) {
        m_bBlinkShown = !m_bBlinkShown;
        SetDlgItemText(IDC_NOTE, m_bBlinkShown ? m_strNote.c_str() : "");
        SetTimer(kBlinkTimer, m_bBlinkShown ? kBlinkOnMs : kBlinkOffMs);
    } else {
        m_bGuideToggle = !m_bGuideToggle;
        m_nGuide = m_bGuideToggle ? m_nGuideB : m_nGuideA;
        Repaint();
        SetTimer(kBlinkTimer, kAlternateMs);
    }
}
