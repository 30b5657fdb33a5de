// The result rows of a feature that its print-exception and SPC tag words choose between: which rows
// apply, what each shows, the bits each row owns in the two words, the statistics code of each row, and
// the profile's tag defaults applied to the print word.
#pragma once
#include "framework/core/cstring.h"

class ent_tp;

enum FeatureTagRow {
    kTagRowX, kTagRowY, kTagRowZ, kTagRowSize, kTagRowInclAngle, kTagRowAngleXY, kTagRowAngleYZ, kTagRowAngleZX,
    kTagRowPolarRadius, kTagRowPolarAngle, kTagRowTolerance, kTagRowText, kTagRowGdtTol, kTagRowGdtAngle,
    kTagRowCount
};

// A point measured with method 'E': its polar-radius row is the normal deviation.
bool IsVectorPoint(const ent_tp& f);
int PrintTagBit(const ent_tp& f, int row);
int SpcTagBit(const ent_tp& f, int row);

struct CFeatureTagRows {
    bool available = false;  // false: the step can carry no tag of this dialog
    bool applies[kTagRowCount] = {};
    CString values[kTagRowCount];
    CString title;
    // Labels 5134 (X row), 5143 (size row), 5145 (AX/Y row) and 5158 (polar-radius row).
    CString xLabel, sizeLabel, angleLabel, polarLabel;
};

// The rows of the feature, as the feature tags dialog shows them.
void FillTagRows(const ent_tp& f, CFeatureTagRows& rows);

// The box values of both columns from the tag words, and back. Writing sets the bits of every row and
// leaves the others; the print word's bit 10 then says whether any other bit is set.
void LoadTagChecks(const ent_tp& f, int print[kTagRowCount], int spc[kTagRowCount]);
void WritePrintChecks(ent_tp& f, const int print[kTagRowCount]);
void WriteSpcChecks(ent_tp& f, const int spc[kTagRowCount]);
void SetPrintSummaryBit(ent_tp& f);

// The characteristic code of a row (0 for the text and GD&T-angle rows), and the code's name in the
// characteristic's name ("" for a code without one).
char TagRowCode(const ent_tp& f, int row);
CString CharacteristicCodeName(char code);

// The "Tag Defaults" profile applied to the print word of a feature whose rows are filled; bit 10 then
// follows the other bits of a word it wrote.
void ApplyTagDefaults(ent_tp& f, const CFeatureTagRows& rows);
bool ReadTagDefault(const char* key);
