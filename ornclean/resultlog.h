// The result log of the maintenance tools: text lines in the order the tools wrote them, each starting
// with its kind ('1' ordinary, anything else a problem), kept while the program runs.
#pragma once
#include <vector>
#include "framework/core/cstring.h"

namespace ornclean {

class CResultLog {
public:
    void Append(const CString& kind, const CString& text) { m_lines.push_back(kind + text); }
    const std::vector<CString>& Lines() const { return m_lines; }

private:
    std::vector<CString> m_lines;
};

// The running program's log (a log of its own while no program runs).
CResultLog& ResultLog();
void AppendLogLine(const CString& text);
void AppendLogLineKind(const CString& kind, const CString& text);

}  // namespace ornclean
