#include "ornreprodoc.h"
#include <climits>
#include <cstdlib>
#include <iterator>
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "dbstats.h"
#include "gaugefactors.h"
#include "progress.h"
#include "strings.h"

namespace ornrepro {

namespace {
constexpr int kLabelLength = 12;
constexpr UINT kStudyIdLabel = 112;
constexpr UINT kRunsLabel = 108;
// The header labels in the order they are looked for.
constexpr UINT kHeaderLabels[] = {112, 104, 113, 105, 106, 107, 109, 110, 111};

bool IsNumberLabel(UINT code) { return code >= 105 && code <= 107; }

int LeadingInt(const CString& text) {
    long v = std::strtol(text.c_str(), nullptr, 10);
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : int(v);
}
}  // namespace

bool COrnReproDoc::SplitRecordLine(const CString& line, CString fields[9]) {
    CString raw[10];
    size_t start = 0;
    for (int i = 0; i < 10 && start <= line.size(); ++i) {
        size_t comma = line.find(',', start);
        raw[i] = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    fields[0] = raw[0];
    fields[1] = raw[1];
    fields[2] = raw[2];
    fields[3] = raw[3] + " " + raw[4];
    for (int i = 5; i < 10; ++i) fields[i - 1] = raw[i];
    return true;
}

DWORD COrnReproDoc::FindImportedStudy(CTextLineFile& file) const {
    file.SeekToBegin();
    CString line;
    const CString label = LoadString(kStudyIdLabel);
    while (file.ReadString(line)) {
        line.TrimRight();
        int pos = line.Find(label.c_str());
        if (pos < 0) continue;
        double date = std::strtod(line.Mid(pos + kLabelLength).c_str(), nullptr);
        return CDataArray::FindStudyByDate(m_pDataArray.get(), date);
    }
    return 0;
}

bool COrnReproDoc::ImportStudyText(CTextLineFile& file, DWORD studyKey) {
    DWORD feature = 0, attribute = 0;
    CDataArray staged;
    // Every import is a study of its own, even when the file holds no header line.
    staged.SetHeaderField(kRunsLabel, 0, 0.0, "", studyKey);
    {
        CProgressUse progress(189);
        CString line;
        CString labels[std::size(kHeaderLabels)];
        for (size_t i = 0; i < std::size(kHeaderLabels); ++i) labels[i] = LoadString(kHeaderLabels[i]);
        int count = 0;
        while (file.ReadString(line)) {
            progress->SetProgress(++count);
            if (progress->PollCancel()) return false;
            line.TrimRight();
            for (size_t i = 0; i < std::size(kHeaderLabels); ++i) {
                int pos = line.Find(labels[i].c_str());
                if (pos < 0) continue;
                CString value = line.Mid(pos + kLabelLength);
                UINT code = kHeaderLabels[i];
                staged.SetHeaderField(code, IsNumberLabel(code) ? LeadingInt(value) : 0,
                                      code == kStudyIdLabel ? std::strtod(value.c_str(), nullptr) : 0.0, value,
                                      studyKey);
            }
            if (LeadingInt(line.Left(4)) < 1) continue;
            CString fields[9];
            SplitRecordLine(line, fields);
            if (feature == 0) feature = DWORD(LeadingInt(fields[0]));
            fields[1].Trim(" \t");
            DWORD code = AttributeCodeFromLabel(fields[2]);
            if (attribute == 0) attribute = code;
            staged.AddReading(studyKey, fields[0], code, fields[7], fields[6], fields[8], fields[5], fields[3],
                              fields[1]);
        }
    }
    if (!m_pDataArray) m_pDataArray = std::make_unique<CDataArray>();
    for (int i = 0; i < staged.GetSize(); ++i) m_pDataArray->Add(staged.GetAt(i));
    staged.RemoveAll();
    m_nCurrentStudy = studyKey;
    m_nCurrentFeature = feature;
    m_nCurrentAttribute = attribute;
    return true;
}

bool COrnReproDoc::ImportFile(const CString& path) {
    auto file = std::make_unique<CTextLineFile>();
    if (!file->Open(path)) {
        AfxMessageBox("Not a Valid ASCII Import File", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    try {
        if (FindImportedStudy(*file) != 0 && AfxMessageBox(LoadString(114).c_str(), MB_OKCANCEL) != IDOK)
            return false;
        DWORD key = CDataArray::NextStudyKey(m_pDataArray.get());
        file->SeekToBegin();
        if (!ImportStudyText(*file, key)) return false;
        m_pDataArray->BuildFeatureHeaders(key);
        ShowImportResult(key, path);
        // The imported file stays open with the document, in place of an earlier one.
        m_importFile = std::move(file);
        m_bImportFileOpen = true;
        m_bChanged = true;
        return true;
    } catch (const CException& e) {
        AfxMessageBox(e.GetErrorMessage().c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
}

void COrnReproDoc::ShowImportResult(DWORD studyKey, const CString& importPath) {
    CDbStats dlg;
    dlg.SetCounts(m_pDataArray.get(), studyKey);
    dlg.m_strPath = importPath;
    dlg.m_strMessage = LoadString(140);
    dlg.DoModal();
}

void COrnReproDoc::OnDbStatistics() {
    CDbStats dlg;
    dlg.SetCounts(m_pDataArray.get(), 0);
    dlg.m_strPath = m_strDbPath;
    dlg.m_strMessage = LoadString(139);
    dlg.DoModal();
}

}  // namespace ornrepro
