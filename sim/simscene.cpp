/*
 * Reads a scene text into solids and holes and answers distance and ray queries on them. Parse
 * stores each shape with a bounding ball, which Distance uses to skip shapes that cannot change
 * its result. FirstContact and FirstSurface walk along a segment in steps as long as the distance
 * found at each point, so they take long steps in free space and short ones near the part. Lengths
 * are converted to inches while parsing, and the queries change nothing in the scene.
 */
#include "simscene.h"
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include "framework/core/file.h"

namespace {
constexpr double kMmPerInch = 25.4;
constexpr double kPi = 3.14159265358979323846;
constexpr double kContactTolerance = 1e-9;
constexpr int kMaxSteps = 1000000;
constexpr double kSurfaceProbe = 1e-6;  // how far ahead a start at the surface looks for the way in
// A ray that grazes a face creeps along it; it gives up there as a sensor does on a glancing surface.
constexpr int kMaxRaySteps = 10000;

// One row per shape keyword. The counts leave out the keyword and the name; the layout text only
// serves the error message.
struct ShapeLine {
    const char* keyword;
    int numbers;
    const char* layout;
    int optional = 0;  // numbers that may follow
};

constexpr ShapeLine kShapes[] = {
    {"plane", 6, "a point and a normal"},
    {"sphere", 4, "a centre and a diameter"},
    {"box", 6, "two opposite corners, then the degrees it is turned about the first, if any", 1},
    {"cylinder", 8, "a base point, an axis, a diameter and a length"},
    {"cone", 9, "a base point, an axis, base and top diameters and a length"},
};

// The whole word must be a number: "1.5x" is refused, as are values out of range, infinities and
// NaN.
bool ReadNumber(const std::string& word, double& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtod(word.c_str(), &end);
    return end != word.c_str() && *end == 0 && errno == 0 && std::isfinite(value);
}
}  // namespace

// The old shapes go first and a failure clears the new ones too, so the scene ends up either
// complete or empty.
bool CSimScene::Parse(const CString& text, const CString& sourceName, CString& error) {
    m_solids.clear();
    m_holes.clear();
    // A units line applies to the lines after it, until the next one; before any, numbers are
    // inches.
    double unit = 1.0;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const CString& what) {
        error.Format("Scene %s, line %d: %s", sourceName.c_str(), lineNumber, what.c_str());
        m_solids.clear();
        m_holes.clear();
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        if (w[0] == "units") {
            if (w.size() != 2 || (w[1] != "inch" && w[1] != "mm")) return fail("\"units\" takes inch or mm");
            unit = w[1] == "mm" ? 1.0 / kMmPerInch : 1.0;
            continue;
        }
        const bool hole = w[0] == "hole";
        if (hole) w.erase(w.begin());
        if (w.empty()) return fail("\"hole\" needs a shape");
        const ShapeLine* shape = nullptr;
        for (const ShapeLine& s : kShapes)
            if (w[0] == s.keyword) shape = &s;
        if (!shape) return fail(FormatString("unknown shape \"%s\"", w[0].c_str()));
        // "sphere ball 0 0 0 2" has six words and so four numbers. A keyword alone gives -1, which
        // the next test refuses before the vector is sized or the name is read.
        const int given = int(w.size()) - 2;
        if (given < shape->numbers || given > shape->numbers + shape->optional)
            return fail(FormatString("\"%s\" takes a name and %d numbers (%s)", shape->keyword, shape->numbers, shape->layout));
        std::vector<double> n(static_cast<size_t>(given));
        for (int i = 0; i < given; ++i)
            if (!ReadNumber(w[size_t(i) + 2], n[size_t(i)]))
                return fail(FormatString("\"%s\" is not a number", w[size_t(i) + 2].c_str()));
        const CString name = w[1];
        // Points scale with the unit, so 25.4 in mm becomes 1. Directions stay as written, and the
        // angle of a box must not be scaled either.
        auto at = [&](int i) { return CSimVec{n[size_t(i)] * unit, n[size_t(i) + 1] * unit, n[size_t(i) + 2] * unit}; };
        auto direction = [&](int i) { return CSimVec{n[size_t(i)], n[size_t(i) + 1], n[size_t(i) + 2]}; };
        std::unique_ptr<CSimShape> made;
        const CString keyword = shape->keyword;
        if (keyword == "plane") {
            if (direction(3).Length() == 0) return fail("the normal has no length");
            made = std::make_unique<CSimPlane>(name, at(0), direction(3));
        } else if (keyword == "sphere") {
            if (n[3] <= 0) return fail("the diameter must be above 0");
            made = std::make_unique<CSimSphere>(name, at(0), n[3] * unit / 2);
        } else if (keyword == "box") {
            // The corners may come in any order, but the turn is about the first one as written,
            // so it is passed along with the sorted pair.
            CSimVec a = at(0), b = at(3);
            CSimVec low{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
            CSimVec high{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
            if (low.x == high.x || low.y == high.y || low.z == high.z) return fail("the box is flat");
            const double turn = given > 6 ? n[6] * kPi / 180.0 : 0.0;
            made = std::make_unique<CSimBox>(name, low, high, a, turn);
        } else {
            const bool cone = keyword == "cone";
            // A cylinder is built as a frustum with two equal diameters. A cone may run to a
            // point, so one of its diameters may be 0, but not both.
            double d1 = n[6], d2 = cone ? n[7] : n[6], length = cone ? n[8] : n[7];
            if (direction(3).Length() == 0) return fail("the axis has no length");
            if (d1 < 0 || d2 < 0 || d1 + d2 <= 0 || (!cone && d1 <= 0)) return fail("the diameters must be above 0");
            if (length <= 0) return fail("the length must be above 0");
            made = std::make_unique<CSimFrustum>(name, at(0), direction(3), d1 * unit / 2, d2 * unit / 2, length * unit);
        }
        CPart part;
        // Must come before the shape is moved into the part. A shape without bounds gets a
        // negative radius, so Beyond never rules it out.
        if (!made->Bounds(part.centre, part.radius)) part.radius = -1.0;
        part.shape = std::move(made);
        (hole ? m_holes : m_solids).push_back(std::move(part));
    }
    return true;
}

bool CSimScene::Load(const CString& path, CString& error) {
    std::vector<BYTE> bytes;
    try {
        bytes = ReadWholeFile(path.c_str());
    } catch (CFileException&) {
        // A file that cannot be read leaves the present scene as it was, since Parse has not run
        // yet.
        error.Format("Scene %s cannot be read.", path.c_str());
        return false;
    }
    return Parse(CString(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path, error);
}

bool CSimScene::Beyond(const CPart& part, const CSimVec& p, double limit) {
    // The search starts with an infinite limit, so the first solid is measured in full.
    if (part.radius < 0.0 || !std::isfinite(limit)) return false;
    // A centre 10 away with radius 2 puts the shape at least 8 away: it is passed over for a limit
    // of 5, but measured for a limit of 9.
    const double away = (p - part.centre).Length();
    // With room for the rounding of either distance, so that the nearest shape is never passed over.
    return away - part.radius - 1e-9 * (away + part.radius + std::fabs(limit)) > limit;
}

double CSimScene::Distance(const CSimVec& p) const {
    // The same distance as every shape's own taken, to the last bit: a shape is passed over only where it
    // could not be the nearest solid, nor a hole that cuts nearer than it.
    double solid = std::numeric_limits<double>::infinity();
    for (const CPart& s : m_solids)
        if (!Beyond(s, p, solid)) solid = std::min(solid, s.shape->Distance(p));
    double hole = std::numeric_limits<double>::infinity();
    // A hole farther than -solid cannot change the maximum below. At a depth of 3 (solid -3) a
    // hole 5 away is passed over, while one 2 away gives -2, the way to its wall.
    for (const CPart& h : m_holes)
        if (!Beyond(h, p, std::min(hole, -solid))) hole = std::min(hole, h.shape->Distance(p));
    // Inside a hole the sign turns: solid -3 and hole -1 give 1, free space. Without solids the
    // result is infinity.
    return std::max(solid, -hole);
}

// Tracks the ball's centre, so its radius comes off every distance. With radius 0.1 and a plane
// 1.1 straight ahead, the first step is 1.0 and lands at the touch.
std::optional<double> CSimScene::FirstContact(const CSimVec& a, const CSimVec& b, double radius) const {
    if (m_solids.empty()) return std::nullopt;
    const CSimVec along = b - a;
    const double length = along.Length();
    const CSimVec u = along.Unit();
    // The distances are lower bounds of the way to the surface, so stepping by them never jumps over it.
    double s = 0;
    // Both loops share this count; when it runs out, no touch is reported.
    int steps = 0;
    double d = Distance(a) - radius;
    // At the surface and heading into it is a touch now; only a start inside, or leaving, is skipped.
    if (std::fabs(d) <= kContactTolerance && Distance(a + u * kSurfaceProbe) - radius < d) return 0.0;
    while (d <= kContactTolerance) {
        // Leaves the material by steps of the remaining depth. The tolerance is the least step, or
        // the walk would stand still at depth 0.
        s += std::max(-d, kContactTolerance);
        if (s > length || ++steps > kMaxSteps) return std::nullopt;
        d = Distance(a + u * s) - radius;
    }
    // The end of the segment counts, so a touch exactly at b is reported.
    while (s <= length && ++steps <= kMaxSteps) {
        d = Distance(a + u * s) - radius;
        if (d <= kContactTolerance) return s;
        s += d;
    }
    return std::nullopt;
}

std::optional<double> CSimScene::FirstSurface(const CSimVec& a, const CSimVec& b) const {
    if (m_solids.empty()) return std::nullopt;
    const CSimVec along = b - a;
    const double length = along.Length();
    const CSimVec u = along.Unit();
    // The tolerance scales with the way the ray goes, so a long ray does not crawl at its end.
    const double tolerance = kContactTolerance * std::max(1.0, length);
    double d = Distance(a);
    // Unlike FirstContact, this does not look for a way out: a ray that starts on the surface also
    // meets nothing.
    if (d <= tolerance) return std::nullopt;
    double s = 0;
    for (int steps = 0; steps < kMaxRaySteps; ++steps) {
        s += d;
        if (s > length) return std::nullopt;
        d = Distance(a + u * s);
        if (d <= tolerance) return s;
    }
    return std::nullopt;
}
