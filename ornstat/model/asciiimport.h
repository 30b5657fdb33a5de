// Measurements read from a text file into one characteristic: one value per line with its date, time
// and texts (the lines the ASCII export writes), or every number of every line (subgroup import).
#pragma once
#include <functional>
#include <istream>
#include "framework/core/datetime.h"
#include "ornstat/model/ornstatdata.h"

// "H:MM[:SS]" with an optional AM/PM, alone: the time of day on day 0 (30 December 1899).
bool ParseTimeOfDay(const CString& text, COleDateTime& time);

struct CImportLine {
    double value = 0.0;
    COleDateTime date;
    CString serialNumber, operatorName, fixture1, fixture2, fixture3;
};

// A plain line; false when it does not begin with a value character. A line without a date takes now.
bool ParseImportLine(const CString& line, const COleDateTime& now, CImportLine& out);
// Every number of a subgroup line, an exponent included.
std::vector<double> ParseSubgroupLine(const CString& line);

struct CAsciiImport {
    bool subgroups = false;
    // The current local time, asked once per line.
    std::function<COleDateTime()> now = [] { return COleDateTime::GetCurrentTime(); };
    // Each new record as it is added.
    std::function<void(const COrnStatData&)> added;
    // Set when the plain reading stopped at a line after the data and sorted the records.
    bool sorted = false;
    // One text per line left out because a value of it is no finite number ("line 3, value 1: ..."); the
    // rest of the file is read on.
    std::vector<CString> refused;

    // Appends the file's records to the header, numbered on from its highest record number; returns
    // how many.
    int Read(std::istream& in, COrnStatObject& header);

private:
    void Refuse(int lineNumber, int field, const CString& text);
    bool RefusedSubgroupLine(const CString& line, int lineNumber);
};
