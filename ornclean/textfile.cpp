/*
 * Splits a file held in memory into lines and joins lines into one text that replaces a file in a
 * single step. Reading "\r\n" lines and writing them back leaves plain "\n" ends.
 */
#include "textfile.h"
#include "framework/core/file.h"

namespace ornclean {

std::vector<CString> ReadTextLines(const CString& path) {
    const std::vector<BYTE> data = ReadWholeFile(path.c_str());
    std::vector<CString> lines;
    size_t start = 0;
    while (start < data.size()) {
        size_t end = start;
        while (end < data.size() && data[end] != '\n') ++end;
        CString line(std::string(reinterpret_cast<const char*>(data.data()) + start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        // Steps over the "\n", so "a\nb\n" gives two lines and no empty third, and a last line
        // without an end still counts.
        start = end + 1;
    }
    return lines;
}

void WriteTextLines(const CString& path, const std::vector<CString>& lines) {
    std::string text;
    for (const CString& line : lines) text += line + "\n";
    WriteFileAtomically(path.c_str(), text.data(), text.size());
}

}  // namespace ornclean
