/*
 * Draws the rack and the probe on a dialog page and turns clicks on bays into rack operations.
 * Clicks reach OnBay, which acts by mode: manual load or unload first, then assignment, then
 * maintenance. The rack object holds the occupancy and the loaded bay; the page keeps a copy of
 * the bay states, and the pictures read that copy and the mode flags when they paint. A handler
 * therefore changes the rack or a flag first and then calls Refresh or RepaintPictures.
 */
#include "ornvik/probe/stylusscr200.h"
#include <algorithm>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/probe/machineforprobe.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/picturebutton.h"
#include "ornvik/probe/scr200rack.h"
#include "ornvik/probe/stylusdb.h"

IMPLEMENT_DYNAMIC(StylusSCR200, CPropertyPage)

namespace {
using S = StylusSCR200;
constexpr UINT IDS_TIP_SHOW_STATUS = 182, IDS_TIP_CLEAR_STATUS = 179, IDS_TIP_NO_RACK = 199, IDS_TIP_MAINTENANCE = 200,
               IDS_TIP_LEAVE_MAINTENANCE = 204, IDS_TIP_MANUAL_LOAD = 201, IDS_TIP_MANUAL_UNLOAD = 203,
               IDS_TIP_PROBE = 207, IDS_TIP_BAY_EMPTY = 183, IDS_TIP_BAY_ASSIGNED = 184;
constexpr UINT IDS_MOVE_TO_BAY = 181, IDS_SELECT_BAY = 1391, IDS_ATTACHED = 194, IDS_NO_TIP = 195,
               IDS_MAINTENANCE = 198, IDS_CHOOSE_LOAD = 205, IDS_CHOOSE_UNLOAD = 206, IDS_NOT_REGISTERED = 208,
               IDS_BAY_FILLED = 1549, IDS_MOVE_ASSIGNMENT = 180;
constexpr int kReasonManualUnload = 28;
// Offsets in pixels from the right and bottom of the client area, where OnPaint puts the
// loaded-bay number: an area of 800 by 500 gives 378, 395.
constexpr int kNumberFromRight = 422, kNumberFromBottom = 105;
// Bitmaps of the bays by display state, and of the probe with and without a module.
constexpr int kBayPictures[S::kBays][3] = {{434, 471, 470},   {433, 10028, 10029}, {430, 10028, 10029},
                                           {431, 10028, 10029}, {432, 10028, 10029}, {426, 10028, 10029}};
constexpr int kProbeLoaded = 534, kProbeEmpty = 535;
constexpr COLORREF kGrey = RGB(150, 150, 150), kModule = RGB(0, 150, 70), kFrame = RGB(90, 90, 90);

// The template holds just the note and the numbered buttons; OnInitDialog adds the pictures as
// child windows. The ampersands make the digits keyboard mnemonics. The x positions repeat those
// of the bay pictures, so bay 3 has both at 120.
std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {{DlgItemKind::LText, S::IDC_NOTE, "", 8, 4, 284, 40}};
    static const char* const kCaptions[S::kBays] = {"&1", "&2", "&3", "&4", "&5", "&6"};
    for (int i = 0; i < S::kBays; ++i)
        items.push_back(
            {DlgItemKind::PushButton, S::IDC_FIRST_BAY_BUTTON + i, kCaptions[i], short(40 + i * 40), 80, 30, 14});
    return items;
}
const CDialogTemplateRegistration kTemplate({S::IDD, "SCR200/MCR20 Bay Assignments", 300, 200, Items()});

bool ValidBay(int bay) { return bay >= 1 && bay <= S::kBays; }
}  // namespace

// A picture of the page, our own drawing: a bay by its state, the rack, the probe with or without a
// module, or one of the picture buttons, shown pressed while its mode is on. A click acts as a button's.
class StylusSCR200::Picture : public CPictureButton {
public:
    Picture(StylusSCR200& page, int id) : CPictureButton(page, id), m_page(page) {}

protected:
    // The id picks the drawing: 5177 to 5182 are bays 1 to 6, rack and probe have their own ids,
    // and the rest are mode buttons. The state comes from the page at paint time, so an Invalidate
    // is enough to bring a picture up to date.
    void OnPaint() override {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        PaintFace(dc, r, Pressed());
        dc.SetBkMode(TRANSPARENT);
        if (GetId() >= IDC_FIRST_BAY_PICTURE && GetId() < IDC_FIRST_BAY_PICTURE + kBays)
            DrawBay(dc, r, GetId() - IDC_FIRST_BAY_PICTURE + 1);
        else if (GetId() == IDC_RACK_PICTURE)
            DrawRack(dc, r);
        else if (GetId() == IDC_PROBE_PICTURE)
            DrawProbe(dc, r, m_page.ProbePictureId() == kProbeLoaded);
        else
            DrawButton(dc, r);
    }

private:
    bool Pressed() const {
        switch (GetId()) {
        case IDC_SHOW_STATUS: return m_page.m_bShowStatus;
        case IDC_NO_RACK: return m_page.m_bNoRack;
        case IDC_MAINTENANCE: return m_page.m_bMaintenance;
        case IDC_MANUAL_LOAD: return m_page.m_bManualLoad;
        case IDC_MANUAL_UNLOAD: return m_page.m_bManualUnload;
        default: return false;
        }
    }
    // A bay seen from above: its seat as a ring, the module in it when assigned, grey while the status
    // is hidden, with the bay's number.
    void DrawBay(CDC& dc, const CRect& r, int bay) const {
        const BayState state = m_page.GetBayState(bay);
        const int cx = r.CenterPoint().x, cy = r.CenterPoint().y;
        const int ring = std::max(3, std::min(r.Width(), r.Height()) / 3);
        CPen pen(PS_SOLID, 2, state == kStatusHidden ? kGrey : kFrame);
        CBrush seat(state == kAssigned ? kModule : RGB(255, 255, 255));
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&seat);
        dc.Ellipse(cx - ring, cy - ring, cx + ring, cy + ring);
        // The old brush and pen go back before the local ones are destroyed, because GDI must not
        // delete an object still selected into a device context.
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
        dc.SetTextColor(state == kAssigned ? RGB(255, 255, 255) : RGB(0, 0, 0));
        CRect text = r;
        dc.DrawText(FormatString("%d", bay), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    static void DrawRack(CDC& dc, const CRect& r) {
        CBrush body(RGB(200, 200, 205));
        CPen edge(PS_SOLID, 2, kFrame);
        CPen* oldPen = dc.SelectObject(&edge);
        CBrush* oldBrush = dc.SelectObject(&body);
        dc.Rectangle(r.left + 4, r.top + r.Height() / 3, r.right - 4, r.bottom - r.Height() / 3);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    // The probe head from the side, the module hanging under it when one is on the probe.
    static void DrawProbe(CDC& dc, const CRect& r, bool module) {
        const int cx = r.CenterPoint().x, w = std::max(4, r.Width() / 4), h = r.Height();
        CBrush head(RGB(60, 60, 70)), tip(kModule);
        CPen edge(PS_SOLID, 1, kFrame);
        CPen* oldPen = dc.SelectObject(&edge);
        CBrush* oldBrush = dc.SelectObject(&head);
        dc.Rectangle(cx - w, r.top + 4, cx + w, r.top + h / 2);
        if (module) {
            // The return value is not kept: it is the head brush, while oldBrush must stay the one
            // the context came with.
            dc.SelectObject(&tip);
            dc.Rectangle(cx - w / 2, r.top + h / 2, cx + w / 2, r.bottom - h / 5);
            dc.Ellipse(cx - w / 2, r.bottom - h / 5 - w / 2, cx + w / 2, r.bottom - h / 5 + w / 2);
        }
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    // Each button's sign: six bays, a crossed rack, a spanner, a module going in and one coming out.
    void DrawButton(CDC& dc, const CRect& r) const {
        CPen pen(PS_SOLID, 2, kFrame);
        CPen* old = dc.SelectObject(&pen);
        const int l = r.left + 6, t = r.top + 6, w = r.Width() - 12, h = r.Height() - 12, cx = r.CenterPoint().x;
        switch (GetId()) {
        case IDC_SHOW_STATUS:
            // Multiplying before dividing spreads the rounding: a width of 20 puts the edges at 0,
            // 3, 6, 10, 13, 16 and 20, so the last circle ends exactly at the right side.
            for (int i = 0; i < kBays; ++i)
                dc.Ellipse(l + i * w / kBays, t + h / 3, l + (i + 1) * w / kBays, t + 2 * h / 3);
            break;
        case IDC_NO_RACK:
            dc.Rectangle(l, t + h / 3, l + w, t + 2 * h / 3);
            dc.MoveTo(l, t);
            dc.LineTo(l + w, t + h);
            break;
        case IDC_MAINTENANCE:
            dc.MoveTo(l, t + h);
            dc.LineTo(l + w, t);
            dc.Ellipse(l + w - h / 3, t - h / 6, l + w + h / 6, t + h / 3);
            break;
        default: {
            const bool in = GetId() == IDC_MANUAL_LOAD;
            dc.Rectangle(l, t + 2 * h / 3, l + w, t + h);
            dc.MoveTo(cx, t);
            dc.LineTo(cx, t + h / 2);
            dc.MoveTo(cx - h / 4, t + h / 4);
            // The two short strokes meet at the lower end of the shaft for manual load and at the
            // upper end otherwise, which turns the arrow round.
            dc.LineTo(cx, in ? t + h / 2 : t);
            dc.LineTo(cx + h / 4, t + h / 4);
            break;
        }
        }
        dc.SelectObject(old);
    }

    StylusSCR200& m_page;
};

BEGIN_MESSAGE_MAP(StylusSCR200, CPropertyPage)
    ON_BN_CLICKED(StylusSCR200::IDC_SHOW_STATUS, OnShowStatus)
    ON_BN_CLICKED(StylusSCR200::IDC_NO_RACK, OnNoRack)
    ON_BN_CLICKED(StylusSCR200::IDC_MAINTENANCE, OnMaintenance)
    ON_BN_CLICKED(StylusSCR200::IDC_MANUAL_LOAD, OnManualLoad)
    ON_BN_CLICKED(StylusSCR200::IDC_MANUAL_UNLOAD, OnManualUnload)
    ON_BN_CLICKED(StylusSCR200::IDC_PROBE_PICTURE, OnProbe)
    ON_CONTROL_RANGE(BN_CLICKED, S::IDC_FIRST_BAY_BUTTON, S::IDC_FIRST_BAY_BUTTON + S::kBays - 1, OnBayButton)
    ON_CONTROL_RANGE(BN_CLICKED, S::IDC_FIRST_BAY_PICTURE, S::IDC_FIRST_BAY_PICTURE + S::kBays - 1, OnBayButton)
END_MESSAGE_MAP()

StylusSCR200::StylusSCR200(CScr200Rack& rack, CRackHost& host, CMachineForProbe& machine, StylusDb& db,
                           bool assignmentMode)
    : CPropertyPage(IDD), m_rack(rack), m_host(host), m_machine(machine), m_db(db), m_bAssignmentMode(assignmentMode) {
    // The array has no initializer in the class, so without this the states would be indeterminate
    // until OnSetActive.
    m_bayStates.fill(kStatusHidden);
}

// Defined here, where Picture is complete: the header only declares that class, and the unique_ptr
// members need its definition to delete it.
StylusSCR200::~StylusSCR200() = default;

void StylusSCR200::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NOTE, noteText);
}

BOOL StylusSCR200::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_font.CreateFont(30, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    // Places in dialog units: the buttons on the left, the bays over the rack, the probe below with the
    // loaded-bay number painted to its left.
    const struct {
        int id;
        CRect place;
    } pictures[] = {
        {IDC_SHOW_STATUS, {8, 48, 36, 70}},    {IDC_NO_RACK, {8, 74, 36, 96}},
        {IDC_MAINTENANCE, {8, 100, 36, 122}},  {IDC_MANUAL_LOAD, {8, 172, 36, 194}},
        {IDC_MANUAL_UNLOAD, {40, 172, 68, 194}}, {IDC_RACK_PICTURE, {40, 98, 280, 124}},
        {IDC_PROBE_PICTURE, {40, 130, 64, 166}},
    };
    // n runs on through both loops: seven pictures from the table and six bays fill the kBays + 7
    // slots exactly. Another picture needs a larger array.
    size_t n = 0;
    for (const auto& p : pictures) {
        m_pictures[n] = std::make_unique<Picture>(*this, p.id);
        m_pictures[n++]->Create(p.place);
    }
    for (int i = 0; i < kBays; ++i) {
        const int x = 40 + i * 40;
        m_pictures[n] = std::make_unique<Picture>(*this, IDC_FIRST_BAY_PICTURE + i);
        m_pictures[n++]->Create(CRect(x, 48, x + 30, 78));
    }
    // The tips come after the pictures, because SetTip looks up a control's window by id and the
    // pictures exist only once created above.
    m_tips.Create(this);
    const struct {
        int id;
        UINT text;
    } tips[] = {{IDC_SHOW_STATUS, IDS_TIP_SHOW_STATUS}, {IDC_NO_RACK, IDS_TIP_NO_RACK},
                {IDC_MAINTENANCE, IDS_TIP_MAINTENANCE}, {IDC_MANUAL_LOAD, IDS_TIP_MANUAL_LOAD},
                {IDC_MANUAL_UNLOAD, IDS_TIP_MANUAL_UNLOAD}, {IDC_PROBE_PICTURE, IDS_TIP_PROBE}};
    for (const auto& tip : tips) SetTip(tip.id, tip.text);
    for (int bay = 1; bay <= kBays; ++bay) SetTip(IDC_FIRST_BAY_PICTURE + bay - 1, IDS_TIP_BAY_EMPTY);
    m_tips.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
    return TRUE;
}

// An activation drops the modes and the choice of an earlier visit; Refresh clears m_bNoRack.
// Status mode offers Finish alone. In assignment mode Refresh offers Back alone, since no bay is
// chosen yet.
BOOL StylusSCR200::OnSetActive() {
    SetAllStates(kStatusHidden);
    m_bBayChosen = m_bMaintenance = m_bManualLoad = m_bManualUnload = m_bShowStatus = false;
    m_nChosenBay = m_nSelectedBay = 0;
    Show(IDC_NO_RACK, m_bAssignmentMode);
    Show(IDC_MAINTENANCE, !m_bAssignmentMode);
    Show(IDC_MANUAL_LOAD, false);
    Show(IDC_MANUAL_UNLOAD, false);
    if (m_bAssignmentMode)
        noteText = AfxLoadString(IDS_SELECT_BAY);
    else
        SetWizardButtons(PSWIZB_FINISH);
    const BOOL active = CPropertyPage::OnSetActive();
    Refresh();
    SetTimer(kRepaintTimer, kRepaintMs);
    return active;
}

BOOL StylusSCR200::OnKillActive() {
    StopTimer();
    return CPropertyPage::OnKillActive();
}

void StylusSCR200::OnCancel() {
    StopTimer();
    CPropertyPage::OnCancel();
}

void StylusSCR200::StopTimer() {
    // More than one way out may call this for the same page; killing a timer that is already gone
    // only returns false.
    if (GetSafeHwnd()) KillTimer(kRepaintTimer);
}

// The pending stylus gets rack 0 and the bay last clicked, or -1 for both after No Rack; without a
// pending stylus nothing is stored. The result is the id of the page to open, not a yes or no.
LRESULT StylusSCR200::OnWizardNext() {
    if (Stylus_tp* stylus = m_db.GetPendingStylus()) {
        stylus->rack = m_bNoRack ? -1 : 0;
        stylus->bay = m_bNoRack ? -1 : m_nSelectedBay;
    }
    return m_host.IsMotorizedHead() ? kHeadPage : kQualificationPage;
}

BOOL StylusSCR200::OnWizardFinish() {
    StopTimer();
    // Finish is the one place where this page asks the rack to save its state.
    m_rack.SaveState();
    return TRUE;
}

void StylusSCR200::SetWizardButtons(DWORD flags) {
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(flags);
}

void StylusSCR200::Show(int id, bool show) {
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void StylusSCR200::SetNote(const CString& text) {
    noteText = text;
    UpdateData(FALSE);
}

void StylusSCR200::SetTip(int id, UINT text) { m_tips.AddTool(GetDlgItem(id), AfxLoadString(text).c_str()); }

CString StylusSCR200::ToolTipOf(int id) const { return m_tips.GetToolText(GetDlgItem(id)); }

void StylusSCR200::SetAllStates(BayState state) { m_bayStates.fill(state); }

// This is a copy, so it must be taken again after the occupancy changes, before the pictures are
// painted.
void StylusSCR200::StatesFromBits() {
    for (int bay = 1; bay <= kBays; ++bay)
        m_bayStates[size_t(bay - 1)] = m_rack.IsBayOccupied(bay) ? kAssigned : kEmpty;
}

// Bays and state values both start at 1, hence the subtractions: bay 2 assigned reads row 1,
// column 2, which is 10029.
int StylusSCR200::BayPictureId(int bay) const { return kBayPictures[bay - 1][GetBayState(bay) - 1]; }

int StylusSCR200::ProbePictureId() const { return CScr200Rack::IsTipLoaded() ? kProbeLoaded : kProbeEmpty; }

void StylusSCR200::RepaintPictures() {
    // The page is invalidated for the loaded-bay number, which its own OnPaint draws; the pictures
    // are child windows and need their own call.
    Invalidate();
    for (const auto& p : m_pictures)
        if (p && p->GetSafeHwnd()) p->Invalidate();
}

// Brings states, tips, note, buttons and pictures in line with the rack and the flags, with side
// effects: it cancels No Rack, and it resets the rack's loaded module when no tip is loaded or the
// bay is outside 1 to 6. In assignment mode it sets the wizard buttons by m_bBayChosen alone.
void StylusSCR200::Refresh() {
    m_bNoRack = false;
    if (m_bShowStatus) {
        StatesFromBits();
        SetTip(IDC_SHOW_STATUS, IDS_TIP_CLEAR_STATUS);
    } else {
        SetAllStates(kStatusHidden);
        SetTip(IDC_SHOW_STATUS, IDS_TIP_SHOW_STATUS);
    }
    for (int bay = 1; bay <= kBays; ++bay)
        SetTip(IDC_FIRST_BAY_PICTURE + bay - 1, m_rack.IsBayOccupied(bay) ? IDS_TIP_BAY_ASSIGNED : IDS_TIP_BAY_EMPTY);
    if (m_bAssignmentMode) {
        noteText = AfxLoadString(m_bBayChosen ? IDS_MOVE_TO_BAY : IDS_SELECT_BAY);
        SetWizardButtons(m_bBayChosen ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
    }
    // The module on the probe must belong to a bay.
    if (!CScr200Rack::IsTipLoaded() || !ValidBay(m_rack.GetLoadedBay())) m_rack.SetLoadedModule(0, false);
    UpdateData(FALSE);
    RepaintPictures();
}

void StylusSCR200::OnShowStatus() {
    m_bShowStatus = !m_bShowStatus;
    // Tips and pictures take turns: the tips are off while the pictures show the status. While it
    // is hidden, the bay tips still tell whether a bay is assigned, if the machine flags enable
    // tool tips.
    m_tips.Activate(!m_bShowStatus && systemState.machineFlags.TestBits(CMMflags::ToolTips));
    Refresh();
}

void StylusSCR200::OnNoRack() {
    // Done without Refresh, which would clear m_bNoRack at once and, with no bay chosen, take Next
    // away.
    m_bNoRack = true;
    SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    RepaintPictures();
}

void StylusSCR200::OnMaintenance() {
    m_bMaintenance = !m_bMaintenance;
    if (m_bMaintenance) {
        // Refresh hides the bays when this flag is off, so it must be on for a bay click in
        // maintenance mode to show its result.
        m_bShowStatus = true;
        SetTip(IDC_MAINTENANCE, IDS_TIP_LEAVE_MAINTENANCE);
        noteText = AfxLoadString(IDS_MAINTENANCE);
        Show(IDC_SHOW_STATUS, false);
        Show(IDC_MANUAL_LOAD, true);
        Show(IDC_MANUAL_UNLOAD, true);
        StatesFromBits();
        m_tips.Activate(FALSE);
    } else {
        m_bManualLoad = m_bManualUnload = false;
        SetAllStates(kStatusHidden);
        SetTip(IDC_MAINTENANCE, IDS_TIP_MAINTENANCE);
        Show(IDC_MANUAL_LOAD, false);
        Show(IDC_MANUAL_UNLOAD, false);
        Show(IDC_SHOW_STATUS, true);
        const int loaded = m_rack.GetLoadedBay();
        noteText = AfxLoadString(IDS_ATTACHED);
        // The %1 in the note becomes the bay number, such as 4, or the no-tip text when the loaded
        // bay is outside 1 to 6.
        const CString attached = ValidBay(loaded) ? FormatString("%d", loaded) : AfxLoadString(IDS_NO_TIP);
        noteText.Replace("%1", attached.c_str());
    }
    UpdateData(FALSE);
    RepaintPictures();
}

void StylusSCR200::OnManualLoad() { ToggleManual(m_bManualLoad, m_bManualUnload, IDS_CHOOSE_LOAD); }

void StylusSCR200::OnManualUnload() { ToggleManual(m_bManualUnload, m_bManualLoad, IDS_CHOOSE_UNLOAD); }

// mode and other are the page's own flags, passed in opposite order by the two callers, so manual
// load and unload cannot both be on. Maintenance goes off as well; OnBay turns it on again once it
// has handled the bay. A second click on the same button ends the mode without touching the rack.
void StylusSCR200::ToggleManual(bool& mode, bool& other, UINT note) {
    if (!CScr200Rack::IsAvailable()) {
        AfxMessageBox(IDS_NOT_REGISTERED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    mode = !mode;
    other = m_bMaintenance = false;
    SetNote(AfxLoadString(mode ? note : IDS_TIP_MAINTENANCE));
    RepaintPictures();
}

void StylusSCR200::OnProbe() {
    m_rack.SetLoadedModule(0, false);
    Refresh();
}

void StylusSCR200::OnBayButton(UINT id) {
    // Picture ids lie above the button ids, so one comparison tells them apart: 1002 and 5179 both
    // give bay 3.
    const int first = int(id) >= IDC_FIRST_BAY_PICTURE ? IDC_FIRST_BAY_PICTURE : IDC_FIRST_BAY_BUTTON;
    OnBay(int(id) - first + 1);
}

void StylusSCR200::OnBay(int bay) {
    m_nSelectedBay = bay;
    if (m_bManualUnload || m_bManualLoad) {
        // Kept in a local because both flags are cleared below, before the last steps ask which
        // operation it was.
        const bool unload = m_bManualUnload;
        if (unload)
            m_rack.PickUp(bay, true);
        else
            m_rack.InstallStylus(bay, false, false, true);
        m_db.SetCurrent(nullptr);
        if (!unload) StatesFromBits();
        m_bManualLoad = m_bManualUnload = false;
        m_bMaintenance = true;
        noteText = AfxLoadString(IDS_MAINTENANCE);
        // The module goes back into its bay: none is on the probe.
        if (!unload) m_rack.SetLoadedModule(0, false);
        Refresh();
        if (unload) m_machine.ActivateModeJOY(kReasonManualUnload);
    } else if (m_bAssignmentMode) {
        if (!CScr200Rack::IsAvailable()) {
            AfxMessageBox(IDS_NOT_REGISTERED, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // Refresh must not follow a false result: after a pick-up, or an installation begun with
        // an empty probe, AssignBay has enabled Next while m_bBayChosen is still false, and
        // Refresh would leave Back alone.
        if (AssignBay(bay)) {
            StatesFromBits();
            Refresh();
        }
    } else if (m_bMaintenance) {
        // Exclusive or flips this bay's bit and leaves the others: one click marks an occupied bay
        // empty, a second marks it occupied again.
        m_rack.SetOccupancy(m_rack.GetOccupancy() ^ CScr200Rack::BayBit(bay));
        Refresh();
    }
}

// Takes three cases in order: a bay was chosen before and the assignment moves here; the bay is
// occupied and its module is used or picked up; or the bay is empty and a module is installed.
// OnBay checks beforehand that the rack is available.
bool StylusSCR200::AssignBay(int bay) {
    // Read before the pick-up or installation, which may change it; the test near the end asks
    // about the probe as it was at the click.
    const bool tipLoaded = CScr200Rack::IsTipLoaded();
    if (m_bBayChosen) {
        if (bay == m_nChosenBay) return false;
        if (m_rack.IsBayOccupied(bay) &&
            AfxMessageBox(IDS_MOVE_ASSIGNMENT, MB_YESNO | MB_ICONEXCLAMATION) == IDNO)
            return false;
        // Moving from bay 2 to bay 5 clears the bit of 2, sets that of 5 and leaves the other
        // four. If 5 was occupied its bit just stays set, and the two assignments become one.
        m_rack.SetOccupancy((m_rack.GetOccupancy() & ~CScr200Rack::BayBit(m_nChosenBay)) | CScr200Rack::BayBit(bay));
        m_nChosenBay = bay;
        return true;
    }
    if (m_rack.IsBayOccupied(bay)) {
        if (tipLoaded && bay == m_rack.GetLoadedBay()) {
            if (AfxMessageBox(IDS_BAY_FILLED, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL) return false;
            m_bBayChosen = true;
            m_nChosenBay = bay;
            return true;
        }
        // A pick-up refused or cancelled leaves nothing to qualify.
        if (m_rack.PickUp(bay, true)) SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
        return false;
    }
    m_rack.InstallStylus(bay, m_bAssignmentMode, true, false);
    // The rack marks the bay only when the operator went through with the installation.
    if (!m_rack.IsBayOccupied(bay)) return false;
    SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    // With an empty probe at the start the bay is not recorded as chosen, so a later click counts
    // as a new assignment and not as a move.
    if (!tipLoaded) return false;
    m_bBayChosen = true;
    m_nChosenBay = bay;
    return true;
}

// Painting reads the loaded bay and the probe afresh, so a change made in the rack outside this
// page appears at the next tick, after three seconds at most or little more. Bay pictures are
// repainted from the page's copy, which the timer does not renew.
void StylusSCR200::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kRepaintTimer)
        RepaintPictures();
    else
        CPropertyPage::OnTimer(nIDEvent);
}

void StylusSCR200::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int loaded = m_rack.GetLoadedBay();
    CFont* old = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    // A loaded bay outside 1 to 6 is painted as the sign U+00A4 instead of a number.
    dc.TextOut(client.Width() - kNumberFromRight, client.Height() - kNumberFromBottom,
               ValidBay(loaded) ? FormatString("%d", loaded) : CString("\u00a4"));
    dc.SelectObject(old);
}
