/*
 * Turns a typed description and an optional nominal into manual inspection steps, which the host
 * creates and stores. The handlers read the fields and pass to AddRequest or AddFrameLine, and
 * both set the current command, have the host create the step, complete it, count it and save the
 * recovery file. The dialog stays open for the next entry, and OK on an empty description closes
 * it. The count of entries made here limits how far Undo may go.
 */
#include "manualstepentry.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/enttp.h"

IMPLEMENT_DYNAMIC(CManualStepEntry, CDialogDefault)

namespace {
using D = CManualStepEntry;
constexpr UINT IDS_TOOL_TIP = 1625;
constexpr UINT IDS_FOOTER = 1626;
constexpr UINT IDS_HEADER = 1627;
constexpr UINT IDS_BLANK_PRINT = 1628;
constexpr UINT IDS_PRINT = 2622;

const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Manual Insertion of Measured Features",
     250,
     118,
     {
         {DlgItemKind::LText, -1, "Enter a description for the required manual step:", 7, 7, 236, 8},
         {DlgItemKind::Edit, D::IDC_DESCRIPTION, "", 7, 18, 236, 12},
         {DlgItemKind::LText, -1, "Enter a nominal value (optional) :", 7, 37, 150, 8},
         {DlgItemKind::Edit, D::IDC_NOMINAL, "", 7, 48, 120, 12},
         {DlgItemKind::DefPushButton, IDOK, "&Add without PE", 7, 72, 75, 14},
         {DlgItemKind::PushButton, D::IDC_ADD_WITH_PE, "Add with &PE", 88, 72, 75, 14},
         {DlgItemKind::PushButton, D::IDC_UNDO, "&Undo", 169, 72, 74, 14},
         {DlgItemKind::PushButton, D::IDC_HEADER, "&Header", 7, 96, 75, 14},
         {DlgItemKind::PushButton, D::IDC_FOOTER, "&Footer", 88, 96, 75, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 169, 96, 74, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CManualStepEntry, CDialogDefault)
    ON_BN_CLICKED(IDC_ADD_WITH_PE, OnAddWithPe)
    ON_BN_CLICKED(IDC_HEADER, OnHeader)
    ON_BN_CLICKED(IDC_FOOTER, OnFooter)
    ON_BN_CLICKED(IDC_UNDO, OnUndo)
END_MESSAGE_MAP()

CManualStepEntry::CManualStepEntry(CManualStepHost& host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_host(host) {}

// The left-aligned width pads but never cuts: a 10-character description gets 23 spaces, so the
// print part starts in column 34. A longer text would push that part to the right, which the limit
// in DoDataExchange prevents for typed input.
CString CManualStepEntry::ListingText(const CString& description, const CString& nominal) {
    const CString print = nominal.IsEmpty() ? AfxLoadString(IDS_BLANK_PRINT) : AfxFormatStringId(IDS_PRINT, nominal.c_str());
    return FormatString("%-*s", kDescriptionLength, description.c_str()) + print;
}

// Each length check directly follows the transfer of its own field, because a failing check
// returns the focus to the field handled last.
void CManualStepEntry::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DESCRIPTION, m_strDescription);
    DDV_MaxChars(pDX, m_strDescription, kDescriptionLength);
    DDX_Text(pDX, IDC_NOMINAL, m_strNominal);
    DDV_MaxChars(pDX, m_strNominal, kNominalLength);
}

BOOL CManualStepEntry::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    if (CWnd* description = GetDlgItem(IDC_DESCRIPTION)) m_toolTip.AddTool(description, IDS_TOOL_TIP);
    return TRUE;
}

void CManualStepEntry::AddRequest(bool printException) {
    m_host.SetCurrentCommand(int(ID_MANUAL_STEP_ENTRY));
    ent_tp* step = m_host.CreateCommandFeature(ID_MANUAL_STEP_ENTRY, ListingText(m_strDescription, m_strNominal));
    // With no step made, the typed text and the count stay as they are.
    if (!step) return;
    // Set before CompleteStep, so the step is already flagged when the host lists it.
    step->printFlags.SetBits(PEflags::Text, printException);
    m_host.CompleteStep(step, true);
    m_strDescription.Empty();
    m_strNominal.Empty();
    UpdateData(FALSE);
    FocusAndSelectAll(IDC_DESCRIPTION);
    ++m_nEntries;
    m_host.SaveRecoveryFile();
}

void CManualStepEntry::OnOK() {
    if (!UpdateData(TRUE)) return;
    // An empty description means the operator has finished, so nothing is added.
    if (m_strDescription.IsEmpty()) {
        EndDialog(IDOK);
        return;
    }
    AddRequest(false);
}

void CManualStepEntry::OnAddWithPe() {
    if (!UpdateData(TRUE) || m_strDescription.IsEmpty()) return;
    AddRequest(true);
}

// The typed request is left alone, so a header can be added halfway through an entry. The step is
// completed without a history line, unlike a request.
void CManualStepEntry::AddFrameLine(UINT command, UINT textId) {
    m_host.SetCurrentCommand(int(command));
    ent_tp* step = m_host.CreateCommandFeature(command, AfxLoadString(textId));
    if (!step) return;
    m_host.CompleteStep(step, false);
    ++m_nEntries;
    m_host.SaveRecoveryFile();
}

void CManualStepEntry::OnHeader() { AddFrameLine(ID_MANUAL_HEADER, IDS_HEADER); }

void CManualStepEntry::OnFooter() { AddFrameLine(ID_MANUAL_FOOTER, IDS_FOOTER); }

// Only what this dialog added is taken back: the entries before it stay.
void CManualStepEntry::OnUndo() {
    // After one header and one request the count is 2, so a third Undo does nothing.
    if (m_nEntries < 1) return;
    m_host.UndoLastEntry();
    --m_nEntries;
    m_host.SaveRecoveryFile();
}
