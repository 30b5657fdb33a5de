/*
 * Stores program statements with their file lines, splits them into tokens and classifies them by
 * the first ones. Queries go through TokenizeStatement, which overwrites the shared tokens, so
 * tokens always belong to the statement asked about last. LoadKeywords has to run before
 * statements can be matched with the keyword table. AdvanceStatement then uses those matches to
 * move the read position.
 */
#include "ornvik/model/statementstore.h"
#include <charconv>
#include <cmath>
#include <cstring>
#include "framework/core/stringtable.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
CString Upper(CString s) { return s.MakeUpper(); }
}  // namespace

CImportSettings CImportSettings::Current(const CFeatureHost& host) {
    CImportSettings s;
    // The :: is needed, as the bare name would mean the class's own member here.
    s.overTravel = ::overTravel;
    s.standOff = ::standOff;
    s.traverseSpeed = ::traverseSpeed;
    s.probingSpeed = ::probingSpeed;
    s.blending = systemState.blending;
    const DWORD modes = systemState.generalFlags.GetWord();
    s.unitFactor = GetUnitFactor(&modes);
    s.stylusId = GetCurrentStylusId(host);
    // The radius is looked up by the id just stored, so the two assignments cannot be swapped.
    s.tipRadius = GetStylusRadius(s.stylusId);
    s.pcsSlot = host.pcs.current;
    return s;
}

namespace {
// The text after a leading plus sign, which from_chars does not take.
const char* SkipPlus(const char* text) { return *text == '+' && text[1] != '-' ? text + 1 : text; }
}  // namespace

double ReadLeadingNumber(const CString& text) {
    const char* begin = SkipPlus(text.c_str());
    double value = 0.0;
    auto [end, error] = std::from_chars(begin, begin + std::strlen(begin), value, std::chars_format::general);
    // Text after the number is ignored, so "12.5MM" reads 12.5. Text not starting with a number, a
    // value too large for a double, "inf" and "nan" all read 0, which callers cannot tell from a
    // real 0.
    return error == std::errc() && std::isfinite(value) ? value : 0.0;
}

int ReadLeadingInt(const CString& text) {
    const char* begin = SkipPlus(text.c_str());
    int value = 0;
    auto [end, error] = std::from_chars(begin, begin + std::strlen(begin), value);
    // Reading stops at the first character that is not a digit: "12.7" gives 12. A number too
    // large for an int gives 0.
    return error == std::errc() ? value : 0;
}

bool StringsEqual(const CString& a, const CString& b) { return a.Compare(b.c_str()) == 0; }
bool StringsDiffer(const CString& a, const CString& b) { return !StringsEqual(a, b); }

// The keywords go too, so LoadKeywords has to be called again before statements are classified.
void CStringArrayStorage::Clear() {
    keywords.clear();
    statements.clear();
    fileLines.clear();
    tokens.clear();
    idText.Empty();
    readPos = statementCount = idKind = 0;
}

int CStringArrayStorage::AddStatement(const CString& text, int fileLine) {
    // Refused before either list grows, which keeps statements and fileLines the same length.
    if (text.IsEmpty()) return -1;
    statements.push_back(text);
    fileLines.push_back(fileLine > 0 ? fileLine : int(statements.size()));
    return GetStatementCount() - 1;
}

int CStringArrayStorage::GetFileLine(int n) const {
    return n >= 0 && std::size_t(n) < fileLines.size() ? fileLines[std::size_t(n)] : n + 1;
}

int CStringArrayStorage::GetStatementCount() {
    statementCount = int(statements.size());
    return statementCount;
}

int CStringArrayStorage::LoadKeywords() {
    keywords.clear();
    // Kept upper-cased: every statement's first token is compared with them.
    for (int id = kFirstKeyword; id < kFirstKeyword + kKeywordCount; ++id) keywords.push_back(Upper(AfxLoadString(UINT(id))));
    return int(keywords.size());
}

CString CStringArrayStorage::Keyword(int id) const {
    // An id below the first keyword wraps to a huge index, so the one comparison below rejects ids
    // on both sides of the range.
    std::size_t i = std::size_t(id - kFirstKeyword);
    return i < keywords.size() ? keywords[i] : CString();
}

int CStringArrayStorage::TokenizeStatement(int n, const CString& delimiter, bool upper) {
    // Cleared before the checks, so that a failed call leaves no tokens of an earlier statement
    // behind.
    tokens.clear();
    if (n < 0 || n >= int(statements.size()) || statements[std::size_t(n)].IsEmpty()) return -1;
    const CString& statement = statements[std::size_t(n)];
    // An empty delimiter turns delimiter splitting off.
    const char delim = delimiter.IsEmpty() ? '\0' : delimiter[0];
    CString token;
    auto endToken = [&] {
        token.Trim();
        if (!token.IsEmpty()) {
            if (tokens.empty() || upper) token.MakeUpper();
            tokens.push_back(token);
        }
        token.Empty();
    };
    for (char c : statement) {
        if (delim && c == delim) {
            endToken();
        } else if (c == '/') {
            // A slash ends a token only after these three words: "GOTO/1,2" gives GOTO, 1 and 2,
            // while "A/B,1" gives A/B and 1. Empty tokens are dropped, so later ones move up a
            // place.
            CString head = Upper(token);
            if (head == "FLY" || head == "GOTARG" || head == "GOTO")
                endToken();
            else
                token += c;
        } else {
            token += c;
        }
    }
    token.Trim();
    if (!token.IsEmpty()) {
        if (upper) token.MakeUpper();
        tokens.push_back(token);
    }
    return int(tokens.size());
}

int CStringArrayStorage::GetStatementKeyword(int n) {
    if (TokenizeStatement(n, ",", false) <= 0) return kNoToken;
    // A statement with no delimiter comes back in its own case, while the keywords are held in
    // upper case.
    CString first = Upper(tokens[0]);
    for (std::size_t i = 0; i < keywords.size(); ++i)
        if (StringsEqual(first, keywords[i])) return kFirstKeyword + int(i);
    return kNoKeyword;
}

CString CStringArrayStorage::GetDbid() {
    for (int n = 0; n < int(statements.size()); ++n) {
        if (TokenizeStatement(n, ",", false) <= 0) return {};
        // The first statement with DBID anywhere in its first token decides, even if it has no
        // second token and the result is empty.
        if (Upper(tokens[0]).Find("DBID") >= 0) return tokens.size() > 1 ? tokens[1] : CString();
    }
    return {};
}

int CStringArrayStorage::GetFeedRateKind(int n) {
    if (TokenizeStatement(n, ",", true) <= 0) return kEmptyFeedRate;
    // With no keywords loaded, Keyword returns an empty text and every statement that has a token
    // counts as the wrong one.
    if (StringsDiffer(tokens[0], Keyword(kValue))) return kWrongStatement;
    if (tokens.size() < 2 || StringsDiffer(tokens[1], "FEDRAT")) return kNotFeedRate;
    if (tokens.size() > 2 && tokens[2] == "POSVEL") return kTraverseVelocity;
    if (tokens.size() > 2 && tokens[2] == "MESVEL") return kMeasurementVelocity;
    return kNotFeedRate;
}

int CStringArrayStorage::GetFlyMode(int n) {
    if (TokenizeStatement(n, ",", true) <= 0) return kEmptyFeedRate;
    if (StringsDiffer(tokens[0], "FLY")) return kWrongStatement;
    return tokens.size() > 1 && tokens[1] == "RADIUS" ? kFlyRadius : kFlyOther;
}

// Statement n only supplies the keyword; the search and the step forward start from readPos.
int CStringArrayStorage::AdvanceStatement(int n) {
    int keyword = GetStatementKeyword(n);
    if (keyword == kNoKeyword) return readPos;
    int advance = 0;
    if (keyword >= kFeatCircle && keyword <= kFeatSphere) {
        int last = int(statements.size()) - 1;
        // On the last statement readPos stays where it is.
        if (readPos < last) {
            advance = 1;  // when no "ENDMEAS" follows
            for (int i = readPos; i <= last; ++i) {
                if (GetStatementKeyword(i) == kEndMeas) {
                    // Stops on the closing statement itself, not after it: from readPos 4 with the
                    // end at 9, the advance is 5 and readPos becomes 9.
                    advance = i - readPos;
                    break;
                }
            }
        }
    } else if (keyword >= kOutput && keyword <= kFly) {
        advance = 1;
    }
    readPos += advance;
    return readPos;
}
