// The library index file "LIBRARY.OVL": one archived object list of records, tab after tab, each tab a tab
// record followed by its entries. The tabs in memory, and the lookups a linked block makes of the file.
#pragma once
#include <memory>
#include <vector>
#include "framework/core/coll.h"
#include "framework/core/cstring.h"
#include "ornvik/program/librarypage.h"

class ent_tp;

struct CLibraryTab {
    CString caption;
    std::unique_ptr<CLibraryPage> page;
};

class CLibraryIndex {
public:
    // How reading the whole file went; every failure but a missing file has been reported.
    enum ReadResult { kRead, kMissing, kOpenFailed, kFileError, kArchiveError };

    // The folder of "SYSTEM SETTINGS"/"Default Library Dir" (by default "Ornvik Libraries" under the data
    // root) joined with the file name.
    static CString IndexPath();
    // Every record of the file into records; after an archive error nothing is kept, after a file error what
    // was read before it.
    static ReadResult ReadRecords(CObList& records);

    // The tabs from the file; a file that could not be opened gives the default tab.
    void LoadIndex();
    // False when nothing was written: no tabs, a read that met an error (said so), or a failed write (reported).
    bool SaveIndex();
    void AddDefaultTab();
    // 1 when the index holds an entry of the step's label with its library date, -1 one of another date, 0 none.
    static int FindLinkedEntry(const ent_tp& step);
    // The header and records of the first entry of the label, moved to the end of list.
    static void LoadEntryByLabel(CObList& list, const CString& label);

    std::vector<CLibraryTab> tabs;
    int current = -1;
    // Writing what a damaged file gave would lose the rest of it.
    bool readIncomplete = false;
};
