/*
 * Parses the built-in string files once, on first use, into a map from number to text, and answers
 * lookups from it after the program's own lookup has had its turn. Malformed and repeated lines
 * are collected as problems and passed over, so the rest of the file still loads.
 */
#include "stringtable.h"
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>
#include "trace.h"

struct OrnvikStringFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};
extern const OrnvikStringFile g_ornvikStringFiles[];

namespace {
struct Table {
    std::map<UINT, CString> texts;
    std::vector<CString> problems;
};

void ParseFile(const OrnvikStringFile& f, Table& table) {
    std::string text(reinterpret_cast<const char*>(f.data), f.size);
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        std::string line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        char* end = nullptr;
        unsigned long id = std::strtoul(line.c_str(), &end, 10);
        // The digits must end exactly at the tab: "12<TAB>Hello" gives number 12, while a space
        // before the tab or a line with no tab is reported.
        if (tab == std::string::npos || end != line.c_str() + tab) {
            table.problems.push_back(FormatString("%s:%d: not \"number<TAB>text\"", f.name, lineNo));
            continue;
        }
        // emplace leaves an existing entry alone, so the first text of a repeated number stays.
        if (!table.texts.emplace(UINT(id), UnescapeText(line.substr(tab + 1), "n\nt\tr\r")).second)
            table.problems.push_back(FormatString("%s:%d: number %lu stands twice", f.name, lineNo, id));
    }
}

const Table& TheTable() {
    // A function-local static is initialised once, even when several threads get here together.
    static const Table table = [] {
        Table t;
        // The array ends with an entry whose name is null.
        for (const OrnvikStringFile* f = g_ornvikStringFiles; f->name; ++f) ParseFile(*f, t);
        return t;
    }();
    return table;
}

ProgramStringLookup g_programStrings = nullptr;
}  // namespace

void AfxSetProgramStrings(ProgramStringLookup lookup) { g_programStrings = lookup; }

CString AfxLoadString(UINT id) {
    CString own;
    if (g_programStrings && g_programStrings(id, own)) return own;
    const Table& t = TheTable();
    auto it = t.texts.find(id);
    if (it == t.texts.end()) {
        TRACE("string %u is not in the string table", id);
        return {};
    }
    return it->second;
}

bool AfxHasString(UINT id) {
    CString own;
    return (g_programStrings && g_programStrings(id, own)) || TheTable().texts.count(id) != 0;
}

// The arguments must match the placeholders in the table's text, which the compiler cannot check
// here.
CString AfxFormatStringId(UINT id, ...) {
    CString fmt = AfxLoadString(id);
    CString out;
    va_list args;
    va_start(args, id);
    out.FormatV(fmt.c_str(), args);
    va_end(args);
    return out;
}

std::vector<CString> AfxStringTableProblems() { return TheTable().problems; }
