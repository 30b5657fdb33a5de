// The display options of the Control Attributes menu and the profile routines OrnStat adds.
#include <cstdlib>
#include "framework/core/profile.h"
#include "ornstatdlg.h"

namespace {
constexpr const char* kSection = "OrnStat";
}

// Uses -1 as the mark for a missing entry, so a stored -1 also gives the default. Any other
// nonzero number is true.
bool ReadProfileFlag(const char* section, const char* key, bool defaultValue) {
    int value = AfxGetProfile().GetProfileInt(section, key, -1);
    return value == -1 ? defaultValue : value != 0;
}

// Stores just 1 or 0, so a written flag cannot be mistaken for the -1 that ReadProfileFlag takes
// as missing.
void WriteProfileBool(const char* section, const char* key, int value) {
    AfxGetProfile().WriteProfileInt(section, key, value != 0 ? 1 : 0);
}

// Only an empty or missing text gives the default; a text that is not a number reads as 0.
double GetProfileDouble(const char* section, const char* key, double defaultValue) {
    CString text = AfxGetProfile().GetProfileString(section, key, "");
    return text.IsEmpty() ? defaultValue : std::strtod(text.c_str(), nullptr);
}

// The value is rounded when stored: 0.12345 at precision 3 is written as "0.123" and is read back
// as that.
void WriteProfileDouble(const char* section, const char* key, double value, int precision) {
    AfxGetProfile().WriteProfileString(section, key, FormatString("%.*lf", precision, value).c_str());
}

void COrnStatDlg::ReadOptions() {
    CProfile& p = AfxGetProfile();
    m_andComparison = ReadProfileFlag(kSection, "Comp", false) ? 1 : 0;
    m_precision = p.GetProfileInt(kSection, "Prec", 4);
    // A missing entry gives 4, but a stored number outside 2 to 6 gives 3: 9 becomes 3, while 6
    // stays.
    if (m_precision < 2 || m_precision > 6) m_precision = 3;
    m_fixtureUsage = ReadProfileFlag(kSection, "Fixture Usage", false);
    m_limitTests = ReadProfileFlag(kSection, "Ctrl Tests", false);
    m_controlLevels = ReadProfileFlag(kSection, "Ctrl Levels", false);
    m_currentChart = UINT(p.GetProfileInt(kSection, "Current Chart", 104));
    // Only 3 and 6 can result; any stored number other than 3 is taken as 6.
    m_stats.sigmaLevel = p.GetProfileInt(kSection, "Sigma Limits", 3) == 3 ? 3 : 6;
    m_heavyLines = ReadProfileFlag(kSection, "Prt Heavy", false);
    m_graphBars = ReadProfileFlag(kSection, "Show Bars", true);
}

// Prt Heavy is not written here because OnHeavyLines stores it at the moment it changes.
void COrnStatDlg::WriteOptions() {
    CProfile& p = AfxGetProfile();
    p.WriteProfileInt(kSection, "Prec", m_precision);
    p.WriteProfileInt(kSection, "Sigma Limits", m_stats.sigmaLevel);
    p.WriteProfileInt(kSection, "Ctrl Levels", m_controlLevels ? 1 : 0);
    p.WriteProfileInt(kSection, "Ctrl Tests", m_limitTests ? 1 : 0);
    p.WriteProfileInt(kSection, "Show Bars", m_graphBars ? 1 : 0);
    p.WriteProfileInt(kSection, "Comp", m_andComparison ? 1 : 0);
}

void COrnStatDlg::OnPrecision(UINT id) {
    // The ids run in step with the decimals: 32794 gives 2 and 32796 gives 4. OnUpdatePrecision
    // uses the same sum, so the two must change together.
    m_precision = int(id - 32794) + 2;
    // Comes before RebuildTree, which replaces the selected item. The tree is rebuilt because its
    // texts show the values at this precision.
    RememberHeaderName();
    RebuildTree();
    ShowChart(m_currentChart);
}

void COrnStatDlg::OnUpdatePrecision(CCmdUI* pCmdUI) { pCmdUI->SetCheck(int(pCmdUI->m_nID - 32794) + 2 == m_precision); }

void COrnStatDlg::OnControlLevels() {
    m_controlLevels = !m_controlLevels;
    // The chart number stays the same, so the flag records that the view has changed; it is set
    // before ShowChart.
    m_viewChanged = true;
    ShowChart(m_currentChart);
}

void COrnStatDlg::OnUpdateControlLevels(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_controlLevels); }

void COrnStatDlg::OnLimitTests() {
    m_limitTests = !m_limitTests;
    m_viewChanged = true;
    ShowChart(m_currentChart);
}

void COrnStatDlg::OnUpdateLimitTests(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_limitTests); }

void COrnStatDlg::OnHeavyLines() {
    // Stored at once and without redrawing the chart, unlike the other switches.
    m_heavyLines = !m_heavyLines;
    AfxGetProfile().WriteProfileInt(kSection, "Prt Heavy", m_heavyLines ? 1 : 0);
}

void COrnStatDlg::OnUpdateHeavyLines(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_heavyLines); }

void COrnStatDlg::OnGraphBars() {
    m_graphBars = !m_graphBars;
    // Grid lines and bars follow the one switch, and the chart control gets both settings before
    // it is shown again.
    m_chart.HorizontalGridLines(m_graphBars);
    m_chart.ShowGraphBars(m_graphBars);
    m_viewChanged = true;
    ShowChart(m_currentChart);
}

void COrnStatDlg::OnUpdateGraphBars(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_graphBars); }
