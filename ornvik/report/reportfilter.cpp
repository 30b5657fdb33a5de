/*
 * Edits the display filter word as sixteen check boxes, one for each bit from bit 0 up. Opening
 * unpacks the word into m_bShown, the data exchange carries that array to and from the boxes, and
 * OK packs it back and refreshes the views. Until OK the word is untouched, so Cancel needs no
 * undoing.
 */
#include "ornvik/report/reportfilter.h"
#include <vector>
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/viewrefreshfordialogs.h"

IMPLEMENT_DYNAMIC(CReportFilter, CDialogDefault)

const int CReportFilter::kBoxIds[kCategories] = {5048, 5049, 5050, 5051, 5751, 5053, 5752, 5753,
                                                 5754, 5755, 5756, 5757, 5758, 5759, 5760, 5761};

namespace {
using D = CReportFilter;
// The index is the bit number and must match kBoxIds; swapping two captions alone would make a box
// switch another category.
constexpr const char* kCaptions[D::kCategories] = {
    "Points",    "Lines",   "Circles",    "Planes",      "Cylinders",     "Spheres",
    "Cones",     "Fit Features", "Distances", "Angles",  "Bisects",       "Intersects",
    "PolyLines", "Other Actions", "Coordinate Systems", "Probes/Sensors"};

// Lays the boxes out in two columns of eight: i = 10 lands at x = 10 + 105 = 115, y = 10 + 28 =
// 38.
std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items;
    for (int i = 0; i < D::kCategories; ++i)
        items.push_back({DlgItemKind::CheckBox, D::kBoxIds[i], kCaptions[i], short(10 + 105 * (i / 8)),
                         short(10 + 14 * (i % 8)), 100, 10});
    items.push_back({DlgItemKind::PushButton, D::IDC_SELECT_ALL, "&Select All", 220, 10, 60, 14});
    items.push_back({DlgItemKind::PushButton, D::IDC_CLEAR_ALL, "&Clear All", 220, 28, 60, 14});
    items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 220, 96, 60, 14});
    items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 220, 114, 60, 14});
    return items;
}

const CDialogTemplateRegistration kTemplate({D::IDD, "Display Report Filters", 290, 134, Items()});
}  // namespace

BEGIN_MESSAGE_MAP(CReportFilter, CDialogDefault)
    ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_CLEAR_ALL, OnClearAll)
END_MESSAGE_MAP()

CReportFilter::CReportFilter(CWnd* pParent, CViewRefreshForDialogs* views)
    : CDialogDefault(IDD, pParent), m_views(views) {}

void CReportFilter::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    for (int i = 0; i < kCategories; ++i) DDX_Check(pDX, kBoxIds[i], m_bShown[i]);
}

BOOL CReportFilter::OnInitDialog() {
    // The array is filled before the base call, which shows it in the boxes.
    const DWORD word = systemState.reportFilter.GetWord();
    for (int i = 0; i < kCategories; ++i) m_bShown[i] = (word >> i) & 1;
    return CDialogDefault::OnInitDialog();
}

void CReportFilter::SetAll(int shown) {
    for (int& box : m_bShown) box = shown;
    UpdateData(FALSE);
}

void CReportFilter::OnSelectAll() { SetAll(1); }

void CReportFilter::OnClearAll() { SetAll(0); }

void CReportFilter::OnOK() {
    if (!UpdateData(TRUE)) return;
    // Built from zero: boxes 0 and 2 checked give 1 | 4 = 5, and bits above 15 end up clear.
    DWORD word = 0;
    for (int i = 0; i < kCategories; ++i)
        if (m_bShown[i]) word |= DWORD(1) << i;
    systemState.reportFilter.SetWord(word);
    if (m_views) {
        m_views->FillResults(1, 1, 0);
        m_views->ZoomFit();
    }
    EndDialog(IDOK);
}
