// The file open and save dialog. The filter is the framework's "Text|*.a;*.b|All|*.*||".
#pragma once
#include <vector>
#include "commondialog.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

struct OPENFILENAME {
    DWORD Flags = 0;
    const char* lpstrInitialDir = nullptr;
    const char* lpstrTitle = nullptr;
    DWORD nFilterIndex = 1;
};

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    explicit CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    bool IsOpenDialog() const { return m_bOpenFileDialog; }
    const CString& GetDefaultExt() const { return m_strDefExt; }
    const CString& GetInitialFileName() const { return m_strFileName; }
    // The filter's pairs: description and patterns.
    std::vector<std::pair<CString, CString>> GetFilters() const;
    // Each filter as the dialog shows it: the description with its patterns in brackets, once.
    std::vector<CString> GetNameFilters() const;

    // What the user chose; a responder sets it before returning IDOK.
    void SetSelectedPaths(std::vector<CString> paths) { m_selected = std::move(paths); }
    CString GetPathName() const;
    CString GetFileName() const;
    // Without the dot.
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;
    // The folder the dialog opens in: the initial folder given (a file's folder when it names a file), else
    // the program's default folder; empty for the platform's choice.
    CString GetStartFolder() const;
    // Where a dialog given no initial folder starts, standing for the working folder a program sets on Windows.
    static void SetDefaultFolder(const CString& folder);

    OPENFILENAME m_ofn;

protected:
    INT_PTR RunNative() override;
    // A chosen name without extension gets the default extension, as the platform dialog gives it.
    void OnAccepted() override;

private:
    bool m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    CString m_strFilter;
    std::vector<CString> m_selected;
};
