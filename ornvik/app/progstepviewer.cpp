/*
 * Lists the numbered steps of the program its host supplies and hands the chosen one back to the
 * host for a run. A step's unique id travels as the item data of its row, so selecting a step and
 * Goto work by id and not by row. Closing is only requested here: OK and Cancel post a command to
 * the parent.
 */
#include "progstepviewer.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"

IMPLEMENT_DYNAMIC(CProgStepViewer, CDialog)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CProgStepViewer::IDD,
     "Ornvik - Current Program Step",
     220,
     170,
     {
         {DlgItemKind::ListBox, CProgStepViewer::IDC_STEPS, "", 7, 7, 206, 135},
         {DlgItemKind::PushButton, CProgStepViewer::IDC_GOTO, "&Goto", 7, 148, 50, 16},
         {DlgItemKind::DefPushButton, IDOK, "OK", 106, 148, 50, 16},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 163, 148, 50, 16},
     }});

CListBox* Steps(const CWnd* dlg) { return static_cast<CListBox*>(dlg->GetDlgItem(CProgStepViewer::IDC_STEPS)); }
}  // namespace

BEGIN_MESSAGE_MAP(CProgStepViewer, CDialog)
    ON_BN_CLICKED(IDC_GOTO, OnGoto)
END_MESSAGE_MAP()

BOOL CProgStepViewer::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CListBox* list = Steps(this)) list->ResetContent();
    WINDOWPLACEMENT wp{};
    if (AfxReadWindowPlacement(kPlacementSection, kPlacementKey, wp)) {
        // A placement saved in a state other than maximized, minimized included, comes back as a
        // normal window that does not take the focus.
        if (wp.showCmd != SW_SHOWMAXIMIZED) wp.showCmd = SW_SHOWNOACTIVATE;
        SetWindowPlacement(&wp);
    }
    Fill();
    return TRUE;
}

void CProgStepViewer::Fill() {
    const MainObject* program = m_host.program ? m_host.program() : nullptr;
    CListBox* list = Steps(this);
    // This return comes before ResetContent, so rows already listed stay when the program is
    // missing or has no steps.
    if (!list || !program || !program->steps || program->steps->IsEmpty()) return;
    list->ResetContent();
    program->ForEachStep([&](const ent_tp& step) {
        // Steps numbered below 1 get no row, so a row index must not be taken for a step number.
        if (step.featureNumber >= 1) {
            const int index = list->AddString(step.GetDescription(true, true, true, 0, true, true).c_str());
            list->SetItemData(index, DWORD_PTR(step.GetUniqueId()));
        }
        return true;
    });
}

void CProgStepViewer::SelectStep(int uniqueId) {
    CListBox* list = Steps(this);
    if (!list) return;
    // An id without a row leaves the selection as it was.
    for (int i = 0; i < list->GetCount(); ++i)
        if (int(list->GetItemData(i)) == uniqueId) {
            list->SetCurSel(i);
            return;
        }
}

int CProgStepViewer::GetCount() const {
    const CListBox* list = Steps(this);
    return list ? list->GetCount() : 0;
}

CString CProgStepViewer::GetStepText(int index) const {
    CString text;
    if (const CListBox* list = Steps(this)) list->GetText(index, text);
    return text;
}

int CProgStepViewer::GetSelectedStep() const {
    const CListBox* list = Steps(this);
    const int selected = list ? list->GetCurSel() : -1;
    // 0 stands for no selection, and OnGoto relies on it to do nothing.
    return selected < 0 ? 0 : int(list->GetItemData(selected));
}

void CProgStepViewer::OnGoto() {
    if (const int uniqueId = GetSelectedStep(); uniqueId && m_host.runToStep) m_host.runToStep(uniqueId);
}

// Posted: the viewer is not destroyed inside its own button's handler.
void CProgStepViewer::OnOK() {
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_COMMAND, ID_CLOSE_VIEWER, 0);
}

void CProgStepViewer::OnCancel() { OnOK(); }
