// The control-file database at the end of a run: loaded into program slot 3 for each operation, changed,
// saved and dropped again.
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "ornvik/model/ctrlfiledb.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/faststartrun.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/digitalioflags.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/ctrlfileload.h"
#include "ornvik/program/filenamectrltool.h"
#include "ornvik/program/librarydialog.h"
#include "ornvik/program/programpart.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "ornvik/results/resulthost.h"

namespace {
// The booking of single runs is traced under both categories. The reset of a master control is
// traced under LOG_GENERAL alone.
constexpr int kCtrlTrace = LOG_GENERAL | LOG_DCC;
}  // namespace

// A result of 1 means loaded. The callers in this file treat any other value as a failure and
// still drop slot 3, so that nothing a failed load put there stays behind.
int CProgramPart::LoadCtrlFileDb() { return LoadCtrlFileDatabase(m_host.Features()); }

int CProgramPart::SaveCtrlFileDb() { return SaveCtrlFileDatabase(m_host.Features()); }

// Reads the file name stored under the index from the header of the control database and opens
// that program. Returns 1 only when the open itself succeeded. An unreadable database and an empty
// entry are reported to the operator, a missing header only through the 0.
int CProgramPart::OpenIndexedProgram(int index) {
    constexpr UINT kDatabaseUnreadable = 2715, kNoIndexedProgram = 2774;
    CFeatureHost& features = m_host.Features();
    if (LoadCtrlFileDb() != 1) {
        AfxMessageBox(AfxLoadString(kDatabaseUnreadable).c_str(), MB_OK | MB_ICONEXCLAMATION, kDatabaseUnreadable);
        features.DeleteProgramObject(3);
        return 0;
    }
    const ent_tp* header = CtrlFileHeader(features);
    if (!header) {
        features.DeleteProgramObject(3);
        return 0;
    }
    const CString file = CDataArray::OrEmpty(header->attributes).GetFileNameIndexName(index);
    if (file.IsEmpty()) {
        AfxMessageBox(AfxFormatStringId(kNoIndexedProgram, index).c_str(), MB_OK | MB_ICONEXCLAMATION, kNoIndexedProgram);
        features.DeleteProgramObject(3);
        // The next press of the start button is a new request.
        m_digitalIO->SetOption29(false);
        return 0;
    }
    // Cleared only once a name has been found, so a failed lookup leaves the current selection and
    // graphics alone.
    features.ClearSelection();
    features.ResetGraphics();
    return OpenProgramFile(features, file) ? 1 : 0;
}

// Start and stop come from one reading of the clock, so a cleared state spans no time at all.
void CProgramPart::ClearCtrlRunState() {
    m_ctrlRun = CCtrlRunState{};
    m_ctrlRun.start = m_ctrlRun.stop = COleDateTime::GetCurrentTime();
}

// Clearing first drops the file number and times of an earlier run. The flag set here later sends
// CloseCtrlFileData to the reset of the whole control, which finds its master record by
// controlName.
void CProgramPart::BeginMasterCtrlRun(const CString& controlName, const COleDateTime& start,
                                      const CString& programFile) {
    ClearCtrlRunState();
    m_ctrlRun.masterRun = true;
    m_ctrlRun.controlName = controlName;
    m_ctrlRun.programFile = programFile;
    m_ctrlRun.start = start;
}

// The master flag is forced off whatever the record says, so this run is booked to its own file
// entry. The state is not cleared first, so a field that is not assigned here keeps its value from
// the run before.
void CProgramPart::BeginCtrlFileRun(const CCtrlRunState& record) {
    m_ctrlRun.masterRun = false;
    m_ctrlRun.controlName = record.controlName;
    m_ctrlRun.programFile = record.programFile;
    m_ctrlRun.fileNumber = record.fileNumber;
    m_ctrlRun.start = record.start;
    m_ctrlRun.stop = record.stop;
}

// Books the finished run in three stages: reject a program the control did not start, hand a
// master run over to CloseMasterCtrlRunData, or else count the run for its program file and
// number. Each stage returns early, so the database is loaded only when there is something to
// book.
void CProgramPart::CloseCtrlFileData() {
    CFeatureHost& features = m_host.Features();
    CCtrlRunState& run = m_ctrlRun;
    constexpr const char* kSource = "MainWnd::CloseCtrlFileData";
    // A program opened and run since the controlled start is no run of the control; the controlled run's
    // automatic save has moved its path to the start's save name.
    const CString& ran = features.programFileName;
    // If the control started A and the operator then opened B, B matches neither A nor the save
    // path and is not booked. An empty name is refused before the path comparison, so it cannot
    // match an empty save path.
    if ((run.masterRun || !run.programFile.IsEmpty()) && ran != run.programFile &&
        (ran.IsEmpty() || ran != FastStartSavePath())) {
        features.WriteTraceLog(kCtrlTrace,
                               FormatString("Run of %s not booked to the control (%s, %d)",
                                            features.programFileName.c_str(), run.programFile.c_str(), run.fileNumber),
                               kSource, 0, 0);
        return;
    }
    if (run.masterRun) {
        // Returning here leaves the database untouched, so the control keeps its old dates, limit
        // and counts until a run ends without such features.
        if (features.characteristicCounts.outOfTolerance > 0) {
            AfxMessageBox(FormatString("Control File completed with out-of-tolerance features.\nThe Control has not "
                                       "been reset.\n\nPlease re-run this control file.\n%s",
                                       features.programFileName.c_str())
                              .c_str(),
                          MB_OK);
            return;
        }
        CloseMasterCtrlRunData();
        return;
    }
    const CString file = run.programFile;
    const int number = run.fileNumber;
    // "<what> (<program file>, <file number>)", and with a count "<what> <count> (...)"; the lines that end
    // the bookkeeping or start its record stand apart between empty lines.
    auto trace = [&](const char* what, bool apart, int count = -1) {
        // The default of -1 stands for no count, so a returned 0 is still written as a count.
        const CString counted = count < 0 ? CString(what) : FormatString("%s %d", what, count);
        features.WriteTraceLog(kCtrlTrace, FormatString("%s (%s, %d)", counted.c_str(), file.c_str(), number),
                               kSource, 0, 0, apart, apart);
    };
    if (file.IsEmpty()) {
        trace("Master Control File Not Found", true);
        return;
    }
    if (LoadCtrlFileDb() != 1) {
        features.DeleteProgramObject(3);
        trace("Control File db Not Found", true);
        return;
    }
    CDataArray* records = CtrlFileRecords(CtrlFileHeader(features));
    if (!records) {
        features.DeleteProgramObject(3);
        trace("Master Record Not Found", true);
        return;
    }
    // Taken once, so the history record and both updates below carry the same stop time.
    run.stop = COleDateTime::GetCurrentTime();
    const CProfile& profile = AfxGetProfile();
    // The run is counted either way; the setting decides only whether its record is kept.
    if (profile.GetProfileInt("SYSTEM SETTINGS", "Fast Start Control History", 0) != 0) {
        const CString version = profile.GetProfileString("SYSTEM SETTINGS", "Version Release", "");
        trace("CompleteAfterRunData", true,
              records->CompleteAfterRunData(file, number, run.start, run.stop, "", "", version, 1));
    }
    trace("UpdateAfterRunTheMasterFiles", false, records->UpdateAfterRunTheMasterFiles(file, number, run.stop));
    trace("UpdateCtrlFileAfterRun", false, records->UpdateCtrlFileAfterRun(file, number, run.stop));
    // The updates change the copy in slot 3, so it has to be saved before the slot is dropped.
    SaveCtrlFileDb();
    features.DeleteProgramObject(3);
}

// Begins a new period for the control: both dates move to now, the limit is renewed by its kind
// and the running counts of its files are reset.
void CProgramPart::CloseMasterCtrlRunData() {
    CFeatureHost& features = m_host.Features();
    constexpr const char* kSource = "MainWnd::CloseMasterCtrlRunData";
    if (LoadCtrlFileDb() != 1) {
        features.DeleteProgramObject(3);
        features.WriteTraceLog(LOG_GENERAL, "Control Database not found", kSource, 0, 0);
        return;
    }
    CDataArray* records = CtrlFileRecords(CtrlFileHeader(features));
    if (!records) {
        features.DeleteProgramObject(3);
        return;
    }
    // Stays 0 when no master record has the control's name. The trace then reports 0, and the
    // database is saved all the same.
    int reset = 0;
    if (CCtrlFileMasterRecord* master = records->FindMasterRecord(m_ctrlRun.controlName)) {
        const COleDateTime now = COleDateTime::GetCurrentTime();
        master->startDate = now;
        master->lastRunDate = now;
        // Kind 0 is limited by a number of runs and restarts at zero, kind 1 by hours, kind 2 by
        // days. With kind 1 and 8 hours, a reset at 10:00 puts limitDate at 18:00. Other kinds
        // keep their limit.
        switch (master->limitKind) {
            case 0:
                master->runCount = 0;
                break;
            case 1:
                master->limitDate = now + COleDateTimeSpan(0, master->hours, 0, 0);
                break;
            case 2:
                master->limitDate = now + COleDateTimeSpan(master->days, 0, 0, 0);
                break;
            default:
                break;
        }
        reset = records->ResetRunningCounts(m_ctrlRun.controlName);
    }
    features.WriteTraceLog(LOG_GENERAL, FormatString("Reset Running Count per File - %d", reset), kSource, 0, 0,
                           true, true);
    SaveCtrlFileDb();
    features.DeleteProgramObject(3);
}

// Reports Done whatever happened, because the booking returns no result and tells of its failures
// by trace or message.
CRunOutputs::Result CProgramRunOutputs::CloseCtrlFileData() {
    m_part.CloseCtrlFileData();
    return Done;
}

void CProgramPart::OnLibraries() {
    CLibraryDialog dialog(&m_host.Features(), m_host.Window());
    dialog.SetInsertHost(&m_host.Library());
    dialog.DoModal();
}

void CProgramPart::OnFileNameIndexList() {
    // The dialog gets loading and saving as callbacks into this object. They stay valid because
    // the dialog lives no longer than this call.
    CFileNameCtrlTool dialog(
        m_host.Features(), [this] { return LoadCtrlFileDb(); }, [this] { return SaveCtrlFileDb(); }, m_host.Window());
    dialog.DoModal();
}
