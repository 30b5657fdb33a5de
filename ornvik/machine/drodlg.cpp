/*
 * Shows the machine position in three text rows, converted to part coordinates unless machine
 * coordinates are chosen or the table's current index is 0. SetPosition only stores a position;
 * UpdateValues then converts it, takes off the zero offsets and writes the texts made by
 * FormatDroRows. The button and menu handlers change the offsets, the precision and the coordinate
 * choice that UpdateValues reads. Closing is left to the main window, which is sent the close
 * command.
 */
#include "drodlg.h"
#include <QFont>
#include <QWidget>
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/menu.h"
#include "framework/gui/messages.h"
#include "framework/gui/placement.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "droformat.h"

IMPLEMENT_DYNAMIC(CDroDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CDroDlg::IDD,
     "DRO",
     150,
     86,
     {
         {DlgItemKind::LText, CDroDlg::IDC_LABEL1, "X :", 4, 6, 18, 14},
         {DlgItemKind::RText, CDroDlg::IDC_ROW1, "0.0", 22, 4, 90, 16},
         {DlgItemKind::CheckBox, CDroDlg::IDC_ZERO_X, "Zero", 116, 5, 30, 13},
         {DlgItemKind::LText, CDroDlg::IDC_LABEL2, "Y :", 4, 24, 18, 14},
         {DlgItemKind::RText, CDroDlg::IDC_ROW2, "0.0", 22, 22, 90, 16},
         {DlgItemKind::CheckBox, CDroDlg::IDC_ZERO_Y, "Zero", 116, 23, 30, 13},
         {DlgItemKind::LText, CDroDlg::IDC_LABEL3, "Z :", 4, 42, 18, 14},
         {DlgItemKind::RText, CDroDlg::IDC_ROW3, "0.0", 22, 40, 90, 16},
         {DlgItemKind::CheckBox, CDroDlg::IDC_ZERO_Z, "Zero", 116, 41, 30, 13},
         {DlgItemKind::LText, CDroDlg::IDC_LABEL4, "G :", 4, 60, 18, 14, 0, true},
         {DlgItemKind::RText, CDroDlg::IDC_ROW4, "", 22, 58, 90, 16},
         {DlgItemKind::LText, CDroDlg::IDC_UNITS, "", 4, 74, 140, 9},
     }});

// The row, label and button arrays run in parallel: index 0 to 2 is the axis in each. The fourth
// row gets the value font but no text from UpdateValues.
constexpr int kRows[4] = {CDroDlg::IDC_ROW1, CDroDlg::IDC_ROW2, CDroDlg::IDC_ROW3, CDroDlg::IDC_ROW4};
constexpr int kLabels[3] = {CDroDlg::IDC_LABEL1, CDroDlg::IDC_LABEL2, CDroDlg::IDC_LABEL3};
constexpr int kZeroButtons[3] = {CDroDlg::IDC_ZERO_X, CDroDlg::IDC_ZERO_Y, CDroDlg::IDC_ZERO_Z};
constexpr int kValueFontHeight = 30;
}  // namespace

BEGIN_MESSAGE_MAP(CDroDlg, CDialogDefault)
    ON_COMMAND_RANGE(ID_PRECISION_1, ID_PRECISION_5, OnPrecision)
    ON_COMMAND(ID_USE_MCS, OnUseMcs)
    ON_COMMAND(ID_USE_PCS, OnUsePcs)
    ON_BN_CLICKED(IDC_ZERO_X, OnZero)
    ON_BN_CLICKED(IDC_ZERO_Y, OnZero)
    ON_BN_CLICKED(IDC_ZERO_Z, OnZero)
END_MESSAGE_MAP()

CDroDlg* CDroDlg::s_pActive = nullptr;

CDroDlg::CDroDlg(CWnd* mainWnd, const CPcsTable& pcs, UINT closeCommand)
    : CDialogDefault(IDD, mainWnd), m_pMainWnd(mainWnd), m_pcs(pcs), m_nCloseCommand(closeCommand) {
    ReadPrecision();
    // Creating the window here runs OnInitDialog during construction, which works because the
    // member initialisers are already done. A failed Create leaves s_pActive as it was.
    if (Create(IDD, mainWnd)) s_pActive = this;
}

CDroDlg::~CDroDlg() {
    if (s_pActive == this) s_pActive = nullptr;
}

void CDroDlg::ReadPrecision() {
    m_nPrecision = DroPrecision(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "DRO", 3));
}

BOOL CDroDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    ReadPrecision();
    QFont font("Arial");
    font.setPixelSize(kValueFontHeight);
    font.setBold(true);
    for (int id : kRows)
        if (CWnd* item = GetDlgItem(id)) item->GetSafeHwnd()->setFont(font);
    m_bMcs = false;
    UpdateValues();
    Retitle();
    return TRUE;
}

void CDroDlg::Retitle() { SetWindowText(m_bMcs ? "DRO MCS Values" : "DRO PCS Values"); }

void CDroDlg::SetPosition(const double* machine, int viewPreset) {
    for (int axis = 0; axis < 3; ++axis) m_dMachine[axis] = machine[axis];
    m_nViewPreset = viewPreset;
}

void CDroDlg::UpdateValues() {
    double v[3];
    if (m_pcs.current == 0 || m_bMcs)
        for (int axis = 0; axis < 3; ++axis) v[axis] = m_dMachine[axis];
    else
        m_pcs.McsToPcs(v, m_dMachine, m_pcs.current, 1);
    // The offsets come off while the values are still inches; FormatDroRows applies the unit
    // factor afterwards. A position of 2.0 with an offset of 0.5 gives 1.5, shown in metric with
    // precision 3 as 38.100.
    for (int axis = 0; axis < 3; ++axis) v[axis] -= m_dZero[axis];
    const CDroRows rows = FormatDroRows(v, m_nPrecision, m_nViewPreset);
    if (!IsWindow()) return;
    SetDlgItemText(IDC_UNITS, rows.units.c_str());
    // The third row is written in polar mode too, where its label and value are empty, so a Z row
    // left from cartesian mode is wiped.
    for (int row = 0; row < 3; ++row) {
        SetDlgItemText(kLabels[row], rows.labels[row].c_str());
        SetDlgItemText(kRows[row], rows.values[row].c_str());
    }
}

void CDroDlg::OnPrecision(UINT nID) {
    // The command ids are consecutive, so the distance from the first gives the decimals: 40216 -
    // 40214 + 1 = 3.
    m_nPrecision = int(nID - ID_PRECISION_1 + 1);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "DRO", m_nPrecision);
    UpdateValues();
}

void CDroDlg::OnUseMcs() {
    m_bMcs = true;
    Retitle();
}

void CDroDlg::OnUsePcs() {
    m_bMcs = false;
    Retitle();
}

void CDroDlg::OnZero() {
    // The offsets belong to X, Y and Z while a polar row mixes two axes, so in polar mode the
    // click is undone and no offset changes.
    if (systemState.generalFlags.TestBits(Bitflags::Polar)) {
        for (int id : kZeroButtons) CheckDlgButton(id, BST_UNCHECKED);
        return;
    }
    double pcs[3];
    if (m_pcs.current == 0)
        for (int axis = 0; axis < 3; ++axis) pcs[axis] = m_dMachine[axis];
    else
        m_pcs.McsToPcs(pcs, m_dMachine, m_pcs.current, 1);
    // One handler serves the three boxes and reads them all again, so a row that is still checked
    // takes the present position as its new offset, and an unchecked row goes back to 0.
    for (int axis = 0; axis < 3; ++axis) m_dZero[axis] = IsDlgButtonChecked(kZeroButtons[axis]) ? pcs[axis] : 0.0;
    UpdateValues();
    if (m_pMainWnd) m_pMainWnd->SetFocus();
}

void CDroDlg::OnContextMenu(CWnd*, CPoint pos) {
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    // A stored precision of 6 to 20 is accepted but has no item here, so none of the five is
    // checked then.
    for (UINT n = 1; n <= 5; ++n)
        menu.AppendMenu(MF_STRING | (int(n) == m_nPrecision ? MF_CHECKED : 0), ID_PRECISION_1 + n - 1,
                        FormatString("Digital Readout Precision %u", n).c_str());
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | (m_bMcs ? MF_CHECKED : 0), ID_USE_MCS, "Always use MCS");
    menu.AppendMenu(MF_STRING | (m_bMcs ? 0 : MF_CHECKED), ID_USE_PCS, "Use PCS");
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pos.x, pos.y, this);
}

BOOL CDroDlg::PreTranslateMessage(MSG* pMsg) {
    // The typed character is consumed, not passed on; the focus moves to the main window, so the
    // next key lands there.
    if (pMsg->message == WM_CHAR && m_pMainWnd) {
        m_pMainWnd->SetFocus();
        return TRUE;
    }
    return CDialogDefault::PreTranslateMessage(pMsg);
}

void CDroDlg::SavePlacement() {
    WINDOWPLACEMENT wp;
    if (!GetWindowPlacement(&wp)) return;
    wp.flags = IsZoomed() ? WPF_RESTORETOMAXIMIZED : 0;
    AfxWriteWindowPlacement(wp, "Settings", "DRO");
}

void CDroDlg::OnCancel() {
    // The placement is saved first because SendMessage returns only after the close command is
    // handled, and that may end this window. For the same reason no member is touched after it.
    SavePlacement();
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_COMMAND, m_nCloseCommand, 0);
}

void CDroDlg::OnDestroy() {
    SavePlacement();
    CDialogDefault::OnDestroy();
}
