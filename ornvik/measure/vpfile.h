// The vector-point file: blocks between START and STOP lines, the keyed settings and the point records. The
// import and the viewer read it through these functions, so both see a line the same way.
#pragma once
#include <vector>
#include "framework/core/cstring.h"

// The first "X =" .. "K =" of the line lose their blank: "X =" becomes "X=".
CString NormalizeVectorPointLine(const CString& line);

// A copy in upper case, trailing blanks removed: the form every key and label is matched in.
CString VectorPointUpper(const CString& line);

// A blank before each '+' or '-' that follows something other than a blank, so "1.0-2.0" reads as two
// numbers; the sign of an exponent ("1e-5") stays with its number.
CString SeparateSigns(const CString& line);

// The position of the key in the upper-cased line, -1 when it is absent. A key that is only the tail of a
// longer key ("E:" of "PROBE:") does not count.
int FindVectorPointKey(const CString& upper, const char* key);

// The number text after the key: the first number that starts after the key (searched from skip characters
// past its start, or from its end when skip is negative). Empty when the key or a number is missing.
CString ValueAfterKey(const CString& upper, const char* key, int skip = -1);

// The numbers of text one after another, exponents included; count of them at most.
std::vector<CString> ReadVectorPointNumbers(const CString& text, size_t count);
double VectorPointNumber(const CString& text);
// The stylus number of a "PROBE:" value; false when the text holds no number a stylus can have.
bool VectorPointStylusNumber(const CString& text, int& number);

bool IsVectorPointLabel(const CString& upper, const char* label);
// "REM", "//" or "**": nothing else on the line is read.
bool IsVectorPointRemark(const CString& upper);
// Message and remark lines carry no settings.
bool IsVectorPointTextLine(const CString& upper);
// The text after the key, blanks trimmed at both ends.
CString TextAfterKey(const CString& upper, const char* key);

// What a line of a block is to the import, in the order it is judged; Other lines carry settings and
// points.
enum class VectorPointLine { Start, Stop, Remark, Message, Text, Probe, Other };
VectorPointLine ClassifyVectorPointLine(const CString& upper);

// A measure point's six values: X, Y, Z as written, I, J, K.
struct VectorPointRecord {
    CString xyz[3];
    double ijk[3] = {0.0, 0.0, 0.0};
    CString ijkText[3];
};
// Six numbers on a line that begins with one.
bool ParseBareRecord(const CString& line, VectorPointRecord& record);
// Each of X, Y, Z, I, J, K after "X=" or else "X:"; the values found before a missing one are kept.
bool ParseKeyedRecord(const CString& line, VectorPointRecord& record);
// Either form, on the normalised line.
bool ParseMeasurePoint(const CString& line, VectorPointRecord& record);
// "I:" or "I=" at the start of the line, "IP:" or "IP=" anywhere, and not a keyed measure point.
bool ParseIntermediatePoint(const CString& line, CString xyz[3]);

// One row of the viewer: type, description and the six value columns.
struct VectorPointRow {
    CString type, description;
    CString values[6];
};
// The rows a line of a block adds to the viewer; decimals for the tolerance and distance rows.
std::vector<VectorPointRow> VectorPointRows(const CString& line, int decimals);

// The lines of a vector-point file, and its blocks by number from 1.
class CVectorPointFile {
public:
    // False when the file cannot be read.
    bool Load(const char* path);
    void SetLines(std::vector<CString> lines);
    bool IsOpen() const { return m_bOpen; }
    void Close();
    const std::vector<CString>& Lines() const { return m_lines; }

    // The block count, or 0 when START and STOP lines differ in number (mismatch then true).
    int CountBlockLabels(bool* mismatch = nullptr) const;
    // The line after the n-th START, 0 when there is none.
    size_t SeekBlock(int n) const;
    // Measure points of block n, -1 when it has no START; the last record read into last.
    int CountBlockRecords(int n, VectorPointRecord* last = nullptr) const;
    // The block's name: the text after its first "N:", else its number.
    CString BlockName(int n) const;
    // The value of the first line outside remarks and messages that holds the key; empty when none.
    CString FindHeaderValue(const char* key) const;
    // The character after the first "U:", 0 when no line holds one.
    bool FindUnit(bool& metric) const;

    // The reading position: the index of the next line.
    size_t m_position = 0;
    bool ReadLine(CString& line);

private:
    std::vector<CString> m_lines;
    std::vector<size_t> m_starts;  // line index of each START
    std::vector<size_t> m_stops;
    bool m_bOpen = false;
    void IndexLabels();
};
