/*
 * Routes a stylus from the wizard's two qualify pages to the page that completes its
 * qualification; nothing is measured here. StylusQualify takes the qualification type from a list,
 * StylusReQualify from the record itself. Both work on the pending stylus of StylusDb: OnSetActive
 * shows it, and OnWizardNext writes the type into it and returns the id of the next page, or -1 to
 * stay. The Qualify button presses Next, so both ways run the same routing. Tapers and edge
 * finders skip the later pages: StoreAtOnce saves them and clears the pending stylus.
 */
#include "ornvik/probe/stylusqualify.h"
#include <iterator>
#include <QWidget>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/ui/buttonpicture.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/probeforstyluschange.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylushost.h"

IMPLEMENT_DYNAMIC(CQualifyPage, CPropertyPage)
IMPLEMENT_DYNAMIC(StylusQualify, CQualifyPage)
IMPLEMENT_DYNAMIC(StylusReQualify, CQualifyPage)

namespace {
// The wizard's pages the two pages send it to.
constexpr int kStylusManagerPage = 403, kEnterDiameterPage = 409, kHeadPage = 411, kRackBayPage = 419,
              kQualificationPage = 485, kLaserPage = 828;
// Qualification types of the stylus record; t + 20 is the pre-qualified form of t.
constexpr int kBall = 0, kTaper = 1, kCylinder = 2, kEnteredDiameter = 3, kVideo = 4, kEdgeFinder = 5, kLaser = 7;
// For example, 23 is an entered diameter in pre-qualified form; StylusReQualify takes the 20 off
// again before it routes and stores the type.
constexpr int kPreQualified = 20;

constexpr UINT IDS_QUALIFY_CAPTION = 4048001, IDS_REQUALIFY_CAPTION = 4050001;
// The type notes by list index, then "n/a" for any other.
constexpr UINT IDS_TYPE_NOTE_FIRST = 4048010, IDS_TYPE_NOTE_OTHER = 4048018;
constexpr UINT IDS_QUALIFY_BALL = 4048020, IDS_HARD_PROBE = 4048021, IDS_SELECT_TYPE = 4048022;
constexpr UINT IDS_TIP_QUALIFY = 4048030, IDS_TIP_LOBE = 4048031, IDS_TIP_NOT_AVAILABLE = 4048032;
constexpr UINT IDS_TIP_REQUALIFY = 4050030, IDS_REQUALIFY_REFERENCE = 4050010;

// The order is fixed: the list index picks the route in OnWizardNext and the type note in
// OnSelectionChange. The laser has to stay last, because FillLists leaves it out by shortening the
// count.
const char* const kTypeItems[] = {"Ball",           "Taper",       "Cylinder", "Enter Diameter",
                                  "Cross Hair Video", "Edge Finder", "SP600",    "LDI Laser"};
const char* const kOptionItems[] = {"No Options", "Lobe Comp Table"};
// In the order of labelIds in Exchange. Index 3 is the rack label, which StylusReQualify replaces
// until its first activation.
const char* const kLabels[] = {"Label:", "Angle A:", "Angle B:", "Rack:", "Bay:"};

using T = QualifyStylusTexts;

// The stylus part of both pages' layouts; the rack label reads "Rack Number:" until the page shows a stylus.
std::vector<CDialogItem> StylusItems() {
    return {
        {DlgItemKind::LText, -1, "Tip:", 7, 40, 50, 8},
        {DlgItemKind::LText, T::IDC_TIP, "", 60, 40, 60, 8},
        {DlgItemKind::LText, T::IDC_LABEL_NAME, "Label:", 7, 54, 50, 8},
        {DlgItemKind::LText, T::IDC_NAME, "", 60, 54, 90, 8, SS_NOPREFIX},
        {DlgItemKind::LText, T::IDC_LABEL_ANGLE_A, "Angle A:", 7, 68, 50, 8},
        {DlgItemKind::LText, T::IDC_ANGLE_A, "", 60, 68, 60, 8},
        {DlgItemKind::LText, T::IDC_LABEL_ANGLE_B, "Angle B:", 7, 82, 50, 8},
        {DlgItemKind::LText, T::IDC_ANGLE_B, "", 60, 82, 60, 8},
        {DlgItemKind::LText, T::IDC_LABEL_RACK, "Rack Number:", 7, 96, 50, 8},
        {DlgItemKind::LText, T::IDC_RACK, "", 60, 96, 60, 8},
        {DlgItemKind::LText, T::IDC_LABEL_BAY, "Bay:", 7, 110, 50, 8},
        {DlgItemKind::LText, T::IDC_BAY, "", 60, 110, 60, 8},
        {DlgItemKind::LText, -1, "Type:", 160, 40, 50, 8},
        {DlgItemKind::LText, -1, "Options:", 160, 70, 50, 8},
    };
}

// Both pages get the note under the same id, StylusQualify::IDC_NOTE, so that CQualifyPage can
// exchange and clear it for either of them. The page's own controls follow the common ones.
CDialogTemplate PageTemplate(UINT id, const char* caption, std::vector<CDialogItem> own) {
    std::vector<CDialogItem> items{{DlgItemKind::LText, StylusQualify::IDC_NOTE, "", 7, 4, 286, 30}};
    for (const CDialogItem& item : StylusItems()) items.push_back(item);
    for (const CDialogItem& item : own) items.push_back(item);
    return {id, caption, 300, 160, items};
}

using Q = StylusQualify;
using R = StylusReQualify;
// Lobing is not built: its button stays disabled.
const CDialogTemplateRegistration kQualifyTemplate(PageTemplate(
    Q::IDD, "Qualify",
    {
        {DlgItemKind::ComboBox, Q::IDC_TYPE, "", 160, 50, 120, 80, CBS_DROPDOWNLIST},
        {DlgItemKind::ComboBox, Q::IDC_OPTIONS, "", 160, 80, 120, 60, CBS_DROPDOWNLIST},
        {DlgItemKind::PushButton, Q::IDC_QUALIFY, "&Qualify", 160, 110, 56, 16},
        {DlgItemKind::PushButton, Q::IDC_LOBE, "&Lobe", 224, 110, 56, 16, WS_DISABLED},
    }));
const CDialogTemplateRegistration kReQualifyTemplate(PageTemplate(
    R::IDD, "ReQualify",
    {
        {DlgItemKind::Edit, R::IDC_TYPE, "", 160, 50, 120, 12, ES_READONLY},
        {DlgItemKind::Edit, R::IDC_OPTIONS, "", 160, 80, 120, 12, ES_READONLY},
        {DlgItemKind::PushButton, R::IDC_QUALIFY, "&Qualify", 160, 110, 56, 16},
        {DlgItemKind::PushButton, R::IDC_LOBE, "&Lobe", 224, 110, 56, 16, WS_DISABLED},
    }));

DWORD Options() { return systemState.machineFlags.GetWord(); }

// A section without this entry reads as 0, so the rack counts as offline.
bool RackOnline(const char* section) { return AfxGetProfile().GetProfileInt(section, "Rack 0 OnLine", 0) != 0; }

// Either fitted rack, with the rack set online.
bool AnyRackOnline() {
    return ((Options() & CMMflags::Scr200) && RackOnline("SCR200")) ||
           ((Options() & CMMflags::Mcr20) && RackOnline("MCR20"));
}

// Without a stylus host there is no motorized head, and a ball goes straight to its qualification.
bool MotorizedHeadOn(const StylusDb& db) { return db.stylusHost && db.stylusHost->MotorizedHeadOption(); }

// A ball is qualified after the rack bay, else the head, is set.
int BallRoute(const StylusDb& db, bool rackOnline) {
    // The rack wins over the head: with both present the route is 419, with only the head 411,
    // with neither 485.
    if (rackOnline) return kRackBayPage;
    return MotorizedHeadOn(db) ? kHeadPage : kQualificationPage;
}

// A stylus that needs no probing: diameter 0, stored and saved; it does not become current. A record without
// a number takes the next free one. False, with the stylus as it was, when the database refuses the number.
bool StoreAtOnce(StylusDb& db, Stylus_tp& stylus) {
    // The copy undoes the diameter and the number together if the database refuses. The
    // qualification type was set by the caller before this copy, so it stays.
    const Stylus_tp before = stylus;
    stylus.diameter = 0.0;
    if (stylus.id == -1) stylus.id = db.NextFreeId();
    if (!db.AddOrReplace(&stylus)) {
        stylus = before;
        return false;
    }
    // The record stops being pending only once the database has taken it. Callers must ask for the
    // pending stylus again afterwards instead of going on with their old pointer.
    db.SetPendingStylus(nullptr);
    db.Save();
    return true;
}

void SetButtons(CPropertyPage& page, DWORD buttons) {
    if (CPropertySheet* sheet = page.GetParentSheet()) sheet->SetWizardButtons(buttons);
}

// The tips are made on the first activation and shown only with the tool-tip option.
void ShowTips(CToolTipCtrl& tips, bool& made, CPropertyPage& page, std::initializer_list<std::pair<int, UINT>> tools) {
    // A failed Create leaves made false, so the next activation tries again; a control the page
    // lacks is passed over.
    if (!made && tips.Create(&page)) {
        made = true;
        for (const auto& [control, text] : tools)
            if (CWnd* wnd = page.GetDlgItem(control)) tips.AddTool(wnd, AfxLoadString(text).c_str());
    }
    // Runs on each activation, so a changed option takes effect without making the tips anew.
    tips.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
}

// Null for a missing control as well as for one that is not a combo box; the callers test for it.
CComboBox* Combo(CWnd& page, int id) { return dynamic_cast<CComboBox*>(page.GetDlgItem(id)); }
}  // namespace

void QualifyStylusTexts::Clear() { *this = QualifyStylusTexts{}; }

// Leaves tip and name alone, because the pages fill them differently: StylusQualify shows the
// number in both, StylusReQualify shows the label as the name.
void QualifyStylusTexts::Show(Stylus_tp& stylus) {
    for (size_t i = 0; i < std::size(labels); ++i) labels[i] = kLabels[i];
    angleA = Stylus_tp::GetAngleAText(&stylus);
    angleB = Stylus_tp::GetAngleBText(&stylus);
    rack = Stylus_tp::GetRackText(&stylus, Options());
    bay = Stylus_tp::GetBayText(&stylus);
}

void QualifyStylusTexts::Exchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TIP, tip);
    DDX_Text(pDX, IDC_NAME, name);
    DDX_Text(pDX, IDC_ANGLE_A, angleA);
    DDX_Text(pDX, IDC_ANGLE_B, angleB);
    DDX_Text(pDX, IDC_RACK, rack);
    DDX_Text(pDX, IDC_BAY, bay);
    // Must match kLabels entry by entry, as the loop pairs the two by index.
    const int labelIds[] = {IDC_LABEL_NAME, IDC_LABEL_ANGLE_A, IDC_LABEL_ANGLE_B, IDC_LABEL_RACK, IDC_LABEL_BAY};
    for (size_t i = 0; i < std::size(labels); ++i) DDX_Text(pDX, labelIds[i], labels[i]);
}

void CQualifyPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, StylusQualify::IDC_NOTE, m_strNote);
    m_texts.Exchange(pDX);
}

BOOL CQualifyPage::OnKillActive() {
    // In MFC the base call reads the controls into the members, so it has to come before the note
    // is emptied; afterwards it would bring the old text back. The control is cleared directly,
    // which leaves the other fields untouched.
    const BOOL result = CPropertyPage::OnKillActive();
    m_strNote.Empty();
    SetDlgItemText(StylusQualify::IDC_NOTE, "");
    return result;
}

void CQualifyPage::OnQualify() {
    if (CPropertySheet* sheet = GetParentSheet()) sheet->PressButton(PSBTN_NEXT);
}

// A wizard page returns the id of the page to go to, so Back leads to the stylus manager whichever
// page came before.
LRESULT CQualifyPage::OnWizardBack() { return kStylusManagerPage; }

void CQualifyPage::AttachPictures(UINT qualifyId, UINT qualifyUp, UINT qualifyDown) {
    constexpr UINT kLobeUp = 406, kLobeDown = 512;
    AttachButtonPicture(m_qualifyButton, qualifyId, this, qualifyUp, qualifyDown);
    AttachButtonPicture(m_lobeButton, StylusQualify::IDC_LOBE, this, kLobeUp, kLobeDown);
    // The pages' own tips explain these buttons, and only with the tips option.
    for (CBitmapButton* button : {&m_qualifyButton, &m_lobeButton})
        if (QWidget* w = button->GetSafeHwnd()) w->setToolTip(QString());
}

BOOL StylusQualify::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    AttachPictures(IDC_QUALIFY, 405, 510);
    return TRUE;
}

BEGIN_MESSAGE_MAP(StylusQualify, CQualifyPage)
    ON_CBN_SELCHANGE(StylusQualify::IDC_TYPE, OnSelectionChange)
    ON_CBN_SELCHANGE(StylusQualify::IDC_OPTIONS, OnSelectionChange)
    ON_BN_CLICKED(StylusQualify::IDC_QUALIFY, OnQualify)
END_MESSAGE_MAP()

StylusQualify::StylusQualify(StylusDb& db) : CQualifyPage(IDD, IDS_QUALIFY_CAPTION, db) {}

void StylusQualify::DoDataExchange(CDataExchange* pDX) {
    CQualifyPage::DoDataExchange(pDX);
    // Without a selection the index is -1, which OnSelectionChange answers with the general note
    // and OnWizardNext with its default route.
    DDX_CBIndex(pDX, IDC_TYPE, m_nTypeIndex);
    DDX_CBIndex(pDX, IDC_OPTIONS, m_nOptionIndex);
}

// Refilling drops the selection. UpdateData(FALSE) has to follow, since it selects the entries
// again from the two index members.
void StylusQualify::FillLists() {
    if (CComboBox* options = Combo(*this, IDC_OPTIONS)) {
        options->ResetContent();
        for (const char* item : kOptionItems) options->AddString(item);
    }
    if (CComboBox* types = Combo(*this, IDC_TYPE)) {
        types->ResetContent();
        // Without the laser flag the count stops one short and the last entry is missing; the
        // other indices do not shift.
        const int count = (Options() & CMMflags::LdiLaserActive) ? kLdiLaser + 1 : kLdiLaser;
        for (int i = 0; i < count; ++i) types->AddString(kTypeItems[i]);
    }
}

BOOL StylusQualify::OnSetActive() {
    const BOOL result = CPropertyPage::OnSetActive();
    SetButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
    m_strNote.Empty();
    m_texts.Clear();
    // The next free number is only shown here, not reserved.
    m_texts.tip = m_db.NextFreeId();
    m_texts.name = FormatString("%d", m_texts.tip);
    // With 12 the next free number, a pending record 5 of type -1 is shown as 5. If record 5
    // already has a type, the page shows 12 and takes only angles, rack and bay from the record.
    if (Stylus_tp* pending = m_db.GetPendingStylus()) {
        // A stored record that was never qualified keeps its number.
        if (pending->qualType == -1 && pending->id != -1) {
            m_texts.tip = pending->id;
            m_texts.name = FormatString("%d", pending->id);
        }
        m_texts.Show(*pending);
    }
    FillLists();
    ShowTips(m_tips, m_bTipsMade, *this, {{IDC_QUALIFY, IDS_TIP_QUALIFY},
                            {IDC_LOBE, IDS_TIP_LOBE},
                            {IDC_TYPE, IDS_TIP_NOT_AVAILABLE},
                            {IDC_OPTIONS, IDS_TIP_NOT_AVAILABLE}});
    UpdateData(FALSE);
    return result;
}

BOOL StylusQualify::OnKillActive() {
    // The base call comes before the lists are emptied, so that the indices are read while the
    // selections still exist; emptied lists would give -1 and lose the choice for the next
    // activation.
    const BOOL result = CQualifyPage::OnKillActive();
    if (CComboBox* types = Combo(*this, IDC_TYPE)) types->ResetContent();
    if (CComboBox* options = Combo(*this, IDC_OPTIONS)) options->ResetContent();
    return result;
}

void StylusQualify::OnSelectionChange() {
    UpdateData(TRUE);
    // The type notes are numbered consecutively, so index 2 loads 4048012. A change in the options
    // list also ends here and shows the note of the type again.
    const bool known = m_nTypeIndex >= kBall && m_nTypeIndex <= kLdiLaser;
    m_strNote = AfxLoadString(known ? IDS_TYPE_NOTE_FIRST + UINT(m_nTypeIndex) : IDS_TYPE_NOTE_OTHER);
    UpdateData(FALSE);
}

LRESULT StylusQualify::OnWizardNext() {
    // Next is withdrawn during the routing and given back below only if the page stays.
    SetButtons(*this, PSWIZB_BACK);
    struct Route {
        int type;
        UINT note;  // 0 leaves the note
        int page;
    };
    Route route{-1, IDS_SELECT_TYPE, m_nNextPage};
    switch (m_nTypeIndex) {
    case kBall: route = {kBall, IDS_QUALIFY_BALL, BallRoute(m_db, AnyRackOnline())}; break;
    case kTaper: route = {kTaper, IDS_HARD_PROBE, kStylusManagerPage}; break;
    case kCylinder: route = {kCylinder, IDS_HARD_PROBE, kQualificationPage}; break;
    // An SP600 has no type of its own: it is recorded as an entered diameter, type 3, and shares
    // that page. The 0 keeps the note already shown.
    case kEnterDiameter:
    case kSp600: route = {kEnteredDiameter, 0, kEnterDiameterPage}; break;
    case kCrossHairVideo: route = {kVideo, IDS_SELECT_TYPE, kQualificationPage}; break;
    case kEdgeFinder: route = {kEdgeFinder, IDS_HARD_PROBE, kStylusManagerPage}; break;
    case kLdiLaser: route = {kLaser, IDS_SELECT_TYPE, kLaserPage}; break;
    default: break;
    }
    if (route.note) m_strNote = AfxLoadString(route.note);
    m_nQualType = route.type;
    Stylus_tp* pending = m_db.GetPendingStylus();
    // Has to precede StoreAtOnce, which saves the record with this type.
    if (pending) pending->qualType = route.type;
    m_nNextPage = route.page;
    // Comes after the route's page is set, because a refusal replaces it with -1. A taper without
    // a number, with 7 the next free one, is stored as 7 with diameter 0 and the wizard goes to
    // 403; if refused, its number is -1 again and the page stays.
    if (pending && (route.type == kTaper || route.type == kEdgeFinder) && !StoreAtOnce(m_db, *pending))
        m_nNextPage = -1;
    if (m_nNextPage == -1) {
        // The page stays: its lists are shown again and Next may be pressed once a type is chosen.
        FillLists();
        SetButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
    }
    UpdateData(FALSE);
    return m_nNextPage;
}

BEGIN_MESSAGE_MAP(StylusReQualify, CQualifyPage)
    ON_BN_CLICKED(StylusReQualify::IDC_QUALIFY, OnQualify)
END_MESSAGE_MAP()

StylusReQualify::StylusReQualify(StylusDb& db) : CQualifyPage(IDD, IDS_REQUALIFY_CAPTION, db) {}

void StylusReQualify::DoDataExchange(CDataExchange* pDX) {
    CQualifyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TYPE, m_strType);
    DDX_Text(pDX, IDC_OPTIONS, m_strOptions);
}

void StylusReQualify::ShowPending() {
    Stylus_tp* pending = m_db.GetPendingStylus();
    m_texts.Clear();
    // Without a pending stylus the cleared texts remain, so nothing of an earlier one is left on
    // the page.
    if (!pending) return;
    m_texts.tip = pending->id;
    m_texts.name = Stylus_tp::GetLabel(pending);
    m_texts.Show(*pending);
}

BOOL StylusReQualify::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    AttachPictures(IDC_QUALIFY, 407, 511);
    // Show sets all labels, the rack label included, so the replacement below has to come after
    // this call.
    ShowPending();
    // The rack label reads "Rack Number:" until the page is first activated.
    m_texts.labels[3] = "Rack Number:";
    UpdateData(FALSE);
    return TRUE;
}

BOOL StylusReQualify::OnSetActive() {
    const BOOL result = CPropertyPage::OnSetActive();
    SetButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
    Stylus_tp* pending = m_db.GetPendingStylus();
    ShowPending();
    m_strType = Stylus_tp::GetQualTypeText(pending);
    m_strOptions = "N/A";
    // May still be a pre-qualified type of 20 or more, or -1 without a pending stylus;
    // OnWizardNext brings it to the plain form.
    m_nQualType = pending ? pending->qualType : -1;
    ShowTips(m_tips, m_bTipsMade, *this, {{IDC_QUALIFY, IDS_TIP_REQUALIFY},
                            {IDC_TYPE, IDS_TIP_NOT_AVAILABLE},
                            {IDC_OPTIONS, IDS_TIP_NOT_AVAILABLE},
                            {IDC_LOBE, IDS_TIP_LOBE}});
    const Stylus_tp* reference = m_db.GetReferenceStylus();
    // The number is compared as well as the pointer, so a pending record that is a separate object
    // with the reference's number also counts.
    const bool isReference = pending && reference && (reference == pending || reference->id == pending->id);
    m_strNote = isReference ? AfxLoadString(IDS_REQUALIFY_REFERENCE) : CString();
    // Both forms of a type lead to the same page: 0 and 20 to 485, 3 and 23 to 409. OnWizardNext
    // sets the page again in each of its branches.
    if (m_nQualType == kBall || m_nQualType == kBall + kPreQualified)
        m_nNextPage = kQualificationPage;
    else if (m_nQualType == kEnteredDiameter || m_nQualType == kEnteredDiameter + kPreQualified)
        m_nNextPage = kEnterDiameterPage;
    UpdateData(FALSE);
    return result;
}

LRESULT StylusReQualify::OnWizardNext() {
    Stylus_tp* pending = m_db.GetPendingStylus();
    // Turns 20 into 0 and 23 into 3 and leaves plain types alone. The pending record then gets the
    // plain type, so it no longer counts as pre-qualified.
    if (m_nQualType >= kPreQualified) m_nQualType -= kPreQualified;
    if (pending) pending->qualType = m_nQualType;
    // The SCR200 section decides here whichever rack is fitted.
    const bool rackOnline = RackOnline("SCR200");
    switch (m_nQualType) {
    // With only an MCR20 online, StylusQualify would send a ball to the rack bay page; here
    // rackOnline is false, so the head decides between 411 and 485.
    case kBall: m_nNextPage = BallRoute(m_db, rackOnline); break;
    case kCylinder:
    case kVideo: m_nNextPage = kQualificationPage; break;
    case kEnteredDiameter: m_nNextPage = kEnterDiameterPage; break;
    case kLaser: m_nNextPage = kLaserPage; break;
    case kTaper:
    case kEdgeFinder:
        // The condition covers both parts: without a pending stylus there is nothing to store and
        // the wizard goes on to the manager; with one, it goes on only if the database takes the
        // record.
        m_nNextPage = !pending || StoreAtOnce(m_db, *pending) ? kStylusManagerPage : -1;
        break;
    // Types no page qualifies keep the wizard here rather than follow the route of an earlier stylus.
    default: m_nNextPage = -1; break;
    }
    // The pending stylus is fetched again because StoreAtOnce may have cleared it, in which case
    // nothing is picked up. A wizard that stays on this page does not move the rack either.
    if (rackOnline && m_nNextPage != -1 && m_db.stylusHost)
        if (Stylus_tp* still = m_db.GetPendingStylus()) m_db.probe->RackPickUp(still->bay, true);
    UpdateData(FALSE);
    return m_nNextPage;
}
