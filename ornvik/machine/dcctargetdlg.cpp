/*
 * Shows how far the machine is from a target and tells the owner when it has come close enough.
 * SetTarget fixes the goal, and each UpdatePosition recomputes the differences and either posts
 * the arrival message or refreshes the rows. Continue posts the same message without looking at
 * the distance. Cancel ends the window but not the object, which stays in s_pActive until
 * DestroyActive deletes it.
 */
#include "dcctargetdlg.h"
#include <cmath>
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"
#include "droformat.h"

IMPLEMENT_DYNAMIC(CDccTargetDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CDccTargetDlg::IDD,
     "Target",
     150,
     104,
     {
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 5, 136, 26},
         {DlgItemKind::LText, -1, "X :", 12, 34, 16, 9},
         {DlgItemKind::RText, CDccTargetDlg::IDC_DX, "", 30, 34, 70, 9},
         {DlgItemKind::LText, -1, "Y :", 12, 46, 16, 9},
         {DlgItemKind::RText, CDccTargetDlg::IDC_DY, "", 30, 46, 70, 9},
         {DlgItemKind::LText, -1, "Z :", 12, 58, 16, 9},
         {DlgItemKind::RText, CDccTargetDlg::IDC_DZ, "", 30, 58, 70, 9},
         {DlgItemKind::LText, CDccTargetDlg::IDC_R_LABEL, "R :", 12, 70, 16, 9},
         {DlgItemKind::RText, CDccTargetDlg::IDC_DR, "", 30, 70, 70, 9},
         {DlgItemKind::DefPushButton, CDccTargetDlg::IDC_CONTINUE, "&Continue", 7, 84, 60, 14},
         {DlgItemKind::PushButton, CDccTargetDlg::IDC_CANCEL, "Cancel", 83, 84, 60, 14},
     }});

const int kValueIds[4] = {CDccTargetDlg::IDC_DX, CDccTargetDlg::IDC_DY, CDccTargetDlg::IDC_DZ, CDccTargetDlg::IDC_DR};

// Built at the first call, so the hook can be set before any window exists.
std::function<void()>& ContinueHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDccTargetDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_CONTINUE, OnContinue)
    ON_BN_CLICKED(IDC_CANCEL, OnCancel)
END_MESSAGE_MAP()

CDccTargetDlg* CDccTargetDlg::s_pActive = nullptr;

CDccTargetDlg::CDccTargetDlg(CWnd* owner) : CDialogDefault(IDD, owner), m_pOwner(owner) {
    s_pActive = this;
    Create(IDD, owner);
}

CDccTargetDlg::~CDccTargetDlg() {
    // An older window deleted after a newer one was created must not clear the newer one's
    // pointer.
    if (s_pActive == this) s_pActive = nullptr;
}

void CDccTargetDlg::DestroyActive() {
    CDccTargetDlg* active = s_pActive;
    if (!active) return;
    // After Cancel the window is already gone and just the object is left to delete.
    if (active->IsWindow()) active->DestroyWindow();
    delete active;
}

void CDccTargetDlg::SetContinueHook(std::function<void()> hook) { ContinueHook() = std::move(hook); }

BOOL CDccTargetDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    ShowTexts();
    return TRUE;
}

void CDccTargetDlg::SetTarget(double x, double y, double z, double r, UINT messageId, bool showR) {
    m_dTarget[0] = x;
    m_dTarget[1] = y;
    m_dTarget[2] = z;
    m_dTargetR = r;
    m_bShowR = showR;
    m_strMessage = messageId ? AfxLoadString(messageId) : CString();
    // The target is kept even without a window; the value rows change with the next position
    // report.
    if (!IsWindow()) return;
    for (int id : {int(IDC_DR), int(IDC_R_LABEL)})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(showR);
    ShowTexts();
}

// The zone is a sphere and its edge counts as inside; r plays no part. With radius 1, offsets of
// 1, 1 and 0 give 1.41 and lie outside.
bool CDccTargetDlg::IsWithinZone(double x, double y, double z) const {
    return std::hypot(x - m_dTarget[0], y - m_dTarget[1], z - m_dTarget[2]) <= m_dZone;
}

void CDccTargetDlg::UpdatePosition(double x, double y, double z, double r) {
    const double factor = DisplayUnitFactor();
    const double current[3] = {x, y, z};
    // Current minus target: at 1.5 with the target at 2 and a factor of 25.4, the row reads -12.7.
    // The angle below is not scaled or wrapped.
    for (int axis = 0; axis < 3; ++axis)
        m_strValue[axis] = FormatString("%.*f", DroPrecision(displayPrecision), (current[axis] - m_dTarget[axis]) * factor);
    m_strValue[3] = FormatString("%1.4lf°", r - m_dTargetR);
    // Every report inside the zone posts again until the message id is set to 0 or the window is
    // destroyed.
    if (IsWithinZone(x, y, z) && m_nArrivalMessage && m_pOwner) {
        m_pOwner->PostMessage(m_nArrivalMessage);
        return;
    }
    ShowTexts();
}

void CDccTargetDlg::ShowTexts() {
    if (!IsWindow()) return;
    SetDlgItemText(IDC_NOTE, m_strMessage.c_str());
    for (int axis = 0; axis < 4; ++axis) SetDlgItemText(kValueIds[axis], m_strValue[axis].c_str());
}

// Without an arrival message nothing happens, not even the hook.
void CDccTargetDlg::OnContinue() {
    if (!m_nArrivalMessage) return;
    if (ContinueHook()) ContinueHook()();
    if (m_pOwner) m_pOwner->PostMessage(m_nArrivalMessage);
}

void CDccTargetDlg::OnCancel() { DestroyWindow(); }
