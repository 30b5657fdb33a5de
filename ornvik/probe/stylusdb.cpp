/*
 * Keeps the stylus records in an owning list, loads and saves them as a file, and derives tip
 * offsets and radius compensation from them. Beside the list it holds plain pointers to the
 * current, the reference and the pending stylus; the pending one may lie outside the list while it
 * is being filled in. Whoever removes a record must therefore pass it to ForgetRecord() before it
 * is deleted. New records normally enter through AddOrReplace(), which keeps one record per number
 * and picks the first reference. Offsets are taken relative to the reference, or to the sphere
 * centre when there is none, and the last one computed is kept as the active offset.
 */
#include "ornvik/probe/stylusdb.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/laserscansettings.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusimages.h"

IMPLEMENT_SERIAL(RefSphere_tp, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(StylusDb, CObList, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr const char* kDbSection = "Stylus Db";
constexpr const char* kCurrentKey = "current";
constexpr UINT IDS_DEFAULT_DB_NAME = 168;
constexpr UINT IDS_EMPTY_SLOT = 311;
constexpr UINT IDS_DB_DAMAGED = 524;
constexpr UINT IDS_DB_MOVED_ASIDE = 4107001, IDS_DB_NOT_MOVED = 4107002;
constexpr UINT IDS_OFFSETS_SHIFTED = 791;
constexpr UINT IDS_STYLUS_NUMBER_LIMIT = 7199;
constexpr int kLaserScannerType = 7;
constexpr int kEdgeFinderType = 5;
constexpr double kEdgeFinderDiameter = 0.11811;
constexpr int kLaserRateParameter = 32;
constexpr const char* kDamagedSuffix = ".damaged";

// The cast is unchecked, so nothing but Stylus_tp records may ever be put into the list.
Stylus_tp* AsStylus(CObject* obj) { return static_cast<Stylus_tp*>(obj); }

CString DefaultName() {
    // The name comes from the string table, with the built-in one as a fallback, so callers always
    // have a default even if the string is missing.
    CString name = AfxLoadString(IDS_DEFAULT_DB_NAME);
    return name.IsEmpty() ? CString(StylusDb::kDefaultFileName) : name;
}
}  // namespace

// The order of the fields is the file layout. Storing and loading must name them in the same
// order, and the reserved values are carried along so that a file keeps them when it is saved
// again.
void RefSphere_tp::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << reserved1 << centre[0] << centre[1] << centre[2] << reserved2;
    else
        ar >> reserved1 >> centre[0] >> centre[1] >> centre[2] >> reserved2;
}

StylusDb& TheStylusDb() {
    static StylusDb db;
    return db;
}

// A new database starts with the default record and no reference. AddOrReplace() looks for just
// this state, a count of 1 without a reference, to make the first real stylus the reference.
StylusDb::StylusDb() {
    SetOwnsElements(true);
    Stylus_tp* record = new Stylus_tp;
    record->id = kDefaultId;
    AddTail(record);
}

StylusDb::~StylusDb() { DeleteRecords(); }

// ---- Database file -------------------------------------------------------------------------------

CString StylusDb::SystemFolder() {
    return AfxGetSystemFolder();
}

CString StylusDb::MakeFileName(const CString& text) {
    // Names come from the profile, the operator and opened programs: never a path of their own.
    CString name = text;
    // Turns any text into a bare file name: "C:\sets\Left" becomes "Left.db", while "Left.DB"
    // stays as it is because the ending is compared in upper case. Text that ends in a separator
    // leaves nothing and gives the default name, as do the empty-slot texts and the dot names.
    std::size_t cut = name.find_last_of("/\\");
    if (cut != CString::npos) name = name.substr(cut + 1);
    if (name.IsEmpty() || name == AfxLoadString(IDS_EMPTY_SLOT) || name == "< Empty >" || name == "." ||
        name == "..")
        return DefaultName();
    // The length is tested first because size() - 3 is unsigned and would wrap round for a shorter
    // name. MakeUpper() changes only this copy of the ending.
    CString tail = name.size() >= 3 ? CString(name.substr(name.size() - 3)) : name;
    if (tail.MakeUpper() != ".DB") name += ".db";
    return name;
}

CString StylusDb::GetFileName() {
    return MakeFileName(AfxGetProfile().GetProfileString(kDbSection, kCurrentKey, DefaultName().c_str()));
}

CString StylusDb::DamagedFileName(const CString& name) {
    CString folder = SystemFolder();
    CString candidate = name + kDamagedSuffix;
    // A folder of that name is in the way as much as a file.
    auto taken = [&](const CString& c) { return FileExists(PathJoin(folder, c)) || FolderExists(PathJoin(folder, c)); };
    // Tries "x.db.damaged" first, then "x.db.damaged2", "x.db.damaged3" and so on, until neither a
    // file nor a folder has the name.
    for (int n = 2; taken(candidate); ++n) candidate = FormatString("%s%s%d", name.c_str(), kDamagedSuffix, n);
    return candidate;
}

// Replaces the records with those of the current database file. Each failure returns false with
// the present records untouched; a file that simply does not exist is the one failure without a
// message.
bool StylusDb::Load() {
    CString name = GetFileName();
    // The default name is written back to the profile as well, because Save() asks GetFileName()
    // again and would otherwise use the old name.
    if (name.find("Embedded") != CString::npos) {
        name = kDefaultFileName;
        AfxGetProfile().WriteProfileString(kDbSection, kCurrentKey, kDefaultFileName);
    }
    const CString path = PathJoin(SystemFolder(), name);
    embeddedData = 0;

    CFile file;
    CFileException openError;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite, &openError)) {
        if (openError.m_cause != CFileException::fileNotFound) AfxReportError(openError);
        return false;
    }

    // Reading goes into a separate database, because Serialize() deletes the old records before it
    // reads the new ones. A file that breaks off halfway then spoils only this temporary object.
    StylusDb loaded;
    bool damaged = false;
    try {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
        ar.Close();
    } catch (const CFileException& e) {
        // Perhaps only for now (access, sharing): the file stays for the next try.
        file.Close();
        AfxReportError(e);
        return false;
    } catch (const CArchiveException&) {
        // An archive exception means that the content is unreadable, unlike the file errors above,
        // which may pass. Only this case leads to the file being renamed.
        damaged = true;
    }
    // The file must be closed before the renaming below, which the open handle would block.
    file.Close();
    if (damaged) {
        // Kept beside the good name for whoever wants to look at it; the next load starts afresh.
        const CString aside = PathJoin(SystemFolder(), DamagedFileName(name));
        CString done;
        try {
            CFile::Rename(path.c_str(), aside.c_str());
            done = AfxFormatStringId(IDS_DB_MOVED_ASIDE, aside.c_str());
        } catch (const CFileException& e) {
            done = AfxFormatStringId(IDS_DB_NOT_MOVED, path.c_str(), FileErrorReason(e.m_lOsError, aside).c_str());
        }
        TRACE("stylus database %s damaged: %s", path.c_str(), done.c_str());
        AfxMessageBox((AfxLoadString(IDS_DB_DAMAGED) + "\n\n" + done).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    TakeContentFrom(loaded);
    return true;
}

bool StylusDb::Save() {
    // An empty list is not written, so it cannot replace a file that still holds records.
    if (IsEmpty()) return false;
    const CString path = PathJoin(SystemFolder(), GetFileName());
    try {
        StoreObjectAtomically(*this, path.c_str());
    } catch (const CFileException& e) {
        AfxReportError(e);
        return false;
    } catch (const CArchiveException& e) {
        AfxReportError(e);
        return false;
    }
    return true;
}

void StylusDb::Serialize(CArchive& ar) {
    // The layout is the count, the records, the reference sphere and then the numbers of the
    // reference and the current stylus, with -1 for none. Pointers mean nothing in a file, hence
    // the numbers. The pending stylus is not stored.
    if (ar.IsStoring()) {
        ar.WriteCount(std::uint64_t(GetCount()));
        for (Stylus_tp* s : GetStyli()) ar << static_cast<const CObject*>(s);
        refSphere.Serialize(ar);
        ar << std::int32_t(m_reference ? m_reference->id : -1) << std::int32_t(m_current ? m_current->id : -1);
        return;
    }
    DeleteRecords();
    std::uint64_t count = ar.ReadCount();
    while (count-- > 0) {
        Stylus_tp* s = nullptr;
        ar >> s;
        // Raised as an archive exception so that Load() treats a missing record as a damaged file.
        if (!s) throw CArchiveException(CArchiveException::badIndex);
        AddTail(s);
    }
    refSphere.Serialize(ar);
    std::int32_t referenceId = -1, currentId = -1;
    ar >> referenceId >> currentId;
    // The numbers can be turned into pointers only now that all records are in the list. A number
    // that no record has gives a null pointer.
    m_reference = referenceId == -1 ? nullptr : FindStylus(referenceId);
    m_current = currentId == -1 ? nullptr : FindStylus(currentId);
}

void StylusDb::TakeContentFrom(StylusDb& other) {
    Stylus_tp* pending = m_pending;
    // Must be worked out before DeleteRecords(), because afterwards the list is empty and every
    // pending record would look as if it came from outside. A pending record in the list is
    // deleted with the rest, so its pointer must not be restored.
    bool pendingOwnedElsewhere = pending && !Find(pending);
    DeleteRecords();
    AddTail(&other);
    m_reference = other.m_reference;
    m_current = other.m_current;
    // The records are now this database's, so the other one must not keep pointers to them.
    other.m_reference = other.m_current = other.m_pending = nullptr;
    for (int i = 0; i < 3; ++i) refSphere.centre[i] = other.refSphere.centre[i];
    refSphere.reserved1 = other.refSphere.reserved1;
    refSphere.reserved2 = other.refSphere.reserved2;
    // A record a set-up page is still filling in was never in the list and survives the reload.
    m_pending = pendingOwnedElsewhere ? pending : nullptr;
}

// Each record is forgotten before DeleteAll() frees it, so that no current, reference or pending
// pointer is left dangling. A pending record outside the list is not affected.
void StylusDb::DeleteRecords() {
    for (Stylus_tp* s : GetStyli()) ForgetRecord(s);
    DeleteAll();
}

// ---- List maintenance ----------------------------------------------------------------------------

void StylusDb::ForgetRecord(const Stylus_tp* gone, Stylus_tp* replacement) {
    // Must run before the record is deleted. With a replacement, all pointers to the old record
    // move to the new one; without one they become null.
    if (m_current == gone) m_current = replacement;
    if (m_reference == gone) m_reference = replacement;
    if (m_pending == gone) m_pending = replacement;
}

// Returns to the state of a new database: one default record, no reference and a sphere centre at
// zero. A pending record outside the list survives.
void StylusDb::Reset() {
    DeleteRecords();
    refSphere.centre[0] = refSphere.centre[1] = refSphere.centre[2] = 0.0;
    Stylus_tp* record = new Stylus_tp;
    record->id = kDefaultId;
    AddTail(record);
}

// Shows the refusal itself, so callers need only stop when it returns false.
bool StylusDb::CheckNewStylusId(int id) {
    if (IsStorableId(id)) return true;
    AfxMessageBox(IDS_STYLUS_NUMBER_LIMIT, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// On success the list owns the record. On false the caller still owns it and the list is
// unchanged. The number is checked only for records that are not yet in the list.
bool StylusDb::AddOrReplace(Stylus_tp* stylus) {
    if (!stylus) return false;
    if (!Find(stylus) && !CheckNewStylusId(stylus->id)) return false;
    // With only one record and no reference, the stylus becomes the reference and its offset the
    // sphere centre. The offset must therefore be filled in before the call.
    if (GetCount() == 1 && !m_reference) {
        m_reference = stylus;
        for (int i = 0; i < 3; ++i) refSphere.centre[i] = stylus->offset[i];
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        POSITION at = pos;
        Stylus_tp* s = AsStylus(GetNext(pos));
        if (s->id != stylus->id) continue;
        // The record is already in the list, so its changed fields need no further step. Going on
        // would delete the very record that is being stored.
        if (s == stylus) return true;
        RemoveAt(at);
        // The pointers follow to the new record: if the old number 5 was current or the reference,
        // the new number 5 takes over that part.
        ForgetRecord(s, stylus);
        delete s;
        break;
    }
    AddTail(stylus);
    return true;
}

void StylusDb::RemoveStylus(int id) {
    // The selection is dropped even for the default number, whose record itself is never removed
    // here.
    if (m_current && m_current->id == id) m_current = nullptr;
    if (id == kDefaultId) return;
    for (POSITION pos = GetHeadPosition(); pos;) {
        POSITION at = pos;
        Stylus_tp* s = AsStylus(GetNext(pos));
        if (s->id != id) continue;
        RemoveAt(at);
        ForgetRecord(s);
        delete s;
        return;
    }
}

bool StylusDb::RemoveDefaultTip() {
    for (POSITION pos = GetHeadPosition(); pos;) {
        POSITION at = pos;
        Stylus_tp* s = AsStylus(GetNext(pos));
        // Removes the first record whose number is not above the default one. The result tells
        // whether there was one.
        if (s->id > kDefaultId) continue;
        RemoveAt(at);
        ForgetRecord(s);
        delete s;
        return true;
    }
    return false;
}

// A known number is made current, and its own type counts, not the argument. An unknown number
// gets a new record of the given type, which is saved at once. A negative number changes nothing
// and only reports whether a stylus is current.
bool StylusDb::SelectStylus(int id, int type) {
    if (id < 0) return m_current != nullptr;
    m_current = nullptr;
    if (Stylus_tp* s = FindStylus(id)) {
        if (s->qualType == kLaserScannerType) {
            LaserScanSettings& laser = TheLaserScanSettings();
            // Any stored value other than 480 counts as 240. For example, bay 480 with rack 2
            // calls laserSet(-1, 32, 3), and bay 300 with rack 1 calls laserSet(1, 32, 2). The
            // settings are filled in even when there is no laserSet to call.
            laser.density = s->bay == 480 ? 480 : 240;
            laser.sensor = s->rack;
            if (laser.laserSet)
                laser.laserSet(s->rack == 2 ? -1 : s->rack, kLaserRateParameter, laser.density == 480 ? 3 : 2);
            else
                AfxMessageBox("No laser module could be found", MB_OK);
        }
        m_current = s;
        // Refreshes the active offset, which GetActiveTipOffset() would otherwise still return for
        // the stylus selected before.
        ComputeTipOffset(id);
        return true;
    }
    if (IsEmpty()) {
        Save();
        return false;
    }
    if (!CheckNewStylusId(id)) return false;
    Stylus_tp* s = new Stylus_tp;
    s->id = id;
    s->qualType = type;
    AddOrReplace(s);
    m_current = s;
    Save();
    return true;
}

void StylusDb::InvalidateOtherBallStyli() {
    m_current = nullptr;
    std::vector<Stylus_tp*> styli = GetStyli();
    // Type 20 lies in the range 20 to 29 that FindPreQualType() searches for, so these balls show
    // up there, and with their type no longer 0 GetCurrentOffset() gives them no offset. The
    // reference keeps its type.
    for (Stylus_tp* s : styli)
        if (s != m_reference && s->qualType == 0) s->qualType = 20;
    for (Stylus_tp* s : styli)
        if (Find(s)) AddOrReplace(s);
}

int StylusDb::DuplicateStylus(int id) {
    Stylus_tp* source = FindStylus(id);
    if (!source) return -1;
    const int newId = NextFreeId();
    if (!CheckNewStylusId(newId)) return -1;
    auto copy = std::make_unique<Stylus_tp>(*source);
    copy->id = newId;
    // The first copy of stylus 5 is labelled "Copy of 5". For the second, one label already
    // contains that text, so it becomes "Copy of 5 (2)", and the next one "Copy of 5 (3)".
    CString label = FormatString("Copy of %d", id);
    if (HasLabel(label)) label = FormatString("%s (%d)", label.c_str(), CountLabelsContaining(label) + 1);
    copy->label = label;
    // The number is new, so the copy can be appended without a search for one to replace.
    // release() passes it to the list, which owns it from here.
    AddTail(copy.release());
    return newId;
}

void StylusDb::AddEdgeFinder() {
    // A record that already has the edge finder's number is replaced, so calling this again does
    // not add a second one.
    Stylus_tp* s = new Stylus_tp;
    s->diameter = kEdgeFinderDiameter;
    s->qualType = kEdgeFinderType;
    s->id = kEdgeFinderId;
    AddOrReplace(s);
    SelectStylus(kEdgeFinderId, kEdgeFinderType);
}

// ---- Queries -------------------------------------------------------------------------------------

std::vector<Stylus_tp*> StylusDb::GetStyli() const {
    // A snapshot of the pointers, which lets callers change the list while they go through it. The
    // records still belong to the list, so a pointer is valid only until its record is removed.
    std::vector<Stylus_tp*> out;
    out.reserve(std::size_t(GetCount()));
    for (POSITION pos = GetHeadPosition(); pos;) out.push_back(AsStylus(GetNext(pos)));
    return out;
}

Stylus_tp* StylusDb::FindStylus(int id) const {
    for (POSITION pos = GetHeadPosition(); pos;) {
        Stylus_tp* s = AsStylus(GetNext(pos));
        if (s->id == id) return s;
    }
    return nullptr;
}

bool StylusDb::HasStylus(int id) const { return id >= 0 && FindStylus(id) != nullptr; }

int StylusDb::NextFreeId() const {
    // Gaps are not filled: numbers 1, 2 and 7 give 8, and a list without positive numbers gives 1.
    // The result can exceed kHighestStylusId when that number is taken, so it still needs
    // CheckNewStylusId().
    int highest = 0;
    for (Stylus_tp* s : GetStyli())
        if (s->id <= kHighestStylusId) highest = std::max(highest, s->id);
    return highest + 1;
}

int StylusDb::CountNumbered() const {
    int n = 0;
    for (Stylus_tp* s : GetStyli()) n += s->id > 0;
    return n;
}

bool StylusDb::HasLabel(const CString& text) const {
    if (text.IsEmpty()) return false;
    for (Stylus_tp* s : GetStyli())
        if (s->label == text) return true;
    return false;
}

int StylusDb::CountLabelsContaining(const CString& text) const {
    // find() reports an empty text in every label, so without this test an empty text would count
    // all records.
    if (text.IsEmpty()) return 0;
    int n = 0;
    for (Stylus_tp* s : GetStyli()) n += s->label.find(text) != CString::npos;
    return n;
}

// Only a record in the list can be the reference; anything else clears it. The same holds for
// SetCurrent() below.
void StylusDb::SetReferenceStylus(Stylus_tp* stylus) { m_reference = stylus && Find(stylus) ? stylus : nullptr; }

void StylusDb::SetCurrent(Stylus_tp* stylus) { m_current = stylus && Find(stylus) ? stylus : nullptr; }

int StylusDb::GetCurrentId() const {
    // Numbers outside 0 to 100 are reported as 0, the same as having no current stylus. A current
    // stylus 150 thus gives 0, although its record remains selected.
    return m_current && m_current->id >= 0 && m_current->id <= 100 ? m_current->id : 0;
}

double StylusDb::GetCurrentDiameter() const { return m_current ? m_current->diameter : 0.0; }

double StylusDb::GetCurrentRadius() const { return Stylus_tp::GetRadius(m_current); }

double StylusDb::GetRadius(int id) const { return Stylus_tp::GetRadius(FindStylus(id)); }

int StylusDb::GetCurrentQualType() const { return m_current ? m_current->qualType : -1; }

bool StylusDb::IsCurrentUnqualified() const { return !m_current || !Stylus_tp::IsQualifiedType(m_current->qualType); }

// Returns the type of the first record that is not qualified yet, which may be -1 itself. That is
// why -2 stands for "none found".
int StylusDb::FindPreQualType() const {
    for (Stylus_tp* s : GetStyli())
        if (s->id != 0 && (s->qualType == -1 || (s->qualType >= 20 && s->qualType <= 29))) return s->qualType;
    return -2;
}

void StylusDb::GetRefSphereCentre(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = refSphere.centre[i];
}

void StylusDb::SetRefSphereCentre(const double centre[3]) {
    for (int i = 0; i < 3; ++i) refSphere.centre[i] = centre[i];
}

// ---- Offsets and compensation --------------------------------------------------------------------

void StylusDb::ComputeTipOffset(int id) { GetTipOffset(id, m_activeOffset); }

// The offset is the reference's sphere centre minus the one measured with this stylus: 10.0 and
// 10.5 in X give -0.5. Unknown numbers, types without an offset and the reference itself give
// zeros.
void StylusDb::GetTipOffset(int id, double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = 0.0;
    const Stylus_tp* s = FindStylus(id);
    if (!s || !Stylus_tp::TakesTipOffset(s->qualType) || s == m_reference) return;
    const double* from = m_reference ? m_reference->offset : refSphere.centre;
    for (int i = 0; i < 3; ++i) out[i] = from[i] - s->offset[i];
}

void StylusDb::GetActiveTipOffset(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = m_activeOffset[i];
}

// Worked out afresh from the current stylus, not taken from the active offset, and only for types
// 0 and 6. The reference gives zeros because it is subtracted from itself.
void StylusDb::GetCurrentOffset(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = 0.0;
    if (!m_current || (m_current->qualType != 0 && m_current->qualType != 6)) return;
    // Without a reference stylus the sphere centre stands in, as for the hits.
    const double* from = m_reference ? m_reference->offset : refSphere.centre;
    for (int i = 0; i < 3; ++i) out[i] = from[i] - m_current->offset[i];
}

bool StylusDb::ApplyTipOffset(const double in[3], double out[3], int id, bool qualifying, bool add, bool running,
                              int command) {
    // Copied first so that the caller may pass the same array as in and out.
    const double p[3] = {in[0], in[1], in[2]};
    for (int i = 0; i < 3; ++i) out[i] = p[i];
    // These cases return the point as it came and leave the active offset alone. Number 0 and any
    // kind of qualification are measured without an offset.
    if (id == 0 || qualifying || command == ID_MEASURE_REQUALIFY) return true;
    // When an offset is added outside a running program, the current stylus counts and the number
    // passed in is ignored. Without a current stylus it becomes 0.
    if (add && !running) id = m_current ? m_current->id : 0;
    Stylus_tp* s = FindStylus(id);
    // This replaces the active offset even when the next line returns the point unchanged; for an
    // unknown number it becomes zero.
    ComputeTipOffset(id);
    if (!s || !Stylus_tp::TakesTipOffset(s->qualType) || systemState.hardProbeSupport) return true;
    // With an offset of -0.5, a point at 2.0 becomes 1.5 when adding and 2.5 when subtracting, so
    // the two directions undo each other.
    const double sign = add ? 1.0 : -1.0;
    for (int i = 0; i < 3; ++i) out[i] = p[i] + sign * m_activeOffset[i];
    return true;
}

void StylusDb::ShiftTipOffsets(const double delta[3]) {
    for (Stylus_tp* s : GetStyli()) {
        // The reference takes the stored sphere centre, so the new centre must be set before this
        // call. If the centre goes from 10 to 12, a delta of -2 takes a ball from 10.5 to 12.5 and
        // keeps its offset of -0.5.
        if (s == m_reference) {
            for (int i = 0; i < 3; ++i) s->offset[i] = refSphere.centre[i];
        } else if (s->qualType == 0) {
            for (int i = 0; i < 3; ++i) s->offset[i] -= delta[i];
        }
    }
    AfxMessageBox(IDS_OFFSETS_SHIFTED, MB_OK | MB_ICONEXCLAMATION);
}

void StylusDb::CompensateByDirection(double point[3], int pcsSlot, int id, char directionCode, int mode) const {
    CompensateByRadius(point, pcsSlot, GetRadius(id), directionCode, mode);
}

// Moves the point by the radius in part coordinates and converts it back. Codes 6/4, 9/1 and 8/2
// move it up or down along X, Y and Z. A, B and C set Z, X or Y to zero and keep that in the
// result, whereas 5 and D use all three axes. Other codes move nothing.
void StylusDb::CompensateByRadius(double point[3], int pcsSlot, double r, char directionCode, int mode) {
    const auto slot = std::int16_t(pcsSlot);
    McsToPcs(point, point, slot, 1);
    bool radial = false;
    switch (directionCode) {
    case '6': point[0] += r; break;
    case '4': point[0] -= r; break;
    case '9': point[1] += r; break;
    case '1': point[1] -= r; break;
    case '8': point[2] += r; break;
    case '2': point[2] -= r; break;
    case 'A': point[2] = 0.0; radial = true; break;
    case 'B': point[0] = 0.0; radial = true; break;
    case 'C': point[1] = 0.0; radial = true; break;
    case '5':
    case 'D': radial = true; break;
    default: break;
    }
    // The radial shift applies to these two modes only. In the others A, B and C still flatten the
    // point, but the radius is not used.
    if (radial && (mode == ID_MEASURE_IR_POINT || mode == ID_MEASURE_OR_POINT)) {
        const double length = std::sqrt(point[0] * point[0] + point[1] * point[1] + point[2] * point[2]);
        // A point at the origin has no direction, and dividing by its length would fail, so it
        // stays where it is.
        if (length > 0.0) {
            // d points from the point towards the origin.
            const double sign = mode == ID_MEASURE_IR_POINT ? -1.0 : 1.0;
            // With r = 1, the point (3, 4, 0) has length 5. The IR mode moves it outwards to (3.6,
            // 4.8, 0), the OR mode inwards to (2.4, 3.2, 0).
            for (int i = 0; i < 3; ++i) point[i] += sign * r * (-point[i] / length);
        }
    }
    PcsToMcs(point, point, slot, 1);
}

// ---- List controls -------------------------------------------------------------------------------

namespace {
// Column widths of the framework's list: a wide letter is about 11 pixels of the list font.
int WidthOf(const char* sample) { return int(std::strlen(sample)) * 11; }

void InsertFirstColumns(CListCtrl& list) {
    // The lists are refilled again and again, and deleting the items leaves the columns in place.
    // Without this test each refill would add them once more.
    if (list.GetHeaderCtrl()->GetItemCount() >= 3) return;
    list.InsertColumn(0, "Label", LVCFMT_CENTER, WidthOf("WWWWWWWWW"));
    list.InsertColumn(1, "Dia.", LVCFMT_CENTER, WidthOf("W.WWWWW"));
    list.InsertColumn(2, "Tip No.", LVCFMT_LEFT, WidthOf("WTip No.W"));
}
}  // namespace

void StylusDb::FillStylusList(CListCtrl& list) {
    list.DeleteAllItems();
    InsertFirstColumns(list);
    BuildStylusImages(m_images);
    list.SetImageList(&m_images, LVSIL_SMALL);
    const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
    int row = 0;
    for (Stylus_tp* s : GetStyli()) {
        if (s->id == 0) continue;
        // A type has its plain image at type + 1 and, when current, its marked one at type + 11: a
        // ball uses 1 or 11. Types from 10 upwards have no marked image, so type 20 uses 21 either
        // way.
        const int image = s == m_current && s->qualType < 10 ? s->qualType + 11 : s->qualType + 1;
        const int item = list.InsertItem(row++, Stylus_tp::GetLabel(s).c_str(), image);
        // The row index is not the stylus number, since record 0 is left out and numbers may have
        // gaps. The item data carries the number, so a row can be traced back to its record.
        list.SetItemData(item, DWORD_PTR(std::intptr_t(s->id)));
        list.SetItemText(item, 1, Stylus_tp::FormatDiameter(s, metric).c_str());
        list.SetItemText(item, 2, FormatString("%d", s->id).c_str());
    }
}

void StylusDb::FillDetailList(CListCtrl& list) {
    list.DeleteAllItems();
    InsertFirstColumns(list);
    // A list that already went through FillStylusList() has three columns and gets only the
    // coordinate columns added here.
    if (list.GetHeaderCtrl()->GetItemCount() < 6) {
        list.InsertColumn(3, "X", LVCFMT_CENTER, WidthOf("W.WWWWWWW"));
        list.InsertColumn(4, "Y", LVCFMT_CENTER, WidthOf("W.WWWWWWW"));
        list.InsertColumn(5, "Z", LVCFMT_CENTER, WidthOf("W.WWWWWWW"));
    }
    const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
    // Offsets are stored without the unit factor and scaled only for display, so a stored 2.0 is
    // shown as 50.8 in metric.
    const double factor = metric ? 25.4 : 1.0;
    int row = 0;
    for (Stylus_tp* s : GetStyli()) {
        if (s->id == 0) continue;
        const int item = list.InsertItem(row++, Stylus_tp::GetLabel(s).c_str());
        list.SetItemData(item, DWORD_PTR(std::intptr_t(s->id)));
        list.SetItemText(item, 1, Stylus_tp::FormatDiameter(s, metric).c_str());
        list.SetItemText(item, 2, FormatString("%d", s->id).c_str());
        for (int c = 0; c < 3; ++c) list.SetItemText(item, 3 + c, Stylus_tp::FormatCoordinate(s, c, 5, factor).c_str());
    }
}
