// "Ornvik ASCII Import Tools": reads a feature definition file, shows in a tree what became of every
// statement, shows the raw statements, and adds the imported features with their paths to the program.
#pragma once
#include <memory>
#include "ornvik/model/featimportpass.h"
#include "ornvik/model/statementstore.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/treectrlsub.h"

class CGraphicWin;
class CFeatureHost;
class CViewRefreshForDialogs;

class CFeatImportRawData : public CDialogDefault {
    DECLARE_DYNAMIC(CFeatImportRawData)
public:
    enum {
        IDD = 3646, IDC_TREE = 5711, IDC_FILE_NAME = 5380, IDC_RECORD_COUNT = 5655,
        IDC_IMPORT_FILE = 1000, IDC_LOAD_LAST = 1001, IDC_VIEW_FILE = 1002, IDC_BUILD_RECORDS = 1003,
    };

    // The graphics window is redrawn when features are added; null for none. The records are made in
    // the document's current system and go to its current program; the results are refilled through views.
    CFeatImportRawData(CGraphicWin* graphics, CFeatureHost& document, CViewRefreshForDialogs* views,
                       CWnd* parent = nullptr);
    ~CFeatImportRawData() override;

    BOOL OnInitDialog() override;
    void OnImportFile();
    void OnLoadLast();
    void OnViewFile();
    void OnBuildRecords();
    // Replaces the statements and adds the file's records; false, with the message shown and nothing
    // changed, when the file cannot be read.
    bool ImportFile(const CString& path);

    CTreeCtrlSub m_tree;
    CString m_strFileName;
    CFeatImportPass m_pass;
    std::unique_ptr<CStringArrayStorage> m_pStore;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void BuildRecords();
    void FillTree();
    void ShowState();

    CGraphicWin* m_pGraphics;
    CFeatureHost& m_document;
    CViewRefreshForDialogs* m_pViews;
};
