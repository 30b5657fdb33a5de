/*
 * Reads measurements from text lines into records of one characteristic. Each line is first
 * checked for values that are not finite numbers; such a line is listed in refused and adds
 * nothing. Otherwise ParseSubgroupLine takes every number of the line, or ParseImportLine takes
 * one value with its date, time and texts. Both find the extent of a number with ValueRunLength,
 * so the check and the parsers agree on where a value ends.
 */
#include "ornstat/model/asciiimport.h"
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
constexpr const char* kValueChars = "+-.0123456789";
constexpr const char* kDateChars = "-.0123456789/";
constexpr const char* kTimeChars = "-.0123456789/:";

// strchr also finds the terminating zero, so a zero character has to be ruled out first.
bool IsValueChar(char c) { return c && std::strchr(kValueChars, c); }

size_t RunLength(const CString& text, size_t from, const char* chars) {
    size_t end = text.find_first_not_of(chars, from);
    return (end == CString::npos ? text.size() : end) - from;
}

// A run of value characters, with an exponent that follows it read as part of the number.
size_t ValueRunLength(const CString& text, size_t from) {
    size_t n = RunLength(text, from, kValueChars);
    const size_t e = from + n;
    // The exponent counts only if a digit follows it: "1.5e-3" grows from 3 to 6 characters, while
    // "12E" stays at 2 and leaves the letter to the text behind it.
    if (n && e + 1 < text.size() && (text[e] == 'e' || text[e] == 'E')) {
        size_t digits = e + 1;
        if (text[digits] == '+' || text[digits] == '-') ++digits;
        if (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
            n = digits + RunLength(text, digits, "0123456789") - from;
    }
    return n;
}

double Convert(const CString& text, size_t from, size_t length) { return std::atof(text.substr(from, length).c_str()); }

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// "nan", "inf" or "infinity" as a word of its own at from, any case: what a printf of a damaged number
// writes, so an export of bad data does not read back as a title line.
bool IsNonFiniteWord(const CString& text, size_t from) {
    // A letter before or after makes it part of a longer word, so "info" does not match.
    if (from > 0 && IsLetter(text[from - 1])) return false;
    size_t end = from;
    while (end < text.size() && IsLetter(text[end])) ++end;
    CString word = text.substr(from, end - from);
    for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
    return word == "nan" || word == "inf" || word == "infinity";
}

// The value run at from (length n) converts to no finite number: out of range ("1e999"), or a sign before
// a non-finite word ("-nan", "+inf"), which would read as 0.
bool IsNonFiniteValue(const CString& text, size_t from, size_t n) {
    // A length of 0 means that no value character stands at from, so only a word can be meant.
    if (n == 0) return IsNonFiniteWord(text, from);
    if (!std::isfinite(Convert(text, from, n))) return true;
    const size_t after = from + n;
    // For "-nan" the run is just "-", which converts to a finite 0; the sign at its end and the
    // word behind it give it away.
    return after < text.size() && (text[after - 1] == '+' || text[after - 1] == '-') && IsNonFiniteWord(text, after);
}

// Takes in the letters after the run, so a refusal quotes "-nan" and not just "-".
CString ValueText(const CString& text, size_t from, size_t n) {
    size_t end = from + n;
    while (end < text.size() && IsLetter(text[end])) ++end;
    return text.substr(from, end - from);
}

void DropBlanks(CString& text) {
    size_t start = text.find_first_not_of(' ');
    text.erase(0, start == CString::npos ? text.size() : start);
}
}  // namespace

// The time comes back as a fraction of a day in m_dt: 12/30/1899 is day 0, so "06:00:00" gives
// 0.25. A blank text, or one with a slash, gives an invalid 0.0, which changes nothing when added
// to a date.
bool ParseTimeOfDay(const CString& text, COleDateTime& time) {
    // The framework reads a time only after a date; day 0 adds nothing to it.
    if (text.find_first_not_of(" ") == CString::npos || text.find('/') != CString::npos) {
        time = COleDateTime(0.0);
        time.SetStatus(COleDateTime::invalid);
        return false;
    }
    return time.ParseDateTime(("12/30/1899 " + text).c_str(), 0, DateOrder::monthFirst);
}

// "12.5, 03/07/2024, 06:00:00, A17, OP2" gives the value 12.5, the date with its time, serial
// number A17 and operator OP2; the fixtures stay empty. A line that does not start with a value
// character returns false. A line with no date keeps now.
bool ParseImportLine(const CString& line, const COleDateTime& now, CImportLine& out) {
    out = CImportLine();
    out.date = now;
    if (line.empty() || !IsValueChar(line[0])) return false;
    const size_t valueLength = ValueRunLength(line, 0);
    out.value = Convert(line, 0, valueLength);
    CString rest = line.substr(valueLength);
    DropBlanks(rest);

    size_t cut = rest.find_first_of(kDateChars);
    // Skips the separator, and anything else ahead of the first date character.
    if (cut != CString::npos) rest.erase(0, cut);
    const CString dateText = rest.substr(0, RunLength(rest, 0, kDateChars));
    bool dateFailed = false;
    if (!dateText.empty()) dateFailed = !out.date.ParseDateTime(dateText.c_str(), COleDateTime::dateOnly);
    if (rest.empty()) return true;

    rest.erase(0, dateText.size());
    DropBlanks(rest);
    cut = rest.find_first_of(kTimeChars);
    if (cut != CString::npos) rest.erase(0, cut);
    const CString timeText = rest.substr(0, RunLength(rest, 0, kTimeChars));
    if (!timeText.empty()) {
        COleDateTime time(0.0);
        ParseTimeOfDay(timeText, time);
        // Dates before day 0 store the time as a fraction pointing away from zero, so a plain sum
        // would go wrong. Day -1 at 06:00 is stored as -1.25; on the continuous scale it is -1 +
        // 0.25 = -0.75, which converts back to -1.25.
        out.date.m_dt = COleDateTime::FromContinuous(COleDateTime::ToContinuous(out.date.m_dt) + time.m_dt);
        // A time does not make a date that did not parse into one.
        if (!dateFailed) out.date.SetStatus(COleDateTime::valid);
    }

    CString* fields[5] = {&out.serialNumber, &out.operatorName, &out.fixture1, &out.fixture2, &out.fixture3};
    // The time text is still at the front of rest. Each pass first removes what the previous one
    // read, beginning with this.
    size_t previous = timeText.size();
    for (CString* field : fields) {
        if (rest.empty()) break;
        rest.erase(0, previous);
        DropBlanks(rest);
        // One comma at most is removed per pass, so an empty column gives an empty field and the
        // following texts keep their places.
        if (!rest.empty() && rest[0] == ',') {
            rest.erase(0, 1);
            DropBlanks(rest);
        }
        const size_t end = rest.find(',');
        *field = rest.substr(0, end);
        previous = field->size();
    }
    return true;
}

std::vector<double> ParseSubgroupLine(const CString& line) {
    std::vector<double> values;
    // The search stops on a value character, so n is at least 1 and the loop moves forward each
    // time.
    for (size_t at = line.find_first_of(kValueChars); at != CString::npos; ) {
        const size_t n = ValueRunLength(line, at);
        values.push_back(Convert(line, at, n));
        at = line.find_first_of(kValueChars, at + n);
    }
    return values;
}

void CAsciiImport::Refuse(int lineNumber, int field, const CString& text) {
    refused.push_back(FormatString("line %d, value %d: \"%s\" is not a finite number", lineNumber, field, text.c_str()));
}

// Stops at the first bad value and reports its position, counted from 1. The caller then drops the
// whole line, so no part of a subgroup is added.
bool CAsciiImport::RefusedSubgroupLine(const CString& line, int lineNumber) {
    int field = 0;
    for (size_t at = 0; at < line.size(); ++at) {
        const bool value = IsValueChar(line[at]);
        if (!value && !IsNonFiniteWord(line, at)) continue;
        const size_t n = value ? ValueRunLength(line, at) : 0;
        ++field;
        if (IsNonFiniteValue(line, at, n)) {
            Refuse(lineNumber, field, ValueText(line, at, n));
            return true;
        }
        // Together with the loop's ++at this lands just behind the run. A word, with n of 0, has
        // already returned above, so n is at least 1 here.
        at += n - 1;
    }
    return false;
}

int CAsciiImport::Read(std::istream& in, COrnStatObject& header) {
    sorted = false;
    refused.clear();
    int lineNumber = 0;
    // New records continue the numbering: with a highest number of 40, the first one added gets
    // 41.
    const std::int32_t base = header.GetMaxRecordNumber();
    int k = 0;
    auto add = [&](double value, const COleDateTime& date, const CImportLine* texts) {
        ++k;
        static const CString none;
        COrnStatData* record = header.AddRecord(
            value, none, 0, date, texts ? texts->operatorName : none, texts ? texts->serialNumber : none,
            texts ? texts->fixture1 : none, texts ? texts->fixture2 : none, texts ? texts->fixture3 : none, base + k);
        if (added) added(*record);
    };
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Counts every line, blank and title lines too, so refusals name the line's place in the
        // input.
        ++lineNumber;
        if (subgroups) {
            if (!RefusedSubgroupLine(line, lineNumber)) {
                // Taken once per line, so all values of a subgroup share the same time.
                const COleDateTime time = now();
                for (double value : ParseSubgroupLine(line)) add(value, time, nullptr);
            }
            continue;
        }
        // A value that is no number is refused with its line, whether it reads as a value or as a word.
        const size_t valueLength = !line.empty() && IsValueChar(line[0]) ? ValueRunLength(line, 0) : 0;
        // Must come before ParseImportLine, which would take a line starting with "nan" for a
        // title and so could end the import.
        if (!line.empty() && IsNonFiniteValue(line, 0, valueLength)) {
            Refuse(lineNumber, 1, ValueText(line, 0, valueLength));
            continue;
        }
        CImportLine parsed;
        if (!ParseImportLine(line, now(), parsed)) {
            // Lines without a leading value are skipped as titles until the first record has been
            // added. After that, such a line, even an empty one, ends the import: the records are
            // sorted by number and sorted tells the caller so. At the end of the input no sort
            // takes place and sorted stays false.
            if (k == 0) continue;
            header.SortRecords(COrnStatObject::kSortByRecordNumber);
            sorted = true;
            return k;
        }
        add(parsed.value, parsed.date, &parsed);
    }
    return k;
}
