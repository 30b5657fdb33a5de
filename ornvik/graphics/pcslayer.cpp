/*
 * Lets the user pick a coordinate system and limits the graphics window to it. OnInitDialog puts a
 * choice number behind each combo box item, SelectedChoice reads that number back, and Show and OK
 * both store it in m_Choice. Only Show also hands it to the graphics window and redraws.
 */
#include "pcslayer.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicwin.h"

IMPLEMENT_DYNAMIC(CPcsLayer, CDialogDefault)

namespace {
using D = CPcsLayer;
constexpr const char* kPlacementKey = "Layers";

const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Graphic View PCS Layers",
     200,
     70,
     {
         {DlgItemKind::LText, -1, "Choose a PCS to View exclusively in the Graphic Display. ", 6, 6, 188, 20},
         {DlgItemKind::ComboBox, D::IDC_PCS, "", 6, 28, 120, 80, CBS_DROPDOWNLIST},
         {DlgItemKind::PushButton, D::IDC_SHOW, "Show", 132, 28, 60, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 40, 50, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 100, 50, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CPcsLayer, CDialogDefault)
    ON_COMMAND(IDC_SHOW, OnShow)
END_MESSAGE_MAP()

CPcsLayer::CPcsLayer(CGraphicWin& graphics, CWnd* parent) : CDialogDefault(IDD, parent), m_graphics(graphics) {}

BOOL CPcsLayer::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    // The choice travels as item data: -1 is widened to DWORD_PTR here and comes back as -1
    // through the int cast in SelectedChoice.
    AddComboItem(IDC_PCS, "< All >", DWORD_PTR(-1));
    AddComboItem(IDC_PCS, "MCS", 0);
    for (int i = 1; i <= m_graphics.Pcs().counter; ++i) AddComboItem(IDC_PCS, FormatString("%d", i).GetString(), DWORD_PTR(i));
    // Items stand in the order -1, 0, 1, 2 and so on, so a choice sits at index choice + 1: -1 at
    // 0, system 3 at 4. An item added ahead of these would break that.
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PCS))) combo->SetCurSel(m_Choice + 1);
    WINDOWPLACEMENT wp;
    if (AfxReadWindowPlacement("Settings", kPlacementKey, wp)) SetWindowPlacement(&wp);
    return TRUE;
}

// The choice of the selected item; the current one when nothing is selected.
int CPcsLayer::SelectedChoice() const {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PCS));
    const int index = combo ? combo->GetCurSel() : -1;
    return index < 0 ? m_Choice : int(combo->GetItemData(index));
}

void CPcsLayer::OnShow() {
    m_Choice = SelectedChoice();
    m_graphics.m_PcsFilter = m_Choice;
    m_graphics.OnRedraw();
}

void CPcsLayer::OnOK() {
    m_Choice = SelectedChoice();
    CDialogDefault::OnOK();
}

void CPcsLayer::OnDestroy() {
    SaveWindowPlacement("Settings", kPlacementKey);
    CDialogDefault::OnDestroy();
}
