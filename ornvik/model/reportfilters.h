// The report-control choices that both the listing and the printed report filter by.
#pragma once
#include "ornvik/model/systemstate.h"

inline bool OotFilter() { return systemState.reportOotOnly != 0; }
inline bool TagFilter() { return systemState.reportTaggedOnly != 0; }
inline bool SpcFilter() { return systemState.reportSpcOnly != 0; }
