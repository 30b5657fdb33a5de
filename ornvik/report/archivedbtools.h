// The historical database of a part program: one file of inspection snapshots and control records, and
// the operations that open and save it, append the current inspection and apply the auto-save limit.
#pragma once
#include <memory>
#include "framework/core/cstring.h"
#include "ornvik/model/filedbarchive.h"

class MainObject;

class CArchiveDbTools {
public:
    // The database of the program at that path (empty for a never-saved program).
    CArchiveDbTools(const MainObject* program, const CString& programPath);
    ~CArchiveDbTools() = default;
    CArchiveDbTools(const CArchiveDbTools&) = delete;
    CArchiveDbTools& operator=(const CArchiveDbTools&) = delete;

    // The archive folder of the program's header (attribute 961), else the default inspection folder,
    // with the program's title and ".odb"; empty for a never-saved program.
    CString GetDatabasePath() const;
    // Loads (store false) into a fresh list or saves the open list. An empty path asks for a file. A
    // missing file loads as an empty database. A load that meets an error leaves no list open and gives 0;
    // a save goes through a temporary file, so a failure leaves the old file. 1 on success, 0 on cancel
    // or failure; failures are reported with the exception's message.
    int OpenDatabase(CString path, bool store);
    // -1 for a never-saved program, 0 for a program without steps, 1 when appended.
    int AddCurrentInspection();
    void ApplyAutoSaveLimits();
    void FreeArchive() { m_archive.reset(); }

    CFileDbArchive* GetArchive() const { return m_archive.get(); }
    std::uint64_t GetFileLength() const { return m_fileLength; }
    const CString& GetFilePath() const { return m_path; }

    int runNumber = 0;  // the highest run number in use
    int selectedRow = 0;

private:
    const MainObject* m_program;
    CString m_programPath;
    std::unique_ptr<CFileDbArchive> m_archive;
    std::uint64_t m_fileLength = 0;
    CString m_path;
};

// The end-of-run append: 1 when nothing was to be done (archiving off) or the run was appended, -1 for a
// never-saved program, 0 when the database could not be read or written or the program has no steps.
int AppendHistoricalDb(const MainObject* program, const CString& programPath);
