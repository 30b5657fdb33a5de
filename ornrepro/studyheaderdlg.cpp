/*
 * Carries the descriptive part of a study header between a CHeaderAttrib and a form. Fill copies
 * the header's values into the dialog's strings, DoDataExchange moves those strings to and from
 * the controls, and Store writes the editable ones back. Fill has to run before the dialog is
 * shown, because OnInitDialog decides from the operator count it leaves whether the third operator
 * is visible. The header itself changes only in Store, so a caller that skips Store after Cancel
 * discards the edits.
 */
#include "studyheaderdlg.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "records.h"

namespace ornrepro {

namespace {
using K = DlgItemKind;

// Plain labels share the id -1; the Operator 3 label has an id of its own because OnInitDialog
// must find it to hide it. The ES_READONLY fields are the ones Store leaves alone, so a field made
// editable here also needs a line there.
const CDialogTemplateRegistration kStudyHeader({CStudyHeaderDlg::IDD, "Ornvik Gage R&R Study", 300, 190, {
    {K::RText, -1, "Selected Study :", 4, 8, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_STUDY), "", 88, 6, 200, 12},
    {K::RText, -1, "Gage ID :", 4, 22, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_GAGE), "", 88, 20, 200, 12},
    {K::RText, -1, "Dwg. Number:", 4, 36, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_DRAWING), "", 88, 34, 200, 12},
    {K::RText, -1, "Part Desc.:", 4, 50, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_PART), "", 88, 48, 200, 12},
    {K::RText, -1, "Created Date :", 4, 64, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_CREATED), "", 88, 62, 80, 12, ES_READONLY},
    {K::RText, -1, "Prepared By :", 4, 78, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_PREPARED), "", 88, 76, 200, 12},
    {K::RText, -1, "Number of Trials :", 4, 92, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_TRIALS), "", 88, 90, 40, 12, ES_READONLY},
    {K::RText, -1, "Number of Parts :", 140, 92, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_PARTS), "", 224, 90, 40, 12, ES_READONLY},
    {K::RText, -1, "Operator 1 :", 4, 106, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_OPERATOR1), "", 88, 104, 200, 12, ES_READONLY},
    {K::RText, -1, "Operator 2 :", 4, 120, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_OPERATOR2), "", 88, 118, 200, 12, ES_READONLY},
    {K::RText, int(CStudyHeaderDlg::IDC_OPERATOR3_LABEL), "Operator 3 :", 4, 134, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_OPERATOR3), "", 88, 132, 200, 12, ES_READONLY},
    {K::RText, -1, "Note :", 4, 148, 80, 10},
    {K::Edit, int(CStudyHeaderDlg::IDC_NOTE), "", 88, 146, 200, 24, ES_MULTILINE},
    {K::DefPushButton, IDOK, "OK", 180, 172, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 238, 172, 50, 14},
}});

}  // namespace

CStudyHeaderDlg::CStudyHeaderDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CStudyHeaderDlg::Fill(const CHeaderAttrib& header) {
    m_strStudy = header.m_strStudyName;
    m_strGage = header.m_strGageId;
    m_strDrawing = header.m_strDrawingNumber;
    m_strPart = header.m_strPartDescription;
    m_strCreated = header.FormatCreatedDate();
    m_strPrepared = header.m_strPreparedBy;
    m_strTrials.Format("%d", int(header.m_nTrials));
    m_strParts.Format("%d", int(header.m_nParts));
    // GetAppraiserName counts from 1 while the array counts from 0: m_strOperator[2] holds
    // appraiser 3.
    for (int i = 0; i < 3; ++i) m_strOperator[i] = header.GetAppraiserName(i + 1);
    m_strNote = header.m_strNote;
    m_nOperators = header.m_nAppraisers;
}

// Date, counts and operator names stay as they are in the header. CStudyStatistics matches
// readings to appraisers by name and bounds its table by the counts, so changing them here would
// detach existing readings.
void CStudyHeaderDlg::Store(CHeaderAttrib& header) const {
    header.m_strStudyName = m_strStudy;
    header.m_strGageId = m_strGage;
    header.m_strDrawingNumber = m_strDrawing;
    header.m_strPartDescription = m_strPart;
    header.m_strPreparedBy = m_strPrepared;
    header.m_strNote = m_strNote;
}

BOOL CStudyHeaderDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // An unfilled dialog has 0 operators and hides the row as well. Hidden controls still exist,
    // so the exchange of IDC_OPERATOR3 keeps working.
    if (m_nOperators <= 2) {
        if (CWnd* w = GetDlgItem(IDC_OPERATOR3)) w->ShowWindow(SW_HIDE);
        if (CWnd* w = GetDlgItem(IDC_OPERATOR3_LABEL)) w->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CStudyHeaderDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_STUDY, m_strStudy);
    DDX_Text(pDX, IDC_GAGE, m_strGage);
    DDX_Text(pDX, IDC_DRAWING, m_strDrawing);
    DDX_Text(pDX, IDC_PART, m_strPart);
    DDX_Text(pDX, IDC_CREATED, m_strCreated);
    DDX_Text(pDX, IDC_PREPARED, m_strPrepared);
    DDX_Text(pDX, IDC_TRIALS, m_strTrials);
    DDX_Text(pDX, IDC_PARTS, m_strParts);
    DDX_Text(pDX, IDC_OPERATOR1, m_strOperator[0]);
    DDX_Text(pDX, IDC_OPERATOR2, m_strOperator[1]);
    DDX_Text(pDX, IDC_OPERATOR3, m_strOperator[2]);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
}

}  // namespace ornrepro
