/*
 * Edits four pairs of plus and minus limits and returns them as text in the members. The caller
 * sets the enable flags, the title and any starting texts before running the dialog, because
 * OnInitDialog applies them once. While it is open, a change to a plus edit rewrites the matching
 * minus control, and the member strings follow at the next data exchange.
 */
#include "updatemultitolbands.h"
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CUpdateMultiTolBands, CDialog)

namespace {
using D = CUpdateMultiTolBands;
// String table ids of the axis captions, which replace the template's own texts when the dialog
// opens.
constexpr UINT kIdsXAxis = 122, kIdsYAxis = 123, kIdsZAxis = 124;

const CDialogTemplateRegistration kTemplate({D::IDD, "Update Multiple Tolerance Limits", 200, 160, {
    {DlgItemKind::LText, D::IDC_TITLE, "", 7, 4, 186, 10, SS_NOPREFIX},
    {DlgItemKind::GroupBox, -1, "Feature Size", 7, 16, 186, 40},
    {DlgItemKind::LText, -1, "Enter New Tolerance Limits", 13, 26, 100, 10},
    {DlgItemKind::LText, -1, "+ :", 13, 39, 12, 10},
    {DlgItemKind::Edit, D::IDC_SIZE_PLUS, "", 27, 37, 60, 12},
    {DlgItemKind::LText, -1, "- :", 97, 39, 12, 10},
    {DlgItemKind::Edit, D::IDC_SIZE_MINUS, "", 111, 37, 60, 12},
    {DlgItemKind::GroupBox, -1, "Common Axis", 7, 60, 186, 70},
    {DlgItemKind::LText, D::IDC_X_CAPTION, "X Axis:", 13, 74, 36, 10},
    {DlgItemKind::LText, -1, "+ :", 51, 74, 12, 10},
    {DlgItemKind::Edit, D::IDC_X_PLUS, "", 63, 72, 50, 12},
    {DlgItemKind::LText, -1, "- :", 119, 74, 12, 10},
    {DlgItemKind::Edit, D::IDC_X_MINUS, "", 131, 72, 50, 12},
    {DlgItemKind::LText, D::IDC_Y_CAPTION, "Y Axis:", 13, 92, 36, 10},
    {DlgItemKind::LText, -1, "+ :", 51, 92, 12, 10},
    {DlgItemKind::Edit, D::IDC_Y_PLUS, "", 63, 90, 50, 12},
    {DlgItemKind::LText, -1, "- :", 119, 92, 12, 10},
    {DlgItemKind::Edit, D::IDC_Y_MINUS, "", 131, 90, 50, 12},
    {DlgItemKind::LText, D::IDC_Z_CAPTION, "Z Axis:", 13, 110, 36, 10},
    {DlgItemKind::LText, -1, "+ :", 51, 110, 12, 10},
    {DlgItemKind::Edit, D::IDC_Z_PLUS, "", 63, 108, 50, 12},
    {DlgItemKind::LText, -1, "- :", 119, 110, 12, 10},
    {DlgItemKind::Edit, D::IDC_Z_MINUS, "", 131, 108, 50, 12},
    {DlgItemKind::DefPushButton, IDOK, "OK", 40, 138, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 110, 138, 50, 14},
}});

// The minus edit of each plus edit.
int MinusOf(UINT plus) {
    // A new plus edit needs a case here as well as an entry in the message map.
    switch (plus) {
    case D::IDC_SIZE_PLUS: return D::IDC_SIZE_MINUS;
    case D::IDC_X_PLUS: return D::IDC_X_MINUS;
    case D::IDC_Y_PLUS: return D::IDC_Y_MINUS;
    case D::IDC_Z_PLUS: return D::IDC_Z_MINUS;
    default: return 0;
    }
}

int LengthPrecision() {
    // Read at each call, so the unit system in force at that moment decides the number of
    // decimals.
    const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
    return ClampPrecision(metric ? metricPrecision[0] : inchPrecision[0]);
}
}  // namespace

// Only the plus edits are mapped, each as a range of one id. A minus typed by hand therefore
// leaves its plus alone, and writing a minus from OnPlusChange cannot call the handler again.
BEGIN_MESSAGE_MAP(CUpdateMultiTolBands, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_SIZE_PLUS, IDC_SIZE_PLUS, OnPlusChange)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_X_PLUS, IDC_X_PLUS, OnPlusChange)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_Y_PLUS, IDC_Y_PLUS, OnPlusChange)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_Z_PLUS, IDC_Z_PLUS, OnPlusChange)
END_MESSAGE_MAP()

CUpdateMultiTolBands::CUpdateMultiTolBands(CWnd* pParent) : CDialog(IDD, pParent) {}

// Size comes last here, unlike in the member list, and nonzero enables a row. Without this call
// all four rows are disabled.
void CUpdateMultiTolBands::SetLimits(int x, int y, int z, int size) {
    m_bX = x;
    m_bY = y;
    m_bZ = z;
    m_bSize = size;
}

// Plain strings are exchanged, with no parsing or range check, so an empty edit comes back as
// empty text. Each minus follows its plus: should filling a plus raise EN_CHANGE, the minus text
// from the member is still written last.
void CUpdateMultiTolBands::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SIZE_PLUS, m_strSizePlus);
    DDX_Text(pDX, IDC_SIZE_MINUS, m_strSizeMinus);
    DDX_Text(pDX, IDC_X_PLUS, m_strXPlus);
    DDX_Text(pDX, IDC_X_MINUS, m_strXMinus);
    DDX_Text(pDX, IDC_Y_PLUS, m_strYPlus);
    DDX_Text(pDX, IDC_Y_MINUS, m_strYMinus);
    DDX_Text(pDX, IDC_Z_PLUS, m_strZPlus);
    DDX_Text(pDX, IDC_Z_MINUS, m_strZMinus);
    DDX_Text(pDX, IDC_TITLE, m_strTitle);
}

BOOL CUpdateMultiTolBands::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_X_CAPTION, AfxLoadString(kIdsXAxis).c_str());
    SetDlgItemText(IDC_Y_CAPTION, AfxLoadString(kIdsYAxis).c_str());
    SetDlgItemText(IDC_Z_CAPTION, AfxLoadString(kIdsZAxis).c_str());
    // The size row has no caption of its own to grey, so its third id is 0 and the loop skips it.
    const struct {
        int enabled;
        int ids[3];
    } rows[] = {{m_bSize, {IDC_SIZE_PLUS, IDC_SIZE_MINUS, 0}},
                {m_bX, {IDC_X_CAPTION, IDC_X_PLUS, IDC_X_MINUS}},
                {m_bY, {IDC_Y_CAPTION, IDC_Y_PLUS, IDC_Y_MINUS}},
                {m_bZ, {IDC_Z_CAPTION, IDC_Z_PLUS, IDC_Z_MINUS}}};
    for (const auto& row : rows)
        for (int id : row.ids)
            if (CWnd* item = id ? GetDlgItem(id) : nullptr) item->EnableWindow(row.enabled != 0);
    return TRUE;
}

void CUpdateMultiTolBands::OnPlusChange(UINT nID) {
    CString plus;
    GetDlgItemText(int(nID), plus);
    // With 3 decimals, 0.25 gives -0.250 and -0.1 gives 0.100. This replaces a minus typed
    // earlier, so an uneven band needs its plus entered first. Text that does not start with a
    // number counts as 0.
    SetDlgItemText(MinusOf(nID), FormatString("%.*lf", LengthPrecision(), -std::atof(plus.c_str())).c_str());
}
