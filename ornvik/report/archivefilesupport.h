// Dialog 3538: the per-program archive settings, the folder and switch of the numbered copies of the
// program file with their counter, and the folder and switch of the historical database.
#pragma once
#include "framework/core/foldercheck.h"
#include "ornvik/ui/cdialogdefault.h"

class CFeatureHost;

class CArchiveFileSupport : public CDialogDefault {
    DECLARE_DYNAMIC(CArchiveFileSupport)
public:
    enum {
        IDD = 3538,
        IDC_COPY_FOLDER = 5400, IDC_COPY_ENABLE = 5048, IDC_COUNTER = 5022, IDC_DB_ENABLE = 5049, IDC_DB_FOLDER = 5023,
        IDC_CHOOSE_COPY = 1000, IDC_RESET = 1001, IDC_CHOOSE_DB = 1002,
    };

    CArchiveFileSupport(CFeatureHost& host, CWnd* pParent);
    ~CArchiveFileSupport() override;

    BOOL OnInitDialog() override;
    // The counter file of the numbered copies: the program's title with ".txt" in their folder; empty for
    // a never-saved program.
    CString CounterFilePath() const;
    // The stored text as a folder that exists, with a trailing separator; empty when the user declined to
    // create a missing one.
    static CString EnsureFolder(const CString& text);

    CString copyFolder;
    BOOL copyEnable = FALSE;
    CString counterText;
    BOOL dbEnable = FALSE;
    CString dbFolder;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnChooseCopyFolder() { ChooseFolder(IDC_COPY_FOLDER); }
    void OnChooseDbFolder() { ChooseFolder(IDC_DB_FOLDER); }
    void OnResetCounter();
    DECLARE_MESSAGE_MAP()

private:
    void ChooseFolder(int editId);
    void WriteCounter(int value);

    CFeatureHost& m_host;
};
