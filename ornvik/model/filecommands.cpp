// The File commands of the main window on the part-program file: Open with its save question, Save,
// Save As, Recover Part, the report header, the recent files and the caption.
#include <algorithm>
#include <iterator>
#include <utility>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/fileask.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT IDS_SAVE_ACTIVE_DOCUMENT = 57603;
constexpr UINT IDS_VERSION = 1;
constexpr UINT IDS_AUTO_MODE_ACTIVE = 109;
constexpr const char* kRecentSection = "Recent File List";
constexpr int kCaptionPathLength = 40;
constexpr int kMenuPathLength = 30;
constexpr int kFeatureToolBar = 310;
constexpr int kFeatureLists = 1049;

// Lengths count characters, not the bytes of their UTF-8 form.
int TextLength(const CString& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the mask leaves 0x80 for them and only
    // the first byte of a character counts: "ä" is the two bytes C3 A4 and counts as 1.
    return int(std::count_if(text.begin(), text.end(), [](char c) { return (BYTE(c) & 0xC0) != 0x80; }));
}

// Steps back byte by byte but counts only first bytes, so the cut falls between characters. A text
// with fewer than count characters comes back whole.
CString TextRight(const CString& text, int count) {
    size_t start = text.size();
    for (int n = 0; n < count && start > 0;)
        if ((BYTE(text[--start]) & 0xC0) != 0x80) ++n;
    return text.substr(start);
}

CString FileTitle(const CString& path) { return PathFileName(PathWithoutExtension(path)); }

// The moves taught since the last feature go to the feature, which takes them over.
void AppendPendingPath(CFeatureHost& host, ent_tp* feature) {
    if (!feature || !host.pendingPath) return;
    // The append needs an array to work on, so a feature without a path gets an empty one first.
    if (!feature->motionPath) feature->motionPath = new CPmacArray;
    feature->motionPath->AppendTaughtPoints(host.pendingPath, true);
}

// A load that succeeded but left no steps counts as not loaded: OpenProgramFile then restores the
// old name, and OnRecoverPart starts a new inspection.
bool IsProgramLoaded(const CFeatureHost& host) {
    const MainObject* program = host.GetProgramObject(1);
    return host.loadSucceeded && program && program->steps && !program->steps->IsEmpty();
}

// The path a command opens; false when the open dialog is cancelled.
bool ChooseProgramPath(CFeatureHost& host, UINT command, CString& path) {
    // The five ids must be consecutive, since the distance from the first is the list index:
    // ID_FILE_MRU_FILE3 gives 2, the entry "File3".
    if (command >= ID_FILE_MRU_FILE1 && command <= ID_FILE_MRU_FILE5) {
        path = ReadRecentFiles()[command - ID_FILE_MRU_FILE1];
        return true;
    }
    if (command == ID_FILE_REOPEN) {
        path = host.programFileName;
        return true;
    }
    if (command == ID_FILE_OPEN_PENDING) {
        // Taken once: the next new inspection must not open it again.
        path = std::exchange(host.pendingFileName, CString());
        return true;
    }
    return FileAsk().AskProgramFileName(true, ProgramFileFolder(host), "", path);
}

// The rest of a successful open; false when the operator cancels the stylus-database dialog.
bool CompleteOpen(CFeatureHost& host, MainObject& program, const CString& path) {
    // Must be set before SaveHeaderFields, which takes the file title for field 1648 from it.
    host.displayPath = path;
    for (int n = 0; const ent_tp* block = program.GetLibraryBlockStart(n); ++n) host.LinkLibraryBlock(*block);
    // The header texts come from the program first, and only then are written back with the
    // current units and file title. In the reverse order the texts of the previous program would
    // go into this one.
    program.LoadHeaderFields(host.header);
    SaveHeaderFields(host);
    CString current = host.GetStylusDbFileName();
    // The dialog runs only when the program's first step names another database than the host
    // uses. A cancel skips everything below, including the stored file location.
    if (program.GetFirstStepText(current) != current && !host.RunStylusDatabaseDialog()) return false;
    host.AddMissingStyli();
    host.FillResults(0, 1, 1);
    host.BuildFeatureLists(kFeatureLists);
    host.motionCheck = program.IsMotionFreeBeforeStop(host);
    const ent_tp* header = program.GetHeaderStep();
    // A program without a header step clears the flag, so it does not carry over from the program
    // before.
    systemState.generalFlags.SetBits(Bitflags::SystemDefaults,
                                     header && CDataArray::OrEmpty(header->attributes).HasSystemDefaults());
    AfxGetProfile().WriteProfileString("File Locations", "Last Insp", path.c_str());
    return true;
}
}  // namespace

void DiscardPendingPath(CFeatureHost& host) {
    if (!host.pendingPath) return;
    host.pendingPath->DeleteAll();
    // The exchange sets the host's pointer to null, so a second call finds nothing to delete.
    delete std::exchange(host.pendingPath, nullptr);
}

bool AskSaveQuestion(CFeatureHost& host, bool rememberFolder) {
    CString text = AfxLoadString(IDS_SAVE_ACTIVE_DOCUMENT);
    // The command's prompt: the text before its tool-tip line.
    if (int lineEnd = text.Find('\n'); lineEnd >= 0) text = text.Left(lineEnd);
    switch (FileAsk().AskYesNoCancel(text)) {
    case IDYES:
        // Makes the save below ask for a name even when the program already has one.
        host.askFileName = 1;
        // The taught moves join the feature before the save, so that the file holds them.
        AppendPendingPath(host, GetFeature(host, -1, true, false));
        return SaveProgramFile(host, host.askFileName, true, rememberFolder);
    case IDNO:
        return true;
    // Every answer but Yes and No counts as Cancel, including the one given when no message box is
    // installed.
    default:
        return false;
    }
}

void SaveHeaderFields(CFeatureHost& host) {
    MainObject* program = host.GetProgramObject(1);
    if (!program) return;
    const CProgramHeader& s = host.header;
    const std::pair<int, CString> fields[] = {
        {1061, s.drawingNumber}, {1062, s.partName},    {1063, UnitsText()},       {1072, s.serialNumber},
        {1073, s.operatorName},  {1074, s.inspectionDate}, {1075, s.note},        {2301, s.headerText1},
        {2302, s.headerText2},   {2303, s.headerText3}, {1648, FileTitle(host.displayPath)},
    };
    for (const auto& [code, text] : fields) program->SetHeaderField(code, text, host.runStatus.Active());
    // The recovery copy is written once, after all eleven fields, not once per field.
    SaveRecoveryFile(host);
}

bool EditReportHeader(CFeatureHost& host) {
    if (!host.RunReportHeaderDialog()) return false;
    SaveHeaderFields(host);
    host.FillResults(1, 1, 0);
    return true;
}

CString FormatCaption(const CFeatureHost& host) {
    CString caption = FileAsk().ProgramName();
    if (!host.displayPath.IsEmpty()) {
        CString shown = host.displayPath;
        if (TextLength(shown) > kCaptionPathLength) {
            CString name = PathFileName(host.programFileName);
            // The path's last 40 characters follow the dots, so a 60-character path shows 43
            // characters in all. A file name that is itself over 40 characters is shown whole.
            shown = TextLength(name) > kCaptionPathLength ? name : "..." + TextRight(host.displayPath, kCaptionPathLength);
        }
        caption += " < " + shown + " >";
    }
    caption += " " + AfxLoadString(IDS_VERSION);
    if (AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", 0)) caption += AfxLoadString(IDS_AUTO_MODE_ACTIVE);
    return caption;
}

void UpdateCaption(CFeatureHost& host) { host.SetCaption(FormatCaption(host)); }

// The result has five entries whatever is stored, with "File1" at index 0; ChooseProgramPath
// indexes it without a check.
std::vector<CString> ReadRecentFiles() {
    std::vector<CString> files;
    for (int i = 1; i <= kRecentFileCount; ++i)
        files.push_back(AfxGetProfile().GetProfileString(kRecentSection, FormatString("File%d", i).c_str(), ""));
    return files;
}

void AddRecentFile(CFeatureHost& host, const CString& path) {
    // The new path goes first and its older entry is left out below, so reopening a file moves it
    // to the top: a, b, c with b added becomes b, a, c.
    std::vector<CString> files{path};
    for (const CString& file : ReadRecentFiles())
        if (!file.IsEmpty() && file != path) files.push_back(file);
    // One new and five stored paths make six, of which the oldest drops out. A shorter list is
    // filled up with empty entries, whose keys the loop deletes.
    files.resize(kRecentFileCount);
    CProfile& profile = AfxGetProfile();
    for (int i = 0; i < kRecentFileCount; ++i) {
        CString key = FormatString("File%d", i + 1);
        if (files[size_t(i)].IsEmpty())
            profile.DeleteKey(kRecentSection, key.c_str());
        else
            profile.WriteProfileString(kRecentSection, key.c_str(), files[size_t(i)].c_str());
    }
    host.AddToRecentFileList(path);
}

CString RecentFileMenuText(const CString& path) {
    if (TextLength(path) <= kMenuPathLength) return path;
    CString name = PathFileName(path);
    // The search starts at 1 to pass a leading slash, so the first folder is kept:
    // "/home/user/projects/inspection/part.ovk" has 39 characters and becomes
    // "/home/.../part.ovk". If that is still too long, the folder goes first, then the dots, and
    // last the start of the name.
    int rootEnd = path.Find('/', 1);
    CString shortened = (rootEnd > 0 ? path.Left(rootEnd + 1) : CString()) + ".../" + name;
    if (TextLength(shortened) <= kMenuPathLength) return shortened;
    shortened = ".../" + name;
    if (TextLength(shortened) <= kMenuPathLength) return shortened;
    return TextLength(name) <= kMenuPathLength ? name : "..." + TextRight(name, kMenuPathLength - 3);
}

bool OnFileOpen(CFeatureHost& host, UINT command) {
    Bitflags& modes = systemState.generalFlags;
    // The mode bits, tool bar and stylus database are set before anything is asked, so they stay
    // that way after a Cancel.
    modes.SetBits(Bitflags::Bilateral, true);
    modes.SetBits(Bitflags::MMC | Bitflags::LMC | Bitflags::RFS, false);
    host.ReloadToolBar(kFeatureToolBar);
    host.CloseProgStepViewer();
    host.ReloadStylusDatabase(true);
    AfxGetProfile().WriteProfileInt("Showcode", "Showmode", 0);

    const MainObject* current = host.GetProgramObject(1);
    // Asks only when the program was changed and has features. A Cancel or a failed save returns
    // before the selection and graphics are reset.
    if (current && current->dirty && host.featureCount > 0 && !AskSaveQuestion(host, true)) return false;

    host.ClearSelection();
    host.ResetGraphics();
    CString path;
    if (!ChooseProgramPath(host, command, path)) return false;
    return OpenProgramFile(host, path);
}

bool OpenProgramFile(CFeatureHost& host, const CString& path) {
    // A failed open leaves the program under the name it had, so a later Save cannot write it over
    // the file that failed.
    const CString previousName = std::exchange(host.programFileName, path);

    // The load has to run first, since IsProgramLoaded judges the flag and the program found in
    // the host afterwards.
    bool opened = LoadProgram(host, path, true) && IsProgramLoaded(host);
    if (opened) {
        MainObject& program = *host.GetProgramObject(1);
        AddRecentFile(host, path);
        opened = CompleteOpen(host, program, path);
        // An opened program is as its file holds it: what the open fills in is no change of the operator's.
        program.dirty = 0;
    } else {
        host.programFileName = previousName;
    }
    host.ZoomFit();
    // Comes after the name has been kept or put back, and runs for a failed open too.
    UpdateCaption(host);
    return opened;
}

namespace {
bool SaveCommand(CFeatureHost& host, bool askName) {
    // Points taught since the last feature must be handed over before the save, or the file would
    // lack them; an empty path is left alone.
    if (host.pendingPath && host.pendingPath->CountPts(false) > 0)
        AppendPendingPath(host, GetFeature(host, -1, true, true));
    bool saved = SaveProgramFile(host, askName, true, true);
    // The save may have asked for a new name, so the caption is rebuilt after it, whatever the
    // result.
    UpdateCaption(host);
    return saved;
}
}  // namespace

bool OnFileSave(CFeatureHost& host) { return SaveCommand(host, host.askFileName); }

bool OnFileSaveAs(CFeatureHost& host) { return SaveCommand(host, true); }

bool OnRecoverPart(CFeatureHost& host) {
    // The pending path and both program objects go before the copy is read, so there is no old
    // program to return to; when the copy does not load, a new inspection takes its place.
    DiscardPendingPath(host);
    host.DeleteProgramObject(1);
    host.DeleteProgramObject(2);
    bool recovered = LoadProgram(host, PathJoin(systemState.systemDir, kRecoveryFileName), true) && IsProgramLoaded(host);
    if (recovered) {
        // The recovered steps exist only in the recovery copy, so the program counts as changed
        // and a later File/Open with features present asks to save it. OpenProgramFile sets 0
        // instead, because there the file holds the program.
        host.GetProgramObject(1)->dirty = 1;
        host.FillResults(0, 1, 1);
        host.BuildFeatureLists(kFeatureLists);
        host.ZoomFit();
        host.ComputeViewExtents(1);
    } else {
        // Removes whatever the failed load left behind, and the name is emptied before OnNew so
        // that the new inspection does not start under the old one.
        host.DeleteProgramObject(1);
        host.askFileName = 1;
        host.programFileName.Empty();
        // This command starts over without the save question that ID_FILE_NEW would ask.
        OnNew(host, ID_NEW_INSPECTION);
        host.runStatus.Clear();
    }
    // The copy has no name of its own: the next File/Save asks for one.
    host.programFileName.Empty();
    return recovered;
}
