/*
 * Edits the print and SPC tags of one feature at a time and the statistics characteristics that
 * belong to its rows. SelectFeature finds the feature and fills the tag arrays and row texts, and
 * ShowRows puts them into the controls; the next and previous commands, the slider and the number
 * box all go through this pair. Changed check boxes reach the feature only through ApplyTags or
 * OnOK, while the clear and default commands write to features directly. The statistics database
 * is loaded when the dialog opens, edited in memory and stored by OnOK.
 */
#include "ornvik/report/printexception.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/pictures.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/featdefaulttags.h"
#include "ornvik/report/programstatdb.h"
#include "ornvik/report/spcdata.h"

IMPLEMENT_DYNAMIC(CPrintException, CDialogDefault)

const CPrintException::RowControls CPrintException::kRows[kTagRowCount] = {
    {5134, 5137, 5140, 5164, 1001}, {5135, 5138, 5141, 5165, 1002}, {5136, 5139, 5142, 5166, 381},
    {5143, 5148, 5153, 5170, 5705}, {5144, 5149, 5154, 5171, 386},  {5145, 5150, 5155, 5172, 387},
    {5146, 5151, 5156, 5173, 388},  {5692, 5152, 5157, 5174, 389},  {5158, 5159, 5160, 5167, 5704},
    {5161, 5162, 5163, 5169, 383},  {5178, 5179, 5168, 5182, 384},  {5184, 5185, 5183, 5048, 0},
    {5187, 5188, 5186, 5189, 390},  {5191, 5192, 5190, 5193, 0},
};

namespace {
using D = CPrintException;
using K = DlgItemKind;
// Indexed by the same row numbers as kRows. A doubled ampersand shows as a single one, since one
// alone would mark a shortcut key.
constexpr const char* kRowLabels[kTagRowCount] = {"X-Axis:", "Y-Axis:", "Z-Axis:", "Diameter:", "Inc. Angle",
                                                  "AX/Y", "AY/Z", "AZ/X", "Pol Rad:", "Pol Angle:", "OrnTol:",
                                                  "Text:", "GD&&T Tol", "GD&&T Angle"};
constexpr UINT IDS_NOT_FOR_RECALL = 1459;
// The separator stands here, and the slider and its two labels are placed relative to it, so
// moving it moves the whole lower part.
constexpr short kSliderTop = 196;

CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = D::IDD;
    t.caption = "Feature Tags: PE-Print Exception, SPC Export and OrnStat Realtime SPC";
    t.cx = 420;
    t.cy = 236;
    t.items = {
        {K::GroupBox, D::IDC_TITLE, "", 7, 4, 300, 166},
        {K::CText, -1, "PE", 92, 14, 16, 8},   {K::CText, -1, "SPC", 110, 14, 16, 8},
        {K::CText, -1, "QT", 128, 14, 16, 8},  {K::CText, -1, "PE", 242, 14, 16, 8},
        {K::CText, -1, "SPC", 260, 14, 16, 8}, {K::CText, -1, "QT", 278, 14, 16, 8},
        {K::LText, -1, "Feature Number", 314, 8, 60, 8},
        {K::Edit, D::IDC_FEATURE_NUMBER, "", 376, 6, 36, 12, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 314, 24, 98, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 314, 40, 98, 14, WS_TABSTOP},
        {K::PushButton, D::IDC_MODIFY, "&Modify", 314, 56, 98, 14, WS_TABSTOP},
        {K::PushButton, D::IDC_CLEAR, "&Clear", 314, 72, 98, 14, WS_TABSTOP},
        {K::PushButton, D::IDC_NEXT, "&Next Feature", 314, 88, 98, 14, WS_TABSTOP},
        {K::PushButton, D::IDC_MORE, "M&ore", 314, 104, 98, 14, WS_TABSTOP},
        {K::GroupBox, -1, "Auto Tags", 7, 172, 150, 22},
        {K::PushButton, D::IDC_AUTO_SPC, "&SPC", 12, 179, 40, 12, WS_TABSTOP},
        {K::PushButton, D::IDC_AUTO_PE, "&PE", 56, 179, 40, 12, WS_TABSTOP},
        {K::PushButton, D::IDC_AUTO_BOTH, "&Auto PE/SPC", 100, 179, 52, 12, WS_TABSTOP},
        {K::GroupBox, -1, "Custom PE Tags", 160, 172, 252, 22},
        {K::PushButton, D::IDC_SET_TAGS, "&1 Set Tags", 166, 179, 76, 12, WS_TABSTOP},
        {K::PushButton, D::IDC_APPLY_TAGS, "Apply &Tags", 248, 179, 76, 12, WS_TABSTOP},
        {K::PushButton, D::IDC_TAG_ALL, "Ta&g All", 330, 179, 76, 12, WS_TABSTOP},
        {K::Picture, D::IDC_SEPARATOR, "", 7, kSliderTop, 405, 1},
        {K::Slider, D::IDC_SLIDER, "", 30, kSliderTop + 6, 360, 18, WS_TABSTOP},
        {K::LText, D::IDC_LOWER, "", 7, kSliderTop + 10, 20, 8},
        {K::LText, D::IDC_UPPER, "", 394, kSliderTop + 10, 20, 8},
    };
    // Seven rows stand in the left column and seven in the right. Row 8 has x = 162 and y = 26 +
    // (8 % 7) * 20 = 46.
    for (int row = 0; row < kTagRowCount; ++row) {
        const D::RowControls& c = D::kRows[row];
        const short x = short(row < 7 ? 12 : 162), y = short(26 + (row % 7) * 20);
        t.items.push_back({K::LText, c.label, kRowLabels[row], x, y, 36, 8});
        t.items.push_back({K::LText, c.value, "", short(x + 36), y, 42, 8});
        t.items.push_back({K::CheckBox, c.print, "", short(x + 84), y, 12, 10, WS_TABSTOP});
        t.items.push_back({K::CheckBox, c.spc, "", short(x + 102), y, 12, 10, WS_TABSTOP});
        // A row whose stat id is 0 has no statistics button; the code that shows or paints the
        // buttons makes the same test.
        if (c.stat) t.items.push_back({K::PushButton, c.stat, "", short(x + 118), short(y - 2), 16, 14, WS_TABSTOP});
    }
    return t;
}
// Built during static initialisation, so it has to stay below kRows and the labels that Template
// reads.
const CDialogTemplateRegistration kTemplate(Template());

const std::vector<MENUITEMDEF> kTagMenu = {
    {MF_POPUP, 0, "Tag Options"},
    {MF_STRING, D::ID_CLEAR_PRINT_TAGS, "Clear All Print Tags"},
    {MF_STRING, D::ID_CLEAR_SPC_TAGS, "Clear All SPC Tags"},
    {MF_END, 0, nullptr},
};
const CMenuRegistration kMenu(D::IDM_TAG_OPTIONS, kTagMenu);

// The nine values of a characteristic in the order the dialog shows them.
double* CharacteristicValue(COrnStatObject& c, int i) {
    double* values[9] = {&c.nominal, &c.plusTolerance, &c.minusTolerance, &c.manualUpperControlLimit,
                         &c.manualLowerControlLimit, &c.reservedC, &c.reservedD, &c.reservedB, &c.reservedA};
    return values[i];
}
CString* DialogText(spcdata& d, int i) {
    // Index i must stand for the same quantity as in CharacteristicValue: 0 is the nominal in
    // both, and 5 pairs m_further[0] with reservedC. Reordering one list alone would store the
    // typed values in the wrong members.
    CString* texts[9] = {&d.m_nominal, &d.m_plus, &d.m_minus, &d.m_upperLimit, &d.m_lowerLimit,
                         &d.m_further[0], &d.m_further[1], &d.m_further[2], &d.m_further[3]};
    return texts[i];
}
}  // namespace

// The statistics buttons are listed by the ids in the last column of kRows. A button added there
// needs an entry here as well, or clicking it does nothing.
BEGIN_MESSAGE_MAP(CPrintException, CDialogDefault)
    ON_BN_CLICKED(IDC_MODIFY, OnModify)
    ON_BN_CLICKED(IDC_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_MORE, OnMore)
    ON_BN_CLICKED(IDC_NEXT, NextFeature)
    ON_BN_CLICKED(IDC_AUTO_SPC, OnAutoSpc)
    ON_BN_CLICKED(IDC_AUTO_PE, OnAutoPe)
    ON_BN_CLICKED(IDC_AUTO_BOTH, OnAutoPeSpc)
    ON_BN_CLICKED(IDC_SET_TAGS, OnSetTags)
    ON_BN_CLICKED(IDC_APPLY_TAGS, OnApplyTags)
    ON_BN_CLICKED(IDC_TAG_ALL, OnTagAll)
    ON_COMMAND(ID_CLEAR_PRINT_TAGS, OnClearAllPrintTags)
    ON_COMMAND(ID_CLEAR_SPC_TAGS, OnClearAllSpcTags)
    ON_EN_CHANGE(IDC_FEATURE_NUMBER, OnChangeFeatureNumber)
    ON_COMMAND_EX(1001, OnStatButton)
    ON_COMMAND_EX(1002, OnStatButton)
    ON_COMMAND_EX(381, OnStatButton)
    ON_COMMAND_EX(5705, OnStatButton)
    ON_COMMAND_EX(386, OnStatButton)
    ON_COMMAND_EX_RANGE(387, 389, OnStatButton)
    ON_COMMAND_EX(5704, OnStatButton)
    ON_COMMAND_EX(383, OnStatButton)
    ON_COMMAND_EX(384, OnStatButton)
    ON_COMMAND_EX(390, OnStatButton)
END_MESSAGE_MAP()

CPrintException::CPrintException(CFeatureTagHost& host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_host(host) {}

CPrintException::~CPrintException() = default;

MainObject* CPrintException::Program() const { return m_host.Features().GetProgramObject(1); }

void CPrintException::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LOWER, m_lowerLabel);
    DDX_Text(pDX, IDC_UPPER, m_upperLabel);
}

// The steps depend on each other: the full size is taken before ShowExpanded can shrink the
// dialog, and the database is loaded before the first feature is shown, because the statistics
// buttons appear only when m_statLoaded is set.
BOOL CPrintException::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    // Registered without a modifier, so the plain arrow keys arrive as WM_HOTKEY and step through
    // the features. They stay taken until ReleaseHotKeys runs.
    RegisterHotKey(this, kHotKeyNext, 0, VK_RIGHT);
    RegisterHotKey(this, kHotKeyPrevious, 0, VK_LEFT);
    if (m_menu.LoadMenu(IDM_TAG_OPTIONS)) SetMenu(&m_menu);
    GetWindowRect(&m_fullRect);
    m_expanded = AfxGetProfile().GetProfileInt("Settings", "PE State", 0) != 0;
    ShowExpanded();
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER))) {
        // Slider positions are feature numbers, from 1 to the number shown as the upper label.
        slider->SetRange(1, m_upperLabel);
        slider->SetTicFreq(1);
        slider->SetPos(1);
    }
    m_stat = std::make_unique<CProgramStatDb>();
    m_statLoaded = m_stat->LoadStoreProgramFile(false, false, m_host.Features().programFileName,
                                                m_host.Features().runStatus.Active());
    SelectAndShow(m_featureNumber);
    return TRUE;
}

void CPrintException::ShowExpanded() {
    CRect reduced = m_fullRect;
    CRect separator;
    GetDlgItem(IDC_SEPARATOR)->GetWindowRect(&separator);
    reduced.bottom = separator.top;
    const CRect& r = m_expanded ? m_fullRect : reduced;
    // SWP_NOMOVE makes the two zeros ignored, so only the size changes and the dialog stays where
    // the user put it.
    SetWindowPos(nullptr, 0, 0, r.Width(), r.Height(), SWP_NOMOVE | SWP_NOZORDER);
    for (int id : {int(IDC_SLIDER), int(IDC_LOWER), int(IDC_UPPER), int(IDC_SEPARATOR)})
        GetDlgItem(id)->ShowWindow(m_expanded ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_MORE, m_expanded ? "&Less" : "M&ore");
}

// Leaves m_feature null when there is no program, the number is below 1 or unknown, or the feature
// is deleted. m_featureNumber keeps the requested number even then, and the rows are emptied
// except for a title saying so. The other methods test m_feature, not the number, to know whether
// there is something to edit.
void CPrintException::SelectFeature(int number) {
    m_featureNumber = number;
    MainObject* program = Program();
    m_feature = program && number >= 1 ? program->FindFeatureByNumber(number) : nullptr;
    if (m_feature && m_feature->flags.TestBits(Bitflags::Deleted)) m_feature = nullptr;
    if (!m_feature) {
        m_rows = CFeatureTagRows();
        m_rows.title = AfxLoadString(IDS_NOT_FOR_RECALL);
        return;
    }
    LoadTags();
    FillRows();
}

void CPrintException::SelectAndShow(int number) {
    SelectFeature(number);
    ShowRows();
}

void CPrintException::LoadTags() {
    if (!m_feature) return;
    // Overwrites both arrays with the tags stored in the feature, so check box changes that were
    // not applied are lost when another feature is selected.
    LoadTagChecks(*m_feature, m_print, m_spc);
    if (m_statLoaded)
        for (int row = 0; row < kTagRowCount; ++row) SetStatButtonIcon(row);
}

void CPrintException::FillRows() {
    if (m_feature) FillTagRows(*m_feature, m_rows);
}

void CPrintException::ShowRows() {
    // Setting the number box below sends a change notification, which OnChangeFeatureNumber must
    // ignore; without this flag it would select and show the feature again from inside this
    // method.
    m_showing = true;
    SetDlgItemText(IDC_TITLE, m_rows.title.c_str());
    // Without available rows these labels go back to their general texts, so those of the last
    // feature do not remain.
    SetDlgItemText(kRows[kTagRowX].label, m_rows.available ? m_rows.xLabel.c_str() : kRowLabels[kTagRowX]);
    SetDlgItemText(kRows[kTagRowAngleXY].label, m_rows.available ? m_rows.angleLabel.c_str() : "AX/Y");
    SetDlgItemText(kRows[kTagRowPolarRadius].label, m_rows.available ? m_rows.polarLabel.c_str() : "Pol Rad:");
    if (!m_rows.sizeLabel.IsEmpty()) SetDlgItemText(kRows[kTagRowSize].label, m_rows.sizeLabel.c_str());
    for (int row = 0; row < kTagRowCount; ++row) {
        const RowControls& c = kRows[row];
        const bool on = m_rows.applies[row];
        SetDlgItemText(c.value, m_rows.values[row].c_str());
        CheckDlgButton(c.print, UINT(m_print[row]));
        CheckDlgButton(c.spc, UINT(m_spc[row]));
        // Rows that do not apply to the feature are disabled, not hidden; only the statistics
        // button is hidden.
        for (int id : {c.label, c.value, c.print, c.spc}) GetDlgItem(id)->EnableWindow(on);
        if (c.stat) GetDlgItem(c.stat)->ShowWindow(m_statLoaded && on ? SW_SHOW : SW_HIDE);
    }
    for (int id : {int(IDC_AUTO_SPC), int(IDC_AUTO_PE), int(IDC_AUTO_BOTH)})
        GetDlgItem(id)->EnableWindow(m_feature && m_rows.available);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER)); slider && m_feature)
        slider->SetPos(m_featureNumber);
    CString typed;
    GetDlgItemText(IDC_FEATURE_NUMBER, typed);
    // The box is rewritten only when its number differs, so typing is not disturbed: "07" already
    // reads as 7 and stays as typed.
    if (std::atoi(typed.c_str()) != m_featureNumber) SetDlgItemInt(IDC_FEATURE_NUMBER, UINT(m_featureNumber));
    m_showing = false;
}

void CPrintException::SetStatButtonIcon(int row) {
    // Code 0 means the row has no characteristic for this feature, so the database is not asked
    // and the empty icon is used.
    const char code = m_feature ? TagRowCode(*m_feature, row) : 0;
    m_icons[row] = code && m_stat && m_stat->HasCharacteristic(m_feature->GetUniqueId(), code) ? kIconCharacteristic
                                                                                              : kIconNoCharacteristic;
    if (kRows[row].stat) AfxSetButtonPicture(GetDlgItem(kRows[row].stat), UINT(m_icons[row]));
}

void CPrintException::NextFeature() {
    MainObject* program = Program();
    if (!program) return;
    const int last = program->GetMaxFeatureNumber();
    // With no feature selected the search starts at 1. It also starts at 1 when the following
    // number has no feature, which is how it gets from the last feature back to the first.
    int number = m_feature ? m_featureNumber + 1 : 1;
    if (!program->FindFeatureByNumber(number)) number = 1;
    // One pass round the program at most: a program with nothing to tag ends with no feature.
    for (int tried = 0; tried <= last; ++tried) {
        const ent_tp* f = program->FindFeatureByNumber(number);
        if (f && f->IsTolerancable(true)) {
            SelectAndShow(number);
            return;
        }
        // Wraps after the last number. With last = 8 and feature 5 selected, the search tries 6,
        // 7, 8 and then 1 to 5, so it finds feature 5 again when no other can be tagged.
        number = number >= last ? 1 : number + 1;
    }
    SelectAndShow(0);
}

void CPrintException::PreviousFeature() {
    MainObject* program = Program();
    if (!program) return;
    const ent_tp* lastFeature = GetFeature(m_host.Features(), -1, true, false);
    const int last = lastFeature ? lastFeature->featureNumber : 0;
    // With no feature selected this gives last itself; otherwise it gives the number before the
    // current one.
    int number = (m_feature ? m_featureNumber : last + 1) - 1;
    // Unlike NextFeature, a starting number without a feature ends the call here, and the
    // selection stays as it is.
    if (!program->FindFeatureByNumber(number)) return;
    for (int tried = 0; tried <= program->GetMaxFeatureNumber(); ++tried) {
        const ent_tp* f = program->FindFeatureByNumber(number);
        if (f && f->IsTolerancable(true)) {
            SelectAndShow(number);
            return;
        }
        number = number <= 1 ? last : number - 1;
    }
    SelectAndShow(0);
}

void CPrintException::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    CDialogDefault::OnHScroll(nSBCode, nPos, pScrollBar);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER))) SelectAndShow(slider->GetPos());
}

// Runs on each change while the user types. An emptied box or one without a leading number reads
// as 0, which selects no feature.
void CPrintException::OnChangeFeatureNumber() {
    if (m_showing) return;
    CString typed;
    GetDlgItemText(IDC_FEATURE_NUMBER, typed);
    SelectAndShow(std::atoi(typed.c_str()));
}

LRESULT CPrintException::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY && (wParam == WPARAM(kHotKeyNext) || wParam == WPARAM(kHotKeyPrevious))) {
        if (wParam == WPARAM(kHotKeyNext)) NextFeature();
        else PreviousFeature();
        return 0;
    }
    // The keys are released while the window still exists, since they are registered to it.
    if (message == WM_DESTROY) ReleaseHotKeys();
    return CDialogDefault::WindowProc(message, wParam, lParam);
}

void CPrintException::ReleaseHotKeys() {
    UnregisterHotKey(this, kHotKeyNext);
    UnregisterHotKey(this, kHotKeyPrevious);
}

// Writes the shown check boxes to the current feature and then stores the database, before the
// dialog ends. When the data exchange fails, the dialog stays open and nothing is written.
void CPrintException::OnOK() {
    if (!UpdateData(TRUE)) return;
    for (int row = 0; row < kTagRowCount; ++row) {
        m_print[row] = IsDlgButtonChecked(kRows[row].print) ? 1 : 0;
        m_spc[row] = IsDlgButtonChecked(kRows[row].spc) ? 1 : 0;
    }
    if (m_feature) {
        WritePrintChecks(*m_feature, m_print);
        WriteSpcChecks(*m_feature, m_spc);
    }
    // A database that was never loaded is not stored. The first argument, false when loading in
    // OnInitDialog, selects storing here.
    if (m_statLoaded) m_stat->LoadStoreProgramFile(true, false, m_host.Features().programFileName, false);
    EndDialog(IDOK);
}

// Reads all check boxes into the arrays, but writes only the requested kinds to the feature. The
// recovery file and the results are brought up to date afterwards, and only when there is a
// feature.
void CPrintException::ApplyTags(bool print, bool spc) {
    for (int row = 0; row < kTagRowCount; ++row) {
        m_print[row] = IsDlgButtonChecked(kRows[row].print) ? 1 : 0;
        m_spc[row] = IsDlgButtonChecked(kRows[row].spc) ? 1 : 0;
    }
    if (!m_feature) return;
    if (print) {
        // A copy is changed instead of m_print, so the array goes on matching the check boxes.
        int checks[kTagRowCount];
        std::copy(std::begin(m_print), std::end(m_print), checks);
        // A vector point's second deviation has no row of its own: its default stands for it.
        if (IsVectorPoint(*m_feature)) checks[kTagRowInclAngle] = ReadTagDefault("Vec Point Dev") ? 1 : 0;
        WritePrintChecks(*m_feature, checks);
    }
    if (spc) WriteSpcChecks(*m_feature, m_spc);
    m_host.SaveRecoveryFile();
    m_host.RefreshResults();
}

// Checks the rows that apply and unchecks the others, for the requested kinds only. The boxes must
// be set before ApplyTags, which reads them back from the controls. The list is scrolled last
// because NextFeature has changed m_featureNumber by then.
void CPrintException::AutoTag(bool print, bool spc) {
    for (int row = 0; row < kTagRowCount; ++row) {
        if (print) CheckDlgButton(kRows[row].print, m_rows.applies[row] ? 1 : 0);
        if (spc) CheckDlgButton(kRows[row].spc, m_rows.applies[row] ? 1 : 0);
    }
    ApplyTags(print, spc);
    NextFeature();
    m_host.ScrollListToFeature(m_featureNumber);
}

void CPrintException::OnClear() {
    if (!m_feature) return;
    // Takes effect in the feature at once, without waiting for OK. The offset flags are cleared
    // along with the tags; the arrays and check boxes are then reloaded from the feature.
    m_feature->printFlags.SetWord(0);
    m_feature->spcFlags.SetWord(0);
    m_feature->offsetFlags.SetWord(0);
    LoadTags();
    ShowRows();
}

void CPrintException::ClearAll(int command) {
    if (MainObject* program = Program()) program->ClearFeatureTags(command);
    // Selects the same number again so that the check boxes show the tags as they are after
    // clearing.
    SelectAndShow(m_featureNumber);
    m_host.SaveRecoveryFile();
    m_host.RefreshResults();
}

void CPrintException::OnMore() {
    m_expanded = !m_expanded;
    ShowExpanded();
    FillRows();
    ShowRows();
    // Kept in the profile, where OnInitDialog reads it the next time; without an entry the dialog
    // opens reduced.
    AfxGetProfile().WriteProfileInt("Settings", "PE State", m_expanded ? 1 : 0);
}

void CPrintException::OnSetTags() {
    CFeatDefaultTags defaults(nullptr);
    defaults.DoModal();
}

void CPrintException::OnApplyTags() {
    // The defaults go straight into the feature, so the arrays have to be reloaded from it before
    // the rows are shown.
    if (m_feature) ApplyTagDefaults(*m_feature, m_rows);
    LoadTags();
    ShowRows();
    NextFeature();
    m_host.ScrollListToFeature(m_featureNumber);
}

void CPrintException::OnTagAll() {
    MainObject* program = Program();
    int number = 1;
    CFeatureTagRows rows;
    // Goes through the numbers from 1 and ends at the first one without a feature. A local set of
    // rows is used, so m_rows still belongs to the selected feature meanwhile.
    for (ent_tp* f; program && (f = program->FindFeatureByNumber(number)) != nullptr; ++number) {
        if (!f->IsTolerancable(true)) continue;
        FillTagRows(*f, rows);
        ApplyTagDefaults(*f, rows);
    }
    m_host.SaveRecoveryFile();
    m_host.RefreshResults();
    // The number is now one past the last feature visited: after features 1 to 3 it is 4.
    // Selecting it leaves the dialog without a feature, and NextFeature then starts again at 1.
    SelectAndShow(number);
}

// One handler serves all the statistics buttons and finds the row by the button's id, so the ids
// in kRows must not repeat, apart from 0.
BOOL CPrintException::OnStatButton(UINT nID) {
    for (int row = 0; row < kTagRowCount; ++row)
        if (kRows[row].stat == int(nID)) EditStatCharacteristic(row);
    return TRUE;
}

// Opens the characteristic of one row for editing, or a new one when the database has none.
// Returns false only when it could not open the dialog; cancelling still returns true. Changes
// stay in the loaded database until OnOK stores it.
bool CPrintException::EditStatCharacteristic(int row) {
    if (!m_statLoaded || !m_feature) return false;
    const char code = TagRowCode(*m_feature, row);
    const CString codeName = CharacteristicCodeName(code);
    const CString name = FormatString("%d %s", m_featureNumber, codeName.c_str());

    // The run feeds the first characteristic of the feature's id and code, so that one is edited even
    // when the feature was renumbered since it was made.
    POSITION at = m_stat->FindCharacteristic(m_feature->GetUniqueId(), code);
    // The name, the feature number followed by the code name, is only the second choice, because
    // the number can change while the id and code still match.
    if (!at) at = m_stat->FindHeader(name);
    COrnStatObject* existing = at ? static_cast<COrnStatObject*>(m_stat->Headers().GetAt(at)) : nullptr;
    COrnStatObject fresh;
    // Edits go directly into the stored characteristic, or into the local one, which enters the
    // database only on OK.
    COrnStatObject& target = existing ? *existing : fresh;

    spcdata dialog;
    dialog.m_database = m_stat.get();
    dialog.m_editing = existing != nullptr;
    dialog.m_name = name;
    dialog.m_nominalLabel = codeName;
    dialog.m_valueText = m_rows.values[row];
    dialog.m_value = std::atof(m_rows.values[row].c_str());
    // Remembers each text as first shown, to tell later which ones were changed. With three
    // decimals a stored 1.23456 shows as 1.235; if that text is left alone, 1.23456 is kept.
    CString shown[9];
    for (int i = 0; i < 9; ++i)
        *DialogText(dialog, i) = shown[i] = FormatString("%.*lf", ClampPrecision(displayPrecision), *CharacteristicValue(target, i));
    if (existing) {
        dialog.m_lookback = target.lookback;
        dialog.m_subgroupSize = target.subgroupSize;
        dialog.m_showDelete = true;
        dialog.m_markedForDeletion = target.notCapturing != 0;
        dialog.m_manualLimits = target.flags.UsesManualLimits() ? 1 : 0;
    } else {
        for (int i = 0; i < 3; ++i) DialogText(dialog, i)->clear();
        // A new characteristic starts with these three blank, and the remembered texts must be
        // blank too. Whatever LoadLastValues or the user then enters differs from them and is
        // stored, while a text left blank keeps the default.
        shown[0] = shown[1] = shown[2] = CString();
        dialog.LoadLastValues();
    }
    if (dialog.DoModal() == IDOK) {
        // A text left as shown keeps the stored value, which the shown decimals may have rounded.
        for (int i = 0; i < 9; ++i)
            if (*DialogText(dialog, i) != shown[i]) *CharacteristicValue(target, i) = std::atof(DialogText(dialog, i)->c_str());
        target.lookback = dialog.m_lookback;
        target.subgroupSize = dialog.m_subgroupSize;
        // A characteristic marked for deletion stays in the list here and only gets its
        // notCapturing mark.
        target.notCapturing = dialog.m_markedForDeletion ? 1 : 0;
        // Gives an existing characteristic the current feature number in its name, which matters
        // when it was found by id after a renumbering.
        target.name = name;
        if (!existing) {
            // The list holds pointers, so the local object, which ends with this call, is copied
            // to the heap. The code and id set below are what FindCharacteristic looks for the
            // next time.
            auto* made = new COrnStatObject();
            *made = fresh;
            made->characteristicCode = code;
            made->featureId = m_feature->GetUniqueId();
            made->notCapturing = fresh.notCapturing;
            m_stat->Headers().AddTail(made);
        }
    }
    // Updated even after a cancel; the icon depends only on what the database holds now.
    SetStatButtonIcon(row);
    return true;
}
