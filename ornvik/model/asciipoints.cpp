/*
 * Turns the text of a point file into hit records, one line at a time. ReadAsciiPoints cuts the
 * lines and ParseAsciiLine classifies each, using ReadNumber for the coordinates. Accepted points
 * go onto the caller's list and widen the bounding box in out. The counters in out are added to,
 * not reset, so a fresh record is expected.
 */
#include "asciipoints.h"
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include "framework/core/coll.h"
#include "ornvik/model/featrecords.h"

namespace {
constexpr int kProgressEvery = 10000;

bool IsNumberStart(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }
// 'e' and 'E' may continue a number but not start one, so a line beginning with a letter ends the
// data.
bool IsNumberChar(char c) { return IsNumberStart(c) || c == 'e' || c == 'E'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The number at pos, which ends at the first character that cannot belong to it; false when the run is empty
// or does not read whole as one finite number.
bool ReadNumber(std::string_view line, size_t& pos, double& value) {
    size_t end = pos;
    while (end < line.size() && IsNumberChar(line[end])) ++end;
    if (end == pos) return false;
    // strtod needs a terminated string, which a view into the text does not provide.
    const std::string run(line.substr(pos, end - pos));
    char* stop = nullptr;
    value = std::strtod(run.c_str(), &stop);
    pos = end;
    // A run must convert whole: "1-2" is one run of which strtod takes only the 1, so it fails, as
    // does "1e999", which overflows to infinity.
    return stop == run.c_str() + run.size() && std::isfinite(value);
}
}  // namespace

AsciiLine ParseAsciiLine(std::string_view line, double xyz[3]) {
    size_t pos = 0;
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos < line.size() && line[pos] == '#') return AsciiLine::Comment;
    // An empty or blank line also ends the data. For "1 X2 Y3" the loop below skips the letters
    // and reads 1, 2 and 3.
    if (pos >= line.size() || !IsNumberStart(line[pos])) return AsciiLine::End;
    for (int n = 0; n < 3; ++n) {
        if (n > 0) {
            // One separator, then whatever stands before the next number.
            if (pos < line.size()) ++pos;
            while (pos < line.size() && !IsNumberStart(line[pos])) ++pos;
        }
        if (!ReadNumber(line, pos, xyz[n])) return AsciiLine::Bad;
    }
    return AsciiLine::Point;
}

bool ReadAsciiPoints(std::string_view text, CObList& hits, std::int16_t stylusId, AsciiPoints& out,
                     const std::function<void(int)>& progress) {
    // Inverted limits let the first point set both ends; with no points, lowest stays above
    // highest.
    std::fill(out.lowest, out.lowest + 3, DBL_MAX);
    std::fill(out.highest, out.highest + 3, -DBL_MAX);
    int lineNumber = 0;
    for (size_t from = 0; from < text.size();) {
        size_t to = text.find('\n', from);
        if (to == std::string_view::npos) to = text.size();
        const std::string_view line = text.substr(from, to - from);
        // Steps past the newline; after a last line without one it exceeds the size and ends the
        // loop.
        from = to + 1;
        ++lineNumber;
        double xyz[3];
        const AsciiLine kind = ParseAsciiLine(line, xyz);
        if (kind == AsciiLine::Comment) continue;
        // Comments advance lineNumber but not this count: a bad second line after a comment gives
        // badLineNumber 2 and counted 1.
        if (++out.counted % kProgressEvery == 0 && progress) progress(out.counted);
        if (kind == AsciiLine::End) break;
        if (kind == AsciiLine::Bad) {
            out.badLineNumber = lineNumber;
            out.badLine = std::string(line);
            return false;
        }
        auto* hit = new hit_tp;
        std::copy(xyz, xyz + 3, hit->point);
        hit->stylusId = stylusId;
        hit->direction = '5';
        hits.AddTail(hit);
        ++out.points;
        for (int i = 0; i < 3; ++i) {
            out.lowest[i] = std::min(out.lowest[i], xyz[i]);
            out.highest[i] = std::max(out.highest[i], xyz[i]);
        }
    }
    return true;
}
