// The writers the export selector calls: each asks for its file and shows its own messages, and returns 1
// when the file was written, -1 otherwise.
#pragma once
#include <cstdint>
#include <vector>
#include "framework/core/cstring.h"

class CExportHost {
public:
    virtual ~CExportHost() = default;
    // selection: indexed by unique id, 1 for a chosen feature. slot: the target coordinate system; below 0 the
    // coordinates as stored.
    virtual int ExportPointsAscii(const std::vector<int>& selection, int decimals, std::int16_t slot, bool noLineBreak,
                                  bool metric) = 0;
    virtual int ExportFeaturesIges(const std::vector<int>& selection, bool merge, std::int16_t slot) = 0;
    // Without a path it asks for one.
    virtual int SaveDigitizedDxf(const CString* path, const std::vector<int>& selection, std::int16_t slot) = 0;
};
