// The characteristics a feature reports, in the order its results rows list them: one list that the
// results rows, the printed report and its row count read, and one evaluation against the tolerances
// that the list and the out-of-tolerance counts share, so that they cannot disagree on a value, a tag or
// a tolerance state.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "enttp.h"

// How a results row shows the characteristic.
enum class CharacteristicForm : unsigned char {
    Heading,         // a label line between groups ("PIERCE POINT", "ATTITUDE"); no value
    Characteristic,  // the value against its tolerance row
    Position,        // a coordinate of a position: the value and, when its row is active, its nominal
    TruePosition,    // the true position against its zone
    DeviationAngle,  // the angle of the position deviation, never toleranced
    Direction,       // the I, J and K of a vector point's direction on one line
    Taper,           // a cone's taper per foot or metre
    Text,            // what a value was taken at, "@ label= value"
};

// Where and how the printed block shows a characteristic; slot -1 where the block leaves it out.
struct ReportedSlot {
    int slot = -1;         // its place in the block's table (the wide layout)
    int conciseSlot = -1;  // its place in the concise grid
    UINT label = 0;
    int tagBit = -1;    // the print-tag bit the report filter reads
    int angleMode = 0;  // 0 a length, 1 decimal degrees, 2 degrees-minutes-seconds
    int tolRow = -1;
    int rowMode = 0;  // 1 a coordinate of a toleranced position
    // Takes over the slot of an earlier entry, keeping the tolerance row and row mode the slot has.
    bool takesOver = false;
    bool unfiltered = false;  // printed whatever the print-tag filter says
};

struct ReportedCharacteristic {
    CharacteristicForm form = CharacteristicForm::Characteristic;
    int output = -1;             // the slot of ent_tp::GetOutputValue
    int tolRow = -1;             // its row of the tolerance table
    UINT label = 0, label2 = 0;  // the results row's label (and second label)
    char rowKind = 0;            // 'T' shows the nominal of an inactive row
    int positionMode = 0;        // of a position row: 3 a length, 4 an angle
    bool angle = false;
    bool noToleranceColumns = false;
    bool exceedsLimit = false;  // beyond the largest pierce point a plane or line reports
    bool parallel = false;      // a line's pierce point on an axis it runs along, or beyond reach
    bool inRows = true;         // listed by the results rows
    ReportedSlot report;

    // The value in display units (degrees for an angle), its nominal and tolerances in the same units,
    // and the evaluation against them or against the process-control bands.
    double value = 0.0;
    double nominal = 0.0, plus = 0.0, minus = 0.0;
    double deviation = 0.0;
    double tolerance = 0.0;  // a true position's stated tolerance, inches
    bool toleranced = false;
    // Beyond its tolerance; where process-control bands stand for the tolerance, the zone tells instead.
    bool outOfTolerance = false;
    int zone = 0;  // the process-control band reached: 1 A, 2 B, 3 C; 0 none
    bool spcTagged = false, printTagged = false, offset = false;
    int spcBit = -1, printBit = -1;
    int precision = 4;
    bool metric = false;
    // What the SPC study file writes for spcBit, when the list was asked for it: its own code (empty for a
    // text, which takes the code written before it) and its text.
    bool spcValue = false;
    CString spcCode, spcText;
};

// What the list needs that is not the feature's own.
struct ReportedOptions {
    // Position tolerancing; off, a polar sphere and a polar IR or OR point are listed as coordinates.
    bool tolerancingOn = true;
    // Gives every SPC-tagged value its code and text, adding entries no other output lists, at the
    // feature's precision plus spcExtraDigits; for program steps too, which list nothing else.
    bool spcValues = false;
    int spcExtraDigits = 0;
};

// The characteristics of a circle, thread, line, plane, point, cylinder, sphere, cone, angle, distance, slot,
// web, oval slot, four-point intersect or ball-bar distance; empty for any other kind but its SPC values.
std::vector<ReportedCharacteristic> ReportedCharacteristics(const ent_tp& feature, const ReportedOptions& options);

// The kinds ReportedCharacteristics lists.
bool HasReportedCharacteristics(const ent_tp& feature);

// The label and output of a size by its mode ('2' ID, '4' IR, '6' OD, '8' OR), and the radius's factor.
struct SizeLabel {
    int output;
    UINT label;
    double across;
};
SizeLabel SizeLabelOf(char sizeMode);

// The evaluation of one value.
struct CharacteristicState {
    bool toleranced = false;
    bool outOfTolerance = false;
    int zone = 0;
    CString marker;  // the band mark the row shows
};
// A value against its tolerance row (nominal, plus, minus, active, fifth column; inches for a length;
// unitFactor turns inches into the value's display units): process-control bands of the label replace
// plus and minus in the row and set the fifth column. Lengths in display units, angles in degrees
// compared the short way round.
CharacteristicState EvaluateCharacteristic(const ent_tp& feature, UINT labelId, double value, double* row,
                                           bool angle, double unitFactor);
// A form or orientation value whose row's nominal is its tolerance: bands of the label replace the
// tolerance and the lower limit in the row; out of tolerance beyond the tolerance.
CharacteristicState EvaluateFormValue(const ent_tp& feature, UINT labelId, double value, double* row, bool angle,
                                      double unitFactor);
// A true position (display units) against its tolerance (inches) or its bands; active 0 leaves it
// untoleranced. tolerance becomes the limit the row shows.
CharacteristicState EvaluateTruePosition(const ent_tp& feature, double value, double& tolerance, double active,
                                         double unitFactor);
// A nominal and an actual angle on either side of +-180 degrees compared the short way round.
void WrapAnglePair(double& nominal, double& actual);
