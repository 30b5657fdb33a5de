/*
 * Defines the six-row cylinder page on top of the axis page: row ids, registrations and flags.
 * Saving is its only behaviour of its own, and it depends on the feature kind.
 */
#include "defaultcylbilatpage.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(DefaultCylBiLatPage, CAxisTolerancePage)

const TolRowIds DefaultCylBiLatPage::kIds[6] = {
    {5442, 5486, 5465, 5487, 5467, 1000}, {5303, 5456, 5457, 5458, 5459, 1001}, {5304, 5460, 5464, 5469, 5470, 1002},
    {5475, 5476, 5477, 5478, 5479, 0},    {5480, 5481, 5482, 5483, 5484, 0},    {5306, 5462, 5466, 5473, 5474, 0},
};

namespace {
const CDialogTemplateRegistration kTemplate(TolPageTemplate(
    DefaultCylBiLatPage::IDD, "BiLateral Tolerance ~ Cylinder", {6, true, false, 6, DefaultCylBiLatPage::kIds}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(DefaultCylBiLatPage));

constexpr TolPageFlags kFlags{true, true, true, true, true, true, true};
}  // namespace

DefaultCylBiLatPage::DefaultCylBiLatPage() : CAxisTolerancePage(IDD, kFlags, false) {}

void DefaultCylBiLatPage::SaveTolerances() {
    if (!m_pFeature || !TakeTexts()) return;
    if (m_pFeature->kind == kKindCylinder) {
        CTolerancePage::SaveTolerances();
        return;
    }
    // Reached only by a feature that is not a cylinder: its format is set, but none of the typed
    // rows are stored.
    SetBilateralFormat();
}
