// "File Name Index Control": which part program each of the sixteen input codes of the production cell
// starts, kept as records of the control-file database.
#pragma once
#include <functional>
#include "framework/gui/listctrl.h"
#include "ornvik/ui/cdialogdefault.h"

class CDataArray;
class CFeatureHost;

class CFileNameCtrlTool : public CDialogDefault {
    DECLARE_DYNAMIC(CFileNameCtrlTool)
public:
    enum {
        IDD = 3597,
        IDC_LIST = 5230, IDC_INDEX = 5022, IDC_SWITCHES = 5025, IDC_NAME = 5023, IDC_DESCRIPTION = 5024,
        IDC_BROWSE = 1000, IDC_MOVE_UP = 1001, IDC_MOVE_DOWN = 1002, IDC_ADD_FILE = 1003, IDC_CLEAR_FIELDS = 1004, IDC_DELETE_FILE = 1005, IDC_DELETE_ALL = 5781,
    };
    static constexpr UINT IDS_READ_FAILED = 2715, IDS_INDEX_FULL = 2733, IDS_UNSAVED_CHANGES = 1469;
    static constexpr int kIndexCount = 16;

    // The database is the host's program object 3, loaded and stored by the two functions (1 on success).
    CFileNameCtrlTool(CFeatureHost& host, std::function<int()> loadDatabase, std::function<int()> saveDatabase,
                      CWnd* pParent = nullptr);

    // The index in base 2, at least four digits: "0101" for 5.
    static CString GetSwitchText(int index);

    BOOL OnInitDialog() override;
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBrowse();
    void OnMoveUp();
    void OnMoveDown();
    void OnAddFile();
    void OnClearFields();
    void OnDeleteFile();
    void OnDeleteAll();

    CListCtrl& GetList() { return m_list; }
    bool IsModified() const { return m_bModified; }

    CString m_strIndex;
    CString m_strSwitches;
    CString m_strName;
    CString m_strDescription;
    CString m_strLastBrowse;
    int m_nSelected = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    // The index records, null when the database could not be read.
    CDataArray* Records() const;
    void LoadDatabase();
    void FillList();
    void EmptyFields(const char* addCaption);
    // The selected row's record and the one of the row the step leads to exchange their indexes.
    void MoveSelected(int step);
    void SaveAndClose();

    CFeatureHost& m_host;
    std::function<int()> m_load;
    std::function<int()> m_save;
    CListCtrl m_list;
    bool m_bLoaded = false;
    bool m_bModified = false;
};
