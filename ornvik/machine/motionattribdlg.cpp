/*
 * Edits one motion-attribute record through a working copy. DoDataExchange moves the values
 * between the fields and m_attrib, with no unit conversion, and OnOK writes the copy back to the
 * caller's record once the fields have been accepted.
 */
#include "motionattribdlg.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"

IMPLEMENT_DYNAMIC(CMotionAttribDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CMotionAttribDlg::IDD,
     "Motion Attributes",
     170,
     110,
     {
         {DlgItemKind::RText, -1, "Speed", 7, 9, 80, 9},
         {DlgItemKind::Edit, CMotionAttribDlg::IDC_SPEED, "", 92, 7, 60, 12},
         {DlgItemKind::RText, -1, "Probe Speed", 7, 25, 80, 9},
         {DlgItemKind::Edit, CMotionAttribDlg::IDC_PROBE_SPEED, "", 92, 23, 60, 12},
         {DlgItemKind::RText, -1, "Stand Off Distance", 7, 41, 80, 9},
         {DlgItemKind::Edit, CMotionAttribDlg::IDC_STANDOFF, "", 92, 39, 60, 12, WS_DISABLED},
         {DlgItemKind::RText, -1, "Overtravel Distance", 7, 57, 80, 9},
         {DlgItemKind::Edit, CMotionAttribDlg::IDC_OVERTRAVEL, "", 92, 55, 60, 12},
         {DlgItemKind::CheckBox, CMotionAttribDlg::IDC_BLEND, "Blend", 92, 72, 60, 10},
         {DlgItemKind::DefPushButton, IDOK, "OK", 30, 90, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 90, 90, 50, 14},
     }});
}  // namespace

// The record is held by reference, so it must outlive the dialog.
CMotionAttribDlg::CMotionAttribDlg(CPmacAttrib& record, CWnd* parent)
    : CDialogDefault(IDD, parent), m_attrib(record), m_record(record) {}

void CMotionAttribDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    // A negative traverse speed would reach the controller as a back-off: speeds must be positive.
    constexpr double kSlowest = 0.0001, kLargest = 1e6;
    DDX_Text(pDX, IDC_SPEED, m_attrib.traverseSpeed);
    DDV_MinMaxDouble(pDX, m_attrib.traverseSpeed, kSlowest, kLargest);
    DDX_Text(pDX, IDC_PROBE_SPEED, m_attrib.probingSpeed);
    DDV_MinMaxDouble(pDX, m_attrib.probingSpeed, kSlowest, kLargest);
    // The template creates this field disabled: the operator sees the stand-off, and the shown
    // value is read back with the others.
    DDX_Text(pDX, IDC_STANDOFF, m_attrib.standOff);
    DDX_Text(pDX, IDC_OVERTRAVEL, m_attrib.overTravel);
    DDX_Check(pDX, IDC_BLEND, m_attrib.blend);
}

void CMotionAttribDlg::OnOK() {
    // On a rejected entry the dialog stays open and the caller's record keeps its old values, even
    // if some fields have already reached m_attrib.
    if (!UpdateData(TRUE)) return;
    m_record = m_attrib;
    EndDialog(IDOK);
}
