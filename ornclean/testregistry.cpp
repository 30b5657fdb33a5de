// The range test of the main program's basic settings: it only reads, and reports every value outside
// its valid range.
#include <vector>
#include "cleanprofile.h"
#include "framework/core/profile.h"
#include "orncleanview.h"
#include "resultlog.h"

namespace ornclean {
namespace {
constexpr const char* kSystem = "SYSTEM SETTINGS";

// One range check on an integer setting. Both bounds are valid values themselves, and the format
// must hold exactly one %d, which takes the value found.
struct Rule {
    CString key;
    // Used when the key is missing. In the rules below it lies outside the range, so an absent
    // setting is reported too: without "Tol Col" the value is -1, and the log says "set to -1".
    int defaultValue;
    int low, high;
    CString format;
};

// The integer rules after the first two: "Tol Col", the precisions of the five columns, the read-outs and
// the point counts.
std::vector<Rule> IntegerRules() {
    std::vector<Rule> rules = {{"Tol Col", -1, 0, 4, "Tolerance column valid range 0-4, set to %d"}};
    // Five columns by three kinds give 15 rules, reported column by column. The format goes
    // through FormatString twice: "%%d" leaves the first pass as "%d" and receives the value in
    // the second. Column 0 in Metric becomes "Metric Precision Column 0, valid range 1-16, set to
    // %d".
    for (int column = 0; column < 5; ++column)
        for (const char* kind : {"Metric", "Inch", "Angle"})
            rules.push_back({FormatString("%s Precision %d", kind, column), 0, 1, 16,
                             FormatString("%s Precision Column %d, valid range 1-16, set to %%d", kind, column)});
    const std::vector<Rule> rest = {
        {"Full DRO Dec", 0, 1, 16, "Full DRO Precision, valid range 1-16, set to %d"},
        {"Pim DRO", 0, 1, 16, "Pim DRO Precision, valid range 1-16, set to %d"},
        {"Min. Pts Circle", 0, 3, 32767, "Min. Points for Circles, valid range >= 3, set to %d"},
        {"Min. Pts Cone", 0, 7, 32767, "Min. Points for Cones, valid range >= 7, set to %d"},
        {"Min. Pts Cylinder", 0, 6, 32767, "Min. Points for Cylinders, valid range >= 6, set to %d"},
        {"Min. Pts Line", 0, 2, 32767, "Min. Points for Line, valid range >= 2, set to %d"},
        {"Min. Pts Plane", 0, 3, 32767, "Min. Points for Planes, valid range >= 3, set to %d"},
        {"Min. Pts Sphere", 0, 5, 32767, "Min. Points for Spheres, valid range >= 5, set to %d"},
    };
    rules.insert(rules.end(), rest.begin(), rest.end());
    return rules;
}
}  // namespace

// The scope object is made before AfxGetProfile is called and lives until the report is finished;
// keep that order when changing the reads.
void COrnCleanView::OnTestRegistry() {
    CMainProfileScope main;
    CProfile& profile = AfxGetProfile();
    // The count belongs to the view and outlives a run. Without the reset a second run would lack
    // its heading and report too many errors.
    m_nProblems = 0;
    AppendLogLine("      [ Begin Registry Tests ]");
    // The first problem heads the report; rule 1's message stays an ordinary line, the others are problems.
    auto fail = [this](const char* kind, const CString& message) {
        if (++m_nProblems == 1) AppendLogLine("Problems Found in Registry Test...");
        AppendLogLineKind(kind, message);
    };
    // The default of 0 is below the range, so a missing precision counts as a problem.
    const int precision = profile.GetProfileInt(kSystem, "Variable Precision", 0);
    if (precision < 1 || precision > 16) fail("1", FormatString("Variable Precision valid range 1-16, set to %d", precision));
    // The default lies far outside -1.0 to 1.0, so a missing limit is reported instead of passing
    // as a plausible number.
    const double limit = ReadProfileDouble(kSystem, "Multipoint Error Limit", -999.0);
    if (limit < -1.0 || limit > 1.0)
        fail("2", FormatString("Multipoint Error Limit valid range -1.0 to 1.0, set to %.*lf", 4, limit));
    for (const Rule& rule : IntegerRules()) {
        const int value = profile.GetProfileInt(kSystem, rule.key.c_str(), rule.defaultValue);
        if (value < rule.low || value > rule.high) fail("2", FormatString(rule.format.c_str(), value));
    }
    AppendLogLine(" ");
    // The closing text depends on the count, so this must stay after the last check.
    if (m_nProblems == 0) {
        for (const char* line : {"No problems found with the basic registry test.",
                                 "This test is designed to identify only the basic",
                                 "tests which can lead to failures within Ornvik/OrnCAD.",
                                 "If errors continue, try to Rebuild the Registry which",
                                 "will update and correct all registry entries."})
            AppendLogLine(line);
    } else {
        AppendLogLineKind("2", FormatString("This test identified < %d > errors which will", m_nProblems));
        for (const char* line : {"cause errors in Ornvik/OrnCAD. It is recommended",
                                 "that you should try to Rebuild the Registry to", "remove these incorrect entries."})
            AppendLogLineKind("2", line);
    }
    for (const char* line : {" ", "      [ End of Registry Tests ]", " "}) AppendLogLine(line);
    Repaint();
}

}  // namespace ornclean
