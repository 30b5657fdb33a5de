#include "ornvik/program/librarypage.h"
#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include "framework/core/datetime.h"
#include "framework/core/oneof.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"

namespace {
constexpr UINT IDS_EXPAND_SELECTION = 34;

ent_tp* Record(CObject* object) { return static_cast<ent_tp*>(object); }

// Kinds whose recalls the extraction follows back to their sources.
bool IsRecallKind(int kind) { return IsOneOf(kind, {1, 2, 4, 8, 16, 32, 64, 494, 4096}); }

double SecondsSince1970() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::int32_t NumberOfId(const CObList& steps, std::int32_t id) {
    for (POSITION pos = steps.GetHeadPosition(); pos;)
        if (const ent_tp* s = Record(steps.GetNext(pos)); s && id != 0 && s->uniqueId == id) return s->featureNumber;
    return 0;
}

// The first step of the program after the last one numbered number; none when no step has that number.
POSITION AfterLastNumbered(const CObList& steps, int number) {
    POSITION found = nullptr;
    for (POSITION pos = steps.GetHeadPosition(); pos;) {
        const ent_tp* s = Record(steps.GetNext(pos));
        if (s && s->featureNumber == number) found = pos;
    }
    return found;
}

bool IsRangeStep(const ent_tp& record) {
    const int code = record.GetStepCode();
    return record.kind == kKindStep && code >= 100 && code <= 199;
}

std::int32_t MapId(const std::map<std::int32_t, std::int32_t>& table, std::int32_t id) {
    auto it = table.find(id);
    return it == table.end() ? 0 : it->second;
}
}  // namespace

bool IsLibraryTabRecord(const ent_tp& record) { return record.GetStepCode() == kCodeLibraryTab; }
bool IsLibraryEntryHeader(const ent_tp& record) { return record.GetStepCode() == kCodeLibraryEntry; }

CLibraryPage::~CLibraryPage() = default;

CObList* CLibraryPage::GetEntry(int row) const {
    return row >= 0 && row < GetEntryCount() ? m_entries[size_t(row)].get() : nullptr;
}

const ent_tp* CLibraryPage::GetEntryHeader(int row) const {
    CObList* entry = GetEntry(row);
    return entry && !entry->IsEmpty() ? Record(entry->GetHead()) : nullptr;
}

CString CLibraryPage::GetEntryName(int row) const {
    const ent_tp* header = GetEntryHeader(row);
    return header ? header->GetStepText() : CString();
}

CString CLibraryPage::GetEntryModified(int row) const {
    const ent_tp* header = GetEntryHeader(row);
    if (!header) return {};
    return COleDateTime(CTime(std::time_t(header->block.step.LibraryDate()))).Format();
}

int CLibraryPage::RowFor(const CString& name) const {
    int row = 0;
    while (row < GetEntryCount() && GetEntryName(row).CompareNoCase(name.c_str()) <= 0) ++row;
    return row;
}

void CLibraryPage::AddEntry(const CObList& entry) {
    auto copy = std::make_unique<CObList>();
    for (POSITION pos = entry.GetHeadPosition(); pos;)
        if (const ent_tp* r = Record(entry.GetNext(pos))) copy->AddTail(new ent_tp(*r));
    m_entries.push_back(std::move(copy));
}

void CLibraryPage::InsertEntryAt(const CString& name, CObList* entry) {
    if (!entry) return;
    m_entries.insert(m_entries.begin() + RowFor(name), std::unique_ptr<CObList>(entry));
}

void CLibraryPage::ExtractEntry(const CObList* steps, POSITION first, POSITION last, int referenceNumber,
                                const CString& name) {
    if (!steps || !first || !last) return;
    auto entry = std::make_unique<CObList>();
    auto* header = new ent_tp;
    header->kind = kKindStep;
    header->block.step.stepCode = kCodeLibraryEntry;
    header->SetStepText(name);
    header->description = name;
    header->block.step.SetLibraryDate(SecondsSince1970());
    entry->AddTail(header);

    for (;;) {
        std::int32_t rangeStart = 0;
        for (POSITION pos = first; pos;) {
            POSITION at = pos;
            const ent_tp* source = Record(steps->GetNext(pos));
            // A tab record or entry header inside an entry would split the entry when the index is read back.
            if (source && !IsLibraryTabRecord(*source) && !IsLibraryEntryHeader(*source)) {
                auto* copy = new ent_tp(*source);
                if (copy->kind != kKindSlot) DeleteObList(&copy->hits, 'H');
                if (rangeStart == 0 && copy->featureNumber > 0) rangeStart = copy->featureNumber;
                entry->AddTail(copy);
            }
            if (at == last) break;
        }
        unsigned smallest = UINT_MAX;
        bool anyRecall = false;
        for (POSITION pos = entry->GetHeadPosition(); pos;) {
            const ent_tp* r = Record(entry->GetNext(pos));
            if (r == header || r->method != 'R' || !IsRecallKind(r->kind)) continue;
            anyRecall = true;
            smallest = std::min(smallest, unsigned(NumberOfId(*steps, r->reference)));
        }
        if (!anyRecall || smallest >= unsigned(rangeStart)) break;

        CString text;
        text.Format(AfxLoadString(IDS_EXPAND_SELECTION).c_str(), int(smallest));
        if (AfxMessageBox(text.c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
        if (POSITION restart = AfterLastNumbered(*steps, int(smallest) - 1)) first = restart;
        while (entry->GetCount() > 1) delete entry->RemoveTail();
    }
    NormaliseEntry(*entry, referenceNumber);
    InsertEntryAt(name, entry.release());
}

void CLibraryPage::NormaliseEntry(CObList& entry, int referenceNumber) {
    const ent_tp* firstNumbered = nullptr;
    for (POSITION pos = entry.GetHeadPosition(); pos && !firstNumbered;)
        if (const ent_tp* r = Record(entry.GetNext(pos)); r->featureNumber != 0) firstNumbered = r;
    if (!firstNumbered) return;

    const std::int32_t base = firstNumbered->featureNumber - 1;
    ent_tp* reference = nullptr;
    bool numberedWithId = false;
    for (POSITION pos = entry.GetHeadPosition(); pos;) {
        ent_tp* r = Record(entry.GetNext(pos));
        if (r->featureNumber == 0) continue;
        if (r->featureNumber == referenceNumber) reference = r;
        r->featureNumber -= base;
        numberedWithId = numberedWithId || r->uniqueId != 0;
    }

    if (numberedWithId) {
        std::map<std::int32_t, std::int32_t> table;
        std::int32_t next = 0;
        for (POSITION pos = entry.GetHeadPosition(); pos;)
            if (ent_tp* r = Record(entry.GetNext(pos)); r->uniqueId != 0) r->uniqueId = table[r->uniqueId] = ++next;
        for (POSITION pos = entry.GetHeadPosition(); pos;) {
            ent_tp* r = Record(entry.GetNext(pos));
            if (r->method == 'R') r->reference = MapId(table, r->reference);
            if (!r->attributes) r->CreateDataArray();
            // The sources of a construction are unique ids, so they follow the ids, not the numbers.
            r->attributes->ForEachOf<CDataAttrib>([&](CDataAttrib& a) {
                if (a.key == kKeySourceFeature) a.x = MapId(table, std::int32_t(a.x));
            });
            const int code = r->GetStepCode();
            std::int32_t& datum = r->block.step.datumId;
            if (code == 323 || code == 325 || (code == 326 && datum != 0)) datum = MapId(table, datum);
        }
    }

    std::int16_t slot = 0;
    double p[3] = {0.0, 0.0, 0.0}, q[3] = {0.0, 0.0, 0.0};
    bool f = false;
    if (reference) {
        slot = std::int16_t(reference->pcsSlot);
        GetReferencePosition(*reference, p);
        f = GetReferenceNominal(*reference, q);
    } else {
        for (POSITION pos = entry.GetHeadPosition(); pos;)
            if (const ent_tp* r = Record(entry.GetNext(pos)); r->uniqueId != 0) {
                slot = std::int16_t(r->pcsSlot);
                f = true;
                break;
            }
    }
    bool movePaths = true;
    for (POSITION pos = entry.GetHeadPosition(); pos;) {
        ent_tp* r = Record(entry.GetNext(pos));
        m_transform.TransformRecord(LibraryMode::Extract, *r, slot, p, f, q);
        // From a coordinate-system step on, the taught moves belong to the system it makes.
        if (IsRangeStep(*r)) movePaths = false;
        if (movePaths) TransformMotionPath(LibraryMode::Extract, false, *r, p);
    }
}
