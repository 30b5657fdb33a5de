/*
 * Constructor and Template() share IDD, so the page finds the registered template; keep the two
 * together.
 */
#include "chartppg.h"

IMPLEMENT_DYNAMIC(CChartPropPage, CPropertyPage)

namespace {
constexpr UINT IDS_CHART_PAGE_CAPTION = kChartStringBase + 200;
}  // namespace

CChartPropPage::CChartPropPage() : CPropertyPage(IDD, IDS_CHART_PAGE_CAPTION) {}

CDialogTemplate CChartPropPage::Template() { return {IDD, "General", 250, 62, {}}; }
