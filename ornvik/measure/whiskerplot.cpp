/*
 * Runs the dialog that edits the whisker plot's settings. OnInitDialog loads the profile values
 * into text members, DoDataExchange moves them to and from the controls, and OnPerformFit and OnOK
 * parse them back into numbers. Perform Fit sends them to the view without saving, while OK saves
 * them without touching the view. The unit factor and precision are used as soon as the dialog
 * initialises, so a caller has to set them before opening it.
 */
#include "whiskerplot.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"

IMPLEMENT_DYNAMIC(CWhiskerPlot, CDialogDefault)

namespace {
using D = CWhiskerPlot;
constexpr const char* kSection = "Profile Eval";

const CDialogTemplateRegistration kTemplate({D::IDD, "Profile Evaluator", 220, 150, {
    {DlgItemKind::LText, -1, "Whisker Length", 7, 9, 70, 8},
    {DlgItemKind::Edit, D::IDC_LENGTH, "", 85, 7, 60, 12},
    {DlgItemKind::LText, -1, "Probe Offset Value", 7, 25, 70, 8},
    {DlgItemKind::Edit, D::IDC_OFFSET, "", 85, 23, 60, 12},
    {DlgItemKind::LText, -1, "Plus Tolerance", 7, 41, 70, 8},
    {DlgItemKind::Edit, D::IDC_PLUS, "", 85, 39, 60, 12},
    {DlgItemKind::LText, -1, "Minus Tolerance", 7, 57, 70, 8},
    {DlgItemKind::Edit, D::IDC_MINUS, "", 85, 55, 60, 12},
    {DlgItemKind::CheckBox, D::IDC_MANUAL_OFFSET, "Use Manual Probe Offset", 7, 73, 110, 10},
    {DlgItemKind::CheckBox, D::IDC_CREATE_VP, "Create Vector Points", 7, 87, 110, 10},
    {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 102, 140, 40},
    {DlgItemKind::PushButton, D::IDC_PERFORM_FIT, "&Perform Fit", 155, 7, 58, 14},
    {DlgItemKind::PushButton, D::IDC_CLEAR_ALL, "&Clear All", 155, 24, 58, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 155, 112, 58, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 155, 129, 58, 14},
}});

// The note of each field while it has the focus.
UINT FieldNote(UINT id) {
    switch (id) {
    case D::IDC_LENGTH: return 728;
    case D::IDC_OFFSET: return 729;
    case D::IDC_PLUS: return 730;
    // Reached for IDC_MINUS alone, as the message map passes just the four edit ids.
    default: return 731;
    }
}
}  // namespace

// The range entries rely on the edit ids being consecutive, 5022 to 5025; a field numbered outside
// that span needs entries of its own.
BEGIN_MESSAGE_MAP(CWhiskerPlot, CDialogDefault)
    ON_BN_CLICKED(CWhiskerPlot::IDC_PERFORM_FIT, OnPerformFit)
    ON_BN_CLICKED(CWhiskerPlot::IDC_CLEAR_ALL, OnClearAll)
    ON_BN_CLICKED(CWhiskerPlot::IDC_MANUAL_OFFSET, OnManualOffset)
    ON_CONTROL_RANGE(EN_SETFOCUS, CWhiskerPlot::IDC_LENGTH, CWhiskerPlot::IDC_MINUS, OnFieldFocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, CWhiskerPlot::IDC_LENGTH, CWhiskerPlot::IDC_MINUS, OnFieldLeft)
END_MESSAGE_MAP()

CWhiskerPlot::CWhiskerPlot(CWhiskerPlotView& view) : CDialogDefault(IDD, nullptr), m_view(view) {}

// The members are filled before the base call because, as in MFC, that call transfers them to the
// controls; values set after it would not show.
BOOL CWhiskerPlot::OnInitDialog() {
    CProfile& p = AfxGetProfile();
    // Kept in inches and shown in display units: 0.5 with a factor of 25.4 and four decimals reads
    // 12.7000.
    m_strOffset = FormatString("%.*lf", Decimals(), p.GetProfileDouble(kSection, "Offset", 0.0) * m_dUnitFactor);
    m_strLength = FormatString("%.1lf", p.GetProfileDouble(kSection, "WLength", 100.0));
    m_strPlus = FormatString("%.*lf", Decimals(), p.GetProfileDouble(kSection, "PlusTol", 0.002));
    m_strMinus = FormatString("%.*lf", Decimals(), p.GetProfileDouble(kSection, "MinusTol", -0.002));
    m_bManualOffset = p.GetProfileInt(kSection, "Man Probe", 0) != 0;
    m_bCreateVectorPoints = p.GetProfileInt(kSection, "Create VP", 0) != 0;
    CDialogDefault::OnInitDialog();
    if (CWnd* offset = GetDlgItem(IDC_OFFSET)) offset->EnableWindow(m_bManualOffset);
    WINDOWPLACEMENT wp;
    // wp holds nothing usable until a stored placement has been read, so it is applied only on
    // success.
    if (AfxReadWindowPlacement("Settings", "WhiskerPos", wp)) SetWindowPlacement(&wp);
    return TRUE;
}

void CWhiskerPlot::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_OFFSET, m_strOffset);
    DDX_Text(pDX, IDC_PLUS, m_strPlus);
    DDX_Text(pDX, IDC_MINUS, m_strMinus);
    DDX_Check(pDX, IDC_MANUAL_OFFSET, m_bManualOffset);
    DDX_Check(pDX, IDC_CREATE_VP, m_bCreateVectorPoints);
}

void CWhiskerPlot::OnPerformFit() {
    UpdateData(TRUE);
    // Dividing by the factor gives the view its inches: 0.254 at 25.4 becomes 0.01. The length is
    // a percentage and goes unscaled. atof yields 0 for an empty field.
    const double f = m_dUnitFactor;
    m_view.SetWhiskerPlot(std::atof(m_strLength.c_str()), std::atof(m_strPlus.c_str()) / f,
                          std::atof(m_strMinus.c_str()) / f, std::atof(m_strOffset.c_str()) / f, m_bManualOffset != 0);
    m_view.RedrawWhiskerPlot();
}

void CWhiskerPlot::OnClearAll() { m_view.ClearWhiskerPlot(); }

void CWhiskerPlot::OnManualOffset() {
    // Without this transfer m_bManualOffset would still hold the state from before the click.
    UpdateData(TRUE);
    if (CWnd* offset = GetDlgItem(IDC_OFFSET)) offset->EnableWindow(m_bManualOffset);
}

void CWhiskerPlot::OnFieldFocus(UINT nID) { SetNoteText(FieldNote(nID)); }

// Windows reports the old field's focus loss before the new field's gain, so moving between fields
// clears the note and then sets the next one.
void CWhiskerPlot::OnFieldLeft(UINT) { SetNoteText(""); }

void CWhiskerPlot::OnOK() {
    // A failed transfer keeps the dialog open and the profile unchanged.
    if (!UpdateData(TRUE)) return;
    CProfile& p = AfxGetProfile();
    p.WriteProfileDouble(kSection, "Offset", std::atof(m_strOffset.c_str()) / m_dUnitFactor);
    p.WriteProfileDouble(kSection, "WLength", std::atof(m_strLength.c_str()));
    p.WriteProfileDouble(kSection, "PlusTol", std::atof(m_strPlus.c_str()));
    p.WriteProfileDouble(kSection, "MinusTol", std::atof(m_strMinus.c_str()));
    p.WriteProfileInt(kSection, "Man Probe", m_bManualOffset);
    p.WriteProfileInt(kSection, "Create VP", m_bCreateVectorPoints);
    // Comes before EndDialog, while the window still has a placement to save.
    SaveWindowPlacement("Settings", "WhiskerPos");
    EndDialog(IDOK);
}
