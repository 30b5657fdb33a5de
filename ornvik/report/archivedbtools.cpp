#include "ornvik/report/archivedbtools.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/records/archivedbrecords.h"

CArchiveDbTools::CArchiveDbTools(const MainObject* program, const CString& programPath)
    : m_program(program), m_programPath(programPath) {}

CString CArchiveDbTools::GetDatabasePath() const {
    if (m_programPath.empty()) return {};
    CString title = PathWithoutExtension(PathFileName(m_programPath));
    CString folder = m_program ? m_program->GetHeaderTextB() : CString();
    if (folder.empty()) folder = systemState.inspectionDir.empty() ? AfxGetDefaultInspectionFolder() : systemState.inspectionDir;
    return PathJoin(folder, title + ".odb");
}

int CArchiveDbTools::OpenDatabase(CString path, bool store) {
    if (path.empty()) {
        CFileDialog dialog(TRUE, "odb", nullptr, OFN_HIDEREADONLY, "Historical Db (*.odb)|*.odb|All Files (*.*)|*.*||");
        if (dialog.DoModal() != IDOK) return 0;
        path = dialog.GetPathName();
    }
    try {
        if (store) {
            if (!m_archive) m_archive = std::make_unique<CFileDbArchive>();
            CMemFile memory;
            CArchive ar(&memory, CArchive::store);
            m_archive->Serialize(ar);
            ar.Close();
            WriteFileAtomically(path.c_str(), memory.Data().data(), memory.Data().size());
            m_fileLength = memory.Data().size();
        } else {
            std::vector<BYTE> bytes;
            try {
                bytes = ReadWholeFile(path.c_str());
            } catch (const CFileException& e) {
                if (e.m_cause == CFileException::fileNotFound) return 1;
                throw;
            }
            m_fileLength = bytes.size();
            FreeArchive();
            auto loaded = std::make_unique<CFileDbArchive>();
            CMemFile memory(std::move(bytes));
            CArchive ar(&memory, CArchive::load);
            loaded->Serialize(ar);
            m_archive = std::move(loaded);
        }
        m_path = path;
        return 1;
    } catch (CArchiveException& e) {
        e.m_strFileName = path;
        AfxMessageBox(e.GetErrorMessage().c_str(), MB_ICONEXCLAMATION | MB_OK);
    } catch (CFileException& e) {
        if (e.m_strFileName.empty()) e.m_strFileName = path;
        AfxMessageBox(e.GetErrorMessage().c_str(), MB_ICONEXCLAMATION | MB_OK);
    }
    // A partly read database must never be saved over the whole one.
    if (!store) FreeArchive();
    return 0;
}

int CArchiveDbTools::AddCurrentInspection() {
    if (m_programPath.empty()) return -1;
    if (!m_program || !m_program->steps || m_program->steps->IsEmpty()) return 0;
    auto* snapshot = new MainObject;
    m_program->ForEachStep([snapshot](ent_tp& step) {
        snapshot->steps->AddTail(new ent_tp(step));
        return true;
    });
    snapshot->StampRun(++runNumber);
    if (!m_archive) m_archive = std::make_unique<CFileDbArchive>();
    m_archive->AddTail(snapshot);
    return 1;
}

void CArchiveDbTools::ApplyAutoSaveLimits() {
    if (!m_archive) return;
    auto* header = static_cast<CArchiveDbHeader*>(m_archive->FindFirstOfClass(RUNTIME_CLASS(CArchiveDbHeader)));
    if (!header) return;
    if (header->mode == CArchiveDbHeader::kKeepLast) {
        m_archive->TrimToCount(header->count);
    } else if (header->mode == CArchiveDbHeader::kKeepYounger) {
        m_archive->RemoveOlderThan(COleDateTime(COleDateTime::GetCurrentTime().m_dt - header->age.GetTotalDays()));
    }
}

int AppendHistoricalDb(const MainObject* program, const CString& programPath) {
    if (!program || program->GetHeaderValueB() == 0) return 1;
    CArchiveDbTools tools(program, programPath);
    CString path = tools.GetDatabasePath();
    if (path.empty()) return -1;
    if (!tools.OpenDatabase(path, false)) return 0;
    tools.runNumber = tools.GetArchive() ? tools.GetArchive()->GetMaxRunNumber() : 0;
    int result = tools.AddCurrentInspection();
    if (result != 1) return result;
    tools.ApplyAutoSaveLimits();
    if (!tools.OpenDatabase(path, true)) return 0;
    return 1;
}
