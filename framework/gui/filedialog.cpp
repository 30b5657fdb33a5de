/*
 * Runs the Qt file dialog from Windows-style flags, filter string and start folder, and keeps the
 * chosen paths in m_selected. RunNative turns the filter into Qt's form by way of GetFilters and
 * GetNameFilters. The path getters all derive from the first selected path, while GetStartPosition
 * and GetNextPathName walk the whole selection. The default folder is shared by all dialogs of the
 * program.
 */
#include "filedialog.h"
#include <QFileDialog>
#include "framework/core/paths.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd),
      m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFileName(lpszFileName ? lpszFileName : ""),
      m_strFilter(lpszFilter ? lpszFilter : "") {
    m_ofn.Flags = dwFlags;
}

std::vector<std::pair<CString, CString>> CFileDialog::GetFilters() const {
    std::vector<std::pair<CString, CString>> out;
    std::vector<CString> parts;
    int start = 0;
    // The loop runs one past the last character so that the end closes the last part too.
    // "Text|*.a;*.b|All|*.*||" gives six parts, the last two empty.
    for (int i = 0; i <= m_strFilter.GetLength(); ++i) {
        if (i == m_strFilter.GetLength() || m_strFilter[size_t(i)] == '|') {
            parts.push_back(m_strFilter.Mid(start, i - start));
            start = i + 1;
        }
    }
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        // The empty pair left by the closing "||" ends the list; a pair with only one side empty
        // is kept. An odd part at the end is ignored.
        if (parts[i].IsEmpty() && parts[i + 1].IsEmpty()) break;
        out.emplace_back(parts[i], parts[i + 1]);
    }
    return out;
}

// Descriptions usually name their patterns already ("Text (*.txt)"); the dialog takes the patterns
// from the brackets at the end, so they stand there once, separated by spaces.
std::vector<CString> CFileDialog::GetNameFilters() const {
    std::vector<CString> out;
    for (auto [text, patterns] : GetFilters()) {
        text.TrimRight();
        const int open = text.ReverseFind('(');
        // Brackets are cut only when they close the text and hold a '*': "Text (*.txt)" becomes
        // "Text", while "Report (old)" stays whole.
        if (open >= 0 && text.Right(1) == ")" && text.Mid(open).Find('*') >= 0) text = text.Left(open).TrimRight();
        patterns.Replace(';', ' ');
        CString spaced;
        // Drops leading and doubled spaces: "*.a; *.b" has two spaces after the replacement and
        // ends as "*.a *.b".
        for (const char c : patterns)
            if (c != ' ' || (!spaced.IsEmpty() && spaced.back() != ' ')) spaced += c;
        out.push_back(text + " (" + spaced.TrimRight() + ")");
    }
    return out;
}

CString CFileDialog::GetPathName() const { return m_selected.empty() ? CString() : m_selected.front(); }

CString CFileDialog::GetFileName() const { return PathFileName(GetPathName()); }

CString CFileDialog::GetFileExt() const {
    CString ext = PathExtension(GetPathName());
    return ext.IsEmpty() ? ext : ext.Mid(1);
}

CString CFileDialog::GetFileTitle() const { return PathWithoutExtension(GetFileName()); }

CString CFileDialog::GetFolderPath() const {
    CString folder = PathFolder(GetPathName());
    // The root folder "/" keeps its slash, as it would be empty without it.
    if (folder.GetLength() > 1 && folder.Right(1) == "/") folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

POSITION CFileDialog::GetStartPosition() const {
    // A position is the index plus one, because index 0 would be a null pointer, which means the
    // end.
    return m_selected.empty() ? nullptr : reinterpret_cast<POSITION>(std::intptr_t(1));
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
    // With two files, position 1 returns the first and moves to 2; position 2 returns the second
    // and becomes null. A null or out-of-range position gives an empty name.
    auto index = size_t(reinterpret_cast<std::intptr_t>(pos) - 1);
    if (!pos || index >= m_selected.size()) {
        pos = nullptr;
        return {};
    }
    pos = index + 1 < m_selected.size() ? reinterpret_cast<POSITION>(std::intptr_t(index + 2)) : nullptr;
    return m_selected[index];
}

namespace {
CString& DefaultFolder() {
    // Created at the first call, so it can be set during the start-up of other static objects.
    static CString folder;
    return folder;
}
}  // namespace

void CFileDialog::SetDefaultFolder(const CString& folder) { DefaultFolder() = folder; }

CString CFileDialog::GetStartFolder() const {
    const CString given = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
    if (given.IsEmpty()) return DefaultFolder();
    // Only an existing file is replaced by its folder; a path that does not exist is passed on as
    // given.
    if (!FolderExists(given) && FileExists(given)) return PathFolder(given);
    return given;
}

INT_PTR CFileDialog::RunNative() {
    QFileDialog dialog(ParentWidget());
    if (m_ofn.lpstrTitle) dialog.setWindowTitle(ToQt(m_ofn.lpstrTitle));
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (m_bOpenFileDialog)
        dialog.setFileMode(m_ofn.Flags & OFN_ALLOWMULTISELECT ? QFileDialog::ExistingFiles
                           : m_ofn.Flags & OFN_FILEMUSTEXIST  ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
    else dialog.setFileMode(QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, so the missing flag has to be turned into an
    // option.
    if (!(m_ofn.Flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const CString& filter : GetNameFilters()) filters << ToQt(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // nFilterIndex counts from 1: 2 selects filters[1], and 0 or a number past the end leaves
        // Qt's own choice.
        int index = int(m_ofn.nFilterIndex) - 1;
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    }
    if (const CString start = GetStartFolder(); !start.IsEmpty()) dialog.setDirectory(ToQt(start));
    if (!m_strFileName.IsEmpty()) dialog.selectFile(ToQt(m_strFileName));
    if (!m_strDefExt.IsEmpty()) dialog.setDefaultSuffix(ToQt(m_strDefExt));
    if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
    // Reached only on acceptance, so cancelling keeps the earlier selection.
    m_selected.clear();
    for (const QString& f : dialog.selectedFiles()) m_selected.push_back(FromQt(f));
    return m_selected.empty() ? IDCANCEL : IDOK;
}

void CFileDialog::OnAccepted() {
    if (m_strDefExt.IsEmpty()) return;
    // Works on paths from SetSelectedPaths as well as Qt's. The default extension must come
    // without its dot: "notes" and "txt" give "notes.txt".
    for (CString& path : m_selected)
        if (PathExtension(path).IsEmpty()) path += "." + m_strDefExt;
}
