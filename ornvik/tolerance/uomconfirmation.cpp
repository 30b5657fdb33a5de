/*
 * Asks for inch or metric and uses the radio index, 0 or 1, as the unit, in the same coding as
 * SystemUnit. The index starts from the global flags, follows each click and is compared with the
 * flags again on OK.
 */
#include "uomconfirmation.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CUomConfirmation, CDialog)

namespace {
using D = CUomConfirmation;
const CDialogTemplateRegistration kTemplate({D::IDD, "Confirm UOM", 180, 80, {
    {DlgItemKind::LText, -1, "Confirm your selection of Inch or Metric values for this Vector Point file.", 7, 7, 166, 20},
    {DlgItemKind::RadioButton, D::IDC_INCH, "Inch", 20, 32, 50, 10, WS_GROUP},
    {DlgItemKind::RadioButton, D::IDC_METRIC, "Metric", 90, 32, 50, 10},
    {DlgItemKind::DefPushButton, IDOK, "OK", 30, 56, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 100, 56, 50, 14},
}});

int SystemUnit() { return systemState.generalFlags.TestBits(Bitflags::Metric) ? 1 : 0; }
}  // namespace

BEGIN_MESSAGE_MAP(CUomConfirmation, CDialog)
    ON_BN_CLICKED(CUomConfirmation::IDC_INCH, OnUnitClicked)
    ON_BN_CLICKED(CUomConfirmation::IDC_METRIC, OnUnitClicked)
END_MESSAGE_MAP()

CUomConfirmation::CUomConfirmation(CWnd* pParent, std::function<void()> toggleUnits)
    : CDialog(IDD, pParent), m_toggleUnits(std::move(toggleUnits)) {}

BOOL CUomConfirmation::OnInitDialog() {
    // Set before the base call, so that the first data exchange selects the current unit.
    m_nUnit = SystemUnit();
    return CDialog::OnInitDialog();
}

void CUomConfirmation::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_INCH, m_nUnit);
}

void CUomConfirmation::OnUnitClicked() { UpdateData(TRUE); }

void CUomConfirmation::OnOK() {
    if (!UpdateData(TRUE)) return;
    // An index of -1 means no radio is chosen, and calling an empty std::function would throw, so
    // both are tested first. With the system in inches, Metric gives 1 against 0 and toggles; Inch
    // changes nothing.
    if (m_nUnit >= 0 && m_nUnit != SystemUnit() && m_toggleUnits) m_toggleUnits();
    EndDialog(IDOK);
}
