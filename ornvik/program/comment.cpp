/*
 * Lets the user enter or change a comment's text, tag and attached picture, or read a rack message
 * while staging. OnInitDialog fits the controls to the mode, so SetEditMode and the text, tag and
 * staging members have to be set before the dialog opens. A new comment is built by RecordStep and
 * sent on through the host; in edit mode no step is sent and the results stay in the members for
 * the caller. The closing handlers all lift the probe block through ClearProbeDisabled.
 */
#include "ornvik/program/comment.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/collapsedsize.h"

IMPLEMENT_DYNAMIC(CComment, CDialogDefault)

namespace {
using D = CComment;
constexpr UINT IDS_TEXT_TIP = 1032;
constexpr UINT IDS_PE_TIP = 281;
constexpr UINT IDS_IMAGE_TIP = 2515;
constexpr UINT IDS_TAG_SET = 2672;
constexpr UINT IDS_TAG_NOT_SET = 2673;
constexpr int kUserPromptCommand = 10208;
constexpr const char* kLocations = "File Locations";
constexpr const char* kLastGraphic = "Last Graphic";
constexpr const char* kPictureFilter = "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|All Files (*.*)|*.*||";

const CDialogTemplateRegistration kTemplate({D::IDD, "Enter Comment", 300, 250, {
    {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 7, 286, 18, SS_NOPREFIX},
    {DlgItemKind::Edit, D::IDC_TEXT, "", 7, 27, 286, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 7, 47, 45, 14},
    {DlgItemKind::PushButton, D::IDC_PE, "&PE", 57, 47, 45, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 107, 47, 45, 14},
    {DlgItemKind::PushButton, D::IDC_STAGE, "&Stage", 157, 47, 45, 14},
    {DlgItemKind::PushButton, D::IDC_IMAGE, "&Image", 248, 47, 45, 14},
    {DlgItemKind::LText, CDialogDefault::IDC_WARNING, "", 7, 65, 286, 9},
    {DlgItemKind::LText, D::IDC_LINE, "", 7, 78, 286, 1, 0, true},
    {DlgItemKind::Picture, CDialogDefault::IDC_MEDIA, "", 7, 82, 286, 140},
    {DlgItemKind::LText, D::IDC_PICTURE_NAME, "", 7, 228, 170, 12, SS_NOPREFIX},
    {DlgItemKind::PushButton, D::IDC_REMOVE, "Remove", 182, 228, 50, 14},
    {DlgItemKind::PushButton, D::IDC_RESIZE, "ReSize", 243, 228, 50, 14},
}});

// Taken from the first comment dialog of the program's run.
CCollapsedSize g_sizes;
}  // namespace

BEGIN_MESSAGE_MAP(CComment, CDialogDefault)
    ON_BN_CLICKED(IDC_PE, OnPrintException)
    ON_BN_CLICKED(IDC_STAGE, OnStage)
    ON_BN_CLICKED(IDC_IMAGE, OnImage)
    ON_BN_CLICKED(IDC_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_RESIZE, OnResize)
END_MESSAGE_MAP()

CComment::CComment(CCommentHost* host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_pHost(host) {}

void CComment::SetEditMode(int stepCode, const CString& picturePath) {
    m_bEditMode = true;
    m_nStepCode = stepCode;
    m_strPicturePath = picturePath;
}

// A path of exactly kNameChars stays whole; a longer one comes out kNameChars + 4 characters long.
// This is for the label alone, since a step is given the full m_strPicturePath.
CString CComment::ShortName(const CString& path) {
    if (path.GetLength() <= kNameChars) return path;
    return path.Left(kNameChars) + "....";
}

void CComment::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXT, m_strText);
    DDX_Text(pDX, IDC_NOTE, m_strPrompt);
    DDX_Text(pDX, IDC_PICTURE_NAME, m_strShortName);
    DDX_Text(pDX, IDC_WARNING, m_strNote);
}

BOOL CComment::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    // A longer text would be cut by the step record without a word.
    if (auto* text = dynamic_cast<CEdit*>(GetDlgItem(IDC_TEXT))) text->LimitText(kMaxText);
    // LimitText bounds typing but not text set by the program, so the member is cut too before
    // UpdateData(FALSE) shows it.
    m_strText = m_strText.Left(kMaxText);
    SetHelpTopic(IDD);
    for (auto [id, tip] : {std::pair{int(IDC_TEXT), IDS_TEXT_TIP}, {int(IDC_PE), IDS_PE_TIP}, {int(IDC_IMAGE), IDS_IMAGE_TIP}})
        if (CWnd* control = GetDlgItem(id)) m_toolTip.AddTool(control, AfxLoadString(tip).c_str());
    const bool prompt = m_pHost && m_pHost->GetCurrentCommand() == kUserPromptCommand;
    if (prompt) m_pHost->SetProbeDisabled(true);
    if (CWnd* image = GetDlgItem(IDC_IMAGE))
        image->ShowWindow(prompt || (m_bEditMode && m_nStepCode == kStepUserPrompt) ? SW_SHOW : SW_HIDE);
    if (CWnd* pe = GetDlgItem(IDC_PE)) pe->ShowWindow(m_bStaging ? SW_HIDE : SW_SHOW);
    if (CWnd* stage = GetDlgItem(IDC_STAGE)) stage->ShowWindow(m_bStaging ? SW_SHOW : SW_HIDE);
    UpdateData(FALSE);
    ShowNote();
    if (!m_strPicturePath.IsEmpty()) {
        // A stored picture whose file cannot be shown now stays with its step.
        m_bPictureAttached = true;
        // ShowMedia gives 1 when it cannot show the file, so attached and shown can differ:
        // SizeDialog goes by shown, RecordStep and OnResize by attached.
        m_bPictureShown = ShowMedia(m_strPicturePath.c_str(), m_bFit) != 1;
        m_strShortName = ShortName(m_strPicturePath);
        UpdateData(FALSE);
    }
    SizeDialog();
    // The rack's message is read, not edited.
    if (CWnd* text = GetDlgItem(IDC_TEXT); text && m_bStaging) text->EnableWindow(FALSE);
    return TRUE;
}

void CComment::ShowNote() {
    m_strNote = AfxLoadString(m_bTag ? IDS_TAG_SET : IDS_TAG_NOT_SET);
    SetDlgItemText(IDC_WARNING, m_strNote.c_str());
}

void CComment::SizeDialog() { ApplyCollapsedSize(*this, g_sizes, IDC_LINE, m_bPictureShown); }

void CComment::ClearProbeDisabled() {
    if (m_pHost) m_pHost->SetProbeDisabled(false);
}

// Needs m_strText read from the control beforehand. Gives null without a host or when the host
// makes no step; otherwise the step is filled but not yet sent, so the caller can still set flags
// before OutputFeature.
ent_tp* CComment::RecordStep() {
    if (!m_pHost) return nullptr;
    ent_tp* step = m_pHost->CreateCommandFeature(m_pHost->GetCurrentCommand(), m_strText);
    if (!step) return nullptr;
    step->CreateDataArray();
    // Clearing first leaves the step with this dialog's picture or with none, whatever the host
    // created it with.
    step->attributes->RemoveAttribs(kKeyComment);
    if (m_bPictureAttached) step->attributes->SetBasicString(kKeyComment, m_strPicturePath);
    return step;
}

void CComment::OnOK() {
    UpdateData(TRUE);
    ClearProbeDisabled();
    // Staging comes before the empty-text test, so an empty rack message still ends with IDOK.
    // OnStage ends with IDOK as well; m_bStageChosen tells the two apart.
    if (m_bStaging) {
        m_bStageChosen = false;
        EndDialog(IDOK);
        return;
    }
    // Text is required: with none, the dialog counts as cancelled and no step is made, even with a
    // picture attached.
    if (m_strText.IsEmpty()) {
        ReleaseMediaGraph();
        EndDialog(IDCANCEL);
        return;
    }
    if (!m_bEditMode) {
        if (ent_tp* step = RecordStep()) m_pHost->OutputFeature(step);
    }
    m_bEditMode = false;
    ReleaseMediaGraph();
    EndDialog(IDOK);
}

void CComment::OnPrintException() {
    UpdateData(TRUE);
    ClearProbeDisabled();
    if (m_strText.IsEmpty()) {
        ReleaseMediaGraph();
        EndDialog(IDCANCEL);
        return;
    }
    // For a stored step PE flips the tag and closes at once; m_bTagChanged tells the caller of the
    // flip, as no step is sent from here.
    if (m_bEditMode) {
        m_bTagChanged = true;
        m_bTag = !m_bTag;
        ShowNote();
        EndDialog(IDOK);
        return;
    }
    if (ent_tp* step = RecordStep()) {
        step->printFlags.SetBits(kPrintExceptionBit, true);
        m_pHost->OutputFeature(step);
    }
    ReleaseMediaGraph();
    EndDialog(IDOK);
}

void CComment::OnStage() {
    ClearProbeDisabled();
    m_bStageChosen = true;
    EndDialog(IDOK);
}

void CComment::OnCancel() {
    ClearProbeDisabled();
    ReleaseMediaGraph();
    CDialogDefault::OnCancel();
}

void CComment::OnImage() {
    UpdateData(TRUE);
    // The start folder comes from the program's header, else the profile, else the default
    // inspection folder.
    const CString folder = AfxGetProfile().GetProfileString(kLocations, kLastGraphic, AfxGetDefaultInspectionFolder().c_str());
    MainObject* program = m_pHost ? m_pHost->GetProgram() : nullptr;
    const CString header = program ? program->GetHeaderString(kKeyCommentGraphic, folder) : folder;
    CString start;
    if (!m_bEditMode) {
        m_strPicturePath.Empty();
        start = header;
    } else {
        start = m_strPicturePath.IsEmpty() ? header : m_strPicturePath;
    }
    CFileDialog dialog(TRUE, nullptr, m_strPicturePath.c_str(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kPictureFilter, this);
    // The header and profile keep the full path of the last picture, so a file is reduced to its
    // folder: C:\pics\a.bmp starts in C:\pics. The string must live until DoModal returns, because
    // m_ofn holds only a pointer to it.
    const CString startFolder = FolderExists(start) ? start : PathFolder(start);
    if (m_strPicturePath.IsEmpty()) dialog.m_ofn.lpstrInitialDir = startFolder.c_str();
    if (dialog.DoModal() != IDOK) return;
    m_strPicturePath = dialog.GetPathName();
    if (program) program->SetHeaderString(kKeyCommentGraphic, m_strPicturePath);
    AfxGetProfile().WriteProfileString(kLocations, kLastGraphic, m_strPicturePath.c_str());
    if (m_bPictureShown) ReleaseMediaGraph();
    if (ShowMedia(m_strPicturePath.c_str(), m_bFit) != 1) {
        m_bPictureShown = m_bPictureAttached = true;
        m_strShortName = ShortName(m_strPicturePath);
        // OnOK and OnPrintException treat empty text as a cancel, so a picture alone gets a text
        // of its own, cut to kMaxText.
        if (m_strText.IsEmpty()) m_strText = FormatString("Show Image :%s", m_strPicturePath.c_str()).Left(kMaxText);
    } else {
        m_bPictureShown = false;
        m_strPicturePath.Empty();
    }
    UpdateData(FALSE);
    SizeDialog();
}

void CComment::OnRemove() {
    // Takes in typed text first; the UpdateData(FALSE) below would otherwise put the older
    // m_strText back over it.
    UpdateData(TRUE);
    ReleaseMediaGraph();
    m_strPicturePath.Empty();
    m_strShortName.Empty();
    m_bPictureAttached = m_bPictureShown = false;
    UpdateData(FALSE);
    SizeDialog();
}

void CComment::OnResize() {
    if (!m_bPictureAttached) return;
    // The fit is an argument of ShowMedia, so changing it means releasing the picture and loading
    // it anew.
    ReleaseMediaGraph();
    m_bFit = !m_bFit;
    ShowMedia(m_strPicturePath.c_str(), m_bFit);
}
