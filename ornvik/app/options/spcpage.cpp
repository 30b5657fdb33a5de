/*
 * Lets the operator pick the SPC export layout and, for the comma-delimited one, its optional
 * columns. Each activation loads the profile into the members and the page, then runs the same
 * steps as a click, so that visible and enabled boxes match the stored choice. The steps read the
 * page before they write it back, which keeps edits not yet stored. Nothing reaches the profile
 * until the page is left and the base class lets it go.
 */
#include "spcpage.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/app/ornvik.h"

IMPLEMENT_DYNCREATE(DefaultSPCPage, CSystemOptionsPage)

namespace {
using P = DefaultSPCPage;
constexpr const char* kSection = "SYSTEM SETTINGS";
constexpr UINT IDS_SPC_HELP = 265;
constexpr int kIncludes = 4;  // the first four switches are the "Include" boxes
// Index of the "Results Only" box, so its key is "SPC Opt005".
constexpr int kResultsOnly = 4;
// Used where the profile has no entry; the places match kSwitchIds.
constexpr bool kDefaults[P::kSwitches] = {true, true, true, false, false, false};

const CDialogTemplateRegistration kTemplate({P::IDD, "SPC Formats", 320, 200, {
    {DlgItemKind::GroupBox, -1, "Format", 7, 7, 120, 45},
    {DlgItemKind::RadioButton, P::IDC_EXTENDED, "Extended Format", 14, 20, 100, 10, WS_GROUP},
    {DlgItemKind::RadioButton, P::IDC_COMMA, "Comma Delimited", 14, 34, 100, 10},
    {DlgItemKind::GroupBox, P::IDC_OPTIONS_GROUP, "Select Options", 140, 7, 170, 95},
    {DlgItemKind::CheckBox, P::IDC_FILE_NAME, "Include File Name", 148, 20, 150, 10},
    {DlgItemKind::CheckBox, P::IDC_SERIAL, "Include Serial Number", 148, 34, 150, 10},
    {DlgItemKind::CheckBox, P::IDC_DATE_TIME, "Include date and Time", 148, 48, 150, 10},
    {DlgItemKind::CheckBox, P::IDC_FIXTURES, "Include Fixtures Used", 148, 62, 150, 10},
    {DlgItemKind::CheckBox, P::IDC_RESULTS_ONLY, "Results Only", 148, 80, 150, 10},
    {DlgItemKind::CheckBox, P::IDC_ONE_PLUS, "Use 1-Plus Reporting", 14, 60, 110, 10},
    {DlgItemKind::LText, P::IDC_HELP, "", 7, 120, 300, 30},
}});
}  // namespace

// The place in this array, not the control id, picks the profile key: index 1 is the serial number
// and "SPC Opt002". Reordering it would give stored settings another meaning.
const int DefaultSPCPage::kSwitchIds[kSwitches] = {IDC_FILE_NAME, IDC_SERIAL,       IDC_DATE_TIME,
                                                   IDC_FIXTURES,  IDC_RESULTS_ONLY, IDC_ONE_PLUS};

BEGIN_MESSAGE_MAP(DefaultSPCPage, CSystemOptionsPage)
END_MESSAGE_MAP()

void DefaultSPCPage::DoDataExchange(CDataExchange* pDX) {
    CSystemOptionsPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_EXTENDED, m_nFormat);
    for (int i = 0; i < kSwitches; ++i) DDX_Check(pDX, kSwitchIds[i], m_bSwitches[i]);
    if (!pDX->m_bSaveAndValidate) DDX_Text(pDX, IDC_HELP, m_strHelp);
}

void DefaultSPCPage::LoadSettings() {
    m_nFormat = AfxGetProfile().GetProfileInt(kSection, "SPC Output Format", kCommaDelimited);
    // A missing entry gives comma delimited, but a stored number other than 0 or 1, such as 7,
    // becomes extended, so the radio index stays valid.
    if (m_nFormat != kExtended && m_nFormat != kCommaDelimited) m_nFormat = kExtended;
    for (int i = 0; i < kSwitches; ++i)
        m_bSwitches[i] = COrnvikApp::GetProfileBool(kSection, FormatString("SPC Opt%03d", i + 1).c_str(), int(kDefaults[i]));
    m_strHelp = AfxLoadString(IDS_SPC_HELP);
}

BOOL DefaultSPCPage::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    if (!m_toolTipsMade) {
        m_toolTipsMade = true;
        CreateToolTips({IDC_EXTENDED}, {IDS_SPC_HELP});
    }
    LoadSettings();
    UpdateData(FALSE);
    // Keeps the steps below from marking the page as modified while they only show what is stored.
    m_bActivating = true;
    if (m_nFormat == kCommaDelimited) CommaDelimitedStep();
    else ExtendedStep();
    UpdateData(FALSE);
    // Has to come after the last UpdateData(FALSE). With Opt001 and Opt005 both stored on, that
    // call ticks "Include File Name" again from its member, and this step clears it.
    ResultsOnlyStep();
    m_bActivating = false;
    return TRUE;
}

void DefaultSPCPage::ShowOptions(bool show) {
    for (int id : {int(IDC_OPTIONS_GROUP), int(IDC_FILE_NAME), int(IDC_SERIAL), int(IDC_DATE_TIME), int(IDC_FIXTURES),
                   int(IDC_RESULTS_ONLY)})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void DefaultSPCPage::ExtendedStep() {
    UpdateData(TRUE);
    ShowOptions(false);
    UpdateData(FALSE);
    if (!m_bActivating) SetModified();
}

void DefaultSPCPage::CommaDelimitedStep() {
    UpdateData(TRUE);
    ShowOptions(true);
    ResultsOnlyStep();
    UpdateData(FALSE);
    if (!m_bActivating) SetModified();
}

// Results alone carry no header columns: the boxes are cleared on the page, so leaving it stores them off.
void DefaultSPCPage::ResultsOnlyStep() {
    // Only the boxes are cleared; the members keep the old values until the next UpdateData(TRUE).
    // Unticking "Results Only" enables the four boxes again but does not bring back their ticks.
    UpdateData(TRUE);
    const bool resultsOnly = m_bSwitches[kResultsOnly] != 0;
    for (int i = 0; i < kIncludes; ++i) {
        if (resultsOnly) CheckDlgButton(kSwitchIds[i], 0);
        if (CWnd* box = GetDlgItem(kSwitchIds[i])) box->EnableWindow(!resultsOnly);
    }
    if (!m_bActivating) SetModified();
}

BOOL DefaultSPCPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        if (id == IDC_EXTENDED) ExtendedStep();
        else if (id == IDC_COMMA) CommaDelimitedStep();
        else if (id == IDC_RESULTS_ONLY) ResultsOnlyStep();
        else if (id == IDC_FILE_NAME || id == IDC_SERIAL || id == IDC_DATE_TIME || id == IDC_FIXTURES) SetModified();
    }
    return CSystemOptionsPage::OnCommand(wParam, lParam);
}

BOOL DefaultSPCPage::OnKillActive() {
    if (!CSystemOptionsPage::OnKillActive()) return FALSE;
    AfxGetProfile().WriteProfileInt(kSection, "SPC Output Format", m_nFormat);
    // With the extended layout the stored switches stay as they were, ready for a return to comma
    // delimited.
    if (m_nFormat == kCommaDelimited)
        for (int i = 0; i < kSwitches; ++i)
            COrnvikApp::WriteProfileBool(kSection, FormatString("SPC Opt%03d", i + 1).c_str(), m_bSwitches[i]);
    return TRUE;
}
