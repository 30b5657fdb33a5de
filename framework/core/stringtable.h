// The string table: the system's texts by number, built into the programs from resources/strings.
#pragma once
#include "cstring.h"

// The text with this number exactly as written; empty (and a trace line) when there is none.
CString AfxLoadString(UINT id);
// A program whose numbers stand for texts of its own (the same numbers may mean others in the shared table)
// answers them first: true with the text, false to leave the number to the shared table.
using ProgramStringLookup = bool (*)(UINT id, CString& text);
void AfxSetProgramStrings(ProgramStringLookup lookup);
bool AfxHasString(UINT id);
// printf-style text of the table: AfxFormatString(59170, path).
CString AfxFormatStringId(UINT id, ...);
// Lines of the resource files that are malformed or repeat a number; empty when all is well.
#include <vector>
std::vector<CString> AfxStringTableProblems();
