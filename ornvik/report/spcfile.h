// The SPC study file: each write appends the values of the SPC-tagged characteristics of a part program,
// in the layout that the file's first line names (extended "M01:", comma-delimited "M02:" with its
// options, gauge study "M03:").
#pragma once
#include "framework/core/cstring.h"

class MainObject;
struct CProgramHeader;

// The report-header texts a write stamps on its records.
struct CSpcHeader {
    CString drawingNumber, partName, serialNumber, fixture1, fixture2, fixture3;
};
CSpcHeader CurrentSpcHeader(const CProgramHeader& header);

// 1 when the write ran to its end (also for a program without steps), 0 when nothing was written: no
// program, no tagged step, the user kept the old study file, or the file could not be opened or written
// (message 59149). programFileName is the program's name with extension, fileName the study file's name.
int WriteSpcFile(const MainObject* program, const CString& programFileName, const CString& fileName,
                 const CSpcHeader& header);
