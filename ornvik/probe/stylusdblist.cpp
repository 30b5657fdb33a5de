/*
 * Keeps the stylus database names in the profile and fills the database from a program's own
 * styli. Registered walks the numbered slots and serves the lookups, while Register applies the
 * same test for removed slots and also sets the current name. ActivateProgramStyli copies what
 * ProgramStyli finds, leaving the program untouched.
 */
#include "ornvik/probe/stylusdblist.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/stylusdb.h"

namespace {
constexpr const char* kSection = "Stylus Db";
constexpr const char* kCurrentKey = "current";
constexpr UINT IDS_EMPTY_SLOT = 311;

bool IsRemoved(const CString& value) {
    return value == StylusDbList::kRemovedSlot || value == AfxLoadString(IDS_EMPTY_SLOT);
}
}  // namespace

namespace StylusDbList {
CString ReadSlot(int slot) {
    return AfxGetProfile().GetProfileString(kSection, FormatString("%d", slot).c_str(), "");
}

void WriteSlot(int slot, const CString& name) {
    AfxGetProfile().WriteProfileString(kSection, FormatString("%d", slot).c_str(), name.c_str());
}

std::vector<std::pair<int, CString>> Registered() {
    std::vector<std::pair<int, CString>> names;
    for (int slot = 1;; ++slot) {
        const CString value = ReadSlot(slot);
        // An empty slot ends the list but a removed one is merely passed over: with A, "< Empty >"
        // and B in slots 1 to 3 the result is (1, A) and (3, B). Blanking slot 2 instead of
        // marking it would hide B.
        if (value.IsEmpty()) break;
        if (!IsRemoved(value)) names.emplace_back(slot, value);
    }
    return names;
}

int FindSlot(const CString& name) {
    const CString wanted = StylusDb::MakeFileName(name);
    for (const auto& [slot, value] : Registered())
        if (StylusDb::MakeFileName(value) == wanted) return slot;
    return 0;
}

// In that example the new name goes to slot 2; with no removed slot it would go to 4. The name is
// not looked up first, so a caller that wants no duplicates checks beforehand.
int Register(const CString& name) {
    int slot = 1;
    for (CString value = ReadSlot(slot); !value.IsEmpty() && !IsRemoved(value); value = ReadSlot(++slot)) {
    }
    WriteSlot(slot, name);
    WriteCurrent(name);
    return slot;
}

CString ReadCurrent() { return AfxGetProfile().GetProfileString(kSection, kCurrentKey, ""); }

void WriteCurrent(const CString& name) { AfxGetProfile().WriteProfileString(kSection, kCurrentKey, name.c_str()); }

CString FileTitle(const CString& name) {
    // Programs written elsewhere may name the database with either separator.
    CString part = name;
    // The folder goes first so that a dot in it is not taken for the extension: "a.b/tip" gives
    // "tip", and "tip.v2.dat" gives "tip.v2".
    if (const std::size_t cut = part.find_last_of("/\\"); cut != CString::npos) part = part.substr(cut + 1);
    if (const std::size_t dot = part.find_last_of('.'); dot != CString::npos) part = part.substr(0, dot);
    return part;
}

// The leading :: picks the global function; the bare name would find this one.
bool FileExists(const CString& name) { return ::FileExists(PathJoin(StylusDb::SystemFolder(), StylusDb::MakeFileName(name))); }

void Reload(StylusDb& db) {
    if (!db.Load()) db.Load();
}
}  // namespace StylusDbList

// The pointers still belong to the program, so they must not be deleted or kept beyond its life.
std::vector<const Stylus_tp*> ProgramStyli(const MainObject* program) {
    std::vector<const Stylus_tp*> styli;
    if (!program || !program->steps || program->steps->IsEmpty()) return styli;
    const CDataArray* attributes = static_cast<const ent_tp*>(program->steps->GetHead())->attributes;
    if (!attributes) return styli;
    for (int n = 0; n < attributes->GetSize(); ++n)
        if (const Stylus_tp* s = attributes->GetStylusAt(n)) styli.push_back(s);
    return styli;
}

void ActivateProgramStyli(StylusDb& db, const MainObject* program) {
    db.Reset();
    for (const Stylus_tp* s : ProgramStyli(program)) {
        auto* copy = new Stylus_tp(*s);
        // The database keeps a copy it accepts; a refused one still belongs to this loop.
        if (!db.AddOrReplace(copy)) delete copy;
    }
    db.embeddedData = 1;
}
