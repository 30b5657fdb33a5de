/*
 * Copies records and links from other headers into the headers of one database, so the source can
 * be destroyed afterwards. CombineHeaders does this between same-named headers already in the
 * database, while RunAutoUpdate loads a linked file into scratch, takes the header of the same
 * name there and empties scratch again. IsNewer holds back records the target already covers, and
 * allData switches that test off in both.
 */
#include "autoupdate.h"

namespace {
COrnStatObject* Header(POSITION& pos, CObList& list) { return static_cast<COrnStatObject*>(list.GetNext(pos)); }

// Skipped are records the reference already covers: not later than it, or both without a date.
bool IsNewer(const COrnStatData& record, const COleDateTime& reference) { return !(reference >= record.date); }

void AddCopy(COrnStatObject& header, const COrnStatData& record) {
    if (!header.records) header.records = new CObList;
    header.records->AddTail(new COrnStatData(record));
}

bool HasLinkTo(const COrnStatObject& header, const CString& path) {
    if (!header.links) return false;
    for (POSITION pos = header.links->GetHeadPosition(); pos;)
        if (static_cast<COrnStatPaths*>(header.links->GetNext(pos))->path == path) return true;
    return false;
}

// A path that kept already has is skipped, so its own last update stands; a copied link brings its
// last update along, and later updates go on from there.
void TakeLinks(COrnStatObject& kept, const COrnStatObject& merged) {
    if (!merged.links) return;
    for (POSITION pos = merged.links->GetHeadPosition(); pos;) {
        auto* link = static_cast<COrnStatPaths*>(merged.links->GetNext(pos));
        if (HasLinkTo(kept, link->path)) continue;
        auto* copy = new COrnStatPaths;
        copy->path = link->path;
        copy->lastUpdate = link->lastUpdate;
        copy->newestOnly = link->newestOnly;
        if (!kept.links) kept.links = new CObList;
        kept.links->AddTail(copy);
    }
}
}  // namespace

bool CombineHeaders(COrnStatDb& db, bool allData) {
    CObList& headers = db.Headers();
    bool merged = false;
    for (POSITION pos = headers.GetHeadPosition(); pos;) {
        // Header moves pos on to the next node, so the node to remove is remembered first and pos
        // stays usable after RemoveAt.
        POSITION at = pos;
        COrnStatObject* h = Header(pos, headers);
        POSITION first = db.FindHeader(h->name);
        auto* kept = static_cast<COrnStatObject*>(headers.GetAt(first));
        // FindHeader gives the first header of the name; when that is h itself, h is the one that
        // stays.
        if (kept == h) continue;
        merged = true;
        if (h->GetRecordCount() > 0) {
            // Taken before copying, since a copied record can move the last date of kept and would
            // then shut out earlier ones behind it.
            const COleDateTime reference = kept->GetLastDate();
            for (POSITION r = h->records->GetHeadPosition(); r;) {
                auto* record = static_cast<const COrnStatData*>(h->records->GetNext(r));
                if (allData || IsNewer(*record, reference)) AddCopy(*kept, *record);
            }
        }
        TakeLinks(*kept, *h);
        headers.RemoveAt(at);
        delete h;
    }
    if (merged) db.unlocked = 0;
    return merged;
}

bool RunAutoUpdate(COrnStatDb& db, COrnStatDb& scratch, const CString& name, bool allData) {
    if (!db.headers) return false;
    for (POSITION pos = db.headers->GetHeadPosition(); pos;) {
        COrnStatObject* h = Header(pos, *db.headers);
        if (!name.IsEmpty() && h->name != name) continue;
        for (int i = 1; COrnStatPaths* link = h->GetLink(i); ++i) {
            if (link->path.IsEmpty()) continue;
            // LoadStore appends to what is there, so a header left from the previous file would be
            // found first.
            scratch.Headers().DeleteAll();
            const COrnStatObject* source =
                scratch.LoadStore(false, false, link->path) ? scratch.FindHeaderObject(h->name) : nullptr;
            if (source && source->GetRecordCount() > 0)
                for (POSITION r = source->records->GetHeadPosition(); r;) {
                    auto* record = static_cast<const COrnStatData*>(source->records->GetNext(r));
                    // A last update of 0, as SetLink leaves it, means nothing was taken yet and
                    // lets the records through.
                    if (!allData && link->lastUpdate.m_dt > 0 && !IsNewer(*record, link->lastUpdate)) continue;
                    AddCopy(*h, *record);
                    if (!(link->lastUpdate.GetStatus() == COleDateTime::valid && link->lastUpdate > record->date))
                        link->lastUpdate = record->date;
                }
            scratch.Headers().DeleteAll();
        }
    }
    db.modified = 1;
    return true;
}
