/*
 * Moves the control-file database between its file and slot 3 of the host. Loading empties the
 * slot first, then builds the object apart from it and hands over the steps only after the whole
 * file was read, so a failure leaves no half-read records there. Saving passes the slot's object
 * to StoreCtrlFileDb and shows its error.
 */
#include "ornvik/program/ctrlfileload.h"
#include <memory>
#include <utility>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/ctrlfiledb.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr int kDatabaseSlot = 3;
}  // namespace

int LoadCtrlFileDatabase(CFeatureHost& host) {
    host.DeleteProgramObject(kDatabaseSlot);
    const CString path = CtrlFileDbPath();
    if (!FileExists(path)) {
        MainObject* db = host.EnsureProgramObject(kDatabaseSlot);
        if (!db->steps) db->steps = new CObList;
        ent_tp* header = NewHeaderStep();
        header->CreateDataArray();
        db->steps->AddTail(header);
        return 1;
    }
    // The database's records are not the run's: their ids must not move the run's counter.
    const unsigned idCounter = uniqueIdCounter;
    std::unique_ptr<MainObject> loaded;
    try {
        CMemFile file(ReadWholeFile(path.c_str()));
        CArchive ar(&file, CArchive::load);
        MainObject* object = nullptr;
        ar >> object;
        loaded.reset(object);
        // The file is the one object: bytes after it are records it lost, which a save would drop.
        if (ar.Remaining() != 0) throw CArchiveException(CArchiveException::badIndex, path);
        ar.Close();
    } catch (const CFileException& e) {
        // The object may already be held when the leftover-bytes test throws; dropping it makes
        // the check below return 0.
        loaded.reset();
        AfxReportError(e, MB_OK | MB_ICONEXCLAMATION);
    } catch (const CArchiveException& e) {
        loaded.reset();
        AfxReportError(e, MB_OK | MB_ICONEXCLAMATION);
    }
    uniqueIdCounter = idCounter;
    if (!loaded || !loaded->steps) return 0;
    MainObject* db = host.EnsureProgramObject(kDatabaseSlot);
    // Only the steps change hands; the rest of the loaded object goes when it leaves scope.
    std::swap(db->steps, loaded->steps);
    return 1;
}

int SaveCtrlFileDatabase(const CFeatureHost& host) {
    CString error;
    const int result = StoreCtrlFileDb(host.GetProgramObject(kDatabaseSlot), &error);
    // A result of -5 goes to the caller without a box.
    if (result == 0) AfxMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return result;
}
