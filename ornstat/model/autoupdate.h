// Bringing the records of other statistics databases into an open one: merging same-named headers
// after an append, and executing the headers' links to other database files.
#pragma once
#include "ornstat/model/ornstatdata.h"

// Merges every header into the first one of its name. Only records later than that header's last date
// move over, unless allData. The kept header keeps its links, created date and not-capturing value, and
// gains the merged ones' links to paths it lacks. Returns whether a merge happened; then the database's
// unlocked flag is cleared.
bool CombineHeaders(COrnStatDb& db, bool allData);

// For each header of the name (every header when the name is empty), reads each linked file into
// scratch and copies the records of its same-named header that are later than the link's last update
// (all of them when allData), moving the last update to the latest date copied. A file that is missing
// or cannot be read contributes nothing. Returns false for a database that never held a header.
bool RunAutoUpdate(COrnStatDb& db, COrnStatDb& scratch, const CString& name, bool allData);
