/*
 * Lets the operator choose probe head, probe model, stylus rack and reference sphere, and turns
 * the choice into profile entries and bits of systemState.machineFlags. The choices depend on each
 * other: the head decides which models are offered, the rack bits filter them further, and the
 * model decides which rack buttons appear. ApplyProbeChoice commits the choice on leaving the page
 * and before the rack or head set-up opens. The flags also serve as working state, so changing
 * head or rack alters them before anything is committed.
 */
#include "probepage.h"
#include <array>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/scr200rack.h"

IMPLEMENT_DYNCREATE(DefaultProbePage, CSystemOptionsPage)

namespace {
using P = DefaultProbePage;
constexpr const char* kProbe = "PROBE SYSTEM";
constexpr const char* kScr200 = "SCR200";
constexpr const char* kMcr20 = "MCR20";
constexpr UINT kScr200Name = 81, kMcr20Name = 82, kRackTip = 175, kRackSetUpTip = 196, kSafeLocation = 212;
constexpr UINT kStylusHeadAndRacks = 234, kStylusScr200 = 183, kStylusMcr20 = 283;
constexpr int kModelTp200 = 5, kModelSp600 = 6, kModelTp20 = 9;
constexpr int kLdiHead = 21;
constexpr double kHeadTestStep = 7.5;

struct Item {
    const char* text;
    int value;
};
// The values are what the profile stores and what the list carries as item data; they are not row
// numbers. "MH8 *Auto Prompt" stands in the eighth row but is 17, so rows may move while values
// must stay.
constexpr Item kHeads[] = {{"TPES", 0}, {"PH1", 1}, {"PH5", 2}, {"PH6", 3}, {"PH6A", 4}, {"PH6M", 5},
                           {"MH8 *No Prompt", 6}, {"MH8 *Auto Prompt", 17}, {"MIH *No Prompt", 7},
                           {"MIH *Auto Prompt", 19}, {"PH9", 8}, {"PH9A", 9}, {"PH9M", 10}, {"PH10", 11},
                           {"MIP *No Prompt", 12}, {"MIP *Auto Prompt", 18}, {"TP1", 13}, {"TP800", 14},
                           {"Hard Probes", 16}, {"SP600 Scanning", 20}, {"LDI Laser", kLdiHead}};
// The position is the model number stored in the profile and used as bit number in OfferedModels.
// The kModel constants must agree with it: TP200 at 5, SP600 at 6, TP20 at 9.
constexpr const char* kProbeModels[10] = {"TP2-5 Way", "TP2-6 Way", "TP6", "TP6A", "TP7M",
                                          "TP200", "SP600", "VM1M", "VP2", "TP20"};
// The PH6A's own texts of the first two models end with a superscript one.
constexpr const char* kPh6aModels[2] = {"TP2-5 Way\xC2\xB9", "TP2-6 Way\xC2\xB9"};
constexpr int kPh6a = 4;

// Bit n: probe model n is offered.
unsigned OfferedModels(int head) {
    // Sets one bit per model: {0, 1, 2, 5, 8, 9} gives 1 + 2 + 4 + 32 + 256 + 512 = 807.
    auto bits = [](std::initializer_list<int> models) {
        unsigned word = 0;
        for (int m : models) word |= 1u << m;
        return word;
    };
    switch (head) {
    case 1: case 2: case 3: case 6: case 8: case 17: return bits({0, 1, 2, 5, 8, 9});
    case 4: return bits({0, 1, 2, 3, 5, 7, 9});
    case 5: case 10: case 11: return bits({0, 1, 2, 3, 4, 5, 6, 7, 9});
    case 9: return bits({0, 1, 2, 3, 4, 5, 6, 8, 9});
    // Heads without a case, such as 7 or 16, and -1 for no selection offer no model;
    // FillProbeModels then hides the rack radios too.
    default: return 0;
    }
}

const CDialogTemplateRegistration kTemplate({P::IDD, "Probes / Sensors", 320, 200, {
    {DlgItemKind::LText, -1, "Probe / Sensor Model:", 10, 8, 100, 10},
    {DlgItemKind::ListBox, P::IDC_HEAD_LIST, "", 10, 20, 100, 110},
    {DlgItemKind::LText, -1, "Available Options:", 120, 8, 100, 10},
    {DlgItemKind::ListBox, P::IDC_PROBE_LIST, "", 120, 20, 90, 110},
    {DlgItemKind::GroupBox, -1, "Stylus Racks", 220, 8, 90, 56},
    {DlgItemKind::RadioButton, P::IDC_RACK_NONE, "None", 228, 20, 70, 10, WS_GROUP},
    {DlgItemKind::RadioButton, P::IDC_RACK_SCR200, "SCR200", 228, 34, 70, 10},
    {DlgItemKind::RadioButton, P::IDC_RACK_MCR20, "MCR20", 228, 48, 70, 10},
    {DlgItemKind::GroupBox, -1, "Ref. Sphere Diameter", 220, 70, 90, 30, WS_GROUP},
    {DlgItemKind::Edit, P::IDC_REF_SPHERE, "", 228, 82, 70, 12},
    {DlgItemKind::PushButton, P::IDC_RACK_SETUP, "SCR200 Setup", 10, 138, 100, 14},
    {DlgItemKind::PushButton, P::IDC_HEAD_SETTINGS, "SetUp", 120, 138, 60, 14},
    {DlgItemKind::PushButton, P::IDC_HEAD_TEST, "Test PH9", 185, 138, 60, 14},
    {DlgItemKind::PushButton, P::IDC_RECOVER_RACK, "Recover Rack", 250, 138, 60, 14},
}});

// Null when the control is absent or is no list box, which the callers test for.
CListBox* List(const CWnd& page, int id) { return dynamic_cast<CListBox*>(page.GetDlgItem(id)); }
void Show(CWnd& page, int id, bool show) {
    if (CWnd* item = page.GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
// Each rack has two profile switches in its own section. A rack that is available but not on line
// is the one OnRecoverRack can bring back.
bool RackOnLine(const char* rack) { return COrnvikApp::GetProfileBool(rack, "Rack 0 OnLine", false); }
bool RackAvailable(const char* rack) { return COrnvikApp::GetProfileBool(rack, "Is Available", false); }
}  // namespace

BEGIN_MESSAGE_MAP(DefaultProbePage, CSystemOptionsPage)
    ON_LBN_SELCHANGE(IDC_HEAD_LIST, OnHeadChange)
    ON_LBN_SELCHANGE(IDC_PROBE_LIST, OnProbeChange)
    ON_BN_CLICKED(IDC_RACK_NONE, OnRack)
    ON_BN_CLICKED(IDC_RACK_SCR200, OnRack)
    ON_BN_CLICKED(IDC_RACK_MCR20, OnRack)
    ON_BN_CLICKED(IDC_RACK_SETUP, OnRackSetup)
    ON_BN_CLICKED(IDC_HEAD_SETTINGS, OnHeadSettings)
    ON_BN_CLICKED(IDC_HEAD_TEST, OnHeadTest)
    ON_BN_CLICKED(IDC_RECOVER_RACK, OnRecoverRack)
    ON_EN_CHANGE(IDC_REF_SPHERE, OnSphereChange)
END_MESSAGE_MAP()

bool DefaultProbePage::IsMotorisedHead(int head) { return (head >= 8 && head <= 11) || head == 15; }

void DefaultProbePage::DoDataExchange(CDataExchange* pDX) {
    CSystemOptionsPage::DoDataExchange(pDX);
    // The member is in display units, shown with five decimals: 1 inch appears as 25.40000 at a
    // factor of 25.4.
    DDX_Formatted(pDX, IDC_REF_SPHERE, m_dRefSphere, FormatString("%.*lf", 5, m_dRefSphere));
}

// The lists and radios alone: a sphere diameter being typed is neither read nor shown again here.
void DefaultProbePage::ReadChoice() {
    m_nHeadModel = SelectedValue(IDC_HEAD_LIST);
    m_nProbeModel = SelectedValue(IDC_PROBE_LIST);
    m_nRack = IsDlgButtonChecked(IDC_RACK_MCR20) ? kRackMcr20 : IsDlgButtonChecked(IDC_RACK_SCR200) ? kRackScr200 : kRackNone;
}

void DefaultProbePage::ShowRack() {
    static constexpr int kRadios[3] = {IDC_RACK_NONE, IDC_RACK_SCR200, IDC_RACK_MCR20};
    // A rack number outside 0 to 2 shows as None instead of indexing past the table.
    CheckRadioButton(IDC_RACK_NONE, IDC_RACK_MCR20, kRadios[m_nRack >= 0 && m_nRack < 3 ? m_nRack : 0]);
}

BOOL DefaultProbePage::OnInitDialog() {
    CSystemOptionsPage::OnInitDialog();
    // The two lists pair by position. The first tip, that of the rack set-up button, is replaced
    // by ApplyRackState according to rack availability.
    CreateToolTips({IDC_RACK_SETUP, IDC_HEAD_LIST, IDC_PROBE_LIST, IDC_HEAD_SETTINGS, IDC_REF_SPHERE},
                   {kRackTip, 22, 23, 5659, 1482});
    // Hidden until ApplyRackState finds a rack to recover.
    Show(*this, IDC_RECOVER_RACK, false);
    return TRUE;
}

// Returns the item data, not the row; -1 stands for no selection or no list.
int DefaultProbePage::SelectedValue(int listId) const {
    const CListBox* list = List(*this, listId);
    const int sel = list ? list->GetCurSel() : -1;
    return sel < 0 ? -1 : int(list->GetItemData(sel));
}

// Selects the row whose item data is the value. A value that is not listed clears the selection,
// as when model 9 is stored but the MCR20 bit is off.
void DefaultProbePage::Select(int listId, int value) {
    CListBox* list = List(*this, listId);
    if (!list) return;
    int index = -1;
    for (int i = 0; i < list->GetCount() && index < 0; ++i)
        if (int(list->GetItemData(i)) == value) index = i;
    list->SetCurSel(index);
}

void DefaultProbePage::FillHeads() {
    CListBox* list = List(*this, IDC_HEAD_LIST);
    if (!list) return;
    list->ResetContent();
    const bool ldi = systemState.machineFlags.TestBits(CMMflags::LdiLaserActive);
    for (const Item& head : kHeads) {
        // The laser head is listed only while its flag is set; otherwise a stored 21 finds no row
        // and nothing is selected.
        if (head.value == kLdiHead && !ldi) continue;
        // AddString returns the row the text went to, so the number stays with its text wherever
        // the list puts it.
        list->SetItemData(list->AddString(head.text), DWORD_PTR(head.value));
    }
}

// Rebuilds the model list for a head and shows or hides the controls that depend on it. It also
// sets the MotorizedHead flag at once, which OnHeadTest relies on. The new list has no selection,
// so callers must select a model or treat it as -1.
void DefaultProbePage::FillProbeModels(int head) {
    CMMflags& flags = systemState.machineFlags;
    unsigned offered = OfferedModels(head);
    flags.SetBits(CMMflags::MotorizedHead, IsMotorisedHead(head));
    for (int id : {IDC_RACK_NONE, IDC_RACK_SCR200, IDC_RACK_MCR20}) Show(*this, id, offered != 0);
    if (!offered) {
        m_nRack = kRackNone;
        ShowRack();
    }
    // TP200 is offered only with the SCR200 bit and TP20 only with the MCR20 bit. Head 10 with
    // SCR200 alone keeps models 0 to 7 and loses 9. The rack bits must therefore be right before
    // this runs.
    if (!flags.TestBits(CMMflags::Scr200)) offered &= ~(1u << kModelTp200);
    if (!flags.TestBits(CMMflags::Mcr20)) offered &= ~(1u << kModelTp20);
    if (CListBox* list = List(*this, IDC_PROBE_LIST)) {
        list->ResetContent();
        for (int model = 0; model < 10; ++model) {
            if (!(offered & (1u << model))) continue;
            const char* text = head == kPh6a && model < 2 ? kPh6aModels[model] : kProbeModels[model];
            list->SetItemData(list->AddString(text), DWORD_PTR(model));
        }
    }
    Show(*this, IDC_HEAD_TEST, IsMotorisedHead(head));
    Show(*this, IDC_HEAD_SETTINGS, IsMotorisedHead(head));
}

// Only TP200 and TP20 have a rack to set up; the caption takes the name of the model's rack.
void DefaultProbePage::ShowRackSetup(int model) {
    const bool rack = model == kModelTp200 || model == kModelTp20;
    if (rack)
        SetDlgItemText(IDC_RACK_SETUP, (AfxLoadString(model == kModelTp200 ? kScr200Name : kMcr20Name) + " Setup").c_str());
    Show(*this, IDC_RACK_SETUP, rack);
}

BOOL DefaultProbePage::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    CProfile& profile = AfxGetProfile();
    const int head = profile.GetProfileInt(kProbe, "Probe Head Model", -1);
    const int model = profile.GetProfileInt(kProbe, "Probe Model", -1);
    m_dRefSphere = COrnvikApp::GetProfileDouble(kProbe, "Ref Sphere", 1.0) * GetUnitFactor(nullptr);
    const CMMflags& flags = systemState.machineFlags;
    // MCR20 wins if both bits are set, the same precedence as in ReadChoice.
    m_nRack = flags.TestBits(CMMflags::Mcr20) ? kRackMcr20 : flags.TestBits(CMMflags::Scr200) ? kRackScr200 : kRackNone;
    // The order matters: a list must be filled before its row can be selected, and the model list
    // depends on the head.
    FillHeads();
    Select(IDC_HEAD_LIST, head);
    FillProbeModels(head);
    Select(IDC_PROBE_LIST, model);
    ShowRackSetup(model);
    ShowRack();
    UpdateData(FALSE);
    // Runs last because it reads the selections back from the controls; a stored model that is not
    // offered becomes -1 here.
    ApplyRackState();
    return TRUE;
}

// Brings the rack buttons and members into line with the present selections. The on-line state
// read here is the one WriteProbeModels later stores for the chosen model's rack.
void DefaultProbePage::ApplyRackState() {
    ReadChoice();
    m_bRackModel = m_nProbeModel == kModelTp200 || m_nProbeModel == kModelTp20;
    ShowRackSetup(m_nProbeModel);
    SetToolTip(IDC_RACK_SETUP, RackAvailable(kScr200) ? kRackSetUpTip : kRackTip);
    m_bRackOnLine = RackOnLine(m_nRack == kRackScr200 ? kScr200 : kMcr20);
    // Recovery is offered when a rack model is selected, its rack is not on line and at least one
    // rack is available.
    Show(*this, IDC_RECOVER_RACK,
         m_bRackModel && !m_bRackOnLine && (RackAvailable(kScr200) || RackAvailable(kMcr20)));
    ShowRack();
}

void DefaultProbePage::OnProbeChange() { ApplyRackState(); }

void DefaultProbePage::OnHeadChange() {
    ReadChoice();
    FillProbeModels(m_nHeadModel);
    // Refilling the list dropped its selection, so the model read above no longer holds.
    m_nProbeModel = -1;
    ShowRack();
}

// Leaves at most one rack bit set; None clears both.
void DefaultProbePage::SetRackBits(int rack) {
    CMMflags& flags = systemState.machineFlags;
    flags.SetBits(CMMflags::Scr200, rack == kRackScr200);
    flags.SetBits(CMMflags::Mcr20, rack == kRackMcr20);
}

void DefaultProbePage::OnRack() {
    ReadChoice();
    // The bits go in before OnHeadChange refills the models, which are filtered by them: choosing
    // SCR200 brings in TP200 and takes out TP20.
    SetRackBits(m_nRack);
    // The refill leaves no model selected, so the set-up button stays hidden until one is chosen.
    Show(*this, IDC_RACK_SETUP, false);
    OnHeadChange();
}

void DefaultProbePage::ApplyProbeChoice() {
    ReadChoice();
    SetRackBits(m_nRack);
    MainWnd* frame = Frame();
    // Set before WriteProbeModels, which can still switch it on for the SP600 model; the other way
    // round this line would undo that.
    if (frame) frame->Settings().m_bHeadModelIndexing = m_nHeadModel >= 17 && m_nHeadModel <= 19;
    WriteProbeModels(m_nHeadModel, m_nProbeModel);
    if (m_nHeadModel != kHardProbes) return;
    // Hard probes are measured by hand: no motorised head, no rack and no DCC.
    systemState.hardProbeSupport = 1;
    systemState.machineFlags.SetBits(CMMflags::MotorizedHead | CMMflags::Scr200 | CMMflags::Mcr20, false);
    if (frame) frame->Settings().m_bDcc = 0;
    // WriteProbeModels has already stored the word, but with the bits as they were before the line
    // above cleared them, so it is stored again.
    COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "cflags", double(systemState.machineFlags.GetWord()));
    AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 0);
}

// Stores head and model and lets the model overrule the rack radios: TP200 and TP20 set their
// rack's bit, while any other model clears both bits and marks both racks off line. With the
// SCR200 radio on and model TP6, the rack bits end up off.
void DefaultProbePage::WriteProbeModels(int head, int model) {
    CProfile& profile = AfxGetProfile();
    CMMflags& flags = systemState.machineFlags;
    MainWnd* frame = Frame();
    profile.WriteProfileInt(kProbe, "Probe Head Model", head);
    profile.WriteProfileInt(kProbe, "Probe Model", model);
    if (model == kModelTp200) {
        m_bRackModel = true;
        COrnvikApp::WriteProfileBool(kScr200, "Rack 0 OnLine", m_bRackOnLine);
        flags.SetBits(CMMflags::Scr200, true);
    } else if (model == kModelTp20) {
        m_bRackModel = true;
        COrnvikApp::WriteProfileBool(kMcr20, "Rack 0 OnLine", m_bRackOnLine);
        flags.SetBits(CMMflags::Mcr20, true);
    } else {
        if (model == kModelSp600 && frame) frame->Settings().m_bHeadModelIndexing = TRUE;
        COrnvikApp::WriteProfileBool(kScr200, "Rack 0 OnLine", false);
        COrnvikApp::WriteProfileBool(kMcr20, "Rack 0 OnLine", false);
        flags.SetBits(CMMflags::Scr200 | CMMflags::Mcr20, false);
    }
    bool hardProbes = false;
    if (IsMotorisedHead(head)) {
        const std::array<std::pair<const char*, double>, 6> angles = {
            {{"Angle A", 7.5}, {"Angle B", 7.5}, {"Max Angle A", 105.0}, {"Min Angle A", 0.0},
             {"Max Angle B", 180.0}, {"Min Angle B", -180.0}}};
        // Each commit with a motorised head writes these fixed values over the stored ones; other
        // heads except hard probes get -1 for the two angles and 0 for the limits.
        for (const auto& [key, value] : angles) COrnvikApp::WriteProfileDouble(kProbe, key, value);
        flags.SetBits(CMMflags::MotorizedHead, true);
    } else if (head == kHardProbes) {
        hardProbes = true;
    } else {
        for (const char* key : {"Angle A", "Angle B"}) COrnvikApp::WriteProfileDouble(kProbe, key, -1.0);
        for (const char* key : {"Max Angle A", "Min Angle A", "Max Angle B", "Min Angle B"})
            COrnvikApp::WriteProfileDouble(kProbe, key, 0.0);
        flags.SetBits(CMMflags::MotorizedHead, false);
    }
    COrnvikApp::WriteProfileBool(kProbe, "Hard Probe Support", hardProbes);
    systemState.hardProbeSupport = hardProbes ? 1 : 0;
    // Comes after all bit changes in this method, so the stored word contains them.
    COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "cflags", double(flags.GetWord()));
}

BOOL DefaultProbePage::OnKillActive() {
    if (!CSystemOptionsPage::OnKillActive()) return FALSE;
    // Must precede the clearing of the lists, since the choice is read from their selections;
    // afterwards both would read as -1. OnSetActive fills them again.
    ApplyProbeChoice();
    for (int id : {IDC_HEAD_LIST, IDC_PROBE_LIST})
        if (CListBox* list = List(*this, id)) list->ResetContent();
    // Divides by the factor that OnSetActive multiplied by, so the profile entry does not depend
    // on the display unit.
    COrnvikApp::WriteProfileDouble(kProbe, "Ref Sphere", m_dRefSphere / GetUnitFactor(nullptr));
    return TRUE;
}

void DefaultProbePage::OnRackSetup() {
    MainWnd* frame = Frame();
    if (frame) frame->SendMessage(WM_COMMAND, ID_VIEW_RESULTS_ONLY);
    // Commits first, because the head is read back from the profile and the flags tested below
    // must match the selection.
    ApplyProbeChoice();
    const int head = AfxGetProfile().GetProfileInt(kProbe, "Probe Head Model", -1);
    // Without a frame, or with a head outside 0 to 15, the choice is stored but no set-up opens.
    if (head < 0 || head > 15 || !frame) return;
    if (IsMotorisedHead(head)) {
        frame->Probe().OnStylusCommand(kStylusHeadAndRacks);
        return;
    }
    const bool scr200 = head == 7 || systemState.machineFlags.TestBits(CMMflags::Scr200);
    frame->Probe().OnStylusCommand(scr200 ? kStylusScr200 : kStylusMcr20);
    // Read again, since the set-up may have changed the entry and the next commit writes this
    // member back.
    m_bRackOnLine = RackOnLine(scr200 ? kScr200 : kMcr20);
}

void DefaultProbePage::OnHeadSettings() {
    ApplyProbeChoice();
    MainWnd* frame = Frame();
    // The head number is fresh here, as ApplyProbeChoice has just read it from the list.
    if (frame && IsMotorisedHead(m_nHeadModel)) frame->m_Pivotra.DoVerb(OLEIVERB_PROPERTIES, frame);
}

void DefaultProbePage::OnHeadTest() {
    MainWnd* frame = Frame();
    if (!frame || !systemState.machineFlags.TestBits(CMMflags::MotorizedHead)) return;
    const double a = frame->m_Pivotra.GetA();
    const double b = frame->m_Pivotra.GetB();
    // The box has only an OK button, so the move follows once it is closed.
    AfxMessageBox(AfxLoadString(kSafeLocation).c_str(), MB_OK | MB_ICONEXCLAMATION);
    // Moves angle A by 7.5 and keeps B. From 90 upward it turns back: 30 goes to 37.5, 90 to 82.5.
    // A start below 90 thus ends below 97.5, within the 105 stored as maximum.
    frame->m_Pivotra.Goto(a >= 90.0 ? a - kHeadTestStep : a + kHeadTestStep, b);
}

void DefaultProbePage::OnRecoverRack() {
    const struct {
        const char* rack;
        int choice;
        const char* done;
    } racks[] = {{kScr200, kRackScr200, "Recovered previous SCR200 configuration."},
                 {kMcr20, kRackMcr20, "Recovered previous MCR20 configuration."}};
    for (const auto& r : racks) {
        // Takes the first rack in table order that is available but not on line, and the break
        // below ends the search, so one click recovers one rack at most.
        if (RackOnLine(r.rack) || !RackAvailable(r.rack)) continue;
        if (MainWnd* frame = Frame()) {
            // The rack reads the set-up of the rack the option word names: for the time of the load, this one.
            const DWORD word = systemState.machineFlags.GetWord();
            SetRackBits(r.choice);
            CScr200Rack rack(frame->m_RackHost);
            rack.LoadOrientation();
            // Puts back the whole word, so the operator's own rack choice survives the load.
            systemState.machineFlags.SetWord(word);
        }
        COrnvikApp::WriteProfileBool(r.rack, "Rack 0 OnLine", true);
        m_bRackOnLine = true;
        AfxMessageBox(r.done, MB_OK);
        break;
    }
    Show(*this, IDC_RECOVER_RACK, false);
}
