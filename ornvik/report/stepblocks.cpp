// The printed blocks of the translate, rotate, re-qualification and form or orientation tolerance steps,
// and the boxed symbols of the tolerance characteristics.
#include <cmath>
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "ornvik/model/enttp.h"
#include "ornvik/ui/textformat.h"
#include "inspectionreport.h"
#include "printlayout.h"
#include "reportcommon.h"

namespace {
constexpr UINT IDS_TRANSLATED = 757, IDS_ROTATE_X = 1277, IDS_ROTATE_Y = 1278, IDS_ROTATE_Z = 1279;
constexpr UINT IDS_D = 1089, IDS_POLAR_RADIUS = 1316;
constexpr UINT IDS_AXY = 1202, IDS_AZX = 1203, IDS_AYZ = 1204, IDS_ZONE_LENGTH = 4124018, IDS_ZONE_WIDTH = 4124019;
constexpr int kAngularity = 324, kParallelism = 325, kPerpendicularity = 326;
// Output numbers that FormToleranceLines hands on to GetOutputValue.
constexpr int kFirstAngle = 23, kSecondAngle = 24, kZoneLength = 22, kZoneWidth = 25;
constexpr int kFormTag = 11;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kTan30 = 0.57735026918962576;

// One line of text with its top-left corner at 0.24 W.
void DrawStepLine(CDC* dc, const CString& text, double y, int W) {
    // The text is drawn at the origin of a shifted viewport, so the old origin must be put back or
    // everything drawn later would be displaced. The first DrawText only measures the box, the
    // second draws.
    const CPoint old = dc->GetViewportOrg();
    MoveOrigin(dc, int(std::floor(W * (0.32 - 0.08))), int(y));
    CRect box(0, 0, 0, 0);
    dc->DrawText(text, &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc->DrawText(text, &box, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    dc->SetViewportOrg(old.x, old.y);
}

// Fractions are cut off, and the current position stays at the second point; the angularity symbol
// draws on from there.
void Line(CDC* dc, double x1, double y1, double x2, double y2) {
    dc->MoveTo(int(x1), int(y1));
    dc->LineTo(int(x2), int(y2));
}

// Drawn hollow, so that it covers nothing already inside it. The y axis points up the page, which
// makes yc + r the top edge.
void Circle(CDC* dc, int xc, int yc, int r) {
    dc->SelectStockObject(NULL_BRUSH);
    dc->Ellipse(xc - r, yc + r, xc + r, yc - r);
}
}  // namespace

int CInspectionReport::PrintTranslateStep(CDC* dc, double y, const ent_tp& step, int W, int kind) {
    (void)kind;
    // One decimal more than the report's precision, with 1 as the fallback outside 0 to 19: a
    // precision of 3 gives 4 and 19 gives 20, but 20 gives 1.
    const int precision = m_currentPrecision < 0 || m_currentPrecision + 1 > 20 ? 1 : m_currentPrecision + 1;
    const double f = step.GetUnitFactor();
    CString v[3];
    for (int i = 0; i < 3; ++i) v[i] = FormatString("%.*lf", precision, step.location[i] * f);
    DrawStepLine(dc, AfxFormatStringId(IDS_TRANSLATED, v[0].c_str(), v[1].c_str(), v[2].c_str()), y, W);
    return 1;
}

int CInspectionReport::PrintRotateStep(CDC* dc, double y, const ent_tp& step, int W, int kind) {
    (void)kind;
    // One axis is printed: X if its angle is not zero, else Y, else Z, so a step with three zero
    // angles prints as a Z rotation of zero. The Y angle changes sign, so a stored 0.5 radians
    // prints as about -28.65 degrees.
    UINT id = IDS_ROTATE_Z;
    double angle = step.location[2];
    if (step.location[0] != 0.0) {
        id = IDS_ROTATE_X;
        angle = step.location[0];
    } else if (step.location[1] != 0.0) {
        id = IDS_ROTATE_Y;
        angle = -step.location[1];
    }
    const double degrees = angle * kDegreesPerRadian;
    const CString text = step.flags.TestBits(0x800) ? FormatDMS(degrees)
                                                    : FormatString("%.*lf", AnglePrecision(), degrees);
    CString line = AfxLoadString(id);
    // The placeholder is replaced by hand; a string without "%1" is printed as it stands.
    const size_t at = line.find("%1");
    if (at != CString::npos) line.replace(at, 2, text);
    DrawStepLine(dc, line, y, W);
    return 1;
}

// Prints the values whose tags pass the row filter. A wide report gives each its own row below y
// and returns the rows used, counting the one at y: diameter and XYZ give 3. Other reports put
// diameter and radius side by side at y, omit XYZ and form, and return 0.
int CInspectionReport::PrintRequalifyStep(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& step,
                                          int W, int H, int kind) {
    (void)H;
    double table[kTolTableSize];
    step.GetToleranceTable(table);
    const DWORD tags = step.printFlags.GetWord();
    const bool showD = ReportRowFilter(kind, tags & (1u << 3), 1, step) != -1;
    const bool showR = ReportRowFilter(kind, tags & (1u << 8), 1, step) != -1;
    const bool showXyz = ReportRowFilter(kind, tags & 1u, 1, step) != -1;
    const bool showForm = ReportRowFilter(kind, tags & (1u << 11), 1, step) != -1;
    const bool metric = step.flags.TestBits(0x1);
    const double f = step.GetUnitFactor();
    // The stored diameter is output 18 in inches; the form value is the step's first tolerance value.
    const double diameter = step.GetOutputValue(18, false, true);
    const double form = step.block.step.gdtValue[0];
    // Prints the tolerance cells of table row r: column 2 is the lower limit, column 1 the upper
    // limit and column 0 the nominal. The diameter uses row 3 although its output number is 18;
    // the radius uses 13 for both.
    auto row = [&](int r, double actual, int devColumn, double at, int k) {
        const double* t = table + r * kTolTableColumns;
        PrintCharacteristicCells(dc, false, metric, 0, t[2], t[1], actual, t[0], devColumn, at, deviationStyle, f, W,
                                 k, true, false, CString(), 0);
    };
    if (!IsWideReport(kind)) {
        if (showD) {
            DrawValueCell(dc, metric, 0, diameter * f, m_currentPrecision, 0, y, 0, IDS_D, 0, W, kind, 0, CString());
            row(3, step.GetOutputValue(18, true, false), 1, y, kind);
        }
        if (showR) {
            const double r = step.GetOutputValue(13, true, false);
            DrawValueCell(dc, metric, 0, r, m_currentPrecision, 2, y, 0, IDS_POLAR_RADIUS, 0, W, kind, 0, CString());
            row(13, r, 3, y, kind);
        }
        return 0;
    }
    int count = 1;
    if (showD) {
        // y is lowered before drawing, so the row at the incoming y stays free and hidden values
        // leave no gap.
        y -= lineHeight;
        ++count;
        DrawValueCell(dc, metric, 0, diameter * f, m_currentPrecision, 0, y, 0, IDS_D, 0, W, kind, 0, CString());
        row(3, step.GetOutputValue(18, false, false), 1, y, kFullReport);
    }
    if (showR) {
        y -= lineHeight;
        ++count;
        DrawValueCell(dc, metric, 0, step.GetOutputValue(13, true, false), m_currentPrecision, 0, y, 0,
                      IDS_POLAR_RADIUS, 0, W, kind, 0, CString());
        row(13, step.GetOutputValue(13, false, false), 1, y, kFullReport);
    }
    if (showXyz) {
        y -= lineHeight;
        ++count;
        const int p = m_currentPrecision + 1;
        const CString text = FormatString("X = %s,   Y = %s,   Z = %s",
                                          step.FormatOutputValue(0, p, false, false, true).c_str(),
                                          step.FormatOutputValue(1, p, false, false, true).c_str(),
                                          step.FormatOutputValue(2, p, false, false, true).c_str());
        reportlayout::DrawTextCell(dc, m_fonts, text, 0, y, true, 0, 0, W, kind);
    }
    // The form value has no tolerance cells here; it is printed alone with the circle symbol of
    // step code 301.
    if (showForm) {
        y -= lineHeight;
        ++count;
        DrawValueCell(dc, metric, 0, form * f, m_currentPrecision, 0, y, 0, 0, 0, W, kind, 0,
                      CString());
        DrawToleranceSymbol(dc, kind, 301, W, lineHeight, y);
    }
    return count;
}

// Lists the lines printed above the result, in print order. CountReportRows uses the size of this
// list for the page breaks and PrintFormToleranceBlock draws from it, so a line added here is both
// counted and printed. Codes without such lines give an empty list.
std::vector<FormLine> FormToleranceLines(const ent_tp& step) {
    const StepBlock& s = step.block.step;
    const int code = step.GetStepCode();
    const FormLine length{kZoneLength, IDS_ZONE_LENGTH, 0};
    std::vector<FormLine> lines;
    if (code == kAngularity && s.subKind == kKindLine) {
        // The angle lies in the plane that the reference axis code names.
        const int plane = s.gdtInt[1];
        // The plane codes are 8 for XY, 16 for YZ and 32 for ZX; another code prints the angle
        // with label 0.
        const UINT label = plane == 8 ? IDS_AXY : plane == 16 ? IDS_AYZ : plane == 32 ? IDS_AZX : 0;
        lines = {{kFirstAngle, label, 1}, length};
    } else if (code == kAngularity && (s.subKind == kKindPlane || s.subKind == kKindCylinder ||
                                       s.subKind == kKindCone)) {
        // The angles asked for lie in the two angle planes that hold the reference plane's normal.
        const int bits = s.gdtInt[2];
        auto angle = [&](int bit, int output, UINT label) {
            if (bits & bit) lines.push_back({output, label, 1});
        };
        // The reference plane's own bit is ignored. For reference XY (8) and bits 0x30, output 23
        // is labelled YZ and output 24 ZX; with bits 0x20 only the ZX line appears, still from
        // output 24.
        switch (s.gdtInt[0]) {
        case 8: angle(0x10, kFirstAngle, IDS_AYZ); angle(0x20, kSecondAngle, IDS_AZX); break;
        case 16: angle(0x8, kFirstAngle, IDS_AXY); angle(0x20, kSecondAngle, IDS_AZX); break;
        case 32: angle(0x8, kFirstAngle, IDS_AXY); angle(0x10, kSecondAngle, IDS_AYZ); break;
        default: break;
        }
        // Cylinders and cones list the zone length whatever its value. A plane lists length and
        // width together, and only when both are set: a length of 2 with a width of 0 adds
        // neither.
        if (s.subKind != kKindPlane) {
            lines.push_back(length);
        } else if (s.gdtValue[2] != 0.0 && s.gdtValue[3] != 0.0) {
            lines.push_back(length);
            lines.push_back({kZoneWidth, IDS_ZONE_WIDTH, 0});
        }
    } else if ((code == kParallelism || code == kPerpendicularity) && s.gdtValue[2] != 0.0) {
        lines.push_back(length);
    }
    return lines;
}

// Draws the lines above the result, then the result with its tolerance cells and symbol. A wide
// report returns one more than the number of those lines: angularity of a line has two, so the
// result stands two line heights below y and 3 is returned. Other reports skip these lines and
// return 0, as does a step whose tag the filter rejects.
int CInspectionReport::PrintFormToleranceBlock(CDC* dc, double y, int lineHeight, int deviationStyle,
                                               const ent_tp& step, int W, int H, int kind) {
    (void)H;
    if (ReportRowFilter(kind, step.printFlags.TestBits(1u << kFormTag), 0, step) == -1) return 0;
    const bool wide = IsWideReport(kind);
    const bool metric = step.flags.TestBits(0x1);
    int counter = wide ? 1 : 0;
    if (wide) {
        for (const FormLine& line : FormToleranceLines(step)) {
            DrawValueCell(dc, metric, line.angleMode, step.GetOutputValue(line.output, true, false), m_currentPrecision,
                          0, y, 0, line.label, 0, W, kind, 0, CString());
            y -= lineHeight;
            ++counter;
        }
    }
    const double result = step.GetOutputValue(0, true, false);
    DrawValueCell(dc, metric, 0, result, m_currentPrecision, 0, y, 0, 0, 0, W, kind, 0, CString());
    if (step.IsTolActive(0)) {
        // The zone is tested from 0 to the tolerance.
        const double tolerance = step.GetTolNominal(0);
        // The tolerance serves as both upper limit and nominal, with 0 as the lower limit.
        PrintCharacteristicCells(dc, true, metric, 5, 0.0, tolerance, result, tolerance, 1, y, deviationStyle,
                                 step.GetUnitFactor(), W, kind, false, true, CString(), 0);
    }
    DrawToleranceSymbol(dc, kind, step.GetStepCode(), W, lineHeight, y);
    return counter;
}

// Draws the symbol for a step code in a box one line high whose top edge is at y, between 0.22 and
// 0.26 of the width. Only wide reports get symbols.
void CInspectionReport::DrawToleranceSymbol(CDC* dc, int kind, int stepCode, int W, int lineHeight, double y) {
    if (!IsWideReport(kind)) return;
    const int x1 = int(std::floor(0.22 * W)), x2 = int(std::floor(0.26 * W));
    const int xc = int(std::floor(0.24 * W));
    const int yT = int(y), yB = yT - lineHeight;
    const int yc = int(y - std::floor(lineHeight / 2.0));
    // The symbol reaches r above and below the middle of the box: a line height of 40 gives r =
    // 15, which leaves 5 units free at the top and bottom.
    const int r = int(std::floor(0.375 * lineHeight));
    switch (stepCode) {
    case 301: Circle(dc, xc, yc, r); break;
    case 302: Line(dc, std::floor(0.23 * W), yc, std::floor(0.25 * W), yc); break;
    case 303: {
        // A parallelogram whose sides lean 30 degrees from the vertical. s is the sideways shift
        // of the upper edge, and q centres the whole width 3r + s on xc: r = 15 gives s of about
        // 17.3 and q about 31.2 left of xc.
        const double s = 2 * r * kTan30;
        const double q = xc - (3 * r + s) / 2;
        const POINT p[5] = {{LONG(q), LONG(yc - r)}, {LONG(q + s), LONG(yc + r)}, {LONG(q + 3 * r + s), LONG(yc + r)},
                            {LONG(q + 3 * r), LONG(yc - r)}, {LONG(q), LONG(yc - r)}};
        dc->Polyline(p, 5);
        break;
    }
    case 305: {
        // The circle is reduced so that the lines can extend past it and still stay within r: r =
        // 15 gives r2 = 10 and h = 15.
        const int r2 = int(std::floor(2.0 * r / 3));
        const int h = int(std::ceil(1.5 * r2));
        Circle(dc, xc, yc, r2);
        // Lines rising at 60 degrees through the circle's points at 120 degrees either side.
        const double dx = h / std::tan(60.0 / kDegreesPerRadian);
        for (double a : {120.0, -60.0}) {
            const double px = xc + r2 * std::cos(a / kDegreesPerRadian);
            const double py = yc + r2 * std::sin(a / kDegreesPerRadian);
            // dx is the sideways run over a height of h. Each line is extended from its point down
            // to yc - h and up to yc + h, so both end level.
            Line(dc, px - dx * (py - (yc - h)) / h, yc - h, px + dx * ((yc + h) - py) / h, yc + h);
        }
        break;
    }
    case 323:
        Circle(dc, xc, yc, r);
        Circle(dc, xc, yc, int(std::floor(0.75 * r)));
        break;
    case 324: {
        // The base is drawn from right to left so that the current position ends at the corner,
        // where the sloping side starts. It rises 2a over a run of 3r, which is 30 degrees.
        const double a = 1.5 * r * kTan30;
        Line(dc, xc + 1.5 * r, yc - a, xc - 1.5 * r, yc - a);
        dc->LineTo(int(xc + 1.5 * r), int(yc + a));
        break;
    }
    case 325:
        // Two parallel strokes, each leaning 30 degrees from the vertical.
        for (double f : {0.236, 0.243}) {
            const double x = f * W;
            Line(dc, x - r * kTan30, yc - r, x + r * kTan30, yc + r);
        }
        break;
    case 326:
        Line(dc, std::floor(0.225 * W), yc - r, std::floor(0.255 * W), yc - r);
        Line(dc, xc, yc - r, xc, yc + r);
        break;
    case 969: {
        // An arrow rising to the right. The two rear corners of its head swap the factors 0.48 and
        // 0.76, which puts one on each side of the shaft.
        const double ax = std::floor(0.233 * W), ay = yc - r, bx = std::floor(0.247 * W), by = yc + r;
        Line(dc, ax, ay, bx, by);
        const POINT head[4] = {{LONG(bx), LONG(by)},
                               {LONG(ax + 0.48 * (bx - ax)), LONG(ay + 0.76 * (by - ay))},
                               {LONG(ax + 0.76 * (bx - ax)), LONG(ay + 0.48 * (by - ay))},
                               {LONG(bx), LONG(by)}};
        dc->Polyline(head, 4);
        break;
    }
    // Leaves before the box is drawn, so a code without a symbol prints no empty frame.
    default: return;
    }
    // Polyline does not close a figure, so the first corner is repeated at the end.
    const POINT box[5] = {{x1, yT}, {x1, yB}, {x2, yB}, {x2, yT}, {x1, yT}};
    dc->Polyline(box, 5);
}
