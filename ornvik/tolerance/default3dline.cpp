#include "default3dline.h"
#include "axistolpage.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(Default3DLine, CTolerancePage)

const TolRowIds Default3DLine::kIds[5] = {
    {5303, 5456, 5457, 5458, 5459, 1000}, {5304, 5460, 5464, 5469, 5470, 1001}, {5475, 5476, 5477, 5478, 5479, 0},
    {5480, 5481, 5482, 5483, 5484, 0},    {5306, 5462, 5466, 5473, 5474, 0},
};

namespace {
const CDialogTemplateRegistration kTemplate(
    TolPageTemplate(Default3DLine::IDD, "BiLateral 3D Line", {5, true, false, 2, Default3DLine::kIds}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(Default3DLine));

// The table is read once at binding, so a preset change judges the rows by the tolerances the line came
// with; the two limits buttons always show.
constexpr TolPageFlags kFlags{false, false, false, true, true, false, false};

const std::vector<TolFocusStep> kFocus = CyclicFocus({5457, 5464, 5477, 5482, 5466});
}  // namespace

Default3DLine::Default3DLine() : CTolerancePage(IDD, kFlags) {}

bool Default3DLine::GetLayout(std::vector<TolLayoutRow>& rows) {
    TolLayoutRow x{1039, 'X', 0, TolDefaults::XAxis};
    TolLayoutRow y{1040, 'Y', 1, TolDefaults::YAxis};
    TolLayoutRow z{1041, 'Z', 2, TolDefaults::ZAxis};
    for (TolLayoutRow* r : {&x, &y, &z}) r->clearNominal = true;
    // The projection plane gives the two location rows; another character has none.
    switch (m_pFeature->axisCode) {
    case 'A': case '2': rows = {x, y}; break;
    case 'B': case '6': rows = {y, z}; break;
    case 'C': case '4': rows = {z, x}; break;
    default: rows = {TolLayoutRow(), TolLayoutRow()}; break;
    }
    rows.push_back({1202, 'I', 4, TolDefaults::Angles, true, false});
    rows.push_back({1204, 'J', 5, TolDefaults::Angles, true, false});
    rows.push_back({1203, 'K', 6, TolDefaults::Angles, true, false});
    return true;
}

CString Default3DLine::FormatActual(const TolLayoutRow& row) {
    if (row.angle && row.actual >= 0)
        return m_pFeature->FormatOutputValue(row.actual, AngleDecimals(), true, true, false);
    return CTolerancePage::FormatActual(row);
}

const std::vector<TolFocusStep>* Default3DLine::FocusOrder() const { return &kFocus; }
