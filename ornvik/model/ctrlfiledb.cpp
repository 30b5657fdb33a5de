#include "ornvik/model/ctrlfiledb.h"
#include <vector>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr int kNoDatabase = -5;
constexpr int kDatabaseSlot = 3;
}  // namespace

CString CtrlFileDbPath() {
    return PathJoin(systemState.systemDir,
                    AfxGetProfile().GetProfileString("File Locations", "FileCtrl", "FileCtrl.OCF"));
}

int StoreCtrlFileDb(const MainObject* db, CString* error) {
    if (!db) return kNoDatabase;
    try {
        CMemFile memory;
        CArchive ar(&memory, CArchive::store);
        ar << static_cast<const CObject*>(db);
        ar.Close();
        const std::vector<BYTE> image = memory.Detach();
        WriteFileAtomically(CtrlFileDbPath().c_str(), image.data(), image.size());
    } catch (const CFileException& e) {
        if (error) *error = e.GetReportMessage();
        return 0;
    } catch (const CArchiveException& e) {
        if (error) *error = e.GetReportMessage();
        return 0;
    }
    return 1;
}

ent_tp* CtrlFileHeader(const CFeatureHost& host) {
    const MainObject* db = host.GetProgramObject(kDatabaseSlot);
    return db ? db->GetHeaderStep() : nullptr;
}

CDataArray* CtrlFileRecords(ent_tp* header) {
    if (!header) return nullptr;
    if (!header->attributes) header->CreateDataArray();
    return header->attributes;
}
