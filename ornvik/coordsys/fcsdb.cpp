#include "fcsdb.h"
#include <memory>
#include "fcsstrings.h"
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/dbtools.h"

IMPLEMENT_SERIAL(CFcsDb, CObject, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr const char* kSection = "FCS";
constexpr const char* kNotAssigned = "--- Not Assigned ---";

CFcsData* AsFixture(CObject* o) {
    return o && o->IsKindOf(RUNTIME_CLASS(CFcsData)) ? static_cast<CFcsData*>(o) : nullptr;
}
}  // namespace

CFcsDb::~CFcsDb() { delete m_pDb; }

void CFcsDb::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<const CObject*>(m_pDb);
        return;
    }
    CDbTools* loaded = nullptr;
    ar >> loaded;
    delete m_pDb;
    m_pDb = loaded;
}

CString CFcsDb::GetFilePath() {
    // The name comes from the profile: it names a file of the system folder, never a path of its own.
    return AfxSystemFilePath(AfxGetProfile().GetProfileString("File Locations", "FcsDb", "Ornvik.ocs"));
}

void CFcsDb::Empty() {
    delete m_pDb;
    m_pDb = nullptr;
}

int CFcsDb::Load() {
    Empty();
    m_bLoadFailed = false;
    const CString path = GetFilePath();
    if (path.IsEmpty()) return 0;
    CFile file;
    CFileException openError;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite, &openError)) {
        if (openError.m_cause != CFileException::fileNotFound) AfxReportError(openError);
        return 0;
    }
    try {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        if (ar.Remaining() != 0) throw CArchiveException(CArchiveException::genericException, path);
        ar.Close();
    } catch (const CFileException& e) {
        Empty();
        m_bLoadFailed = true;
        AfxReportError(e);
    } catch (const CArchiveException&) {
        Empty();
        m_bLoadFailed = true;
        AfxMessageBox(AfxFormatStringId(IDS_FCS_FILE_DAMAGED, path.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    return 1;
}

int CFcsDb::Save() {
    if (m_bLoadFailed) return 0;
    const CString path = GetFilePath();
    try {
        if (path.IsEmpty()) throw CFileException(CFileException::badPath, 0, path);
        StoreObjectAtomically(*this, path.c_str());
    } catch (const CFileException& e) {
        AfxReportError(e);
        return -1;
    } catch (const CArchiveException& e) {
        AfxReportError(e);
        return -1;
    }
    return 1;
}

int CFcsDb::GetSize() const { return m_pDb ? m_pDb->GetSize() : 0; }

CFcsData* CFcsDb::Find(std::int32_t number) const {
    for (int i = 0; i < GetSize(); ++i)
        if (CFcsData* record = AsFixture(m_pDb->GetAt(i)); record && record->number == number) return record;
    return nullptr;
}

CFcsData CFcsDb::FindByNumber(std::int32_t number) const {
    const CFcsData* record = Find(number);
    return record ? *record : CFcsData();
}

CFcsData CFcsDb::GetAt(int index) const {
    const CFcsData* record = index >= 0 && index < GetSize() ? AsFixture(m_pDb->GetAt(index)) : nullptr;
    return record ? *record : CFcsData();
}

void CFcsDb::Update(const CFcsData& record) {
    if (!m_pDb) m_pDb = new CDbTools;
    m_pDb->StoreFixture(record.state, record.label, record.origin, record.matrix, record.number);
}

std::int32_t CFcsDb::GetState(std::int32_t number) const {
    const CFcsData* record = Find(number);
    return record ? record->state : 0;
}

std::int32_t CFcsDb::Toggle(std::int32_t number, std::int32_t flag, std::int32_t other) {
    CFcsData* record = Find(number);
    if (!record) return 0;
    if (record->state == other) return other;
    record->state = record->state == flag ? CFcsData::kActive : flag;
    return record->state;
}

std::int32_t CFcsDb::ToggleDeleted(std::int32_t number) { return Toggle(number, CFcsData::kDeleted, CFcsData::kLocked); }

std::int32_t CFcsDb::ToggleLocked(std::int32_t number) { return Toggle(number, CFcsData::kLocked, CFcsData::kDeleted); }

std::int32_t CFcsDb::FirstDeletedNumber() const {
    for (int i = 0; i < GetSize(); ++i)
        if (const CFcsData* record = AsFixture(m_pDb->GetAt(i)); record && record->state == CFcsData::kDeleted)
            return record->number;
    return 0;
}

std::int32_t CFcsDb::GetMaxNumber(bool next) const {
    if (!m_pDb) return next ? 1 : 0;
    std::int32_t highest = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (const CFcsData* record = AsFixture(m_pDb->GetAt(i)); record && record->number > highest)
            highest = record->number;
    return next ? highest + 1 : highest;
}

void CFcsDb::DeleteAll() {
    if (m_pDb) m_pDb->DeleteAll();
}

int CFcsDb::ConvertRegistry() {
    CProfile& profile = AfxGetProfile();
    const int count = profile.GetProfileInt(kSection, "Number of Entries", 0);
    if (count < 1) return 0;
    const UINT kQuestion = MB_YESNOCANCEL | MB_ICONQUESTION;
    int answer = AfxMessageBox(AfxFormatStringId(IDS_FCS_CONVERT, count).c_str(), kQuestion);
    if (answer == IDCANCEL) return 0;
    if (answer == IDNO) {
        answer = AfxMessageBox(IDS_FCS_CONVERT_CONFIRM, kQuestion);
        if (answer == IDCANCEL) return 0;
    }
    // Entries that could not be written stay in the profile for the next load.
    if (answer == IDYES && !ImportRegistry(count)) return 0;
    profile.DeleteSection(kSection);
    return 1;
}

bool CFcsDb::ImportRegistry(int count) {
    const CProfile& profile = AfxGetProfile();
    auto readDouble = [&profile](const CString& key) {
        const CString text = profile.GetProfileString(kSection, key.c_str(), "");
        return text.IsEmpty() ? 0.0 : std::atof(text.c_str());
    };
    Load();
    for (int i = 1; i <= count; ++i) {
        CFcsData record;
        record.number = profile.GetProfileInt(kSection, FormatString("FCS Number %d", i).c_str(), 0);
        if (record.number < 0) continue;
        record.label = profile.GetProfileString(kSection, FormatString("FCS Label %d", i).c_str(), "");
        record.state = record.label == kNotAssigned ? CFcsData::kDeleted : CFcsData::kActive;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                record.matrix[row][column] = readDouble(FormatString("FCS matrix %d%d %d", row, column, i));
        const char axes[] = "XYZ";
        for (int k = 0; k < 3; ++k) record.origin[k] = readDouble(FormatString("Origin %c %d", axes[k], i));
        Update(record);
    }
    return Save() == 1;
}
