/*
 * Lays out a sphere in polar form for the shared tolerance page and formats all its actual values
 * here, without falling back on the base class. The size goes through FormatSize, the radius and
 * the angles through FormatOutputValue by the index stored in their row. Row numbers tie the
 * layout to kIds, so the two tables must change together.
 */
#include "defaultspherepolarpage.h"
#include "axistolpage.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(DefaultSpherePolarPage, CTolerancePage)

const TolRowIds DefaultSpherePolarPage::kIds[5] = {
    {5442, 5486, 5465, 5487, 5467, 0}, {5303, 5456, 5457, 5458, 5459, 0}, {5475, 5476, 5477, 5478, 5479, 0},
    {5480, 5481, 5482, 5483, 5484, 0}, {5306, 5462, 5466, 5473, 5474, 0},
};

namespace {
const CDialogTemplateRegistration kTemplate(TolPageTemplate(DefaultSpherePolarPage::IDD,
                                                            "BiLateral Tolerance ( Polar ) ~ Sphere",
                                                            {5, true, false, 0, DefaultSpherePolarPage::kIds}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(DefaultSpherePolarPage));

// The table is read once at binding; the page stores on OK.
constexpr TolPageFlags kFlags{false, false, false, true, true, false, false};

// Outside the indices 4, 5, 6 and 13 which the other rows pass to FormatOutputValue.
constexpr int kSize = -2;

// Third id of each kIds row; a row added there needs its id here to be reached by this focus
// order.
const std::vector<TolFocusStep> kFocus = CyclicFocus({5465, 5457, 5477, 5482, 5466});
}  // namespace

DefaultSpherePolarPage::DefaultSpherePolarPage() : CTolerancePage(IDD, kFlags) {}

bool DefaultSpherePolarPage::GetLayout(std::vector<TolLayoutRow>& rows) {
    rows = {{kSizeLabel, 'R', kSize, TolDefaults::Diameters, false, false},
            {1316, 'E', 13, TolDefaults::Radial, false, false},
            {1202, 'I', 4, TolDefaults::Angles, true, false},
            {1204, 'J', 5, TolDefaults::Angles, true, false},
            {1203, 'K', 6, TolDefaults::Angles, true, false}};
    return true;
}

CString DefaultSpherePolarPage::FormatActual(const TolLayoutRow& row) {
    const ent_tp& f = *m_pFeature;
    // The size in the program's display precision, not the page's.
    if (row.actual == kSize) return f.FormatSize(0);
    // The angle test has to follow the size test, and what is left is the polar radius, which
    // takes the page's precision instead of AngleDecimals.
    if (row.angle) return f.FormatOutputValue(row.actual, AngleDecimals(), false, true, false);
    return f.FormatOutputValue(row.actual, m_nPrecision, false, true, true);
}

const std::vector<TolFocusStep>* DefaultSpherePolarPage::FocusOrder() const { return &kFocus; }
