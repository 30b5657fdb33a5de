/*
 * Maps axis positions through piecewise linear tables, from nominal to actual and back. LoadTables
 * checks the points of all three axes and then fills the tables, giving each entry a slope
 * computed with its predecessor. Compensate and Uncompensate treat X, Y and Z independently, and
 * an axis with an empty table passes its value through the map unchanged.
 */
#include "ornvik/machine/comp/linearcomp.h"
#include <cmath>
#include <memory>
#include <vector>
#include "framework/core/stringtable.h"
#include "ornvik/machine/comp/lerrorfile.h"

namespace {
constexpr UINT IDS_LERROR_SAME_NOMINAL = 5100010;
constexpr UINT IDS_LERROR_NOT_A_NUMBER = 5100011;

const CLinearCompEntry& Entry(const CObArray& table, int i) {
    return *static_cast<const CLinearCompEntry*>(table.GetAt(i));
}

// The highest index whose nominal is at most v, searched from the end; the last point belongs to the
// segment before it.
int Segment(const CObArray& table, double v) {
    // Needs at least two points, since a single one would give index -1; both maps handle shorter
    // tables before calling. For nominals 0, 1, 2 the value 1.5 gives 1, and 2 also gives 1, so
    // that k + 1 is always a valid entry.
    int last = table.GetSize() - 1;
    int k = last;
    while (k > 0 && !(Entry(table, k).nominal <= v)) --k;
    return k == last ? last - 1 : k;
}

// A flat stretch of the map has no inverse: the target goes out as given.
double Divided(double value, double slope, double unchanged) { return slope == 0.0 ? unchanged : value / slope; }
}  // namespace

// The tables are kept by address, so the caller's arrays must outlive this object, and LoadTables
// replaces their contents.
CLinearComp::CLinearComp(CObArray& tableX, CObArray& tableY, CObArray& tableZ, int& homeOffsetTaken)
    : m_tables{&tableX, &tableY, &tableZ}, m_homeOffsetTaken(homeOffsetTaken) {}

CLinearComp::CLinearComp()
    : m_tables{&m_ownTables[0], &m_ownTables[1], &m_ownTables[2]}, m_homeOffsetTaken(m_ownHomeOffsetTaken) {}

BOOL CLinearComp::LoadTables(const CLinearErrorFile& file, CString& message) {
    // All axes are read and checked here before the live tables are touched, so a failure on Z
    // still leaves the old X, Y and Z in use.
    std::vector<CLinearCompEntry> axes[3];
    for (int a = 0; a < 3; ++a) {
        if (!file.ReadAxis(a, axes[a], message)) return FALSE;
        const std::vector<CLinearCompEntry>& points = axes[a];
        for (size_t i = 0; i < points.size(); ++i) {
            // atof accepts texts such as "nan" and "inf". This test has to catch them, because a
            // NaN compares unequal to everything and would pass the next one.
            if (!std::isfinite(points[i].nominal) || !std::isfinite(points[i].actual)) {
                message = AfxFormatStringId(IDS_LERROR_NOT_A_NUMBER, CLinearErrorFile::AxisName(a),
                                            file.GetPath().c_str(), int(i));
                return FALSE;
            }
            // Two neighbours with one nominal would span a segment of zero length, which has no
            // slope.
            if (i > 0 && points[i].nominal == points[i - 1].nominal) {
                message = AfxFormatStringId(IDS_LERROR_SAME_NOMINAL, CLinearErrorFile::AxisName(a),
                                            file.GetPath().c_str(), int(i - 1), int(i), points[i].nominal);
                return FALSE;
            }
        }
    }
    DeleteTables();
    for (int a = 0; a < 3; ++a) {
        const CLinearCompEntry* previous = nullptr;
        for (const CLinearCompEntry& point : axes[a]) {
            auto* entry = new CLinearCompEntry(point);
            // The slope belongs to the segment that ends at this point, which is why the maps take
            // it from entry k + 1. The first point has no predecessor and is given null.
            entry->SetSlope(previous);
            m_tables[a]->Add(entry);
            previous = entry;
        }
    }
    return TRUE;
}

void CLinearComp::DeleteTables() {
    for (CObArray* table : m_tables) table->DeleteAll();
}

void CLinearComp::SetHomeOffset(const double offset[3]) {
    for (int a = 0; a < 3; ++a) m_homeOffset[a] = offset[a];
}

void CLinearComp::Compensate(double& x, double& y, double& z) const {
    double* values[3] = {&x, &y, &z};
    for (int a = 0; a < 3; ++a) {
        // The offset comes off before the lookup, so the table is entered with the shifted
        // position: 5.5 with an offset of 0.5 is looked up as 5.
        if (IsHomeOffsetTaken()) *values[a] -= m_homeOffset[a];
        *values[a] = MapForward(*m_tables[a], *values[a]);
    }
}

void CLinearComp::Uncompensate(double& x, double& y, double& z) const {
    double* values[3] = {&x, &y, &z};
    for (int a = 0; a < 3; ++a) *values[a] = MapInverse(*m_tables[a], *values[a]);
}

double CLinearComp::MapForward(const CObArray& table, double v) {
    int n = table.GetSize();
    if (n == 0) return v;
    const CLinearCompEntry& first = Entry(table, 0);
    // One point spans no segment, so its slope acts as a plain scale factor.
    if (n == 1) return v * first.slope;
    const CLinearCompEntry& last = Entry(table, n - 1);
    // Beyond the last point its segment is extended. With a last point of 10 to 10.002 and slope
    // 1.0002, 20 becomes 10.002 + 10 * 1.0002 = 20.004.
    if (v > last.nominal) return last.actual + (v - last.nominal) * last.slope;
    if (v < first.nominal) return first.actual + (v - first.nominal) * first.slope;
    int k = Segment(table, v);
    const CLinearCompEntry& from = Entry(table, k);
    return from.actual + (v - from.nominal) * Entry(table, k + 1).slope;
}

double CLinearComp::MapInverse(const CObArray& table, double v) {
    int n = table.GetSize();
    if (n == 0) return v;
    const CLinearCompEntry& first = Entry(table, 0);
    if (n == 1) return Divided(v, first.slope, v);
    const CLinearCompEntry& last = Entry(table, n - 1);
    // The third argument is the distance from the nominal, so a zero slope returns v itself: for a
    // last nominal of 10 and v of 12, 10 + 2 = 12.
    if (v > last.nominal) return last.nominal + Divided(v - last.actual, last.slope, v - last.nominal);
    if (v < first.nominal) return Divided(v, first.slope, v);
    int k = Segment(table, v);
    const CLinearCompEntry& from = Entry(table, k);
    return from.nominal + Divided(v - from.actual, Entry(table, k + 1).slope, v - from.nominal);
}
