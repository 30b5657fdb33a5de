// The report-control choices the row engine lists by, and the steps listed as header items.
#pragma once
#include "ornvik/model/systemstate.h"

inline bool OotFilter() { return systemState.reportOotOnly != 0; }
inline bool TagFilter() { return systemState.reportTaggedOnly != 0; }
inline bool SpcFilter() { return systemState.reportSpcOnly != 0; }

// Drawing number, part name, dimensions, serial number, operator, date, note, the three fixtures and the
// file name.
bool IsHeaderItemCode(int code);
