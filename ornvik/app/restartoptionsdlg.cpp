/*
 * Offers what can follow a finished run and keeps the answer in m_choice, which the caller reads
 * through GetChoice. Restart and New prepare the main window's run before they close, while Run
 * Steps and the next gauge run only record the choice. The two report buttons act at once and
 * leave the dialog open. The closing handlers go through Close, which saves the placement first.
 */
#include "restartoptionsdlg.h"
#include "mainwnd.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/placement.h"
#include "displaymode.h"
#include "ornvik/report/gaugestudy.h"

IMPLEMENT_DYNAMIC(CRestartOptionsDlg, CDialog)

namespace {
constexpr UINT kStillInDcc = 44;
constexpr const char* kNextGaugeRunText = "Run next Gage R & R Study Part.\nOperator %s (Trial %d of Part %d)\n%s";
constexpr UINT kFeaturesBar = 310;
constexpr short kEndSingleStep = 2;

// The rerun and gauge texts have SS_NOPREFIX because they can contain an ampersand, from a program
// name or from "Gage R & R". The gauge button doubles it instead, as a single one would mark a
// shortcut key.
const CDialogTemplateRegistration kTemplate(
    {CRestartOptionsDlg::IDD,
     "Restart Options",
     280,
     170,
     {
         {DlgItemKind::PushButton, CRestartOptionsDlg::IDC_RESTART, "&Restart", 7, 7, 70, 16},
         {DlgItemKind::LText, CRestartOptionsDlg::IDC_RERUN_TEXT, "", 84, 7, 189, 18, SS_NOPREFIX},
         {DlgItemKind::PushButton, CRestartOptionsDlg::IDC_RUN_STEPS, "R&un Steps", 7, 29, 70, 16},
         {DlgItemKind::LText, CRestartOptionsDlg::IDC_RUN_STEPS_TEXT, "", 84, 29, 189, 18},
         {DlgItemKind::PushButton, CRestartOptionsDlg::IDC_NEW, "&New", 7, 51, 70, 16},
         {DlgItemKind::LText, CRestartOptionsDlg::IDC_NEW_TEXT, "", 84, 51, 189, 18},
         {DlgItemKind::PushButton, CRestartOptionsDlg::IDC_PRINT, "&Print Report", 7, 73, 70, 16},
         {DlgItemKind::LText, CRestartOptionsDlg::IDC_PRINT_TEXT, "", 84, 73, 189, 18},
         {DlgItemKind::PushButton, CRestartOptionsDlg::IDC_CONCISE, "&Concise Report", 7, 95, 70, 16},
         {DlgItemKind::LText, CRestartOptionsDlg::IDC_CONCISE_TEXT, "", 84, 95, 189, 18},
         {DlgItemKind::PushButton, CRestartOptionsDlg::IDC_NEXT_GAGE, "Next Gage R&&R", 7, 117, 70, 16},
         {DlgItemKind::LText, CRestartOptionsDlg::IDC_GAGE_TEXT, "", 84, 117, 189, 26, SS_NOPREFIX},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 105, 149, 70, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CRestartOptionsDlg, CDialog)
    ON_BN_CLICKED(IDC_RESTART, OnRestart)
    ON_BN_CLICKED(IDC_RUN_STEPS, OnRunSteps)
    ON_BN_CLICKED(IDC_NEW, OnNew)
    ON_BN_CLICKED(IDC_PRINT, OnPrint)
    ON_BN_CLICKED(IDC_CONCISE, OnConcise)
    ON_BN_CLICKED(IDC_NEXT_GAGE, OnNextGaugeRun)
END_MESSAGE_MAP()

CRestartOptionsDlg::CRestartOptionsDlg(MainWnd& wnd, const CString& programName)
    : CDialog(IDD, &wnd), m_wnd(wnd), m_programName(programName) {}

BOOL CRestartOptionsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The string has the same id number as its control and is a format that takes the program
    // name.
    SetDlgItemText(IDC_RERUN_TEXT, FormatString(AfxLoadString(IDC_RERUN_TEXT).c_str(), m_programName.c_str()).c_str());
    // These texts also use one number for string and control, so changing a control id here means
    // changing the string's id too.
    for (UINT id : {UINT(IDC_RUN_STEPS_TEXT), UINT(IDC_NEW_TEXT), UINT(IDC_PRINT_TEXT), UINT(IDC_CONCISE_TEXT)})
        SetDlgItemText(int(id), AfxLoadString(id).c_str());
    ShowGaugeStudy();
    if (CWnd* w = GetDlgItem(IDC_RESTART)) w->EnableWindow(!IsPimoraWithoutPlus());
    // With a run counter of 0 there is no earlier run, and both the button and its text are
    // disabled.
    const bool ranBefore = m_wnd.m_ProgramRun.m_run.runCounter > 0;
    for (int id : {int(IDC_RUN_STEPS), int(IDC_RUN_STEPS_TEXT)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(ranBefore);
    for (int id : {int(IDC_CONCISE), int(IDC_CONCISE_TEXT)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(!IsPimoraDisplay());
    WINDOWPLACEMENT wp{};
    // Without a stored placement the dialog stays where it was created.
    if (AfxReadWindowPlacement(kPlacementSection, kPlacementKey, wp)) SetWindowPlacement(&wp);
    return TRUE;
}

// The row of the gauge study's next run stands only while a study is in progress.
void CRestartOptionsDlg::ShowGaugeStudy() {
    // A missing profile entry counts as no study in progress.
    const bool inProgress = AfxGetProfile().GetProfileInt(kGaugeSection, "In Progress", 0) != 0;
    if (inProgress) {
        CString operatorName, progress;
        int trial = 0, part = 0;
        GaugeStudyNextRun(operatorName, trial, part, false);
        GaugeStudyProgressText(progress);
        SetDlgItemText(IDC_GAGE_TEXT,
                       FormatString(kNextGaugeRunText, operatorName.c_str(), trial, part, progress.c_str()).c_str());
    }
    for (int id : {int(IDC_NEXT_GAGE), int(IDC_GAGE_TEXT)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(inProgress ? SW_SHOW : SW_HIDE);
}

void CRestartOptionsDlg::Close(int result) {
    WINDOWPLACEMENT wp{};
    // The placement is read before EndDialog, while the window still stands where the operator
    // left it.
    if (GetWindowPlacement(&wp)) AfxWriteWindowPlacement(wp, kPlacementSection, kPlacementKey);
    EndDialog(result);
}

void CRestartOptionsDlg::EndSingleStep() {
    // Clearing the flag below makes a repeated call do nothing, so the port is configured once for
    // each single-step session. OnNew can get here twice if its first attempt is refused.
    if (!m_wnd.Machine().m_bSingleStep) return;
    m_wnd.m_Stagera.ConfigPort(kEndSingleStep);
    m_wnd.Machine().m_bSingleStep = FALSE;
}

void CRestartOptionsDlg::OnRestart() {
    m_wnd.m_ProgramRun.m_run.startTime = COleDateTime::GetCurrentTime();
    EndSingleStep();
    // Restart drops the CAD data and the graphics here; OnNew leaves both alone.
    m_wnd.ClearCadData();
    m_wnd.m_GraphicWin.ResetGraphics();
    m_choice = kRestart;
    Close(IDOK);
}

void CRestartOptionsDlg::OnRunSteps() {
    m_choice = kRunSteps;
    // Closes with IDCANCEL although a choice was made, so the caller must look at GetChoice and
    // not at the dialog result alone.
    Close(IDCANCEL);
}

void CRestartOptionsDlg::OnNew() {
    // The step viewer and single stepping end before the DCC check, so they stay ended even when
    // New is refused.
    m_wnd.CloseProgStepViewer();
    EndSingleStep();
    // New is refused only when the settings ask for DCC and IsDCC returns 1. The dialog then stays
    // open, with the start time and m_choice unchanged.
    if (m_wnd.Settings().m_bDcc && m_wnd.m_Stagera.IsDCC() == 1) {
        AfxMessageBox(AfxLoadString(kStillInDcc).c_str(), MB_OK | MB_ICONEXCLAMATION, kStillInDcc);
        return;
    }
    m_wnd.m_ProgramRun.m_run.startTime = COleDateTime::GetCurrentTime();
    m_choice = kNew;
    Close(IDOK);
}

void CRestartOptionsDlg::OnPrint() { m_wnd.Program().OnPrintReport(ID_FILE_PRINT); }

void CRestartOptionsDlg::OnConcise() {
    m_wnd.Program().OnPrintReport(ID_CONCISE_REPORT);
    m_wnd.ReloadToolBar(kFeaturesBar);
}

void CRestartOptionsDlg::OnNextGaugeRun() {
    m_choice = kNextGaugeRun;
    Close(IDCANCEL);
}

void CRestartOptionsDlg::OnCancel() {
    // A plain Cancel ends single stepping too, but leaves m_choice at kNone, which sets it apart
    // from the other IDCANCEL closes.
    EndSingleStep();
    Close(IDCANCEL);
}
