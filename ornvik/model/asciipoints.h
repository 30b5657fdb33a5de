// The ASCII point file: one point a line, comments, and the line that ends the data.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class CObList;

enum class AsciiLine { Comment, Point, End, Bad };

// What the line is, with a point's coordinates in xyz. A line counts from its first non-blank character: '#'
// a comment, a sign, point or digit a point, anything else the end. A point holds three numbers, each read
// with the standard conversion (exponents included), separated by one character and optional blanks or
// other text; a line that starts as a point but lacks a finite number is Bad.
AsciiLine ParseAsciiLine(std::string_view line, double xyz[3]);

struct AsciiPoints {
    int points = 0;
    int counted = 0;         // the lines that are no comments, the one that ends the data included
    int badLineNumber = 0;   // from 1; 0 when every point line read
    std::string badLine;
    double lowest[3];
    double highest[3];
};
// The points of the text up to the end of its data, appended to hits as hit_tp in file order with the stylus
// and direction '5'; false at a Bad line, whose points are then left in hits for the caller to drop. The
// progress sees the count of lines every so many lines.
bool ReadAsciiPoints(std::string_view text, CObList& hits, std::int16_t stylusId, AsciiPoints& out,
                     const std::function<void(int counted)>& progress);
