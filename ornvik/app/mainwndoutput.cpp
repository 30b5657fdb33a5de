// The outputs of a run that live outside the part program: the values of the program's statistics
// database, the SPC study file, the gauge study's count and the historical database. The end of the
// automatic run calls these entries; command 840 writes the SPC file on demand.
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "mainwnd.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/archivedbtools.h"
#include "ornvik/report/archivefilesupport.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/report/gaugestudysetup.h"
#include "ornvik/report/programstatdb.h"
#include "ornvik/report/spcfile.h"

namespace {
constexpr UINT IDS_SPC_SAVED = 970, IDS_SAVING_HISTORICAL_DB = 2629;
}

CString MainWnd::GetProgramFileName() const { return PathFileName(programFileName); }

// Sends the results of program object 1 and does nothing when there is none. The folder must exist
// before SendRunResults is called, so it is created first from the path of the statistics file.
void MainWnd::SendResultsToOrnStat() {
    MainObject* program = GetProgramObject(1);
    if (!program) return;
    // A fresh installation has no output folders yet.
    AfxEnsureFolder(PathFolder(CProgramStatDb::ProgramFilePath(programFileName)));
    // The report code knows no message box; it hands its texts to this callback, which shows them.
    SendRunResults(*program, programFileName, CurrentRunStamp(),
                   [](const CString& text) { AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION | MB_OK); });
}

// Creates the SPC folder, then returns the result of WriteSpcFile unchanged. OnExportSpcData takes
// 1 as success.
int MainWnd::SaveSpcFile(const CString& fileName) {
    AfxEnsureFolder(SpcFolder());
    return WriteSpcFile(GetProgramObject(1), GetProgramFileName(), fileName, CurrentSpcHeader());
}

void MainWnd::OnExportSpcData() {
    CString name = SpcFileName(programFileName);
    // The confirmation appears for result 1; with another result this handler shows nothing
    // itself.
    if (SaveSpcFile(name) == 1) AfxMessageBox(AfxFormatStringId(IDS_SPC_SAVED, name.c_str()).c_str(), MB_ICONWARNING | MB_OK);
}

void MainWnd::OnUpdateExportSpcData(CCmdUI* pCmdUI) { pCmdUI->Enable(autoRunActive <= 0); }

// Returns 1 without writing when there is no program or when its header value B is 0, so a result
// of 1 does not prove that a record was appended.
int MainWnd::AppendHistoricalDb() {
    MainObject* program = GetProgramObject(1);
    if (!program || program->GetHeaderValueB() == 0) return 1;
    ShowPrompt(AfxLoadString(IDS_SAVING_HISTORICAL_DB));
    // The leading :: is needed: without it the name would find this member, which takes no
    // arguments, and the call would not compile.
    int result = ::AppendHistoricalDb(program, programFileName);
    // The prompt is blanked whatever the result, so the saving text does not stay on after a
    // failure.
    ShowPrompt("");
    return result;
}

// Returns false when no gauge study is running for this program's file name. Otherwise
// GaugeStudyNextRun decides the result; the operator, trial and part it fills in are needed for
// the call and then dropped.
bool MainWnd::CountGaugeStudyRun() {
    bool finished = false;
    if (!GaugeStudyIsRunning(GetProgramFileName(), finished)) return false;
    CString oper;
    int trial = 0, part = 0;
    return GaugeStudyNextRun(oper, trial, part, true);
}

void MainWnd::OnGaugeStudySetup() {
    CGaugeStudySetup dialog(nullptr);
    // The file name is preset when a program has a name; otherwise the dialog keeps its own
    // initial value.
    if (!programFileName.empty()) dialog.m_strFileName = GetProgramFileName();
    // Both callbacks must be set before DoModal, which does not return until the dialog closes.
    // They capture this window, which lives longer than the local dialog.
    dialog.playProbeSound = [this](int sound) { return PlayProbeSound(sound); };
    dialog.playSystemSound = [this](const char* alias) { PlaySystemSound(alias); };
    dialog.DoModal();
}

void MainWnd::OnViewHistoricalDb() {
    CArchiveDbTools dialog(*this, this);
    dialog.DoModal();
}

void MainWnd::OnFileArchiveSettings() {
    CArchiveFileSupport dialog(*this, this);
    dialog.DoModal();
}

// Archive commands need both conditions: no automatic run active and the FileLock machine flag
// clear.
void MainWnd::OnUpdateArchiveCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(autoRunActive <= 0 && !systemState.machineFlags.TestBits(CMMflags::FileLock));
}
