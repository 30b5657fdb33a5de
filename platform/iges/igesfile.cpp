#include "igesfile.h"
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include "igesstatus.h"

namespace {
constexpr const char kSections[] = "SGDPT";
constexpr std::size_t kDataColumns = 72;  // columns 73 to 80 hold the section letter and the sequence
constexpr std::size_t kRecordColumns = 80;

int Damaged(std::string& why, std::string reason) {
    why = std::move(reason);
    return kHwFileDamaged;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The next record from pos on: up to its line end, or its 80 columns where no line end comes sooner, so that
// a file of fixed records without line breaks reads as one with them. Blanks past the 80th column up to a
// line end still belong to the record.
bool NextRecord(const std::string& text, std::size_t& pos, std::string& record) {
    if (pos >= text.size()) return false;
    const std::size_t limit = std::min(text.size(), pos + kRecordColumns);
    std::size_t end = pos;
    while (end < limit && !IsLineEnd(text[end])) ++end;
    record.assign(text, pos, end - pos);
    pos = end;
    if (end == limit && end < text.size() && !IsLineEnd(text[end])) {
        std::size_t blank = end;
        while (blank < text.size() && text[blank] == ' ') ++blank;
        if (blank < text.size() && !IsLineEnd(text[blank])) return true;
        pos = blank;
    }
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    return true;
}

// One field of the global section from position i on: a Hollerith string ("3HABC") or plain text up to
// the next delimiter. i ends past the delimiter; ended tells whether it was the record delimiter.
bool NextField(const std::string& text, std::size_t& i, char param, char record, std::string& field, bool& ended) {
    field.clear();
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t j = i;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    if (j > i && j - i < 6 && j < text.size() && (text[j] == 'H' || text[j] == 'h')) {
        const std::size_t n = std::stoul(text.substr(i, j - i));
        if (j + 1 + n > text.size()) return false;
        field = text.substr(j + 1, n);
        i = j + 1 + n;
        while (i < text.size() && text[i] == ' ') ++i;
    } else {
        while (i < text.size() && text[i] != param && text[i] != record) field += text[i++];
        while (!field.empty() && field.back() == ' ') field.pop_back();
    }
    if (i >= text.size()) {
        ended = true;
        return true;
    }
    if (text[i] != param && text[i] != record) return false;
    ended = text[i] == record;
    ++i;
    return true;
}
}  // namespace

int ReadIgesSections(const std::string& path, bool headerOnly, std::string& global, std::string& why) {
    global.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return kHwFileNotFound;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Damaged(why, "the file cannot be opened");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int counts[5] = {0, 0, 0, 0, 0};
    int section = 0;
    std::string record, terminate;
    std::size_t pos = 0;
    for (int number = 1; NextRecord(text, pos, record); ++number) {
        if (record.find_first_not_of(' ') == std::string::npos && !terminate.empty()) continue;
        if (!terminate.empty()) return Damaged(why, "records follow the terminate record");
        if (record.size() <= kDataColumns)
            return Damaged(why, "record " + std::to_string(number) + " is not an IGES record");
        const char* letter = std::strchr(kSections, record[kDataColumns]);
        if (!letter || !*letter || letter - kSections < section)
            return Damaged(why, "record " + std::to_string(number) + " is out of its section");
        section = int(letter - kSections);
        if (headerOnly && section > 1) break;
        ++counts[section];
        if (section == 1) global += record.substr(0, kDataColumns);
        if (section == 4) terminate = record;
    }
    if (counts[1] == 0) return Damaged(why, "the file has no global section");
    if (headerOnly) return kHwSuccess;
    if (terminate.empty()) return Damaged(why, "the file ends before its terminate record");
    for (int s = 0; s < 4; ++s) {
        const std::string field = terminate.substr(std::size_t(s) * 8, 8);
        int stated = -1;
        if (field.size() == 8 && field[0] == kSections[s] &&
            field.find_first_not_of(" 0123456789", 1) == std::string::npos &&
            field.find_first_of("0123456789", 1) != std::string::npos)
            stated = std::stoi(field.substr(1));
        if (stated != counts[s])
            return Damaged(why, std::string("the terminate record does not count the ") + kSections[s] + " section");
    }
    if (counts[2] % 2) return Damaged(why, "the directory section has an odd number of records");
    return kHwSuccess;
}

bool ParseIgesGlobal(const std::string& global, IgesGlobalFields& fields) {
    char param = ',';
    char record = ';';
    std::size_t i = 0;
    std::string field;
    bool ended = false;
    std::vector<std::string> values;
    // A named parameter delimiter also ends the field that names it.
    if (const std::size_t start = global.find_first_not_of(' ');
        start != std::string::npos && global.compare(start, 2, "1H") == 0 && start + 2 < global.size())
        param = global[start + 2];
    while (!ended && values.size() < 15) {
        if (!NextField(global, i, param, record, field, ended)) return false;
        // The second field names the record delimiter; an empty one keeps the default.
        if (values.size() == 1 && !field.empty()) record = field[0];
        values.push_back(field);
    }
    if (values.size() < 14) return false;
    const std::string& flag = values[13];
    fields.unitFlag = !flag.empty() && flag.find_first_not_of(" 0123456789") == std::string::npos ? std::stoi(flag) : 0;
    fields.unitName = values.size() > 14 ? values[14] : std::string();
    return true;
}
