/*
 * Defines the seven-row cone page: the control ids of each row, the registrations, and the flags
 * handed to the axis page. Saving takes the texts, stores them through the common page and then
 * sets the bilateral format.
 */
#include "defaultconebilatpage.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(DefaultConeBiLatPage, CAxisTolerancePage)

const TolRowIds DefaultConeBiLatPage::kIds[7] = {
    {5442, 5486, 5465, 5487, 5467, 1000}, {5443, 5488, 5468, 5489, 5471, 0},
    {5303, 5456, 5457, 5458, 5459, 1002}, {5304, 5460, 5464, 5469, 5470, 1003},
    {5475, 5476, 5477, 5478, 5479, 0},    {5480, 5481, 5482, 5483, 5484, 0},
    {5306, 5462, 5466, 5473, 5474, 0},
};

namespace {
const CDialogTemplateRegistration kTemplate(TolPageTemplate(DefaultConeBiLatPage::IDD, "BiLateral Tolerance ~ Cone",
                                                            {7, true, false, 7, DefaultConeBiLatPage::kIds,
                                                             DefaultConeBiLatPage::kDescription}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(DefaultConeBiLatPage));

// The cone page shows every limits button and sets the format on the feature alone, after storing.
constexpr TolPageFlags kFlags{true, true, false, true, true, true, false};
}  // namespace

DefaultConeBiLatPage::DefaultConeBiLatPage() : CAxisTolerancePage(IDD, kFlags, true) {}

void DefaultConeBiLatPage::SaveTolerances() {
    // A refused text ends the save here, before any tolerance or format has changed.
    if (!m_pFeature || !TakeTexts()) return;
    // The qualified call goes straight to CTolerancePage, so an override in CAxisTolerancePage
    // would be passed over.
    CTolerancePage::SaveTolerances();
    SetBilateralFormat(false);
}
