/*
 * Edits the three report filter flags in systemState through check boxes and keeps the full-report
 * box on exactly while the three are off. Every click brings the boxes into line, writes the flags
 * and refills the results list, so a choice acts at once and does not wait for OK. Attaching a
 * step also closes with IDOK, and m_bAttach tells it from a plain OK.
 */
#include "ornvik/report/printoptions.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/viewrefreshfordialogs.h"

IMPLEMENT_DYNAMIC(CPrintOptions, CDialogDefault)

namespace {
using D = CPrintOptions;
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "ORN-Plus\u00a9 ~ Report Control Center",
     200,
     110,
     {
         {DlgItemKind::CheckBox, D::IDC_FULL_REPORT, "&Full Report", 10, 10, 110, 12},
         {DlgItemKind::CheckBox, D::IDC_PRINT_TAGS, "Print &Tags", 10, 26, 110, 12},
         {DlgItemKind::CheckBox, D::IDC_OUT_OF_TOLERANCE, "&Out of Tolerance", 10, 42, 110, 12},
         {DlgItemKind::CheckBox, D::IDC_SPC_TAGS, "&SPC Tags", 10, 58, 110, 12},
         {DlgItemKind::PushButton, D::IDC_PRINT_REPORT, "&Print Report", 130, 10, 60, 14},
         {DlgItemKind::PushButton, D::IDC_ATTACH_STEP, "&Attach Step", 130, 30, 60, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 40, 88, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 110, 88, 50, 14},
     }});

struct Tip {
    int control;
    UINT text;
};
constexpr Tip kTips[] = {{D::IDC_FULL_REPORT, 2111}, {D::IDC_PRINT_TAGS, 2112}, {D::IDC_OUT_OF_TOLERANCE, 2113},
                         {D::IDC_SPC_TAGS, 1611}};
}  // namespace

BEGIN_MESSAGE_MAP(CPrintOptions, CDialogDefault)
    ON_BN_CLICKED(IDC_FULL_REPORT, OnFullReport)
    ON_BN_CLICKED(IDC_PRINT_TAGS, OnTagChoice)
    ON_BN_CLICKED(IDC_OUT_OF_TOLERANCE, OnTagChoice)
    ON_BN_CLICKED(IDC_SPC_TAGS, OnTagChoice)
    ON_BN_CLICKED(IDC_PRINT_REPORT, OnPrintReport)
    ON_BN_CLICKED(IDC_ATTACH_STEP, OnAttachStep)
END_MESSAGE_MAP()

CPrintOptions::CPrintOptions(CWnd* pParent, CViewRefreshForDialogs* views)
    : CDialogDefault(IDD, pParent), m_views(views) {}

void CPrintOptions::RefillResults() {
    if (m_views) m_views->FillResults(1, 1, 0);
}

UINT CPrintOptions::StepCommand(bool printTags, bool outOfTolerance, bool spcTags) {
    // Indexed by print tags + 2 out of tolerance + 4 SPC tags.
    static constexpr UINT kCommands[] = {1423, 40052, 180, 199, 40028, 200, 201, 203};
    // Print tags with SPC tags gives index 1 + 4 = 5 and so command 200; no choice at all gives
    // index 0 and command 1423.
    return kCommands[(printTags ? 1 : 0) + (outOfTolerance ? 2 : 0) + (spcTags ? 4 : 0)];
}

void CPrintOptions::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_FULL_REPORT, m_nFullReport);
    DDX_Check(pDX, IDC_PRINT_TAGS, m_nPrintTags);
    DDX_Check(pDX, IDC_OUT_OF_TOLERANCE, m_nOutOfTolerance);
    DDX_Check(pDX, IDC_SPC_TAGS, m_nSpcTags);
}

BOOL CPrintOptions::OnInitDialog() {
    m_bAttach = FALSE;
    // The members are filled before the base OnInitDialog, because its data exchange copies them
    // into the boxes.
    m_nPrintTags = systemState.reportTaggedOnly ? 1 : 0;
    m_nOutOfTolerance = systemState.reportOotOnly ? 1 : 0;
    m_nSpcTags = systemState.reportSpcOnly ? 1 : 0;
    m_nFullReport = m_nPrintTags || m_nOutOfTolerance || m_nSpcTags ? 0 : 1;
    const BOOL result = CDialogDefault::OnInitDialog();
    // The base's tips are active only while the option word asks for them.
    for (const Tip& tip : kTips)
        if (CWnd* control = GetDlgItem(tip.control)) m_toolTip.AddTool(control, tip.text);
    // The button state is decided only here, so print has to be assigned before the dialog opens.
    if (!print) GetDlgItem(IDC_PRINT_REPORT)->EnableWindow(FALSE);
    return result;
}

void CPrintOptions::ApplyChoices() {
    systemState.reportTaggedOnly = BYTE(m_nPrintTags ? 1 : 0);
    systemState.reportOotOnly = BYTE(m_nOutOfTolerance ? 1 : 0);
    systemState.reportSpcOnly = BYTE(m_nSpcTags ? 1 : 0);
    RefillResults();
}

void CPrintOptions::OnFullReport() {
    // Set here and not read from the control, so a click on the checked full-report box cannot
    // clear it.
    m_nFullReport = 1;
    m_nPrintTags = m_nOutOfTolerance = m_nSpcTags = 0;
    UpdateData(FALSE);
    ApplyChoices();
}

void CPrintOptions::OnTagChoice() {
    // Clearing the last of the three boxes turns the full report back on.
    UpdateData(TRUE);
    m_nFullReport = m_nPrintTags || m_nOutOfTolerance || m_nSpcTags ? 0 : 1;
    UpdateData(FALSE);
    ApplyChoices();
}

void CPrintOptions::OnPrintReport() {
    RefillResults();
    if (print) print();
}

void CPrintOptions::OnAttachStep() {
    UpdateData(TRUE);
    m_bAttach = TRUE;
    EndDialog(IDOK);
}

void CPrintOptions::OnCancel() {
    // Cancel does not bring back the flags found on opening; it clears all three and refills the
    // list as a full report.
    m_nPrintTags = m_nOutOfTolerance = m_nSpcTags = 0;
    m_nFullReport = 1;
    UpdateData(FALSE);
    ApplyChoices();
    EndDialog(IDCANCEL);
}
