// The part-program file layout on disk: reading it whole or not at all, writing it through a temporary
// file, and the recovery and history copies that share it.
#include <algorithm>
#include <memory>
#include <utility>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/fileask.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/recoveryjournal.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT IDS_CANNOT_CREATE_FILE = 1026;
constexpr UINT IDS_INVALID_FILE_NAME = 2804;
constexpr UINT IDS_NOT_A_PART_PROGRAM = 2874;
constexpr int kStylusCheckMethod = 1455;

// The table as it stood before a read, put back when the read fails.
class CPcsTableBackup {
public:
    explicit CPcsTableBackup(const CPcsTable& pcs)
        : m_records(pcs.records, pcs.records + kPcsSlotCount),
          m_latest(pcs.latest),
          m_highest(pcs.highest),
          m_current(pcs.current),
          m_counter(pcs.counter) {}

    void Restore(CPcsTable& pcs) const {
        std::copy(m_records.begin(), m_records.end(), pcs.records);
        pcs.latest = m_latest;
        pcs.highest = m_highest;
        pcs.current = m_current;
        pcs.counter = m_counter;
    }

private:
    std::vector<view_tp> m_records;
    std::int16_t m_latest, m_highest, m_current, m_counter;
};

// The CAD model's system (slot 404) is made current by a recall without ever being among the stored
// slots; any other current slot must be one of them. The latest slot survives a table reset and may
// lie above the stored ones.
bool IsStoredCurrentSlot(int slot, int highest) { return (slot >= 0 && slot <= highest) || slot == kCadPcsSlot; }

void CheckSlots(const CPcsTable& pcs, const MainObject& program, const CString& path) {
    if (!IsStoredCurrentSlot(pcs.current, pcs.highest))
        throw CArchiveException(CArchiveException::badIndex, path);
    program.ForEachStep([&](ent_tp& step) {
        if (step.kind != kKindPcsState) return true;
        const PcsStateBlock& state = step.block.pcsState;
        if (!IsPcsSlot(state.latestSlot) || !IsStoredCurrentSlot(state.currentSlot, pcs.highest))
            throw CArchiveException(CArchiveException::badIndex, path);
        return true;
    });
}

// Written whole through a temporary file in the same folder, so a failure or a crash leaves the old
// file in place.
// One message: that the file was not made, then the file and the cause.
bool WriteProgramCopy(const CFeatureHost& host, const CString& path, bool reportNotCreated) {
    WaitForRecoveryCompaction();
    CString reason;
    try {
        std::vector<BYTE> image = StoreProgramImage(host);
        WriteFileAtomically(path.c_str(), image.data(), image.size());
        return true;
    } catch (const CArchiveException& e) {
        reason = e.GetReportMessage();
    } catch (const CFileException& e) {
        reason = e.GetReportMessage();
    }
    if (reportNotCreated) FileAsk().Tell(AfxLoadString(IDS_CANNOT_CREATE_FILE) + "\n" + reason, true);
    else FileAsk().Tell(reason, false);
    return false;
}

// A step besides the coordinate-system state steps of earlier versions, which the open applies and drops.
bool HoldsSteps(const MainObject* program) {
    if (!program || !program->steps) return false;
    bool holds = false;
    program->ForEachStep([&](ent_tp& step) {
        holds = step.kind != kKindPcsState;
        return !holds;
    });
    return holds;
}

// The file layout: the coordinate-system table read into the table, the program returned. Throws the
// framework's file and archive exceptions.
std::unique_ptr<MainObject> ReadLayout(CPcsTable& pcs, CFile& file) {
    CArchive ar(&file, CArchive::load);
    pcs.Load(ar);
    MainObject* program = nullptr;
    ar >> program;
    std::unique_ptr<MainObject> loaded(program);
    if (loaded) ReadRecoveryRecords(ar, *loaded);
    if (loaded) CheckSlots(pcs, *loaded, file.GetFilePath());
    ar.Close();
    return loaded;
}

CString RecoveryCopyPath(const char* name) { return PathJoin(systemState.systemDir, name); }

bool RenameReported(const CString& from, const CString& to) {
    try {
        CFile::Rename(from.c_str(), to.c_str());
        return true;
    } catch (const CFileException& e) {
        ReportFileError(e);
        return false;
    }
}

bool HasProgramExtension(const CString& path) {
    CString extension = PathExtension(path);
    return extension.MakeUpper() == ".OVK";
}
}  // namespace

UINT FileErrorMessageId(int cause) { return CFileException::MessageId(cause); }

int OpenFileInFolder(CFile& file, const CString& folder, const CString& fileName, UINT mode, bool report) {
    CFileException error(CFileException::badPath);
    if (!fileName.IsEmpty() && file.Open(PathJoin(folder, fileName).c_str(), mode, &error)) return 0;
    if (error.m_cause == CFileException::none) error.m_cause = CFileException::genericException;
    if (report) ReportFileError(error);
    return error.m_cause;
}

CString ProgramFileFolder(const CInspectionDocument& document) {
    CProfile& profile = AfxGetProfile();
    const char* fallback = systemState.inspectionDir.c_str();
    CString folder = document.useDefaultPath
                         ? profile.GetProfileString("SYSTEM SETTINGS", "Default Inspection Dir", fallback)
                         : profile.GetProfileString("File Locations", "Last Insp", fallback);
    // "Last Insp" names the file last opened or saved.
    return FolderExists(folder) ? folder : PathFolder(folder);
}

std::vector<BYTE> StoreProgramImage(const CFeatureHost& host) {
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    host.pcs.Store(ar);
    ar << static_cast<const CObject*>(host.GetProgramObject(1));
    ar.Close();
    return memory.Detach();
}

bool ReadProgramFile(CFeatureHost& host, CFile& file) {
    const CPcsTableBackup table(host.pcs);
    const unsigned idCounter = uniqueIdCounter;
    std::unique_ptr<MainObject> loaded;
    bool read = false;
    try {
        {
            // A large program takes a while to read; a message about the file comes after the busy cursor.
            const std::shared_ptr<void> busy = FileAsk().ShowBusy();
            loaded = ReadLayout(host.pcs, file);
        }
        // A program of another schema has already said so and kept no step list.
        read = HoldsSteps(loaded.get());
        if (!loaded || (loaded->steps && !read)) ShowModelMessage(IDS_NOT_A_PART_PROGRAM);
    } catch (const CArchiveException& e) {
        ReportFileError(e);
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
    if (!read) {
        table.Restore(host.pcs);
        uniqueIdCounter = idCounter;
        return false;
    }
    host.DeleteProgramObject(1);
    MainObject* program = host.EnsureProgramObject(1);
    program->DeleteFeatures();
    program->steps = std::exchange(loaded->steps, nullptr);
    return true;
}

bool LoadProgram(CFeatureHost& host, const CString& path, bool refresh) {
    if (IsRecoveryCopy(path)) WaitForRecoveryCompaction();
    CFile file;
    CFileException error;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportFileError(error);
        return false;
    }
    host.loadSucceeded = ReadProgramFile(host, file) ? 1 : 0;
    if (!host.loadSucceeded) return false;
    if (!IsRecoveryCopy(host.programFileName)) host.askFileName = 0;
    if (refresh) RefreshProgramState(host, true);
    host.Announce(DocumentChange::ProgramLoaded);
    return true;
}

void RefreshProgramState(CFeatureHost& host, bool takeModes) {
    MainObject* program = host.GetProgramObject(1);
    if (!program || !program->steps) return;
    host.featureCount = 0;
    host.lastFeatureNumber = 0;
    if (!host.runStatus.Active()) program->LoadHeaderFields(host.header);
    CObList& steps = *program->steps;
    for (POSITION pos = steps.GetHeadPosition(); pos;) {
        POSITION at = pos;
        auto* step = static_cast<ent_tp*>(steps.GetNext(pos));
        if (!step) continue;
        auto raise = [&] { host.lastFeatureNumber = std::int16_t(std::max<int>(host.lastFeatureNumber, step->featureNumber)); };
        switch (step->kind) {
        case kKindPcsState:
            // Files of earlier versions kept these indexes in a step of their own.
            host.pcs.latest = step->block.pcsState.latestSlot;
            host.pcs.current = step->block.pcsState.currentSlot;
            displayPrecision = step->block.pcsState.displayPrecision;
            DeleteFeatureRecord(&steps, &step, at);
            break;
        case kKindPoint: case kKindLine: case kKindCircle: case kKindPlane: case kKindCylinder: case kKindCone:
        case kKindSphere: case kKindAngle: case kKindDistance: case kKindCloud: case kKindThread:
        case kKindPlanarProfile: case kKindStep: case kKindSlot:
            ++host.featureCount;
            raise();
            break;
        case kKindStylus:
            if (step->methodId != kStylusCheckMethod) raise();
            break;
        case kKindHeader: {
            // Header text before the first '~' is the program's lock password.
            const CString mark = GetBlockText(step->block.header.mark, kHeaderMarkLength);
            systemState.machineFlags.SetBits(CMMflags::FileLock, !mark.IsEmpty() && mark[0] != '~');
            break;
        }
        default:
            break;
        }
    }
    host.stepCount = steps.GetCount();
    if (!takeModes) return;
    host.pcs.highest = std::max<std::int16_t>(host.pcs.highest, 1);
    host.pcs.counter = std::max<std::int16_t>(host.pcs.counter, 0);
    // Units, polar mode, angle form and tolerance format go on as the program left them.
    if (const ent_tp* last = GetFeature(host, -1, true, false)) systemState.generalFlags = last->flags;
}

bool SaveProgramFile(CFeatureHost& host, bool askName, bool updateRecentList, bool rememberFolder) {
    // Without a program the file would hold nothing that opens again.
    MainObject* program = host.GetProgramObject(1);
    if (!program) return false;
    host.ReloadStylusDatabase(true);
    if (askName || host.programFileName.IsEmpty()) {
        CString title = PathFileName(PathWithoutExtension(host.programFileName));
        CString folder = ProgramFileFolder(host);
        CString path;
        if (!FileAsk().AskProgramFileName(false, folder, title, path)) return false;
        host.programFileName = path;
    }
    if (host.programFileName.IsEmpty()) {
        host.ShowMessage(AfxLoadString(IDS_INVALID_FILE_NAME));
        return false;
    }
    // The recovery copy keeps its name and is not the operator's program.
    const bool recoveryCopy = IsRecoveryCopy(host.programFileName);
    if (!recoveryCopy && !HasProgramExtension(host.programFileName)) host.programFileName += ".OVK";
    program->SaveStyliToProgram(host);
    program->StoreSystemDefaults();
    if (!WriteProgramCopy(host, host.programFileName, true)) return false;
    // The recovery copy starts again from the saved program, without the records of the steps before.
    if (!recoveryCopy) {
        host.askFileName = 0;
        SaveRecoveryFile(host);
    }
    if (rememberFolder) AfxGetProfile().WriteProfileString("File Locations", "Last Insp", host.programFileName.c_str());
    if (updateRecentList && !recoveryCopy) {
        program->dirty = 0;
        host.displayPath = host.programFileName;
        AddRecentFile(host, host.programFileName);
    }
    return true;
}

void SaveRecoveryFile(CFeatureHost& host) {
    if (systemState.machineFlags.TestBits(CMMflags::SkipRecoveryFile)) return;
    const CString path = RecoveryCopyPath(kRecoveryFileName);
    const MainObject* program = host.GetProgramObject(1);
    if (WriteProgramCopy(host, path, false) && program)
        NoteRecoveryCopyWritten(*program, path);
    else
        ForgetRecoveryCopy();
}

void AppendRecoveryCopy(CFeatureHost& host) {
    if (systemState.machineFlags.TestBits(CMMflags::SkipRecoveryFile)) return;
    const MainObject* program = host.GetProgramObject(1);
    const CString path = RecoveryCopyPath(kRecoveryFileName);
    if (!program || !AppendRecordedSteps(*program, path)) {
        SaveRecoveryFile(host);
        return;
    }
    if (!RecoveryCopyWantsCompaction(*program)) return;
    // The records have outgrown the program: the copy is written whole again, beside the work.
    try {
        CompactRecoveryCopy(*program, path, StoreProgramImage(host));
    } catch (const CArchiveException& e) {
        ReportFileError(e);
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
}

void CRecoveryJournal::OnDocumentChange(const CDocumentEvent& event) {
    if (event.change == DocumentChange::FeatureCompleted && (event.stages & FeatureCompletion::kJournaled))
        AppendRecoveryCopy(m_host);
}

bool IsRecoveryCopy(const CString& path) { return path == RecoveryCopyPath(kRecoveryFileName); }

bool RecoveryCopyHoldsSteps() {
    WaitForRecoveryCompaction();
    CFile file;
    if (!file.Open(RecoveryCopyPath(kRecoveryFileName).c_str(), CFile::modeRead | CFile::shareDenyWrite)) return false;
    // Read into a table of its own: the document's stays as it is.
    const auto scratch = std::make_unique<CPcsTable>();
    const unsigned idCounter = uniqueIdCounter;
    bool holds = false;
    try {
        holds = HoldsSteps(ReadLayout(*scratch, file).get());
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    }
    uniqueIdCounter = idCounter;
    return holds;
}

bool KeepRecoveryCopyAside() {
    WaitForRecoveryCompaction();
    return RenameReported(RecoveryCopyPath(kRecoveryFileName), RecoveryCopyPath(kRecoveryBackupName));
}

CString HistoryFileName(int number) { return FormatString("History %d.HST", number); }

bool WriteHistorySnapshot(CFeatureHost& host, int number) {
    return WriteProgramCopy(host, PathJoin(systemState.systemDir, HistoryFileName(number)), false);
}

bool ReadHistorySnapshot(CFeatureHost& host, int number) {
    CFile file;
    if (OpenFileInFolder(file, systemState.systemDir, HistoryFileName(number), CFile::modeRead, true) != 0) return false;
    if (!ReadProgramFile(host, file)) return false;
    RefreshProgramState(host, false);
    return true;
}
