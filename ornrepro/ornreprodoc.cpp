/*
 * Moves studies between files and the document's database, and keeps the current selection and
 * report settings in step with it. The file commands meet in DoFileCommand, which settles the path
 * and then imports a text file as a new study, loads a database or stores the present one. An
 * import gathers its records in a separate array first, so stopping it leaves the database as it
 * was. The document's state is copied into the database before a store and read back after a load
 * or a store.
 */
#include "ornreprodoc.h"
#include <climits>
#include <cstdlib>
#include <iterator>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/docapp.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "dbstats.h"
#include "gaugefactors.h"
#include "ornreproview.h"
#include "progress.h"
#include "resource.h"
#include "strings.h"

namespace ornrepro {

IMPLEMENT_DYNCREATE(COrnReproDoc, CDocument)

BEGIN_MESSAGE_MAP(COrnReproDoc, CDocument)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateFileSaveAs)
    ON_COMMAND(ID_DB_STATISTICS, OnDbStatistics)
    ON_UPDATE_COMMAND_UI(ID_DB_STATISTICS, OnUpdateDbStatistics)
    ON_COMMAND(ID_SELECT_STUDY, OnSelectStudy)
    ON_UPDATE_COMMAND_UI(ID_SELECT_STUDY, OnUpdateNeedsFeatureReport)
    ON_COMMAND(ID_VIEW_EDIT_DATA, OnViewEditData)
    ON_UPDATE_COMMAND_UI(ID_VIEW_EDIT_DATA, OnUpdateNeedsFeatureReport)
    ON_COMMAND(ID_ADD_TOLERANCE_BAND, OnAddToleranceBand)
    ON_UPDATE_COMMAND_UI(ID_ADD_TOLERANCE_BAND, OnUpdateDbStatistics)
    ON_COMMAND(ID_PREFERENCES, OnPreferences)
    ON_UPDATE_COMMAND_UI(ID_PREFERENCES, OnUpdateAlways)
END_MESSAGE_MAP()

namespace {
// A header value is taken from 12 characters after the start of its label, whatever the label's
// own length.
constexpr int kLabelLength = 12;
constexpr UINT kStudyIdLabel = 112;
constexpr UINT kRunsLabel = 108;
// The header labels in the order they are looked for.
constexpr UINT kHeaderLabels[] = {112, 104, 113, 105, 106, 107, 109, 110, 111};

// The labels whose value is also kept as a whole number; for the others that number is 0.
bool IsNumberLabel(UINT code) { return code >= 105 && code <= 107; }

// Reads the number at the start of the text and ignores what follows: "12A" gives 12 and "abc"
// gives 0. The clamp matters where long is wider than int.
int LeadingInt(const CString& text) {
    long v = std::strtol(text.c_str(), nullptr, 10);
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : int(v);
}
}  // namespace

// The line "1,2,3,4,5,6,7,8,9,10" gives 1, 2, 3, "4 5", 6, 7, 8, 9 and 10. When the fourth and
// fifth fields are missing, fields[3] is still a single blank, not empty. Text after a tenth comma
// is dropped.
bool COrnReproDoc::SplitRecordLine(const CString& line, CString fields[9]) {
    CString raw[10];
    size_t start = 0;
    // After a trailing comma start equals the line's length, which substr accepts and answers with
    // an empty field.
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

// The first line that holds the Study ID label decides; later ones are not looked at. The file is
// left just after that line, so the caller must rewind it before reading the records.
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

// One pass handles both kinds of line: header facts, found by their labels, and readings, known by
// a leading number. The first non-zero feature number and attribute code among the readings become
// the document's current ones.
bool COrnReproDoc::ImportStudyText(CTextLineFile& file, DWORD studyKey) {
    DWORD feature = 0, attribute = 0;
    // Holds the new records until the file has been read to its end. A stop or an exception leaves
    // through here without having touched m_pDataArray.
    CDataArray staged;
    // Every import is a study of its own, even when the file holds no header line.
    staged.SetHeaderField(kRunsLabel, 0, 0.0, "", studyKey);
    {
        CProgressUse progress(189);
        CString line;
        CString labels[std::size(kHeaderLabels)];
        // The label texts are loaded once, not again for every line.
        for (size_t i = 0; i < std::size(kHeaderLabels); ++i) labels[i] = LoadString(kHeaderLabels[i]);
        int count = 0;
        while (file.ReadString(line)) {
            progress->SetProgress(++count);
            if (progress->PollCancel()) return false;
            line.TrimRight();
            // The search goes on after a match, so a line that holds two labels sets both fields.
            for (size_t i = 0; i < std::size(kHeaderLabels); ++i) {
                int pos = line.Find(labels[i].c_str());
                if (pos < 0) continue;
                CString value = line.Mid(pos + kLabelLength);
                UINT code = kHeaderLabels[i];
                // A value is kept in up to three forms: as text for every label, as a whole number
                // for 105 to 107 and as a real number for the Study ID, which FindImportedStudy
                // compares as a date.
                staged.SetHeaderField(code, IsNumberLabel(code) ? LeadingInt(value) : 0,
                                      code == kStudyIdLabel ? std::strtod(value.c_str(), nullptr) : 0.0, value,
                                      studyKey);
            }
            // Only a line whose first four characters begin with a number of at least 1 is a
            // reading: "  12" passes, while "Date" and an empty line give 0 and are skipped.
            // Header lines come to this test as well.
            if (LeadingInt(line.Left(4)) < 1) continue;
            CString fields[9];
            SplitRecordLine(line, fields);
            // Zero means that none has been found yet, so later readings do not replace the first.
            if (feature == 0) feature = DWORD(LeadingInt(fields[0]));
            fields[1].Trim(" \t");
            DWORD code = AttributeCodeFromLabel(fields[2]);
            if (attribute == 0) attribute = code;
            // The arguments do not follow the order of the file: fields[7], [6], [8] and [5] are
            // its ninth, eighth, tenth and seventh fields. The sixth, fields[4], is not passed on.
            // Only fields[1] has been trimmed.
            staged.AddReading(studyKey, fields[0], code, fields[7], fields[6], fields[8], fields[5], fields[3],
                              fields[1]);
        }
    }
    // A first import may come before there is any database.
    if (!m_pDataArray) m_pDataArray = std::make_unique<CDataArray>();
    // From here on the import can no longer be stopped, so the study joins the database as a
    // whole.
    for (int i = 0; i < staged.GetSize(); ++i) m_pDataArray->Add(staged.GetAt(i));
    staged.RemoveAll();
    m_nCurrentStudy = studyKey;
    m_nCurrentFeature = feature;
    m_nCurrentAttribute = attribute;
    return true;
}

// The order matters: the duplicate question comes before anything is read in, the key is taken
// before the records that carry it, and the feature headers are built once the readings have
// joined the database.
bool COrnReproDoc::ImportFile(const CString& path) {
    // Held locally until the import has succeeded, so a failure closes this file and leaves the
    // one of the earlier import in place.
    auto file = std::make_unique<CTextLineFile>();
    if (!file->Open(path)) {
        AfxMessageBox("Not a Valid ASCII Import File", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    try {
        // A study with the same date is not replaced: after OK the file comes in as a further
        // study under a key of its own.
        if (FindImportedStudy(*file) != 0 && AfxMessageBox(LoadString(114).c_str(), MB_OKCANCEL) != IDOK)
            return false;
        DWORD key = CDataArray::NextStudyKey(m_pDataArray.get());
        // FindImportedStudy may have stopped in the middle of the file or run to its end.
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
    // Key 0 counts over all studies, where an import passes the key of its own.
    dlg.SetCounts(m_pDataArray.get(), 0);
    dlg.m_strPath = m_strDbPath;
    dlg.m_strMessage = LoadString(139);
    dlg.DoModal();
}

namespace {
constexpr const char* kFileSection = "File Ctrls";
constexpr const char* kDefaultSection = "Default";
constexpr const char* kOpenFilter =
    "Gage R&R (*.ORS)|*.ORS|Import Ornvik (*.SPC)|*.SPC|Import Ornvik (*.TXT)|*.TXT|All Files (*.*)|*.*||";
constexpr const char* kSaveFilter = "Gage R&R (*.ORS)|*.ORS|All Files (*.*)|*.*||";
constexpr UINT kTitleString = 103;
}  // namespace

// Until a database is loaded, the report font is the one kept in the profile.
COrnReproDoc::COrnReproDoc() { m_lfReport = CDataArray::ProfileReportFont(); }

COrnReproDoc::~COrnReproDoc() = default;

COrnReproView* COrnReproDoc::GetReportView() const {
    return GetViews().empty() ? nullptr : dynamic_cast<COrnReproView*>(GetViews().front());
}

// A zero leaves that side as it was. The report runs down the page into negative y, so a depth of
// -450 is kept as 450.
void COrnReproDoc::SetDrawExtent(int cx, int cy) {
    if (cx != 0) m_sizeExtent.cx = std::abs(cx);
    if (cy != 0) m_sizeExtent.cy = std::abs(cy);
}

BOOL COrnReproDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    const CProfile& profile = AfxGetProfile();
    m_strCustName1 = profile.GetProfileString(kDefaultSection, "Cust Name 1");
    m_strCustName2 = profile.GetProfileString(kDefaultSection, "Cust Name 2");
    m_strCustName3 = profile.GetProfileString(kDefaultSection, "Cust Name 3");
    m_strDivision = profile.GetProfileString(kDefaultSection, "Div");
    return TRUE;
}

BOOL COrnReproDoc::OnOpenDocument(const char* lpszPathName) {
    // The framework's own open reads nothing: it only tells a file it cannot open.
    CFile file;
    CFileException error;
    if (!file.Open(lpszPathName, CFile::modeRead, &error)) {
        AfxReportError(error);
        return FALSE;
    }
    file.Close();
    OpenByName(lpszPathName);
    return TRUE;
}

void COrnReproDoc::CopyStateToDatabase() {
    if (!m_pDataArray) return;
    m_pDataArray->SetCurrentFeature(m_nCurrentFeature);
    m_pDataArray->SetCurrentStudy(m_nCurrentStudy);
    m_pDataArray->SetCurrentAttribute(m_nCurrentAttribute);
    m_pDataArray->SetFontColour(m_crReport);
    m_pDataArray->SetCompanyLine(m_strCustName1, 1);
    m_pDataArray->SetCompanyLine(m_strCustName2, 2);
    m_pDataArray->SetCompanyLine(m_strCustName3, 3);
    m_pDataArray->SetCompanyLine(m_strDivision, 4);
}

// The fail marks and the limit are only read here; CopyStateToDatabase does not write them, so a
// store keeps the values the database holds.
void COrnReproDoc::CopyStateFromDatabase() {
    const CDataArray* db = m_pDataArray.get();
    m_nCurrentFeature = CDataArray::GetCurrentFeature(db);
    m_nCurrentStudy = CDataArray::GetCurrentStudy(db);
    m_nCurrentAttribute = CDataArray::GetCurrentAttribute(db);
    m_crReport = CDataArray::GetFontColour(db);
    m_strCustName1 = CDataArray::GetCompanyLine(db, 1);
    m_strCustName2 = CDataArray::GetCompanyLine(db, 2);
    m_strCustName3 = CDataArray::GetCompanyLine(db, 3);
    m_bHighlightFails = CDataArray::GetHighlightFails(db) != 0;
    m_bOutlineFails = CDataArray::GetOutlineFails(db) != 0;
    m_dRRLimit = CDataArray::GetPassFailLimit(db);
}

bool COrnReproDoc::SaveDatabase(const CString& path) {
    CopyStateToDatabase();
    CString message;
    if (!m_pDataArray->Store(path, message)) {
        AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Cleared only after the store succeeded, so a failed save still brings up the question when
    // the document is closed.
    m_bChanged = false;
    return true;
}

// A text import returns early and leaves the database's path and name alone; loads of an existing
// file and saves go on to the shared end, which renews the recent file list, the title, the state
// and the view.
bool COrnReproDoc::DoFileCommand(UINT nCommand, const CString& givenPath) {
    CProfile& profile = AfxGetProfile();
    CString path, name, ext;
    if (nCommand == ID_FILE_OPEN || nCommand == ID_FILE_SAVE_AS) {
        const CString lastDir = profile.GetProfileString(kFileSection, "Last Dir");
        CFileDialog dlg(nCommand == ID_FILE_OPEN, "ORS", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                        nCommand == ID_FILE_OPEN ? kOpenFilter : kSaveFilter);
        // The dialog structure keeps only a pointer, so lastDir has to live until DoModal has
        // returned.
        dlg.m_ofn.lpstrInitialDir = lastDir.c_str();
        if (dlg.DoModal() != IDOK) return false;
        path = dlg.GetPathName();
        name = dlg.GetFileName();
        ext = dlg.GetFileExt();
        profile.WriteProfileString(kFileSection, "Last Dir", path.c_str());
        profile.WriteProfileString(kFileSection, "Last File", name.c_str());
    } else if (nCommand == ID_OPEN_BY_NAME) {
        path = givenPath;
        name = PathFileName(path);
        ext = PathExtension(path);
        profile.WriteProfileString(kFileSection, "Last Dir", path.c_str());
        profile.WriteProfileString(kFileSection, "Last File", name.c_str());
    } else if (nCommand == ID_FILE_SAVE) {
        if (!m_pDataArray) return false;
        // A database that has no file yet needs a name first.
        if (m_strDbPath.empty()) return DoFileCommand(ID_FILE_SAVE_AS);
        path = m_strDbPath;
    } else {
        return false;
    }
    // The comparisons below are in capitals, so "ors" and "ORS" count alike.
    ext.MakeUpper();
    const bool opening = nCommand == ID_FILE_OPEN || nCommand == ID_OPEN_BY_NAME;
    if (opening && (ext.Find("SPC") >= 0 || ext.Find("TXT") >= 0)) {
        // m_strDbPath keeps its value here, so a later Save does not write the database over the
        // imported text file.
        if (!ImportFile(path)) return false;
        if (COrnReproView* view = GetReportView()) {
            view->FillQuickSelectFeatures();
            view->RefreshReport();
        }
        return true;
    }
    if (opening) {
        // A search, not a comparison, so the extension may come with or without its dot.
        if (ext.Find("ORS") < 0) {
            AfxMessageBox(FormatString("This extension : <%s>, is not valid.\nGage R&R only opens TXT, SPC (text) and ORS files",
                                       ext.c_str()).c_str(),
                          MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        if (!FileExists(path)) {
            // A later Save creates the file under this name.
            m_strDbPath = path;
            m_strDbName = name;
            m_pDataArray = std::make_unique<CDataArray>();
            m_bChanged = false;
            return true;
        }
        CString message;
        // Loaded into a local pointer, so a file that fails to load leaves the open database, its
        // path and its name as they were.
        std::unique_ptr<CDataArray> loaded = CDataArray::Load(path, message);
        if (!loaded) {
            AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        m_strDbPath = path;
        m_strDbName = name;
        m_pDataArray = std::move(loaded);
        m_bChanged = false;
    } else {
        if (nCommand == ID_FILE_SAVE_AS) {
            m_strDbPath = path;
            m_strDbName = name;
        }
        if (!SaveDatabase(path)) return false;
    }
    if (auto* app = dynamic_cast<CDocWinApp*>(AfxGetApp())) app->AddToRecentFileList(path.c_str());
    SetTitle(FormatStringId(kTitleString, m_strDbName.c_str()).c_str());
    // Must come before the view's calls: the feature list depends on the current study, and
    // LoadReportFont takes its colour from the document.
    CopyStateFromDatabase();
    if (COrnReproView* view = GetReportView()) {
        // Filling the list may move the current feature and attribute to ones that have data, so
        // the report is refreshed after it.
        view->FillQuickSelectFeatures();
        view->LoadReportFont();
        view->RefreshReport();
    }
    return true;
}

bool COrnReproDoc::SaveChanges() {
    return DoFileCommand(m_strDbPath.empty() ? ID_FILE_SAVE_AS : ID_FILE_SAVE);
}

BOOL COrnReproDoc::SaveModified() {
    if (!IsModified()) return TRUE;
    const CString name = m_strDbName.empty() ? GetTitle() : m_strDbName;
    switch (AfxMessageBox(FormatString("Save changes to %s?", name.c_str()).c_str(), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES: return SaveChanges();
    case IDNO: return TRUE;
    // Any answer other than Yes or No keeps the document.
    default: return FALSE;
    }
}

void COrnReproDoc::OnFileOpen() {
    // Asked before the file dialog, because opening a database replaces the present one.
    if (!SaveModified()) return;
    DoFileCommand(ID_FILE_OPEN);
}

void COrnReproDoc::OnFileSave() { DoFileCommand(ID_FILE_SAVE); }

void COrnReproDoc::OnFileSaveAs() { DoFileCommand(ID_FILE_SAVE_AS); }

}  // namespace ornrepro
