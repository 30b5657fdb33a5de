/*
 * Shows a set of tool bar choices as check boxes and hands the edited choices back through the
 * dialog's public fields. The caller sets the fields before the dialog runs; one table ties box to
 * field and serves both the filling at the start and the reading on OK. Cancel leaves the fields
 * alone, but both ways of closing store the window placement for the next opening.
 */
#include "toolbarconfigdlg.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CToolBarConfigDlg, CDialogDefault)

namespace {
constexpr const char* kSection = "Settings";
constexpr const char* kPlacementKey = "ToolControlPos";
using D = CToolBarConfigDlg;

const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "ToolBar Configuration",
     150,
     186,
     {
         {DlgItemKind::GroupBox, -1, "Tool Bars", 7, 5, 136, 152},
         {DlgItemKind::CheckBox, D::IDC_FULL_DRO, "Full DRO", 15, 18, 120, 10},
         {DlgItemKind::CheckBox, D::IDC_GRAPHIC_VIEW, "Graphic View Tools", 15, 31, 120, 10, BS_AUTO3STATE},
         {DlgItemKind::CheckBox, D::IDC_PCS, "PCS Tools", 15, 44, 120, 10},
         {DlgItemKind::CheckBox, D::IDC_FEATURES, "Feature Tools", 15, 57, 120, 10},
         {DlgItemKind::CheckBox, D::IDC_CONSTRUCT, "Construct Tools", 15, 70, 120, 10},
         {DlgItemKind::CheckBox, D::IDC_EDIT, "Edit Tools", 15, 83, 120, 10},
         {DlgItemKind::CheckBox, D::IDC_PART_PROGRAM, "Part Program Tools", 15, 96, 120, 10},
         {DlgItemKind::CheckBox, D::IDC_INTERFACE_STRIP, "Interface Data Strip", 15, 109, 120, 10},
         {DlgItemKind::CheckBox, D::IDC_MOTION_RIBBON, "Motion Control Ribbon", 15, 122, 120, 10},
         {DlgItemKind::CheckBox, D::IDC_GRAPHIC_EDIT, "Graphic Edit Tools", 15, 135, 120, 10},
         {DlgItemKind::DefPushButton, IDOK, "OK", 20, 164, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 80, 164, 50, 14},
     }});

// The boxes with a tip and the string of each.
constexpr UINT kTips[][2] = {
    {D::IDC_FULL_DRO, 5095}, {D::IDC_GRAPHIC_VIEW, 282}, {D::IDC_PCS, 308},     {D::IDC_FEATURES, 310},
    {D::IDC_CONSTRUCT, 312}, {D::IDC_EDIT, 316},         {D::IDC_PART_PROGRAM, 314}, {D::IDC_INTERFACE_STRIP, 2213},
};
}  // namespace

// A new box needs an entry here as well as in the template, or it is neither filled nor read. The
// fields are ints, not bools, because the Graphic View box has three states.
const CToolBarConfigDlg::Box CToolBarConfigDlg::kBoxes[] = {
    {IDC_FULL_DRO, &D::m_bFullDro},       {IDC_GRAPHIC_VIEW, &D::m_nGraphicView},
    {IDC_PCS, &D::m_bPcs},                {IDC_FEATURES, &D::m_bFeatures},
    {IDC_CONSTRUCT, &D::m_bConstruct},    {IDC_EDIT, &D::m_bEdit},
    {IDC_PART_PROGRAM, &D::m_bPartProgram}, {IDC_INTERFACE_STRIP, &D::m_bInterfaceStrip},
    {IDC_MOTION_RIBBON, &D::m_bMotionRibbon}, {IDC_GRAPHIC_EDIT, &D::m_bGraphicEdit},
};

CToolBarConfigDlg::CToolBarConfigDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

BOOL CToolBarConfigDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    for (const auto& [id, text] : kTips)
        if (CWnd* box = GetDlgItem(int(id))) m_toolTip.AddTool(box, AfxLoadString(text).c_str());
    m_toolTip.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
    WINDOWPLACEMENT wp;
    if (AfxReadWindowPlacement(kSection, kPlacementKey, wp)) SetWindowPlacement(&wp);
    // A value of 2 in m_nGraphicView shows as the third, indeterminate state, which that box can
    // display because it is BS_AUTO3STATE.
    for (const Box& box : kBoxes) CheckDlgButton(box.id, UINT(this->*box.field));
    if (!m_bDccCapable)
        if (CWnd* ribbon = GetDlgItem(IDC_MOTION_RIBBON)) ribbon->ShowWindow(SW_HIDE);
    return TRUE;
}

void CToolBarConfigDlg::OnOK() {
    SaveWindowPlacement(kSection, kPlacementKey);
    // Without DCC the ribbon box is hidden, so its field is skipped and keeps the value the caller
    // gave it.
    for (const Box& box : kBoxes)
        if (box.id != IDC_MOTION_RIBBON || m_bDccCapable) this->*box.field = int(IsDlgButtonChecked(box.id));
    EndDialog(IDOK);
}

void CToolBarConfigDlg::OnCancel() {
    // The placement is read from the live window, so it is saved before EndDialog.
    SaveWindowPlacement(kSection, kPlacementKey);
    EndDialog(IDCANCEL);
}
