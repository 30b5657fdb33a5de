/*
 * Asks for one of three axes or planes and hands back its index, skipping the window when just one
 * is allowed. The caller sets the allowed flags and the mode, then calls Choose, which builds a
 * mask and either answers from it or runs the dialog. Buttons, Enter and initialisation all write
 * m_nAxis, where -1 stands for no answer.
 */
#include "chooseaxis.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CChooseAxis, CDialogDefault)

namespace {
// Captions by mode and answer: the axes X, Y, Z, or the planes XY, YZ, ZX.
constexpr UINT kCaptionIds[2][3] = {{1261, 1262, 1263}, {1264, 1266, 1265}};
constexpr int kButtons[3] = {CChooseAxis::IDC_AXIS_X, CChooseAxis::IDC_AXIS_Y, CChooseAxis::IDC_AXIS_Z};

const CDialogTemplateRegistration kTemplate(
    {CChooseAxis::IDD,
     "Choose Axis",
     150,
     92,
     {
         {DlgItemKind::PushButton, CChooseAxis::IDC_AXIS_X, "X Axis", 7, 7, 136, 14},
         {DlgItemKind::PushButton, CChooseAxis::IDC_AXIS_Y, "Y Axis", 7, 25, 136, 14},
         {DlgItemKind::PushButton, CChooseAxis::IDC_AXIS_Z, "Z Axis", 7, 43, 136, 14},
         {DlgItemKind::LText, CDialogDefault::IDC_WARNING, "", 7, 61, 136, 9},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 50, 73, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CChooseAxis, CDialogDefault)
    ON_BN_CLICKED(IDC_AXIS_X, OnAxisX)
    ON_BN_CLICKED(IDC_AXIS_Y, OnAxisY)
    ON_BN_CLICKED(IDC_AXIS_Z, OnAxisZ)
END_MESSAGE_MAP()

CChooseAxis::CChooseAxis(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CChooseAxis::SetAllowedAxes(int x, int y, int z) {
    m_bAllowX = x;
    m_bAllowY = y;
    m_bAllowZ = z;
}

int CChooseAxis::ResolveSingleAxis() {
    // Only Y allowed gives mask 2 and answer 1. X and Z give 5, which is not single, so m_nAxis
    // keeps its old value until the dialog resets it.
    const int mask = (m_bAllowZ ? 4 : 0) + (m_bAllowY ? 2 : 0) + (m_bAllowX ? 1 : 0);
    if (IsSingleAxis(mask)) m_nAxis = mask == 1 ? 0 : mask == 2 ? 1 : 2;
    return mask;
}

int CChooseAxis::Choose() {
    if (!IsSingleAxis(ResolveSingleAxis())) DoModal();
    return m_nAxis >= 0 && m_nAxis <= 2 ? m_nAxis : -1;
}

BOOL CChooseAxis::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    const int allowed[3] = {m_bAllowX, m_bAllowY, m_bAllowZ};
    const int mode = m_nMode == kPlanes ? 1 : 0;
    // Button ids, captions and flags share the index 0 to 2 for X, Y, Z, so their arrays must keep
    // one order.
    for (int axis = 0; axis < 3; ++axis)
        if (CWnd* button = GetDlgItem(kButtons[axis])) {
            button->ShowWindow(allowed[axis] ? SW_SHOW : SW_HIDE);
            button->SetWindowText(AfxLoadString(kCaptionIds[mode][axis]).c_str());
        }
    // Clears an earlier answer, so Cancel on a reused dialog yields -1.
    m_nAxis = -1;
    return TRUE;
}

void CChooseAxis::Answer(int axis) {
    m_nAxis = axis;
    // Closes directly, because going through OnOK would wipe the answer just stored.
    EndDialog(IDOK);
}

// Enter closes without an answer.
void CChooseAxis::OnOK() {
    m_nAxis = -1;
    CDialogDefault::OnOK();
}
