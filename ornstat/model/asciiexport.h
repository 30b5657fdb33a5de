// The ASCII export: the records of a database as comma-separated lines, one record per line or one
// subgroup per line, each characteristic followed by an empty line.
#pragma once
#include <functional>
#include <ostream>
#include "ornstat/model/ornstatdata.h"

struct CExportSettings {
    bool featureId = true;  // "Exp FID"
    bool date = true;       // "Exp date"
    bool operatorName = true;
    bool serialNumber = true;
    bool fixtures = true;
    bool codes = true;      // "SPC Codes"
    bool subgroups = false;
};

struct CAsciiExport {
    CExportSettings settings;
    int precision = 3;  // the display precision; values get one decimal more
    // Only the characteristic of this name when not empty.
    CString restriction;
    // A new characteristic of n records starts.
    std::function<void(int n)> begin;
    // The k-th record of the characteristic with the start of its line; false stops the export.
    std::function<bool(int k, const CString& line)> step;

    // Lines end with CR LF. False when the step stopped it.
    bool Write(std::ostream& out, const COrnStatDb& db) const;

private:
    // The plain line of the k-th record with its line break; false when the step stopped the export.
    bool RecordLine(const COrnStatObject& header, const COrnStatData& record, int k, CString& line) const;
};
