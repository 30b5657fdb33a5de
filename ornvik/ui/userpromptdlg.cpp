/*
 * Runs one operator prompt from Create to its destruction and passes the operator's answer to the
 * main window through MainWndHooks. The media path has to be set before Create, since OnInitDialog
 * decides from it whether the window opens with its picture part; the prompt text can also change
 * later. OK and the No answer to the Esc question both lead to Continue, which closes the window
 * and then reports the step as complete. OnDestroy clears the prompt-shown flag and releases the
 * picture.
 */
#include "userpromptdlg.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/systemstate.h"
#include "collapsedsize.h"
#include "mainwndhooks.h"
#include "ornmessagedlg.h"
#include "windowfont.h"

IMPLEMENT_DYNAMIC(CUserPromptDlg, CDialogDefault)

namespace {
constexpr UINT kEscQuestion = 2832;
constexpr int kPortSingleStep = 1;

const CDialogTemplateRegistration kTemplate(
    {CUserPromptDlg::IDD,
     "User Prompt",
     293,
     326,
     {
         {DlgItemKind::Edit, CUserPromptDlg::IDC_PROMPT, "", 7, 7, 279, 59, ES_MULTILINE | ES_CENTER | ES_READONLY},
         {DlgItemKind::DefPushButton, IDOK, "Continue", 116, 73, 60, 15},
         {DlgItemKind::PushButton, CDialogDefault::IDC_WEBHELP, "WebHelp", 236, 73, 50, 14},
         {DlgItemKind::LText, CUserPromptDlg::IDC_BOTTOM_LINE, "", 7, 94, 279, 2, 0, true},
         {DlgItemKind::Picture, CDialogDefault::IDC_MEDIA, "", 7, 102, 279, 196},
         {DlgItemKind::LText, CUserPromptDlg::IDC_MEDIA_LABEL, "", 7, 304, 218, 15, SS_NOPREFIX},
         {DlgItemKind::PushButton, CUserPromptDlg::IDC_RESIZE, "ReSize", 231, 304, 55, 15},
     }});

// Taken from the first prompt window of the run of the program.
CCollapsedSize g_sizes;
}  // namespace

BEGIN_MESSAGE_MAP(CUserPromptDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_RESIZE, OnResize)
END_MESSAGE_MAP()

CUserPromptDlg::CUserPromptDlg(const CRunStatus& run, CWnd* pMainWnd)
    : CDialogDefault(IDD, pMainWnd), m_pMainWnd(pMainWnd), m_run(run) {}

CUserPromptDlg::~CUserPromptDlg() {
    // Closed here and not left to a base destructor, from which the virtual OnDestroy would no
    // longer reach this class.
    if (IsWindow()) DestroyWindow();
}

BOOL CUserPromptDlg::Create() {
    if (!CDialog::Create(IDD, m_pMainWnd)) return FALSE;
    // Set only once the window exists, so a failed Create leaves the flag as it was.
    MainWndHooks().SetPromptShown(true);
    return TRUE;
}

void CUserPromptDlg::SetPromptText(const char* text) {
    m_strPrompt = text ? text : "";
    // Before Create the text just waits in m_strPrompt; DoDataExchange carries it to the control.
    if (IsWindow()) SetDlgItemText(IDC_PROMPT, m_strPrompt.c_str());
}

void CUserPromptDlg::SetPromptText(UINT stringId) { SetPromptText(AfxLoadString(stringId).c_str()); }

void CUserPromptDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PROMPT, m_strPrompt);
    DDX_Text(pDX, IDC_MEDIA_LABEL, m_strMediaLabel);
}

CString CUserPromptDlg::MediaLabel(const CString& path) {
    if (path.GetLength() <= kLabelChars) return path;
    // A path of 40 characters gives a label of 29: the four dots and the last 25, which keeps the
    // end of the file name in view.
    return CString("....") + path.Right(kLabelChars);
}

BOOL CUserPromptDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    CenterWindow();
    SetPromptFont(GetDlgItem(IDC_PROMPT), m_promptFont);
    m_nExpanded = m_strMediaPath.IsEmpty() ? 0 : 1;
    // Needs m_nExpanded, so it comes after the line that sets it.
    ApplyWindowSize();
    if (m_nExpanded) {
        ShowMedia(m_strMediaPath.c_str(), FALSE);
        m_bMediaShown = 1;
        m_strMediaLabel = MediaLabel(m_strMediaPath);
        UpdateData(FALSE);
    }
    MainWndHooks().StopRunWatchdog();
    return TRUE;
}

void CUserPromptDlg::ApplyWindowSize() { ApplyCollapsedSize(*this, g_sizes, IDC_BOTTOM_LINE, m_nExpanded != 0); }

void CUserPromptDlg::OnResize() {
    if (!m_bMediaShown) return;
    ReleaseMediaGraph();
    // The picture was first shown with FALSE, so the first click shows it again with TRUE, the
    // second with FALSE.
    m_bFit = !m_bFit;
    ShowMedia(m_strMediaPath.c_str(), m_bFit);
}

void CUserPromptDlg::OnOK() {
    if (MainWndHooks().IsDCC()) return;
    Continue();
}

void CUserPromptDlg::Continue() {
    if (MainWndHooks().IsSingleStepMotion()) MainWndHooks().SetPortConfiguration(kPortSingleStep);
    // The window goes first, so that OnDestroy has cleared the prompt-shown flag before the run
    // hears that the step is complete.
    DestroyWindow();
    MainWndHooks().AutoStepComplete();
}

void CUserPromptDlg::OnCancel() {
    if (!m_run.Active()) {
        CDialogDefault::OnCancel();
        return;
    }
    COrnMessageDlg question;
    question.SetButtons(3);
    question.SetMessage(kEscQuestion);
    // An answer other than Yes or No leaves the prompt open and the run waiting.
    switch (question.DoModal()) {
    case IDNO: Continue(); break;
    case IDYES:
        MainWndHooks().StopAutoRun();
        MainWndHooks().SetPromptShown(false);
        CDialogDefault::OnCancel();
        break;
    default: break;
    }
}

void CUserPromptDlg::OnDestroy() {
    CDialogDefault::OnDestroy();
    MainWndHooks().SetPromptShown(false);
    ReleaseMediaGraph();
}
