// "File Description": the description and serial-number flag of a fast-start file, with the run counts
// of the controls the file is under, and for a master control file the way to its set-up.
#pragma once
#include <vector>
#include "framework/gui/controls.h"
#include "ornvik/ui/cdialogdefault.h"

class CFeatureHost;
class ent_tp;

class CFileDescriptionDlg : public CDialogDefault {          // dialog 206 "File Description"
    DECLARE_DYNAMIC(CFileDescriptionDlg)
public:
    enum { IDD = 206 };
    enum {
        IDC_DESCRIPTION = 2039, IDC_SETUP = 1000, IDC_SERIAL_NUMBER = 5048, IDC_BOTTOM_LINE = 1011,
        IDC_LAST_RUN_LABEL = 5096, IDC_LAST_RUN = 5022, IDC_RUN_COUNT_LABEL = 5097, IDC_RUN_COUNT = 5023,
        IDC_TOTAL_LABEL = 5098, IDC_TOTAL = 5024, IDC_MASTER_LABEL = 5099, IDC_MASTER = 5025, IDC_CONTROLS = 5230,
    };
    static constexpr int kControlFilePage = 10;
    static constexpr UINT IDS_READ_FAILED = 2715;

    // The control-file database, when the caller has loaded it, is the host's program object 3.
    explicit CFileDescriptionDlg(CFeatureHost& host, CWnd* pParent = nullptr);
    // Set by the caller before DoModal, read back after IDOK.
    int m_nPageIndex = 0;            // 0..9 the fast-start pages, 10 the "Control Files" page
    CString m_strDescription;
    CString m_strPath;               // the program (or master control file) path
    BOOL m_bSerialNumber = FALSE;    // "Requires S/&N"
    int m_nFileNumber = -1;          // Properties mode: the slot's file number
    ent_tp* m_pHeader = nullptr;     // Properties mode: header step of the loaded database; null: only the
                                     // description and the flag are edited

    BOOL OnInitDialog() override;
    void OnSelectControl();
    void OnSetup();

    CListBox& GetControlList() { return m_list; }
    // The controls listing this program at this file number, in the list's order.
    const std::vector<CString>& GetControlNames() const { return m_names; }
    bool HasData() const { return m_bHasData; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowControlData(int index);

    CFeatureHost& m_host;
    bool m_bHasData = false;
    std::vector<CString> m_names;
    std::vector<CString> m_texts;
    CListBox m_list;
};
