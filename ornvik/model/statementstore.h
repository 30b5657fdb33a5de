// The statement store of the feature import: the lines of a DMIS-like text, split into tokens by keyword.
#pragma once
#include <vector>
#include "framework/core/archive.h"

class CFeatureHost;

// The motion settings and the machine state an import reads. It works on a copy, so that the file's VALUE
// and FLY statements reach only its records and paths, never the moves the machine makes afterwards.
struct CImportSettings {
    double overTravel = 0.0, standOff = 0.0, traverseSpeed = 0.0, probingSpeed = 0.0;
    int blending = 0;
    double unitFactor = 1.0;  // of the lengths the file writes
    double tipRadius = 0.0;
    int stylusId = 0;
    int pcsSlot = 0;

    // The records are made in the host's current coordinate system, with its current stylus.
    static CImportSettings Current(const CFeatureHost& host);
};

// Reads a number from the start of the text; 0 when it does not begin with one.
double ReadLeadingNumber(const CString& text);
int ReadLeadingInt(const CString& text);

// Lives only in memory; its Serialize is the framework's and stores nothing.
class CStringArrayStorage : public CObject {
public:
    enum { kFirstKeyword = 20000, kKeywordCount = 32 };
    enum Keyword {
        kFeatCircle = 20000, kFeatSphere = 20007, kMeasCircle = 20008, kPtMeas = 20016, kEndMeas = 20017,
        kOutput = 20018, kValue = 20028, kFly = 20031,
    };
    enum Code {
        kNoToken = -1, kNoKeyword = -5, kEmptyFeedRate = -6, kWrongStatement = -7, kNotFeedRate = -8,
        kTraverseVelocity = 21000, kMeasurementVelocity = 21001, kFlyRadius = 21002, kFlyOther = 21003,
    };

    void Clear();
    // The index of the new statement; an empty text is not added and gives -1. The file line is 1-based;
    // without one the statement's own number stands in.
    int AddStatement(const CString& text, int fileLine = 0);
    int GetFileLine(int n) const;
    int GetStatementCount();
    // The texts of string ids 20000 to 20031; their number.
    int LoadKeywords();
    void SetIdentification(int kind, const CString& text) {
        idKind = kind;
        idText = text;
    }
    int GetIdKind() const { return idKind; }
    CString GetIdText() const { return idText; }

    // Splits statement n at the delimiter into tokens; their number, or -1 for an empty or missing statement.
    int TokenizeStatement(int n, const CString& delimiter, bool upper);
    // The keyword id of statement n's first token; -1 without tokens, -5 when it is no keyword.
    int GetStatementKeyword(int n);
    // The second token of the first statement whose first token contains "DBID".
    CString GetDbid();
    int GetFeedRateKind(int n);
    int GetFlyMode(int n);
    // Moves readPos past the statement or block at statement n; the new readPos.
    int AdvanceStatement(int n);

    CImportSettings settings;
    std::vector<CString> keywords;
    std::vector<CString> statements;
    std::vector<int> fileLines;  // of each statement
    std::vector<CString> tokens;
    CString idText;
    int readPos = 0;
    int statementCount = 0;
    int idKind = 0;

private:
    CString Keyword(int id) const;
};

bool StringsEqual(const CString& a, const CString& b);
bool StringsDiffer(const CString& a, const CString& b);
