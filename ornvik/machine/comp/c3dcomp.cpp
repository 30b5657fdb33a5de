/*
 * Reads one laser error table per axis from text files and uses them to correct a point. Loading
 * takes the start offsets first and builds them into the positions of each table, so offsets read
 * later do not move a table already loaded. Compensate looks up each coordinate in its own axis's
 * table through ErrorsAt and Interpolate, then combines the linear error of an axis with the
 * straightness errors of the other two. Failures on loading add messages to the caller's list and
 * leave the axis's previous table in force.
 */
#include "ornvik/machine/comp/c3dcomp.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/machine/comp/optodynetext.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(C3dComp, CObject)

namespace {
constexpr UINT IDS_NOT_A_VALID_FILE = 5100000;
constexpr UINT IDS_AXIS_FILE_NOT_LOADED = 5100001;  // then sdy, sdz
constexpr UINT IDS_TOO_FEW_POINTS = 5100020;
constexpr UINT IDS_FILE_ENDS_EARLY = 5100021;
constexpr UINT IDS_NOT_A_NUMBER = 5100022;
constexpr const char* kFileKeys[3] = {"OptoDyne sdx", "OptoDyne sdy", "OptoDyne sdz"};
constexpr const char* kStartKeys[3] = {"STARTX=", "STARTY=", "STARTZ="};
// Columns of a data line: linear error and first straightness 13 characters each, the second to the end.
constexpr int kLinearColumn = 14, kFirstColumn = 28, kSecondColumn = 42, kColumnWidth = 13;
constexpr int kStraightnessDecimals = 6;

CString FileOfAxis(int axis) { return AfxGetProfile().GetProfileString("File Locations", kFileKeys[axis], ""); }

// The number of the table's points that a file's "NUMPOINTS=" gives.
std::int64_t ReadPointCount(const std::vector<CString>& lines) { return (OptoDyneNumPoints(lines) - 1) / 3 + 1; }

// The first data line: the one after "MEANVALUEFORWARDPPN"; past the end when the header never ends.
size_t SkipHeader(const std::vector<CString>& lines) {
    int end = OptoDyneFindLine(lines, "MEANVALUEFORWARDPPN");
    // A missing end line gives lines.size(), which leaves no data lines, so LoadAxisTable reports
    // that the file ends early.
    return end < 0 ? lines.size() : size_t(end) + 1;
}

double Atof(const CString& text) { return std::atof(text.c_str()); }

// A display precision outside 1 to 20 falls back to one decimal.
int LengthPrecision() { return displayPrecision >= 1 && displayPrecision <= 20 ? displayPrecision : 1; }
}  // namespace

// The offsets must come before the tables, because LoadAxisTable adds them to each position. A
// failing axis does not stop the others; its general message follows the specific one from
// LoadAxisTable.
void C3dComp::LoadTables(std::vector<CString>& messages) {
    ReadStartOffsets(FileOfAxis(0), messages);
    for (int a = 0; a < 3; ++a)
        if (!LoadAxisTable(a, FileOfAxis(a), messages)) messages.push_back(AfxLoadString(IDS_AXIS_FILE_NOT_LOADED + a));
}

void C3dComp::ReadStartOffsets(const CString& path, std::vector<CString>& messages) {
    if (path.IsEmpty()) return;
    std::vector<CString> lines;
    if (!OptoDyneReadLines(path, lines)) {
        messages.push_back(AfxLoadString(IDS_NOT_A_VALID_FILE));
        return;
    }
    int marker = OptoDyneFindLine(lines, "PPP/NNN");
    // A file without the marker line is no error here: the offsets keep their values and no
    // message is added.
    if (marker < 0) return;
    for (size_t i = size_t(marker) + 1; i < lines.size(); ++i) {
        const CString& line = lines[i];
        if (line.Find(kStartKeys[0]) < 0 && line.Find(kStartKeys[1]) < 0 && line.Find(kStartKeys[2]) < 0) continue;
        CString rest = line;
        double value = 0.0;
        // One line may hold several start keys, so all three are tried on it; the return below
        // then ends the search at this first line.
        for (int a = 0; a < 3; ++a)
            if (OptoDyneReadKeyValue(rest, kStartKeys[a], value)) m_startOffset[a] = value;
        return;
    }
}

BOOL C3dComp::LoadAxisTable(int axis, const CString& path, std::vector<CString>& messages) {
    if (path.IsEmpty()) return TRUE;
    std::vector<CString> lines;
    if (!OptoDyneReadLines(path, lines)) {
        messages.push_back(AfxLoadString(IDS_NOT_A_VALID_FILE));
        return FALSE;
    }
    std::int64_t count = ReadPointCount(lines);
    if (count < 2) {
        messages.push_back(AfxFormatStringId(IDS_TOO_FEW_POINTS, path.c_str()));
        return FALSE;
    }
    size_t first = SkipHeader(lines);
    std::int64_t available = std::int64_t(lines.size() - first);
    if (available < count) {
        // The count is 64 bits wide while the message takes an int, so it is capped for display
        // only.
        int promised = int(std::min<std::int64_t>(count, INT32_MAX));
        messages.push_back(AfxFormatStringId(IDS_FILE_ENDS_EARLY, path.c_str(), int(available), promised));
        return FALSE;
    }
    // By now the count is known not to exceed the lines in the file, so a huge figure in the
    // header cannot cause a huge allocation. The points are built in a local table, and m_tables
    // changes only once every line has passed.
    std::vector<C3dCompPoint> table(static_cast<size_t>(count));
    for (size_t i = 0; i < table.size(); ++i) {
        const CString& line = lines[first + i];
        C3dCompPoint& point = table[i];
        point.position = Atof(OptoDyneLeadingNumber(line)) + m_startOffset[axis];
        point.linearError = Atof(line.Mid(kLinearColumn, kColumnWidth));
        point.firstStraightness = Atof(line.Mid(kFirstColumn, kColumnWidth));
        point.secondStraightness = Atof(line.Mid(kSecondColumn));
        // The atof function accepts "inf" and "nan" as text and gives infinity for a value too
        // large, and one such entry would spoil every point corrected from its segment.
        if (!std::isfinite(point.position) || !std::isfinite(point.linearError) ||
            !std::isfinite(point.firstStraightness) || !std::isfinite(point.secondStraightness)) {
            messages.push_back(AfxFormatStringId(IDS_NOT_A_NUMBER, path.c_str(), int(first + i + 1)));
            return FALSE;
        }
    }
    m_tables[axis] = std::move(table);
    return TRUE;
}

std::array<double, 3> C3dComp::Interpolate(const std::vector<C3dCompPoint>& table, int segment, double v) {
    const C3dCompPoint& a = table[size_t(segment)];
    const C3dCompPoint& b = table[size_t(segment) + 1];
    double length = b.position - a.position;
    // Two points at the same position give t = 0, the errors of the first, instead of a division
    // by zero. Outside the segment t falls below 0 or above 1, which extrapolates.
    double t = length == 0.0 ? 0.0 : (v - a.position) / length;
    return {a.linearError + t * (b.linearError - a.linearError),
            a.firstStraightness + t * (b.firstStraightness - a.firstStraightness),
            a.secondStraightness + t * (b.secondStraightness - a.secondStraightness)};
}

// Positions are expected to ascend, as front and back serve as the two ends. Beyond them the end
// segment is extended: with errors of 0 at 0 and 0.001 at 10, a v of 12 gives t = 1.2 and an error
// of 0.0012.
std::array<double, 3> C3dComp::ErrorsAt(const std::vector<C3dCompPoint>& table, double v) {
    int n = int(table.size());
    if (n < 2) return {0.0, 0.0, 0.0};
    int segment = -1;
    if (v <= table.front().position)
        segment = 0;
    else if (v >= table.back().position)
        segment = n - 2;
    else
        for (int i = 0; i + 1 < n && segment < 0; ++i)
            if (table[size_t(i)].position <= v && v < table[size_t(i) + 1].position) segment = i;
    if (segment < 0) return {0.0, 0.0, 0.0};
    return Interpolate(table, segment, v);
}

// All three lookups use the coordinates as passed in. Subtracting from a point that was corrected
// before therefore reads the tables at slightly shifted places and need not give back the exact
// original. An axis without a table contributes zero errors.
std::array<double, 3> C3dComp::Compensate(double x, double y, double z, BOOL subtract) const {
    auto [lx, ax, bx] = ErrorsAt(m_tables[0], x);
    auto [ly, ay, by] = ErrorsAt(m_tables[1], y);
    auto [lz, az, bz] = ErrorsAt(m_tables[2], z);
    double sign = subtract ? -1.0 : 1.0;
    return {x + sign * (lx + ay + az), y + sign * (ly + ax + bz), z + sign * (lz + by + bx)};
}

const C3dCompPoint* C3dComp::PointAt(int axis, int index) const {
    // The axis is tested first because GetPointCount indexes the tables with it.
    if (axis < 0 || axis > 2 || index < 0 || index >= GetPointCount(axis)) return nullptr;
    return &m_tables[axis][size_t(index)];
}

CString C3dComp::GetPositionText(int axis, int index) const {
    const C3dCompPoint* p = PointAt(axis, index);
    return p ? FormatString("%.*f", LengthPrecision(), p->position) : CString();
}

CString C3dComp::GetLinearErrorText(int axis, int index) const {
    const C3dCompPoint* p = PointAt(axis, index);
    return p ? FormatString("%.*f", LengthPrecision(), p->linearError) : CString();
}

CString C3dComp::GetSecondStraightnessText(int axis, int index) const {
    const C3dCompPoint* p = PointAt(axis, index);
    return p ? FormatString("%.*f", kStraightnessDecimals, p->secondStraightness) : CString();
}

CString C3dComp::GetFirstStraightnessText(int axis, int index) const {
    const C3dCompPoint* p = PointAt(axis, index);
    return p ? FormatString("%.*f", kStraightnessDecimals, p->firstStraightness) : CString();
}
