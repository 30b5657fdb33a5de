// The rows of program steps: title rows, stylus changes, the coordinate-system translation and rotation,
// the stylus re-qualification, text and prompt steps, and the digital input and output steps.
#include <cstdint>
#include "framework/core/stringtable.h"
#include "ornvik/model/enttp.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/textformat.h"
#include "filters.h"
#include "resultwin.h"
#include "rowblock.h"
#include "textcells.h"

using namespace rows;

namespace {
// Writes the list rows of steps that are not measured features, each method taking one recorded
// step and committing its rows. Most reset the cells, write a header and commit; translation and
// re-qualification add one characteristic row per value in between, and rotation and text steps
// build a label from a string template instead. The digital input and output steps share one
// writer that spells out their bit pattern. Besides listing, the stylus row can also change the
// selected stylus.
constexpr UINT IDS_LIBRARY_START = 219, IDS_LIBRARY_END = 220, IDS_USER_PROMPT = 763;
constexpr UINT IDS_TRANSLATE_X = 1357;  // Y and Z follow
constexpr UINT IDS_ROTATE_X = 1277, IDS_ROTATE_Y = 1278, IDS_ROTATE_Z = 1279;
constexpr UINT IDS_DIAMETER = 1088, IDS_POS_DELTA = 2803, IDS_CIRCULARITY = 1349;
constexpr UINT IDS_DIGITAL_INPUT = 59151, IDS_DIGITAL_OUTPUT = 59152;
constexpr int kSlotDiameter = 18;
constexpr int kRowSize = 3, kRowPolarRadius = 13;
constexpr int kFormTag = 11;
constexpr double kDegreesPerRadian = 57.29577951308232;

// The template with the text in place of its "%1".
CString WithFirstArgument(UINT id, const CString& text) {
    // The first "%1" is the one replaced, by position and two characters long. A template without
    // it comes back unchanged and the text is dropped.
    CString line = AfxLoadString(id);
    const size_t at = line.find("%1");
    if (at != CString::npos) line.replace(at, 2, text);
    return line;
}
}  // namespace

void ResultWin::AddStepRow(const ent_tp& f) {
    ResetRowCells();
    AddFeatureHeader(f, 0);
    CommitFeatureRow(f);
}

void ResultWin::AddStepTitleRow(const ent_tp& f) {
    ResetRowCells();
    AddFeatureHeader(f, 0);
    CommitRow(false, 0, f.flags);
}

// Listing this row has a side effect: outside a replay it selects the step's stylus, so whatever
// depends on the selected stylus depends on the order in which rows are built.
void ResultWin::AddStylusRow(const ent_tp& f, bool replay) {
    if (OotFilter()) return;
    // A CAD replay re-runs the program's model operations only; the stylus stays as it is.
    if (!replay) TheStylusDb().SelectStylus(f.stylusId, f.auxInt1);
    ResetRowCells();
    AddFeatureHeader(f, 0);
    CommitRow(false, 0, f.flags);
}

void ResultWin::AddTranslateRow(const ent_tp& f) {
    Block b(f);
    AddFeatureHeader(f, 0);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis with an offset of exactly zero gets no row. The label is the base id plus the
        // axis, so Y uses 1357 + 1 = 1358 and the three string ids must stay consecutive.
        if (f.location[axis] == 0.0) continue;
        AddCharacteristicRow(0, IDS_TRANSLATE_X + UINT(axis), 0, f.GetUnitFactor() * f.location[axis], b.Row(axis),
                             false, f.flags, b.Spc(axis), b.Print(axis), b.Offset(axis), false, f);
    }
    CommitRow(false, 0, f.flags);
}

void ResultWin::AddRotateRow(const ent_tp& f) {
    if (OotFilter()) return;
    // One axis is listed per step: X if its angle is non-zero, else Y, else Z, even when the Z
    // angle is zero too. A Y angle of 0.5 radians comes out as about -28.65 degrees.
    UINT id = IDS_ROTATE_Z;
    double angle = f.location[2];
    if (f.location[0] != 0.0) {
        id = IDS_ROTATE_X;
        angle = f.location[0];
    } else if (f.location[1] != 0.0) {
        id = IDS_ROTATE_Y;
        // Listed with its sign inverted, as the printed report shows it.
        angle = -f.location[1];
    }
    const double degrees = angle * kDegreesPerRadian;
    const CString text =
        f.flags.TestBits(Bitflags::DMS) ? FormatDMS(degrees) : FixedText(degrees, AngleColumnPrecision());
    AddStepLabel(f.GetStepText(), 0, false);
    AddTextLine(WithFirstArgument(id, text));
    CommitRow(false, 0, f.flags);
}

void ResultWin::AddRequalifyRow(const ent_tp& f) {
    ResetRowCells();
    AddFeatureHeader(f, 0);
    Block b(f);
    auto line = [&](UINT label, double value, int row, bool spc, bool print, bool offset) {
        AddCharacteristicRow(0, label, 0, value, b.Row(row), false, f.flags, spc, print, offset, false, f);
    };
    // Value, row and flags have separate indices. The diameter reads output 18, goes to row 3 and
    // takes its flags from kTagSize; for the three axes all of them are the axis number.
    auto slot = [&](UINT label, int output, int row, int bit) {
        line(label, b.Output(output), row, b.Spc(bit), b.Print(bit), b.Offset(bit));
    };
    slot(IDS_DIAMETER, kSlotDiameter, kRowSize, kTagSize);
    slot(IDS_POS_DELTA, kSlotPolarRadius, kRowPolarRadius, kTagPolarRadius);
    for (int axis = 0; axis < 3; ++axis) slot(AxisLabel(axis), axis, axis, axis);
    // This value comes from the step record rather than from the block's outputs, so the unit
    // factor is applied here.
    line(IDS_CIRCULARITY, f.GetUnitFactor() * f.block.step.gdtValue[0], 0, b.Spc(kFormTag), b.Print(kFormTag),
         b.Offset(0));
    CommitRow(false, f.featureNumber, f.flags);
}

void ResultWin::AddTextStepRow(short stepCode, const CString& text, const Bitflags& flags, bool tagged) {
    CString title;
    // Codes 500 and 501 leave before anything is committed, so they add no row. Code 503 ignores
    // the text, and a code without a case shows it unchanged.
    switch (stepCode) {
    case 500:
    case 501:
        return;
    case 502: title = WithFirstArgument(IDS_LIBRARY_START, text); break;
    case 503: title = AfxLoadString(IDS_LIBRARY_END); break;
    case 755: title = AfxFormatStringId(IDS_USER_PROMPT, text.c_str()); break;
    default: title = text; break;
    }
    AddStepLabel(title, 0, tagged);
    CommitRow(false, 0, flags);
}

namespace {
// The step's eight bits from bit 0 to bit 7: the don't-care mark, else " 1" or " 0" by the state.
CString BitCells(const ent_tp& step, const char* dontCare) {
    // The low byte holds the states and the high byte the ignored bits, which win over the state.
    // 0x0205 with the mark " X" gives " 1 X 1 0 0 0 0 0", lowest bit first.
    const unsigned word = unsigned(std::uint16_t(step.block.step.stepValue));
    const unsigned state = word & 0xFF, ignored = (word >> 8) & 0xFF;
    CString cells;
    for (unsigned bit = 1; bit < 0x100; bit <<= 1) cells += (ignored & bit) ? dontCare : (state & bit) ? " 1" : " 0";
    return cells;
}
}  // namespace

void ResultWin::AddDigitalStepRow(const ent_tp& f, const CString& title, const char* dontCare) {
    ResetRowCells();
    AddStepRowHeader(f);
    PadCell(6);
    Append(title + "(" + BitCells(f, dontCare) + ")");
    m_show[0] = true;
    CommitRow(false, 0, f.flags);
}

void ResultWin::AddWaitInputRow(const ent_tp& f) {
    AddDigitalStepRow(f, AfxLoadString(IDS_DIGITAL_INPUT) + ": Wait until input = ", " X");
}

void ResultWin::AddSetOutputRow(const ent_tp& f) {
    AddDigitalStepRow(f, AfxLoadString(IDS_DIGITAL_OUTPUT) + " ", " B");
}
