// The part-program file and the File commands: the file layout (the coordinate-system table, then the
// program object), loading and saving with every message, the recovery copy, the history snapshots, the
// recent files, the caption, and a new inspection. The main window forwards its File commands here.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/inspectiondocument.h"

class CFeatureHost;
class CFile;

inline constexpr const char* kRecoveryFileName = "RECOVER.TMP";
inline constexpr const char* kRecoveryBackupName = "RECOVER.BAK";
inline constexpr int kRecentFileCount = 5;
inline constexpr const char* kProgramFileFilter = "Ornvik (*.ovk)|*.ovk|All Files (*.*)|*.*||";

// The string-table number of the file message for a file exception's cause.
UINT FileErrorMessageId(int cause);
// Opens folder + name; 0, or the cause of the failure, which report shows to the user.
int OpenFileInFolder(CFile& file, const CString& folder, const CString& fileName, UINT mode, bool report);

// The file layout of the current program and the coordinate-system table.
std::vector<BYTE> StoreProgramImage(const CFeatureHost& host);
// Reads the file layout. The table and the current program are replaced only when the whole file reads
// and its coordinate-system indexes lie in the table; otherwise the failure is reported and nothing
// changes.
bool ReadProgramFile(CFeatureHost& host, CFile& file);

// The folder the part-program file dialogs start in.
CString ProgramFileFolder(const CInspectionDocument& document);

// With refresh the counters and modes are taken from the loaded program.
bool LoadProgram(CFeatureHost& host, const CString& path, bool refresh);
void RefreshProgramState(CFeatureHost& host, bool takeModes);
// The file on disk is replaced only by a complete new one; false when cancelled or failed, and then
// nothing but the name changes.
bool SaveProgramFile(CFeatureHost& host, bool askName, bool updateRecentList, bool rememberFolder);
// Rewritten after every change of the program unless "Skip Recovery File" is set.
void SaveRecoveryFile(CFeatureHost& host);
// After a step was recorded at the end of the program: the copy gets the new steps appended, and the steps
// whose references the step took; written whole when it does not hold the program before them.
void AppendRecoveryCopy(CFeatureHost& host);
// The recovery copy as a listener of the document: each journaled completion is appended to it.
class CRecoveryJournal final : public CDocumentListener {
public:
    explicit CRecoveryJournal(CFeatureHost& host) : m_host(host) {}
    void OnDocumentChange(const CDocumentEvent& event) override;

private:
    CFeatureHost& m_host;
};
bool IsRecoveryCopy(const CString& path);
// Whether the recovery copy reads as a part program with steps; it is read aside and nothing changes.
bool RecoveryCopyHoldsSteps();
// The recovery copy renamed to "RECOVER.BAK" beside it, replacing an older one; false after the file
// message when the rename fails.
bool KeepRecoveryCopyAside();
// "History %d.HST" in the system folder, for the edit history.
CString HistoryFileName(int number);
bool WriteHistorySnapshot(CFeatureHost& host, int number);
bool ReadHistorySnapshot(CFeatureHost& host, int number);

// The save question of File/Open and File/New ("Save the active document"): false for Cancel, and for
// a Yes whose save is cancelled or fails.
bool AskSaveQuestion(CFeatureHost& host, bool rememberFolder);

// "IN/Cart", "MM/Polar" ... from the program's current modes, for the units field of the report header.
CString UnitsText();
// The header texts of the state record into the program's header steps, then the recovery copy.
void SaveHeaderFields(CFeatureHost& host);
bool EditReportHeader(CFeatureHost& host);

CString FormatCaption(const CFeatureHost& host);
void UpdateCaption(CFeatureHost& host);

// "Recent File List": entries 1 to 5, empty where none.
std::vector<CString> ReadRecentFiles();
void AddRecentFile(CFeatureHost& host, const CString& path);
// At most 30 characters for the menu.
CString RecentFileMenuText(const CString& path);

// Empties and deletes the motion path taught since the last feature.
void DiscardPendingPath(CFeatureHost& host);

// The File commands. Each returns false when cancelled or failed; a failed open leaves the program as
// it was.
bool OnFileOpen(CFeatureHost& host, UINT command);
// The file as the current program, added to the recent files, the views refilled; false when it did not
// open, after the message of why.
bool OpenProgramFile(CFeatureHost& host, const CString& path);
bool OnFileSave(CFeatureHost& host);
bool OnFileSaveAs(CFeatureHost& host);
bool OnRecoverPart(CFeatureHost& host);

// A new inspection (ID_FILE_NEW or ID_NEW_INSPECTION): 1 when it ends without a program, else 0. Only
// File/New asks to save, and asks before anything is reset: a Cancel, or a save that does not happen,
// ends it with 0 and everything as it was.
int OnNew(CFeatureHost& host, UINT command);
int OnFileNew(CFeatureHost& host);
void OnResetProgram(CFeatureHost& host);
