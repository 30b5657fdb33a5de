/*
 * Qualifies a stylus on the reference sphere, once as a wizard page and once as a stand-alone
 * dialog for a single stylus. Both windows take the pending record from TheStylusDb(), start a
 * measure command through CStylusCaptureHost and paint the number of hits still needed. While in
 * use, each window can be reached through its Open(), so that SetRemainingHits() can update the
 * figure and StoreQualifiedTip() can deliver the measured centre and diameter. The record must
 * still be pending at that moment, otherwise the result is dropped. A stored result is selected,
 * saved to file and followed by command 0 and an empty prompt.
 */
#include "styluscapturepts.h"
#include <cmath>
#include <cstdlib>
#include "framework/gui/controls.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/laserscansettings.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/dataentry.h"

IMPLEMENT_DYNAMIC(StylusCapturePts, CPropertyPage)

BEGIN_MESSAGE_MAP(StylusCapturePts, CPropertyPage)
ON_BN_CLICKED(StylusCapturePts::IDC_CAPTURE_SCAN, OnCaptureScan)
ON_BN_CLICKED(StylusCapturePts::IDC_AUTO_CALIBRATE, OnAutoCalibrate)
ON_COMMAND(StylusCapturePts::ID_SET_DEFAULT_POINTS, OnSetDefaultPoints)
END_MESSAGE_MAP()

namespace {
// These are values of Stylus_tp::qualType. stylusdb.cpp tests the same numbers, for example 0 when
// it shifts ball offsets and 7 when it sets up the laser, so a change here needs the same change
// there.
constexpr int kQualBall = 0, kQualCylinder = 2, kQualVideo = 4, kQualLaser = 7;
constexpr UINT kIdsEnterNewValue = 624;
constexpr UINT kMotorsOffNote = 4048101, kNotHomedNote = 4048102;
// The sphere picture, in dialog units: clicking it starts the multi-point qualification.
constexpr RECT kSphereImage = {12, 92, 112, 172};

const char* const kBallNote =
    "Probe the reference sphere to establish the size of this styli tip.\nFor multi-point qualifications, click on "
    "the image of the reference sphere below.";
const char* const kCylinderNote =
    "Probe the perimeter of the reference sphere to establish the size of this cylinder.\nFor multi-point "
    "qualifications, click on the image of the reference sphere below.";
const char* const kLaserNote = "Qualify the RPS Laser.\nTo capture points manually,\nPress < Insert > and < F5 > to complete.";
const char* const kAutoNote = "Capture a point along Stylus normal.";

// The sphere picture has no control of its own: PaintCount() draws it at kSphereImage and
// WindowProc() tests clicks against the same rectangle. The buttons end at 74 + 14 = 88 units and
// the picture starts at 92, so the two do not overlap.
const CDialogTemplateRegistration kTemplate({StylusCapturePts::IDD,
                                             "Qualification of Touch Probes",
                                             300,
                                             190,
                                             {
                                                 {DlgItemKind::LText, StylusCapturePts::IDC_NOTE, "", 12, 10, 276, 40},
                                                 {DlgItemKind::LText, -1, "Ref. Sphere Size:", 12, 58, 70, 10},
                                                 {DlgItemKind::LText, StylusCapturePts::IDC_SPHERE_SIZE, "", 84, 58, 60, 10},
                                                 {DlgItemKind::PushButton, StylusCapturePts::IDC_CAPTURE_SCAN,
                                                  "Capture Scan", 12, 74, 60, 14},
                                                 {DlgItemKind::PushButton, StylusCapturePts::IDC_AUTO_CALIBRATE,
                                                  "&Auto Calibrate", 80, 74, 60, 14},
                                             }});

void DrawSphere(CDC& dc, const CRect& r);

const CDialogTemplateRegistration kEntryTemplate({StylusCapturePtsPim::IDD,
                                                  "Qualification of Touch Probes",
                                                  300,
                                                  190,
                                                  {
                                                      {DlgItemKind::LText, StylusCapturePtsPim::IDC_NOTE, "", 12, 10, 276, 40},
                                                      {DlgItemKind::LText, -1, "Ref. Sphere Size:", 12, 58, 70, 10},
                                                      {DlgItemKind::Edit, StylusCapturePtsPim::IDC_SPHERE_SIZE, "", 84, 56,
                                                       60, 12, WS_DISABLED},
                                                      {DlgItemKind::DefPushButton, IDOK, "OK", 176, 170, 50, 14},
                                                      {DlgItemKind::PushButton, IDCANCEL, "Cancel", 238, 170, 50, 14},
                                                  }});

// Neither pointer owns its window. They are set when the window comes into use and cleared when it
// is left, with the destructors as the last resort, so Open() does not return a window that has
// gone.
StylusCapturePts* g_openPage = nullptr;
StylusCapturePtsPim* g_openEntryDialog = nullptr;

// The profile holds the size without the unit factor, and the factor is applied for display only:
// a stored 1.0 with factor 25.4 and precision 3 reads "25.400". A precision outside 1 to 20 falls
// back to 1.
CString SphereText(const CStylusCaptureHost& host) {
    const double sphere = AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "Ref Sphere", 1.0);
    int precision = host.DisplayPrecision();
    if (precision < 1 || precision > 20) precision = 1;
    return FormatString("%.*lf", precision, sphere * host.UnitFactor());
}

// The count in large figures right of the sphere picture, and the picture.
void PaintCount(CWnd& wnd, int count) {
    // CPaintDC also marks the window as painted, so this may run only while a paint message is
    // handled. Elsewhere the count is changed through Invalidate(), which leads back here.
    CPaintDC dc(&wnd);
    CRect client;
    wnd.GetClientRect(&client);
    DrawSphere(dc, AfxMapDialogRect(CRect(kSphereImage)));
    CFont font;
    font.CreateFont(144, 0, 0, 0, 700, FALSE, FALSE, 0, 0, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    dc.TextOut(client.right - 115, client.bottom - 85, FormatString("%d", count));
}

// The halves of lParam are signed client coordinates: 65535 has to become -1, which the casts to
// short ensure. The rectangle is mapped from dialog units as in PaintCount(), so the clickable
// area follows the drawn one at any font size.
bool InSphereImage(LPARAM lParam) {
    const CPoint at(short(LOWORD(lParam)), short(HIWORD(lParam)));
    return AfxMapDialogRect(CRect(kSphereImage)).PtInRect(at);
}

// "Set Default Number of Points": the new count, or 0 when the operator cancels.
int AskDefaultPoints(CWnd* owner, int shown) {
    CDataEntry entry(owner);
    entry.SetParams(4, shown, 32767, 0, "Enter the number of data points used for qualifying a ball stylus.",
                    kIdsEnterNewValue);
    // Zero is the mark for "no new count". A typed 0 therefore has the same effect as Cancel in
    // both callers, which go on only with a count above 0.
    if (entry.DoModal() != IDOK) return 0;
    const int count = int(entry.GetValue());
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Min. Qualify Hits", count);
    return count;
}

// Gives -1 when nothing is pending, a value that matches none of the kQual constants, so the
// switches on it fall through to their default.
int PendingType() {
    const Stylus_tp* pending = TheStylusDb().GetPendingStylus();
    return pending ? pending->qualType : -1;
}

// Our own picture of the reference sphere on its stem: a shaded ball over a grey stem.
void DrawSphere(CDC& dc, const CRect& r) {
    // The ball takes at most three quarters of the height, which leaves room for the stem below
    // it. A rectangle of 200 by 160 pixels gives d = min(200, 120) = 120 and a stem 24 pixels wide
    // that starts at the middle of the ball.
    const int d = std::min(r.Width(), r.Height() * 3 / 4);
    const int cx = r.left + r.Width() / 2, top = r.top;
    CBrush stem(RGB(150, 150, 150));
    CPen edge(PS_SOLID, 1, RGB(60, 60, 60));
    dc.SelectObject(&edge);
    dc.SelectObject(&stem);
    dc.Rectangle(cx - d / 10, top + d / 2, cx + d / 10, r.bottom);
    const COLORREF shades[] = {RGB(70, 70, 90), RGB(120, 120, 150), RGB(180, 180, 210), RGB(235, 235, 250)};
    for (int i = 0; i < 4; ++i) {
        CBrush shade(shades[i]);
        dc.SelectObject(&shade);
        // Each lighter disc is smaller and moves up and to the left, which makes the highlight.
        // With d = 120 and i = 3, inset is 36 and shift is 25, so the last disc is 120 - 72 = 48
        // pixels across. The order must stay dark to light, since later discs cover earlier ones.
        const int inset = i * d / 10, shift = i * d / 14;
        dc.Ellipse(cx - d / 2 + inset - shift, top + inset - shift, cx + d / 2 - inset - shift, top + d - inset - shift);
    }
}
}  // namespace

StylusCapturePts::StylusCapturePts(CStylusCaptureHost& host) : CPropertyPage(IDD), m_host(host) {}

StylusCapturePts::~StylusCapturePts() {
    if (g_openPage == this) g_openPage = nullptr;
}

StylusCapturePts* StylusCapturePts::Open() { return g_openPage; }

BOOL StylusCapturePts::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    return TRUE;
}

void StylusCapturePts::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
    DDX_Text(pDX, IDC_SPHERE_SIZE, m_strSphere);
}

// OnSetActive() can run again without OnKillActive() in between, from OnWizardBack() and
// StartAutoCalibration(). The flag keeps those calls from registering the same keys twice.
void StylusCapturePts::RegisterHotKeys() {
    if (m_bHotKeys) return;
    RegisterHotKey(this, kHotKeyRemoveHit, 0, VK_F2);
    RegisterHotKey(this, kHotKeyEndFeature, 0, VK_F5);
    RegisterHotKey(this, kHotKeyLaserLine, 0, VK_INSERT);
    RegisterHotKey(this, kHotKeyRecordPoint, 0, VK_SPACE);
    m_bHotKeys = true;
}

void StylusCapturePts::ReleaseHotKeys() {
    if (!m_bHotKeys) return;
    // Relies on the hot key ids being consecutive, from kHotKeyRemoveHit to kHotKeyRecordPoint.
    // WindowProc() tests the same range, so a new id belongs between these two or both places must
    // change.
    for (int id = kHotKeyRemoveHit; id <= kHotKeyRecordPoint; ++id) UnregisterHotKey(this, id);
    m_bHotKeys = false;
}

// Puts the page into its starting state for the pending stylus: hot keys, sphere size, buttons,
// measure command, note and count. It also serves as a restart, called when going back fails or
// when the automatic calibration is refused, so it must stay safe to repeat.
BOOL StylusCapturePts::OnSetActive() {
    RegisterHotKeys();
    if (!CPropertyPage::OnSetActive()) return FALSE;
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(PSWIZB_BACK);

    m_strSphere = SphereText(m_host);

    const int type = PendingType();
    m_bLaser = type == kQualLaser;
    // Set before any measure command starts, so that whatever asks Open() during or after
    // StartMeasure() already finds this page.
    g_openPage = this;

    if (CWnd* scan = GetDlgItem(IDC_CAPTURE_SCAN)) {
        scan->ShowWindow(m_bLaser ? SW_SHOW : SW_HIDE);
        scan->EnableWindow(m_host.LaserScanAvailable());
    }
    if (CWnd* automatic = GetDlgItem(IDC_AUTO_CALIBRATE)) {
        automatic->ShowWindow(m_host.HasDcc() ? SW_SHOW : SW_HIDE);
        automatic->EnableWindow(TRUE);
    }

    // Each known type starts its own command and picks the note to go with it. With no pending
    // stylus, or any other type, no command is started and the note keeps its earlier text.
    switch (type) {
    case kQualBall:
        m_host.StartMeasure(ID_QUALIFY_BALL_PAGE);
        m_strNote = kBallNote;
        break;
    case kQualCylinder:
        m_host.StartMeasure(ID_QUALIFY_CYLINDER_PAGE);
        m_strNote = kCylinderNote;
        break;
    case kQualVideo:
        m_host.StartMeasure(ID_QUALIFY_VIDEO);
        m_strNote = kCylinderNote;
        break;
    case kQualLaser:
        m_host.StartMeasure(ID_DIGITIZE_REF_SPHERE);
        m_strNote = kLaserNote;
        break;
    default: break;
    }
    // These warnings replace the note chosen above, although the command has been started. Motors
    // come first: with the motors off, the homing message is not shown. The laser is exempt from
    // both.
    if (!m_bLaser && !m_host.MotorsOn())
        m_strNote = AfxLoadString(kMotorsOffNote);
    else if (!m_bLaser && !m_host.MachineHomed())
        m_strNote = AfxLoadString(kNotHomedNote);
    // The count before the first hit is the page's own, whatever the command asks.
    ShowCount(m_bLaser ? 0 : AfxGetProfile().GetProfileInt("PROBE SYSTEM", "No Points", 5));
    // Copies m_strNote and m_strSphere into the controls through DoDataExchange(), so it has to
    // follow the last change to either.
    UpdateData(FALSE);
    return TRUE;
}

BOOL StylusCapturePts::OnKillActive() {
    ReleaseHotKeys();
    if (g_openPage == this) g_openPage = nullptr;
    return CPropertyPage::OnKillActive();
}

// Ends the running command, then picks the page to return to, the first match winning: a pending
// record that already has a number goes to requalification, then the head page, the rack page, the
// laser page and finally the stylus manager.
LRESULT StylusCapturePts::OnWizardBack() {
    m_host.SetCurrentCommand(0);
    m_host.ShowPrompt(CString());
    const Stylus_tp* pending = TheStylusDb().GetPendingStylus();
    UINT target = kStylusManagerPage;
    if (pending && pending->id != -1) target = kReQualifyPage;
    else if (m_host.HeadOptionOn()) target = kHeadPage;
    else if (AfxGetProfile().GetProfileInt("SCR200", "Rack 0 OnLine", 0)) target = kRackBayPage;
    else if (pending && pending->qualType == kQualLaser) target = kLaserPage;
    CPropertySheet* sheet = GetParentSheet();
    // The target counts only if the sheet really contains it. Its template id is then the return
    // value, which tells the wizard to jump there instead of to the preceding page. Without a
    // sheet the loop does not run and the message below appears.
    for (int i = 0; sheet && i < sheet->GetPageCount(); ++i)
        if (sheet->GetPage(i)->GetTemplateID() == target) return LRESULT(target);
    AfxMessageBox(FormatString("The wizard page %u is not available.", target).c_str(), MB_OK | MB_ICONEXCLAMATION);
    // The command was set to 0 at the top, so the page has to be started again before -1 keeps the
    // wizard on it.
    OnSetActive();
    return -1;
}

void StylusCapturePts::OnCancel() {
    ReleaseHotKeys();
    m_host.SetCurrentCommand(0);
    m_host.ShowPrompt(CString());
    StylusDb& db = TheStylusDb();
    // Only a record without a number is given up here; one that already has a number stays
    // pending.
    if (Stylus_tp* pending = db.GetPendingStylus(); pending && pending->id == -1) {
        db.SetPendingStylus(nullptr);
        // The pending pointer is cleared before the delete so that the database is not left
        // pointing at freed memory. A record that is in the list belongs to the database and must
        // not be deleted here.
        if (!db.Find(pending)) delete pending;
    }
    if (g_openPage == this) g_openPage = nullptr;
    CPropertyPage::OnCancel();
}

// The figure is painted, not held in a control, so a new value shows only after Invalidate()
// brings on a repaint.
void StylusCapturePts::ShowCount(int count) {
    m_nRemaining = count;
    Invalidate();
}

void StylusCapturePts::SetRemainingHits(int count) { ShowCount(count); }

// Completes the pending record and hands it to the database. Once AddOrReplace() has accepted it
// the list owns it, so clearing the pending pointer afterwards frees nothing.
void StylusCapturePts::StoreQualifiedTip(const double* centre, double diameter) {
    StylusDb& db = TheStylusDb();
    Stylus_tp* p = db.GetPendingStylus();
    if (!p) return;
    const Stylus_tp* reference = db.GetReferenceStylus();
    // The other balls' offsets are used relative to the reference stylus, so measuring the
    // reference again makes them outdated. The reference is recognised either as the same record
    // or as a separate record with the same number; -1 is excluded because it means "not numbered
    // yet".
    if (reference && (reference == p || (p->id != -1 && reference->id == p->id))) db.InvalidateOtherBallStyli();
    p->diameter = diameter;
    for (int i = 0; i < 3; ++i) p->offset[i] = centre[i];
    if (p->qualType == kQualLaser) {
        // As the program holds them: the laser page may have chosen them just now.
        p->rack = TheLaserScanSettings().sensor;
        // SelectStylus() reads these fields back the other way, rack into sensor and bay into
        // density, so they must be filled in before the record is selected below.
        p->bay = TheLaserScanSettings().density;
    }
    if (p->id == -1) p->id = db.NextFreeId();
    // A number the database cannot hold stays pending, with the refusal's message shown.
    if (!db.AddOrReplace(p)) return;
    // The record is in the list by now, so this finds it by number, makes it current and computes
    // its active offset. InvalidateOtherBallStyli() may have cleared the current stylus before.
    db.SelectStylus(p->id, p->qualType);
    db.SetPendingStylus(nullptr);
    db.Save();
    m_host.SetCurrentCommand(0);
    m_host.ShowPrompt(CString());
    ShowStylusManager();
}

// Does nothing when the page has no sheet or the sheet has no such page; the result has been saved
// by then.
void StylusCapturePts::ShowStylusManager() {
    CPropertySheet* sheet = GetParentSheet();
    for (int i = 0; sheet && i < sheet->GetPageCount(); ++i)
        if (sheet->GetPage(i)->GetTemplateID() == kStylusManagerPage) {
            sheet->SetActivePage(i);
            return;
        }
}

// First half of the automatic calibration: it asks for a single hit. StartAutoCalibration() is the
// second half and takes that hit's position and direction. The button stays disabled in between,
// so the request cannot be made twice.
void StylusCapturePts::OnAutoCalibrate() {
    m_strNote = kAutoNote;
    UpdateData(FALSE);
    m_host.SetCurrentCommand(ID_AUTO_CALIBRATE_START);
    m_host.ShowPrompt(kAutoNote);
    m_host.SetRequiredHits(1);
    m_host.RestoreStatusText();
    // Once the start hit is in, the calibration may be started again.
    if (CWnd* automatic = GetDlgItem(IDC_AUTO_CALIBRATE)) automatic->EnableWindow(FALSE);
    ShowCount(1);
}

void StylusCapturePts::StartAutoCalibration(double x, double y, double z, double i, double j, double k) {
    if (CWnd* automatic = GetDlgItem(IDC_AUTO_CALIBRATE)) automatic->EnableWindow(TRUE);
    // The profile holds the diameter, while the move pattern wants the radius: the default 1.0
    // becomes 0.5.
    const double radius = AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "Ref Sphere", 1.0) / 2.0;
    const int perRing = AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Hits per Ring", 4);
    const double start[3] = {x, y, z}, axis[3] = {i, j, k};
    // The pattern has to be prepared first, since its return value is the number of hits that the
    // command and the painted figure are set to below. Zero or less means that there is no pattern
    // to run.
    const int required = m_host.PrepareSphereMoves(radius, axis, start, perRing);
    if (required <= 0) {
        // The refusal's message; the page's own qualification runs on for probing by hand.
        m_host.ExecuteSphereMoves();
        OnSetActive();
        return;
    }
    m_host.SetCurrentCommand(ID_QUALIFY_BALL_AUTO);
    m_host.SetRequiredHits(required);
    m_host.RestoreStatusText();
    ShowCount(required);
    // The moves are sent only after OK, as the last step, when the command and its required hits
    // are already in place to receive the touches.
    if (AfxMessageBox("Press OK to start Auto Calibration", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    m_host.ExecuteSphereMoves();
}

// Only a ball or a cylinder has a multi-point command; for other types, or with nothing pending,
// the click has no effect.
void StylusCapturePts::OnSphereImage() {
    switch (PendingType()) {
    case kQualBall: m_host.StartMeasure(ID_QUALIFY_BALL_MULTI); break;
    case kQualCylinder: m_host.StartMeasure(ID_QUALIFY_CYLINDER_MULTI); break;
    default: break;
    }
}

void StylusCapturePts::OnCaptureScan() { m_host.LaserScanLine(); }

void StylusCapturePts::OnSetDefaultPoints() {
    const int count = AskDefaultPoints(this, m_nRemaining);
    if (count <= 0) return;
    ShowCount(count);
    m_host.SetRequiredHits(count);
    m_host.StartMeasure(ID_QUALIFY_BALL_PAGE);
}

void StylusCapturePts::OnPaint() { PaintCount(*this, m_nRemaining); }

void StylusCapturePts::OnRButtonDown(UINT nFlags, CPoint point) {
    // Once a hit is in, the count is the command's: no other count may be set.
    if (m_host.HitsTaken() > 0) return CPropertyPage::OnRButtonDown(nFlags, point);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_SET_DEFAULT_POINTS, "Set Default Number of Points");
    // The click arrives in client coordinates but TrackPopupMenu() expects screen coordinates. The
    // choice comes back to this window as a command and goes through the message map.
    ClientToScreen(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void StylusCapturePts::OnHotKey(int id) {
    switch (id) {
    case kHotKeyRemoveHit: m_host.RemoveLastHit(); break;
    case kHotKeyEndFeature: m_host.EndFeature(); break;
    case kHotKeyLaserLine:
        // Insert stays registered for every stylus type, so the key has to be ignored here when
        // the pending stylus is not a laser.
        if (m_bLaser) m_host.LaserScanLine();
        break;
    case kHotKeyRecordPoint: m_host.RecordPoint(); break;
    default: break;
    }
}

LRESULT StylusCapturePts::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The id arrives in wParam. Handled keys return 0 without reaching the base class, and ids
    // outside the page's range are passed on to it.
    if (message == WM_HOTKEY && int(wParam) >= kHotKeyRemoveHit && int(wParam) <= kHotKeyRecordPoint) {
        OnHotKey(int(wParam));
        return 0;
    }
    if (message == WM_LBUTTONDOWN && InSphereImage(lParam)) {
        OnSphereImage();
        return 0;
    }
    return CPropertyPage::WindowProc(message, wParam, lParam);
}

// ---- The entry edition's dialog ------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(StylusCapturePtsPim, CDialog)

BEGIN_MESSAGE_MAP(StylusCapturePtsPim, CDialog)
ON_COMMAND(StylusCapturePtsPim::ID_SET_REFERENCE_SPHERE, OnSetReferenceSphere)
ON_COMMAND(StylusCapturePtsPim::ID_SET_DEFAULT_POINTS, OnSetDefaultPoints)
END_MESSAGE_MAP()

StylusCapturePtsPim::StylusCapturePtsPim(CStylusCaptureHost& host, CWnd* pParent)
    : CDialog(IDD, pParent), m_host(host) {}

StylusCapturePtsPim::~StylusCapturePtsPim() {
    if (g_openEntryDialog == this) g_openEntryDialog = nullptr;
}

StylusCapturePtsPim* StylusCapturePtsPim::Open() { return g_openEntryDialog; }

void StylusCapturePtsPim::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
    DDX_Text(pDX, IDC_SPHERE_SIZE, m_strSphere);
}

// Makes sure that there is a pending record to fill, unlike the wizard page, which expects one.
// The record is always given number 1, and StoreQualifiedTip() later stores it under that number.
BOOL StylusCapturePtsPim::OnInitDialog() {
    CDialog::OnInitDialog();
    RegisterHotKey(this, StylusCapturePts::kHotKeyRemoveHit, 0, VK_F2);
    g_openEntryDialog = this;
    m_strSphere = SphereText(m_host);
    StylusDb& db = TheStylusDb();
    Stylus_tp* pending = db.GetPendingStylus();
    if (!pending) {
        pending = new Stylus_tp;
        db.SetPendingStylus(pending);
    }
    // Only a cylinder keeps its type. Everything else, a newly made record included, becomes a
    // ball, because this dialog starts no other kind of qualification.
    pending->qualType = pending->qualType == kQualCylinder ? kQualCylinder : kQualBall;
    pending->id = 1;
    const bool cylinder = pending->qualType == kQualCylinder;
    m_host.StartMeasure(cylinder ? ID_QUALIFY_CYLINDER_PAGE : ID_QUALIFY_BALL_PAGE);
    m_strNote = cylinder ? kCylinderNote : kBallNote;
    // Comes after StartMeasure(), as on the wizard page, so that the figure from the profile is
    // the one shown before the first hit.
    SetRemainingHits(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "No Points", 5));
    UpdateData(FALSE);
    return TRUE;
}

void StylusCapturePtsPim::SetRemainingHits(int count) {
    m_nRemaining = count;
    Invalidate();
}

// Common clean-up for OK, Cancel and a stored result. It runs before the dialog is ended because
// the hot key is tied to this window. After a stored result nothing is pending any more, so the
// last block does nothing.
void StylusCapturePtsPim::Leave() {
    m_host.StopAutoRun();
    UnregisterHotKey(this, StylusCapturePts::kHotKeyRemoveHit);
    if (g_openEntryDialog == this) g_openEntryDialog = nullptr;
    // A record the dialog made pending and nothing stored is nobody's once it closes.
    StylusDb& db = TheStylusDb();
    if (Stylus_tp* pending = db.GetPendingStylus(); pending && !db.Find(pending)) {
        db.SetPendingStylus(nullptr);
        delete pending;
    }
}

void StylusCapturePtsPim::OnOK() {
    UpdateData(TRUE);
    char* end = nullptr;
    // strtod() reports where it stopped, which separates a number from text that merely starts
    // with one: "25.4" is taken, while "25.4x", an empty field, "inf" and "0" leave the stored
    // size alone. The typed value is divided by the unit factor, so 25.4 in metric is stored as
    // 1.0.
    const double typed = std::strtod(m_strSphere.c_str(), &end);
    // Only a size that reads as one replaces the stored one.
    if (end != m_strSphere.c_str() && *end == '\0' && std::isfinite(typed) && typed > 0.0)
        AfxGetProfile().WriteProfileString("PROBE SYSTEM", "Ref Sphere",
                                           FormatString("%.16f", typed / m_host.UnitFactor()).c_str());
    Leave();
    CDialog::OnOK();
}

void StylusCapturePtsPim::OnCancel() {
    Leave();
    CDialog::OnCancel();
}

void StylusCapturePtsPim::StoreQualifiedTip(const double* centre, double diameter) {
    StylusDb& db = TheStylusDb();
    Stylus_tp* p = db.GetPendingStylus();
    if (!p) return;
    // The record outlives the reset that empties the list it may belong to.
    Stylus_tp* kept = new Stylus_tp(*p);
    db.SetPendingStylus(nullptr);
    // Reset() deletes the records in the list, so only a record outside the list is deleted here.
    // Doing both to the same record would free it twice.
    if (!db.Find(p)) delete p;
    db.Reset();
    // Diameter and offset must be set before AddOrReplace(). After Reset() there is one default
    // record and no reference, so this stylus becomes the reference and its offset is copied as
    // the sphere centre.
    kept->diameter = diameter;
    for (int i = 0; i < 3; ++i) kept->offset[i] = centre[i];
    if (!db.AddOrReplace(kept)) {
        delete kept;
        return;
    }
    db.SelectStylus(kept->id, kept->qualType);
    db.Save();
    m_host.SetCurrentCommand(0);
    m_host.ShowPrompt(CString());
    m_host.ChangeStylus(1);
    Leave();
    EndDialog(IDOK);
}

void StylusCapturePtsPim::OnSphereImage() { m_host.StartMeasure(ID_QUALIFY_BALL_MULTI); }

void StylusCapturePtsPim::OnSetReferenceSphere() {
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_SPHERE_SIZE));
    if (!edit) return;
    // The template creates the field disabled, and a disabled window cannot take the keyboard
    // focus, so it is enabled first. The whole text is then selected so that typing replaces it.
    // The new size is stored by OnOK().
    edit->EnableWindow(TRUE);
    edit->SetFocus();
    edit->SetSel(0, -1);
}

void StylusCapturePtsPim::OnSetDefaultPoints() {
    const int count = AskDefaultPoints(this, m_nRemaining);
    if (count <= 0) return;
    SetRemainingHits(count);
    m_host.SetRequiredHits(count);
    m_host.StartMeasure(ID_QUALIFY_BALL_PAGE);
}

void StylusCapturePtsPim::OnPaint() { PaintCount(*this, m_nRemaining); }

void StylusCapturePtsPim::OnRButtonDown(UINT nFlags, CPoint point) {
    if (m_host.HitsTaken() > 0) return CDialog::OnRButtonDown(nFlags, point);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_SET_REFERENCE_SPHERE, "Set Reference Sphere");
    menu.AppendMenu(MF_STRING, ID_SET_DEFAULT_POINTS, "Set Default Number of Points");
    ClientToScreen(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

LRESULT StylusCapturePtsPim::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // This dialog registers only the key that removes a hit, under the wizard page's id for it.
    if (message == WM_HOTKEY && int(wParam) == StylusCapturePts::kHotKeyRemoveHit) {
        m_host.RemoveLastHit();
        return 0;
    }
    if (message == WM_LBUTTONDOWN && InSphereImage(lParam)) {
        OnSphereImage();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
