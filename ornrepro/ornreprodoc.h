// The study document as far as the import and the statistics need it: its database, the current
// study, feature and attribute, the import file and the changed flag.
#pragma once
#include <memory>
#include "dataarray.h"
#include "textlinefile.h"

namespace ornrepro {

class COrnReproDoc {
public:
    COrnReproDoc() = default;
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

    std::unique_ptr<CDataArray> m_pDataArray;
    // The file of the last import, open until the document goes or the next import replaces it.
    std::unique_ptr<CTextLineFile> m_importFile;
    bool m_bImportFileOpen = false;
    CString m_strDbPath;
    DWORD m_nCurrentStudy = 0;
    DWORD m_nCurrentAttribute = 0;
    DWORD m_nCurrentFeature = 0;
    bool m_bChanged = false;
};

}  // namespace ornrepro
