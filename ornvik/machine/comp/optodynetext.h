// The text of the OptoDyne laser system's files as the program reads it: lines, keys anywhere in a line,
// and the numbers that follow them.
#pragma once
#include <cstdint>
#include <vector>
#include "framework/core/cstring.h"

// The lines of the file without their line ends; FALSE when it cannot be opened.
BOOL OptoDyneReadLines(const CString& path, std::vector<CString>& lines);
// The index of the first line from first on that contains key, or -1.
int OptoDyneFindLine(const std::vector<CString>& lines, const char* key, int first = 0);
// The run of characters from "+-.0123456789" at the start of text.
CString OptoDyneLeadingNumber(const CString& text);
// Finds key in rest and reads the number after it (leading blanks skipped) like atof; rest then holds
// what follows the number. FALSE, with rest and value unchanged, when key is not in rest.
BOOL OptoDyneReadKeyValue(CString& rest, const char* key, double& value);
// The decimal digits right after "NUMPOINTS=" on the first line that holds it; 0 when there are none.
std::int64_t OptoDyneNumPoints(const std::vector<CString>& lines);
