// The folder browser: the platform's dialog that chooses a file-system folder, through the modal seam.
#pragma once
#include "commondialog.h"

class CFolderDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFolderDialog)
public:
    explicit CFolderDialog(const char* lpszTitle = nullptr, const char* lpszStartFolder = nullptr,
                           CWnd* pParentWnd = nullptr);

    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetStartFolder() const { return m_strStart; }
    // What the user chose; a responder sets it before returning IDOK.
    void SetFolderPath(const CString& path) { m_strFolder = path; }
    const CString& GetFolderPath() const { return m_strFolder; }

protected:
    INT_PTR RunNative() override;

private:
    CString m_strTitle;
    CString m_strStart;
    CString m_strFolder;
};
