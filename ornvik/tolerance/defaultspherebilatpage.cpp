/*
 * Supplies the sphere's rows to the shared tolerance page: GetLayout gives each row a label, an
 * actual value and a default, and FormatActual turns that actual into text, asking the feature
 * itself for the size. The two registration objects are built with the program's static data, so
 * the template and the class are known before a page is opened.
 */
#include "defaultspherebilatpage.h"
#include "axistolpage.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(DefaultSphereBiLatPage, CTolerancePage)

const TolRowIds DefaultSphereBiLatPage::kIds[4] = {
    {5442, 5486, 5465, 5487, 5467, 1000},
    {5475, 5476, 5477, 5478, 5479, 1001},
    {5480, 5481, 5482, 5483, 5484, 1002},
    {5306, 5462, 5466, 5473, 5474, 1003},
};

namespace {
const CDialogTemplateRegistration kTemplate(TolPageTemplate(
    DefaultSphereBiLatPage::IDD, "BiLateral Tolerance ~ Sphere", {4, true, false, 4, DefaultSphereBiLatPage::kIds}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(DefaultSphereBiLatPage));

// The table is read once at binding; the page stores on OK and its four limits buttons always show.
constexpr TolPageFlags kFlags{false, false, false, true, true, false, false};

// Negative, so that it can't be taken for the indices 0 to 2 of the coordinate rows.
constexpr int kSize = -2;

// Third id of each kIds row, in row order.
const std::vector<TolFocusStep> kFocus = CyclicFocus({5465, 5477, 5482, 5466});
}  // namespace

DefaultSphereBiLatPage::DefaultSphereBiLatPage() : CTolerancePage(IDD, kFlags) {}

bool DefaultSphereBiLatPage::GetLayout(std::vector<TolLayoutRow>& rows) {
    // Keep this order in step with kIds, which RowIds indexes by row number.
    rows = {{kSizeLabel, 'R', kSize, TolDefaults::Diameters},
            {1039, 'X', 0, TolDefaults::XAxis},
            {1040, 'Y', 1, TolDefaults::YAxis},
            {1041, 'Z', 2, TolDefaults::ZAxis}};
    return true;
}

CString DefaultSphereBiLatPage::FormatActual(const TolLayoutRow& row) {
    // Needs a bound feature.
    if (row.actual == kSize) return m_pFeature->FormatSize(m_nPrecision);
    return CTolerancePage::FormatActual(row);
}

const std::vector<TolFocusStep>* DefaultSphereBiLatPage::FocusOrder() const { return &kFocus; }
