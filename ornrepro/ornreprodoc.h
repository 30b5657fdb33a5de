// The study document: its database and file, the current study, feature and attribute, the report
// settings, the import of gauge-study text files and the file and database commands.
#pragma once
#include <memory>
#include "framework/gui/docview.h"
#include "dataarray.h"
#include "textlinefile.h"

namespace ornrepro {

class COrnReproView;

class COrnReproDoc : public CDocument {
    DECLARE_DYNCREATE(COrnReproDoc)
public:
    COrnReproDoc();
    ~COrnReproDoc() override;
    COrnReproDoc(const COrnReproDoc&) = delete;
    COrnReproDoc& operator=(const COrnReproDoc&) = delete;

    // Imports a gauge-study text file as one new study; false when nothing was added.
    bool ImportFile(const CString& path);
    // The key of the study whose created date is the file's Study ID, or 0; the file is rewound.
    DWORD FindImportedStudy(CTextLineFile& file) const;
    // Reads the whole file as study studyKey. The records join the database only once the file is
    // read to its end: false, with nothing changed, when the user stopped it or the file failed.
    bool ImportStudyText(CTextLineFile& file, DWORD studyKey);
    // Fields 1-3, 4 and 5 joined by a blank, then 6-10; untrimmed, missing ones empty.
    static bool SplitRecordLine(const CString& line, CString fields[9]);
    void ShowImportResult(DWORD studyKey, const CString& importPath);
    // The statistics dialog over all studies.
    void OnDbStatistics();

    // Open (ID_FILE_OPEN), save (ID_FILE_SAVE), save as (ID_FILE_SAVE_AS) or open by name (1002, path).
    // False when the user cancelled or the file could not be written or read.
    bool DoFileCommand(UINT nCommand, const CString& path = CString());
    bool OpenByName(const CString& path) { return DoFileCommand(1002, path); }
    void SetChanged() { m_bChanged = true; }
    void SetDrawExtent(int cx, int cy);
    CSize GetDrawExtent() const { return m_sizeExtent; }
    // The document's first view.
    COrnReproView* GetReportView() const;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* lpszPathName) override;
    BOOL IsModified() const override { return m_pDataArray && m_bChanged; }
    // "Save changes to %s?": Yes saves (Save As while there is no file yet), and its Cancel keeps the
    // document; No goes on without saving; Cancel keeps it.
    BOOL SaveModified() override;

    CString m_strCustName1;
    CString m_strCustName2;
    CString m_strCustName3;
    CString m_strDivision;
    std::unique_ptr<CDataArray> m_pDataArray;
    // The file of the last import, open until the document goes or the next import replaces it.
    std::unique_ptr<CTextLineFile> m_importFile;
    bool m_bImportFileOpen = false;
    bool m_bChanged = false;
    bool m_bOutlineFails = true;
    bool m_bHighlightFails = false;
    COLORREF m_crReport = 0;
    CString m_strDbPath;
    CString m_strDbName;
    double m_dRRLimit = 10.0;
    LOGFONT m_lfReport;
    DWORD m_nCurrentStudy = 0;
    DWORD m_nCurrentAttribute = 0;
    DWORD m_nCurrentFeature = 0;

protected:
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    void OnUpdateFileSave(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pDataArray && m_bChanged); }
    void OnUpdateFileSaveAs(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pDataArray != nullptr); }
    void OnUpdateDbStatistics(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nCurrentStudy != 0); }
    // The database's dialogs: the study index, the tolerance band, the system defaults and the data editor.
    void OnSelectStudy();
    void OnAddToleranceBand();
    void OnPreferences();
    void OnViewEditData();
    // A current study, and the view not on the summary report.
    void OnUpdateNeedsFeatureReport(CCmdUI* pCmdUI);
    void OnUpdateAlways(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

    DECLARE_MESSAGE_MAP()

private:
    // Current selection, colour and company lines into the database's defaults, and back.
    void CopyStateToDatabase();
    void CopyStateFromDatabase();
    bool SaveDatabase(const CString& path);
    // Save while the database has a file, else Save As; false when cancelled or failed.
    bool SaveChanges();
    CSize m_sizeExtent{10, 10};
};

}  // namespace ornrepro
