/*
 * Shows the one limit of a form or orientation step and stores it as tolerance X. GetLayout names
 * the characteristic, RefreshValues puts the limit in the nominal field, and SaveTolerances writes
 * or removes it.
 */
#include "defaultorntolpage.h"
#include <cstdlib>
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(DefaultOrnTolPage, CTolerancePage)

namespace {
const CDialogTemplateRegistration kTemplate(TolPageTemplate(DefaultOrnTolPage::IDD, "OrnTol", {1, false, false, 1}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(DefaultOrnTolPage));

// The presets stay enabled for a step with its own precision.
constexpr TolPageFlags kFlags{false, false, false, false, false, false, false};

}  // namespace

DefaultOrnTolPage::DefaultOrnTolPage() : CTolerancePage(IDD, kFlags) {}

bool DefaultOrnTolPage::GetLayout(std::vector<TolLayoutRow>& rows) {
    m_nCharacteristic = m_pFeature->GetFormTolNameId();
    // A step without a form tolerance name gets no row.
    if (!m_nCharacteristic) return false;
    rows = {{m_nCharacteristic, 'X', 0, TolDefaults::None}};
    return true;
}

void DefaultOrnTolPage::RefreshValues() {
    CTolerancePage::RefreshValues();
    TolRowText& r = m_rows[0];
    // Without a feature or a row letter there is nothing to fill in.
    if (!m_pFeature || !r.letter) return;
    const double* row = TableRow('X');
    // The fourth value, not the limit itself, tells whether a limit is stored, so a stored limit
    // of 0 is shown rather than replaced by the default.
    double limit = row[3] != 0.0 ? row[0] : defaultTolerances[ToleranceColumn()].geometric;
    r.nominal = FormatString("%.*lf", LengthDecimals(), limit * m_pFeature->GetUnitFactor());
    r.plus = r.minus = CString();
}

void DefaultOrnTolPage::SaveTolerances() {
    if (!m_pFeature || !m_rows[0].letter || !TakeTexts()) return;
    const CString& text = m_rows[0].nominal;
    double limit = std::atof(text.c_str());
    // A negative limit is dropped and the stored one stays. Empty text passes, as atof makes it 0,
    // and then removes the tolerance.
    if (limit < 0.0) return;
    if (text.IsEmpty()) m_pFeature->RemoveTolerance('X');
    else m_pFeature->SetTolerance('X', limit, 0.0, 0.0, 1, false);
}

void DefaultOrnTolPage::OnProcessLimits(int row) {
    // Brings in text typed since the last exchange before the dialog is given the limit.
    UpdateData(TRUE);
    const TolRowText& r = m_rows[row];
    RunLimitsDialog(m_nCharacteristic, false, true, r.actual, r.nominal, r.nominal,
                    FormatString("%.*lf", LengthDecimals(), 0.0));
}
