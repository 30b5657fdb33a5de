// The outputs of a run that live outside the part program: the values of the program's statistics
// database, the SPC study file, the gauge study's count, the historical database and the numbered archive
// copy beside the part program, and what follows a run. The end of the automatic run calls these
// entries; command 840 writes the SPC file on demand.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/machine/signalsounds.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/digitalioflags.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/archivedbtools.h"
#include "ornvik/report/archivefilesupport.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/report/gaugestudysetup.h"
#include "ornvik/report/programstatdb.h"
#include "ornvik/report/spcfile.h"
#include "ornvik/program/programpart.h"
#include "ornvik/report/ornrtfmessage.h"
#include "ornvik/program/programrun.h"

namespace {
constexpr UINT IDS_SPC_SAVED = 970, IDS_SAVING_HISTORICAL_DB = 2629;
constexpr const char* kNotCreated = "File Not Created";
constexpr UINT kStandbyScreen = 9806;

// The highest number of the copies "<title> <n>.ovk" in the folder; 0 when there are none.
long HighestCopyNumber(const CString& folder, const CString& title) {
    // The error_code overload turns a folder that can't be opened into an empty listing, so the
    // result is then 0.
    long highest = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.c_str(), error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string name = entry.path().filename().string();
        const std::string prefix = std::string(title) + " ", suffix = ".ovk";
        // The length test demands at least one character for the number and keeps the subtraction
        // below from wrapping. With the title "Bracket", "Bracket 12.ovk" has 14 characters
        // against 8 for the prefix and 4 for the suffix, which leaves "12".
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        // Nine digits at most keep stol within a 32-bit long: 999999999 fits, while ten digits may
        // not. Names with other text in the number's place, such as "Bracket old.ovk", are
        // skipped.
        if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;
        highest = std::max(highest, std::stol(digits));
    }
    return highest;
}

// The number on the counter file's first line; -1 when the line holds anything else.
long CounterValue(const std::vector<BYTE>& bytes) {
    // An empty file or an empty first line counts as 0, the same as no copies yet. "12" followed
    // by more lines gives 12; " 12" gives -1, because a blank is not a digit.
    const std::string text(bytes.begin(), bytes.end());
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    if (line.empty() || line.size() > 9) return line.empty() ? 0 : -1;
    for (char c : line)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stol(line);
}
}  // namespace

CString CProgramPart::GetProgramFileName() const { return PathFileName(m_host.Features().programFileName); }

void CProgramPart::SendResultsToOrnStat() {
    const CString& programFileName = m_host.Features().programFileName;
    MainObject* program = m_host.Features().GetProgramObject(1);
    if (!program) return;
    // A fresh installation has no output folders yet.
    AfxEnsureFolder(PathFolder(CProgramStatDb::ProgramFilePath(programFileName)));
    // The run stamp is built from the current run status and header, so this has to be called
    // while they still describe the run being sent. The callback puts any text it is given into a
    // message box.
    SendRunResults(*program, programFileName, CurrentRunStamp(m_host.Features().runStatus, m_host.Features().header),
                   [](const CString& text) { AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION | MB_OK); });
}

// Returns the result of WriteSpcFile unchanged; both callers take 1, and nothing else, as success.
int CProgramPart::SaveSpcFile(const CString& fileName) {
    AfxEnsureFolder(SpcFolder());
    const CFeatureHost& features = m_host.Features();
    return WriteSpcFile(features.GetProgramObject(1), GetProgramFileName(), fileName, CurrentSpcHeader(features.header));
}

void CProgramPart::OnExportSpcData() {
    CString name = SpcFileName(m_host.Features().programFileName);
    if (SaveSpcFile(name) == 1) AfxMessageBox(AfxFormatStringId(IDS_SPC_SAVED, name.c_str()).c_str(), MB_ICONWARNING | MB_OK);
}

void CProgramPart::OnUpdateExportSpcData(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_host.Features().runStatus.Active()); }

// Returns 1 when there is no program or header value B is 0, so a run with nothing to append
// doesn't count as failed. CProgramRunOutputs reports a failure only for 0.
int CProgramPart::AppendHistoricalDb() {
    CFeatureHost& features = m_host.Features();
    MainObject* program = features.GetProgramObject(1);
    if (!program || program->GetHeaderValueB() == 0) return 1;
    features.ShowPrompt(AfxLoadString(IDS_SAVING_HISTORICAL_DB));
    // The leading :: is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the free function.
    int result = ::AppendHistoricalDb(program, features.programFileName);
    features.ShowPrompt("");
    return result;
}

// The study is moved on only after it is known to be running for this program. The values filled
// in by the two calls are not used here; only the answer counts.
bool CProgramPart::CountGaugeStudyRun() {
    bool finished = false;
    if (!GaugeStudyIsRunning(GetProgramFileName(), finished)) return false;
    CString oper;
    int trial = 0, part = 0;
    return GaugeStudyNextRun(oper, trial, part, true);
}

void CProgramPart::OnGaugeStudySetup() {
    CGaugeStudySetup dialog(nullptr);
    if (!m_host.Features().programFileName.empty()) dialog.m_strFileName = GetProgramFileName();
    // The callbacks capture this and read m_sounds when a sound is played, so SetSounds must have
    // been called by then. The dialog is modal and local, so the callbacks end with it.
    dialog.playProbeSound = [this](int sound) { return m_sounds->PlayProbeSound(sound); };
    dialog.playSystemSound = [this](const char* alias) { m_sounds->PlaySystemSound(alias); };
    dialog.DoModal();
}

void CProgramPart::OnViewHistoricalDb() {
    CArchiveDbTools dialog(m_host.Features(), m_host.Window());
    dialog.DoModal();
}

void CProgramPart::OnFileArchiveSettings() {
    CArchiveFileSupport dialog(m_host.Features(), m_host.Window());
    dialog.DoModal();
}

void CProgramPart::OnUpdateArchiveCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_host.Features().runStatus.Active() && !systemState.machineFlags.TestBits(CMMflags::FileLock));
}

// The next number is one above the larger of the counter and the highest copy in the folder: a
// counter at 4 beside a copy numbered 7 gives 8. Returns 0 silently when header value A is 0; the
// other ways to 0 show a message first.
int CProgramPart::SaveNumberedArchiveCopy() {
    CFeatureHost& features = m_host.Features();
    const MainObject* program = features.GetProgramObject(1);
    if (!program || program->GetHeaderValueA() == 0) return 0;
    const CString folder = program->GetHeaderTextA();
    const CString title = PathFileName(PathWithoutExtension(features.programFileName));
    const CString counter = PathJoin(folder, title + ".txt");
    // The title is empty when the program has no file name yet, and the copies could then not be
    // named.
    if (title.IsEmpty() || !FolderExists(folder)) {
        AfxMessageBox(kNotCreated, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    long last = 0;
    // A missing counter file is no error: last stays 0 and the copies found in the folder alone
    // decide the number.
    if (FileExists(counter)) {
        try {
            last = CounterValue(ReadWholeFile(counter.c_str()));
        } catch (const CFileException&) {
            AfxMessageBox(kNotCreated, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        // The copies already written keep their numbers: nothing is written over them.
        if (last < 0) {
            AfxMessageBox(FormatString("The counter file %s does not hold the number of the last copy.\n"
                                       "No numbered copy was written.", counter.c_str()).c_str(),
                          MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    }
    // A counter behind the copies on disk (reset, or restored from an older state) never leads to a copy
    // written over another.
    const CString number = FormatString("%ld", std::max(last, HighestCopyNumber(folder, title)) + 1);
    try {
        // The whole image is built before either file is written, so a failure while storing
        // leaves the folder untouched. The copy is written before the counter: if the counter then
        // fails, the next scan of the folder still finds the new copy and goes on from it.
        const std::vector<BYTE> image = StoreProgramImage(features);
        WriteFileAtomically(PathJoin(folder, title + " " + number + ".ovk").c_str(), image.data(), image.size());
        WriteFileAtomically(counter.c_str(), number.c_str(), size_t(number.GetLength()));
    } catch (const CFileException&) {
        AfxMessageBox(kNotCreated, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    } catch (const CArchiveException&) {
        AfxMessageBox(kNotCreated, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

// The standby screen comes first, then the fast-start menu; the question is asked only when
// neither applies. The first test reads m_digitalIO, so SetDigitalIO must have been called before.
void CProgramPart::OnRestartOptions() {
    CFeatureHost& features = m_host.Features();
    if (m_digitalIO->GetOption28()) {
        features.ShowProgramReady(0);
        features.ShowProgramReady(kStandbyScreen);
        return;
    }
    if (m_host.UsesFastStartMenu()) {
        ::OnNew(features, ID_NEW_INSPECTION);
        return;
    }
    switch (m_host.AskRestartChoice(GetProgramFileName())) {
    case CProgramHost::kRestartRun: m_host.Run().OnFileRun(); break;
    case CProgramHost::kRestartNextGaugeRun: m_host.Run().OnFileRun(); break;
    case CProgramHost::kRestartRunSteps:
        // Slot 1 is moved to slot 2 only when slot 2 is empty, so a program already there is kept.
        if (!features.GetProgramObject(2)) features.MoveProgramObject(1, 2);
        features.PostCommand(m_host.RunStepsCommand());
        break;
    case CProgramHost::kRestartNew: features.PostCommand(ID_FILE_NEW); break;
    default: break;
    }
}

CRunOutputs::Result CProgramRunOutputs::SaveSpcFile(const CString& fileName) {
    return m_part.SaveSpcFile(fileName) == 1 ? Done : Failed;
}

CRunOutputs::Result CProgramRunOutputs::SendResultsToOrnStat() {
    m_part.SendResultsToOrnStat();
    return Done;
}

// Only 0 is a failure; the 1 for a program without anything to append becomes Done.
CRunOutputs::Result CProgramRunOutputs::AppendHistoricalDatabase() {
    return m_part.AppendHistoricalDb() == 0 ? Failed : Done;
}

// The path argument is ignored: the study is matched against the name of the open program.
CRunOutputs::Result CProgramRunOutputs::GaugeStudyNextRun(const CString&) {
    return m_part.CountGaugeStudyRun() ? Done : NotAvailable;
}

CRunOutputs::Result CProgramRunOutputs::ShowOotMessage() {
    m_part.ShowRtfMessage(COrnRtfMessage::kOotMessage);
    return Done;
}

// The 0 returned when header value A is 0 also comes out as Failed, so this result alone doesn't
// tell a copy not asked for from one that couldn't be written.
CRunOutputs::Result CProgramRunOutputs::SaveNumberedCopy() {
    return m_part.SaveNumberedArchiveCopy() == 1 ? Done : Failed;
}

int CProgramRunOutputs::ShowRunHeader(CRunHeaderTexts& texts, bool) { return m_part.Host().ShowRunHeader(texts); }

// Done says only that the choice was offered; it is returned whatever was chosen, even nothing.
CRunOutputs::Result CProgramRunOutputs::OfferRestart() {
    m_part.OnRestartOptions();
    return Done;
}
