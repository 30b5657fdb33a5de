/*
 * Reads vector-point text in layers: a number scanner, a key finder that tells short keys from the
 * tails of longer ones, line parsers built on both, and a class that holds the lines and finds
 * blocks in them. Lines are upper-cased before keys are matched, and signs are set apart before a
 * record is split into numbers. SetLines stores the text, rewinds the reading position and
 * rebuilds the label index that the block methods depend on. Parsers return numbers as text, so a
 * caller can show them as written or convert them.
 */
#include "vpfile.h"
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {
constexpr const char* kNumberChars = "+-.0123456789";

// The test for '\0' is needed because strchr also finds the terminator of kNumberChars and would
// take a zero character for a number character.
bool IsNumberChar(char c) { return c != '\0' && std::strchr(kNumberChars, c) != nullptr; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Keys that end in a shorter key: "PROBE:" holds "E:", "TEXT:" holds "T:".
constexpr const char* kLongKeys[] = {"PROBESP:", "TRAVSP:", "PROBE:", "TEXT:", "IP:", "IP="};

// The number that begins at i: sign, digits and point, and an exponent only when digits follow it. Its
// length, or 0 when no digit makes it a number.
size_t ScanNumber(const CString& s, size_t i) {
    size_t j = i;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t digits = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++digits;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && IsDigit(s[j])) ++j, ++digits;
    }
    // A sign or point alone, such as "-" or "-.", has no digit and is no number; "5." and ".5"
    // are.
    if (digits == 0) return 0;
    // The exponent is taken only with a digit behind it. "1E-5" gives length 4, while in
    // "1.5E:0.2" the number ends after "1.5" and "E:" remains a key.
    if (j < s.size() && (s[j] == 'E' || s[j] == 'e')) {
        size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (k < s.size() && IsDigit(s[k])) {
            while (k < s.size() && IsDigit(s[k])) ++k;
            j = k;
        }
    }
    return j - i;
}

// The next number at or after from; its text, and from moved past the run it stood in.
CString NextNumber(const CString& s, size_t& from) {
    for (size_t i = from; i < s.size(); ++i) {
        if (!IsNumberChar(s[i])) continue;
        const size_t n = ScanNumber(s, i);
        // Only one character is passed here, so a stray sign does not hide the number behind it:
        // "+-5" fails at '+' and gives "-5" on the next turn.
        if (n == 0) continue;
        size_t end = i + n;
        while (end < s.size() && IsNumberChar(s[end])) ++end;
        // The rest of the run is dropped with the number: "1.2.3" gives "1.2" and ".3" is never
        // returned. In the same way "1.0-2.0" would lose its second number, which is why record
        // parsers call SeparateSigns first.
        from = end;
        return s.substr(i, n);
    }
    // With from at the end, further calls also return an empty string, which callers take as the
    // end of the numbers.
    from = s.size();
    return CString();
}

bool StartsWith(const CString& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }
}  // namespace

CString NormalizeVectorPointLine(const CString& line) {
    CString out = line;
    for (const char* key : {"X =", "Y =", "Z =", "I =", "J =", "K ="}) {
        const size_t at = out.find(key);
        // Removes one blank, the one between letter and '='. The keys are matched in capitals, so
        // callers pass an upper-cased line.
        if (at != std::string::npos) out.erase(at + 1, 1);
    }
    return out;
}

// Leading blanks stay, so an indented "START" is not equal to the label. IndexLabels relies on the
// same rule when it passes over lines that begin with a blank.
CString VectorPointUpper(const CString& line) {
    CString upper = line;
    upper.MakeUpper();
    upper.TrimRight();
    return upper;
}

CString SeparateSigns(const CString& line) {
    CString out;
    out.reserve(line.size() + 8);
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if ((c == '+' || c == '-') && i > 0 && line[i - 1] != ' ') {
            // The sign belongs to an exponent only when a digit or point stands before the E.
            // "1E-5" stays whole, but "PROBE-5" becomes "PROBE -5".
            const bool exponent = (line[i - 1] == 'E' || line[i - 1] == 'e') && i > 1 &&
                                  (IsDigit(line[i - 2]) || line[i - 2] == '.');
            if (!exponent) out += ' ';
        }
        out += c;
    }
    return out;
}

// Tries each occurrence until one is not the tail of a longer key. In "PROBE:1 E:0.5" the key "E:"
// is first found at 4, inside "PROBE:", and then accepted at 8. A new key that ends in an existing
// one has to be added to kLongKeys, or its tail will be read as the short key.
int FindVectorPointKey(const CString& upper, const char* key) {
    const size_t keyLength = std::strlen(key);
    for (size_t at = upper.find(key); at != std::string::npos; at = upper.find(key, at + 1)) {
        bool tail = false;
        for (const char* longer : kLongKeys) {
            const size_t n = std::strlen(longer);
            // Entries no longer than the key are passed over, so "PROBE:" does not rule itself
            // out.
            if (n <= keyLength || std::strcmp(longer + n - keyLength, key) != 0) continue;
            const size_t extra = n - keyLength;
            if (at >= extra && upper.compare(at - extra, n, longer) == 0) tail = true;
        }
        if (!tail) return int(at);
    }
    return -1;
}

CString ValueAfterKey(const CString& upper, const char* key, int skip) {
    const int at = FindVectorPointKey(upper, key);
    if (at < 0) return CString();
    size_t from = size_t(at) + (skip < 0 ? std::strlen(key) : size_t(skip));
    return NextNumber(upper, from);
}

std::vector<CString> ReadVectorPointNumbers(const CString& text, size_t count) {
    std::vector<CString> numbers;
    size_t from = 0;
    // May return fewer than count, so callers check the size before they accept a record.
    while (numbers.size() < count) {
        CString n = NextNumber(text, from);
        if (n.empty()) break;
        numbers.push_back(std::move(n));
    }
    return numbers;
}

double VectorPointNumber(const CString& text) { return std::strtod(text.c_str(), nullptr); }

bool VectorPointStylusNumber(const CString& text, int& number) {
    const double value = VectorPointNumber(text);
    // Written as a negated range so that NaN fails too. The check must come before the cast, since
    // converting a double outside the int range is undefined. "2.7" gives 2; "-1" is refused and
    // number keeps its value.
    if (!(value >= 0 && value <= INT_MAX)) return false;
    number = int(value);
    return true;
}

bool IsVectorPointLabel(const CString& upper, const char* label) { return upper == label; }

// The marks count anywhere on the line, so "X=1 // NOTE" is a remark as a whole and its X is not
// read.
bool IsVectorPointRemark(const CString& upper) {
    return upper.find("REM") != std::string::npos || upper.find("//") != std::string::npos ||
           upper.find("**") != std::string::npos;
}

bool IsVectorPointTextLine(const CString& upper) {
    return IsVectorPointRemark(upper) || FindVectorPointKey(upper, "M:") >= 0 || FindVectorPointKey(upper, "TEXT:") >= 0;
}

CString TextAfterKey(const CString& upper, const char* key) {
    const int at = FindVectorPointKey(upper, key);
    if (at < 0) return CString();
    CString text = upper.substr(size_t(at) + std::strlen(key));
    text.Trim();
    return text;
}

// The order decides lines that fit several kinds: "REM M:A" is a remark, not a message. "PROBE:"
// without a number after it falls through to Other.
VectorPointLine ClassifyVectorPointLine(const CString& upper) {
    if (IsVectorPointLabel(upper, "START")) return VectorPointLine::Start;
    if (IsVectorPointLabel(upper, "STOP")) return VectorPointLine::Stop;
    if (IsVectorPointRemark(upper)) return VectorPointLine::Remark;
    if (FindVectorPointKey(upper, "M:") >= 0) return VectorPointLine::Message;
    if (FindVectorPointKey(upper, "TEXT:") >= 0) return VectorPointLine::Text;
    if (!ValueAfterKey(upper, "PROBE:").empty()) return VectorPointLine::Probe;
    return VectorPointLine::Other;
}

bool ParseBareRecord(const CString& line, VectorPointRecord& record) {
    CString t = line;
    t.Trim();
    if (t.empty() || !IsNumberChar(t[0])) return false;
    // Signs are set apart first, so "1.0-2.0 3 0 0 1" yields six numbers. Numbers after the sixth
    // are ignored; with fewer, the record keeps the values found but the result is false.
    const std::vector<CString> n = ReadVectorPointNumbers(SeparateSigns(t), 6);
    for (size_t i = 0; i < n.size(); ++i) {
        if (i < 3) {
            record.xyz[i] = n[i];
        } else {
            record.ijkText[i - 3] = n[i];
            record.ijk[i - 3] = VectorPointNumber(n[i]);
        }
    }
    return n.size() == 6;
}

bool ParseKeyedRecord(const CString& line, VectorPointRecord& record) {
    CString t = VectorPointUpper(line);
    t.TrimLeft();
    if (t.find('X') == std::string::npos) return false;
    t = SeparateSigns(t);
    static constexpr const char* kKeys[6][2] = {{"X=", "X:"}, {"Y=", "Y:"}, {"Z=", "Z:"},
                                                {"I=", "I:"}, {"J=", "J:"}, {"K=", "K:"}};
    for (int i = 0; i < 6; ++i) {
        CString v = ValueAfterKey(t, kKeys[i][0]);
        // The colon form is tried when "X=" is absent and also when no number follows it.
        if (v.empty()) v = ValueAfterKey(t, kKeys[i][1]);
        if (v.empty()) return false;
        if (i < 3) {
            record.xyz[i] = v;
        } else {
            record.ijkText[i - 3] = v;
            record.ijk[i - 3] = VectorPointNumber(v);
        }
    }
    return true;
}

bool ParseMeasurePoint(const CString& line, VectorPointRecord& record) {
    // A failed bare attempt can leave values in the record, but a keyed success overwrites all
    // six, so after true nothing is left over.
    return ParseBareRecord(line, record) || ParseKeyedRecord(line, record);
}

bool ParseIntermediatePoint(const CString& line, CString xyz[3]) {
    const CString upper = VectorPointUpper(line);
    size_t from = std::string::npos;
    if (StartsWith(upper, "I:") || StartsWith(upper, "I=")) {
        from = 2;
    } else {
        for (const char* key : {"IP:", "IP="}) {
            const size_t at = upper.find(key);
            // Keeps the earlier of the two spellings, and both are three characters long. With
            // "IP:X1 Y2 Z3" reading starts at the X, and the letters between the numbers are
            // skipped.
            if (at != std::string::npos && (from == std::string::npos || at + 3 < from)) from = at + 3;
        }
    }
    if (from == std::string::npos) return false;
    // A complete keyed point holds "I:" as its direction, not as a position to move to.
    VectorPointRecord keyed;
    if (ParseKeyedRecord(NormalizeVectorPointLine(upper), keyed)) return false;
    const std::vector<CString> n = ReadVectorPointNumbers(SeparateSigns(upper.substr(from)), 3);
    // At most three numbers were requested, so xyz needs room for three; on false it may be partly
    // filled.
    for (size_t i = 0; i < n.size(); ++i) xyz[i] = n[i];
    return n.size() == 3;
}

std::vector<VectorPointRow> VectorPointRows(const CString& line, int decimals) {
    std::vector<VectorPointRow> rows;
    const CString upper = VectorPointUpper(line);
    auto add = [&rows](const char* type, const CString& description, const CString& first = CString()) {
        VectorPointRow row;
        row.type = type;
        row.description = description;
        row.values[0] = first;
        rows.push_back(std::move(row));
    };
    if (IsVectorPointRemark(upper)) {
        // "REM" wins over "//", and "//" over "**", wherever they stand: "// REM A" shows "A". The
        // remark test above ensures that one of them is found before substr uses the position.
        size_t at = upper.find("REM");
        size_t length = 3;
        if (at == std::string::npos) at = upper.find("//"), length = 2;
        if (at == std::string::npos) at = upper.find("**"), length = 2;
        CString text = upper.substr(at + length);
        text.TrimLeft();
        add("Remarks", text);
        return rows;
    }
    static constexpr const char* kTexts[3][2] = {{"N:", "Name"}, {"M:", "Text"}, {"TEXT:", "Text"}};
    // No return follows, so one line can add several rows. "N:PART 1 H:0.1" gives a Name row with
    // "PART 1 H:0.1" and also a +Tol row.
    for (const auto& t : kTexts)
        if (FindVectorPointKey(upper, t[0]) >= 0) add(t[1], TextAfterKey(upper, t[0]));
    for (const auto& t : {std::pair{"PROBESP:", "Pr Sp"}, std::pair{"TRAVSP:", "Trav Sp"}}) {
        const CString v = ValueAfterKey(upper, t.first);
        if (!v.empty()) add(t.second, CString(), v);
    }
    if (const CString v = ValueAfterKey(upper, "PROBE:"); !v.empty()) {
        int number = 0;
        add("Probe", CString(), VectorPointStylusNumber(v, number) ? FormatString("%d", number) : "not a stylus number");
    }
    static constexpr const char* kLengths[5][2] = {
        {"H:", "+Tol"}, {"L:", "-Tol"}, {"E:", "Pr Dev."}, {"S:", "Stnd Off"}, {"O:", "Over Trvl"}};
    for (const auto& t : kLengths) {
        const CString v = ValueAfterKey(upper, t[0]);
        if (!v.empty()) add(t[1], CString(), FormatString("%.*lf", decimals, VectorPointNumber(v)));
    }
    const CString normal = NormalizeVectorPointLine(upper);
    CString ip[3];
    if (ParseIntermediatePoint(normal, ip)) {
        add("IP", CString());
        // rows.back() is the row just added; the direction columns stay empty for an intermediate
        // point.
        for (int i = 0; i < 3; ++i) rows.back().values[i] = ip[i];
    }
    VectorPointRecord mp;
    if (ParseMeasurePoint(normal, mp)) {
        add("MP", CString());
        for (int i = 0; i < 3; ++i) {
            rows.back().values[i] = mp.xyz[i];
            rows.back().values[i + 3] = mp.ijkText[i];
        }
    }
    return rows;
}

bool CVectorPointFile::Load(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<CString> lines;
    std::string line;
    while (std::getline(in, line)) {
        // The file is opened in binary mode, so the carriage return of a CR LF line end is still
        // there and is removed by hand.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.emplace_back(std::move(line));
    }
    // Tested before SetLines, so a read error leaves the lines loaded earlier in place.
    if (in.bad()) return false;
    SetLines(std::move(lines));
    return true;
}

void CVectorPointFile::SetLines(std::vector<CString> lines) {
    m_lines = std::move(lines);
    m_position = 0;
    m_bOpen = true;
    IndexLabels();
}

void CVectorPointFile::Close() {
    m_lines.clear();
    m_starts.clear();
    m_stops.clear();
    m_position = 0;
    m_bOpen = false;
}

void CVectorPointFile::IndexLabels() {
    m_starts.clear();
    m_stops.clear();
    // The stored indexes are valid only for the present m_lines, so whatever replaces the lines
    // must run this again, as SetLines does.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const CString& l = m_lines[i];
        // A leading blank makes no label, so most lines are passed without a converted copy.
        if (l.size() < 4 || std::isspace(static_cast<unsigned char>(l[0]))) continue;
        const CString upper = VectorPointUpper(l);
        if (upper == "START") m_starts.push_back(i);
        if (upper == "STOP") m_stops.push_back(i);
    }
}

int CVectorPointFile::CountBlockLabels(bool* mismatch) const {
    const bool differ = m_starts.size() != m_stops.size();
    if (mismatch) *mismatch = differ;
    // Only the totals are compared, not the order of the labels: three START and two STOP lines
    // give 0.
    return differ ? 0 : int(m_starts.size());
}

size_t CVectorPointFile::SeekBlock(int n) const {
    // The line after a START has index 1 or more, which leaves 0 free to mean no such block. The
    // result equals the line count when START is the last line, so callers test the bound before
    // reading.
    return n >= 1 && size_t(n) <= m_starts.size() ? m_starts[size_t(n) - 1] + 1 : 0;
}

int CVectorPointFile::CountBlockRecords(int n, VectorPointRecord* last) const {
    const size_t first = SeekBlock(n);
    if (first == 0) return -1;
    int count = 0;
    VectorPointRecord record;
    for (size_t i = first; i < m_lines.size(); ++i) {
        const CString upper = VectorPointUpper(m_lines[i]);
        const VectorPointLine kind = ClassifyVectorPointLine(upper);
        if (kind == VectorPointLine::Stop) break;
        // A second START before the STOP is passed over like remarks and texts, and counting goes
        // on. Points on a line classed as Probe are not counted.
        if (kind != VectorPointLine::Other) continue;
        if (ParseMeasurePoint(NormalizeVectorPointLine(upper), record)) {
            ++count;
            if (last) *last = record;
        }
    }
    return count;
}

CString CVectorPointFile::BlockName(int n) const {
    const size_t first = SeekBlock(n);
    for (size_t i = first; first != 0 && i < m_lines.size(); ++i) {
        const CString upper = VectorPointUpper(m_lines[i]);
        // A block left open is named by its number, as one without a name.
        if (upper == "STOP" || upper == "START") break;
        const int at = FindVectorPointKey(upper, "N:");
        // Unlike TextAfterKey this does not trim, so a blank after "N:" stays in the name.
        if (at >= 0) return upper.substr(size_t(at) + 2);
    }
    return FormatString("%d", n);
}

CString CVectorPointFile::FindHeaderValue(const char* key) const {
    for (const CString& line : m_lines) {
        const CString upper = VectorPointUpper(line);
        if (IsVectorPointTextLine(upper) || FindVectorPointKey(upper, key) < 0) continue;
        // The first line with the key decides, even when no number follows it. Reading starts two
        // characters past the start of the key, which is its end for a key such as "H:".
        return ValueAfterKey(upper, key, 2);
    }
    return CString();
}

bool CVectorPointFile::FindUnit(bool& metric) const {
    for (const CString& line : m_lines) {
        const CString upper = VectorPointUpper(line);
        if (IsVectorPointTextLine(upper)) continue;
        const int at = FindVectorPointKey(upper, "U:");
        if (at < 0) continue;
        // Only an M directly after "U:" means metric: "U:MM" gives true, "U:IN" or a bare "U:"
        // false. Without a "U:" line metric is left unchanged.
        metric = size_t(at) + 2 < upper.size() && upper[size_t(at) + 2] == 'M';
        return true;
    }
    return false;
}

bool CVectorPointFile::ReadLine(CString& line) {
    // At the end neither line nor the position changes. The position counts like the result of
    // SeekBlock, as the index of the next line to read.
    if (m_position >= m_lines.size()) return false;
    line = m_lines[m_position++];
    return true;
}
