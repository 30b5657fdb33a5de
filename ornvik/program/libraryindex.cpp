/*
 * Turns the flat record list of the library index file into tabs of entries and back, and answers
 * a linked block's lookups. Loading and both lookups go through ReadRecords, which reads the whole
 * file and hands back a checked list. The lookups read the file afresh, not the tabs in memory, so
 * they see a changed tab only after SaveIndex. LoadIndex notes a failed read in readIncomplete,
 * and SaveIndex then refuses to write. Order alone carries the structure: records belong to the
 * header before them, entries to the tab record before them.
 */
#include "ornvik/program/libraryindex.h"
#include <vector>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/enttp.h"

namespace {
constexpr UINT IDS_DEFAULT_LIBRARY_DIR = 11;
constexpr UINT IDS_INDEX_FILE = 1500;
constexpr UINT IDS_GENERAL = 59153;
constexpr UINT IDS_NOT_SAVED = 4107801;

constexpr UINT kReadBuffer = 4096;

// An unchecked cast: ReadRecords has already removed null elements and refused lists holding
// another class.
ent_tp* Record(CObject* object) { return static_cast<ent_tp*>(object); }

// The file's bytes under its name, so that an archive error names the file.
class CIndexImage : public CMemFile {
public:
    CIndexImage(std::vector<BYTE> data, const CString& path) : CMemFile(std::move(data)) { m_path = path; }
};

ent_tp* NewTabRecord(const CString& caption) {
    auto* tab = new ent_tp;
    tab->kind = kKindStep;
    tab->block.step.stepCode = kCodeLibraryTab;
    tab->SetStepText(caption);
    return tab;
}
}  // namespace

CString CLibraryIndex::IndexPath() {
    const CString fallback = PathJoin(AfxGetDataRoot(), AfxLoadString(IDS_DEFAULT_LIBRARY_DIR));
    const CString folder = AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Default Library Dir", fallback.c_str());
    // The fallback serves twice: as the default for a missing setting and here for one that is
    // present but empty.
    return PathJoin(folder.IsEmpty() ? fallback : folder, AfxLoadString(IDS_INDEX_FILE));
}

CLibraryIndex::ReadResult CLibraryIndex::ReadRecords(CObList& records) {
    CFile file;
    CFileException error;
    if (!file.Open(IndexPath().c_str(), CFile::modeRead, &error)) {
        if (error.m_cause == CFileException::fileNotFound) return kMissing;
        AfxReportError(error);
        return kOpenFailed;
    }
    ReadResult result = kRead;
    // The archive reads from memory: over the file it would ask the file's length for every field.
    std::vector<BYTE> bytes;
    try {
        BYTE buffer[kReadBuffer];
        while (const UINT n = file.Read(buffer, kReadBuffer)) bytes.insert(bytes.end(), buffer, buffer + n);
    } catch (const CFileException& e) {
        // The bytes read so far are kept and still unpacked below, so a file error can yield the
        // leading part of the library.
        AfxReportError(e);
        result = kFileError;
    }
    CIndexImage image(std::move(bytes), file.GetFilePath());
    try {
        CArchive ar(&image, CArchive::load);
        records.Serialize(ar);
    } catch (const CArchiveException& e) {
        // After a failed read the end of what was read is no damage of its own.
        if (result != kFileError) {
            AfxReportError(e);
            records.DeleteAll();
            return kArchiveError;
        }
    }
    // Every reader takes each element as a record: anything else is a damaged file.
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        POSITION at = pos;
        const CObject* element = records.GetNext(pos);
        // Null elements are dropped silently; at was taken before GetNext moved pos on, so
        // removing it does not disturb the walk.
        if (!element) {
            records.RemoveAt(at);
        } else if (!element->IsKindOf(RUNTIME_CLASS(ent_tp))) {
            AfxReportError(CArchiveException(CArchiveException::badClass, file.GetFilePath()));
            records.DeleteAll();
            return kArchiveError;
        }
    }
    return result;
}

void CLibraryIndex::AddDefaultTab() {
    tabs.push_back({AfxLoadString(IDS_GENERAL), std::make_unique<CLibraryPage>()});
    current = int(tabs.size()) - 1;
}

void CLibraryIndex::LoadIndex() {
    CObList records;
    const ReadResult result = ReadRecords(records);
    // A missing file does not count as incomplete, so the first save can create it.
    readIncomplete = result == kOpenFailed || result == kFileError || result == kArchiveError;
    if (result == kMissing || result == kOpenFailed || result == kArchiveError) {
        AddDefaultTab();
        return;
    }
    CLibraryPage* page = nullptr;
    CObList entry;
    entry.SetOwnsElements(false);
    // Passes the collected entry to the page under way. Entries met before the first tab record
    // have no page and are dropped.
    auto handOver = [&] {
        if (page && !entry.IsEmpty()) page->AddEntry(entry);
        entry.RemoveAll();
    };
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        ent_tp* r = Record(records.GetNext(pos));
        if (!r) continue;
        // handOver runs before page changes, so the last entry of a tab stays with it. For tab A,
        // header 1, a record, header 2, tab B, header 2 passes entry 1 to A, and tab B passes
        // entry 2 to A.
        if (IsLibraryTabRecord(*r)) {
            handOver();
            tabs.push_back({r->GetStepText(), std::make_unique<CLibraryPage>()});
            page = tabs.back().page.get();
        } else if (IsLibraryEntryHeader(*r)) {
            handOver();
            entry.AddTail(r);
        } else if (!entry.IsEmpty()) {
            entry.AddTail(r);
        }
    }
    handOver();
    if (!tabs.empty()) current = 0;
}

bool CLibraryIndex::SaveIndex() {
    if (tabs.empty()) return false;
    if (readIncomplete) {
        AfxMessageBox(IDS_NOT_SAVED, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CObList list;
    // The list only borrows: entry records stay with their pages, and tabRecords keeps the new tab
    // records alive until the file is written.
    list.SetOwnsElements(false);
    std::vector<std::unique_ptr<ent_tp>> tabRecords;
    for (const CLibraryTab& tab : tabs) {
        tabRecords.emplace_back(NewTabRecord(tab.caption));
        list.AddTail(tabRecords.back().get());
        for (int row = 0; row < tab.page->GetEntryCount(); ++row) {
            const CObList* entry = tab.page->GetEntry(row);
            for (POSITION pos = entry->GetHeadPosition(); pos;) list.AddTail(entry->GetNext(pos));
        }
    }
    const CString path = IndexPath();
    AfxEnsureFolder(PathFolder(path));
    try {
        // A new file beside the old one, renamed over it: a failed save leaves the old library whole.
        StoreObjectAtomically(list, path.c_str());
    } catch (const CFileException& e) {
        AfxReportError(e);
        return false;
    } catch (const CArchiveException& e) {
        AfxReportError(e);
        return false;
    }
    return true;
}

int CLibraryIndex::FindLinkedEntry(const ent_tp& step) {
    CObList records;
    const ReadResult result = ReadRecords(records);
    if (result != kRead && result != kFileError) return 0;
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        const ent_tp* r = Record(records.GetNext(pos));
        // The first entry of the label decides, even if a later one has the matching date;
        // LoadEntryByLabel takes the same one.
        if (r && IsLibraryEntryHeader(*r) && r->description == step.description)
            return r->block.step.LibraryDate() == step.block.step.LibraryDate() ? 1 : -1;
    }
    return 0;
}

void CLibraryIndex::LoadEntryByLabel(CObList& list, const CString& label) {
    CObList records;
    const ReadResult result = ReadRecords(records);
    if (result != kRead && result != kFileError) return;
    bool wanted = false, taken = false;
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        POSITION at = pos;
        ent_tp* r = Record(records.GetNext(pos));
        if (!r) continue;
        if (IsLibraryTabRecord(*r) || IsLibraryEntryHeader(*r)) {
            // A second entry of the label would be inserted as well: links take the first.
            if (taken) return;
            wanted = IsLibraryEntryHeader(*r) && r->description == label;
        }
        if (!wanted) continue;
        taken = true;
        // Taken out of records before joining list, so that the record outlives the local list and
        // is held by one list only.
        records.RemoveAt(at);
        list.AddTail(r);
    }
}
