// The file prefixes of serial numbers: the letters a serial number may start with, each standing for a
// product variation or an operation, kept in the profile; and the entry of a serial number, one listed
// letter and eight digits, before a fast-start program runs.
#pragma once
#include <vector>
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/fullsellistctrl.h"

struct CFilePrefix {
    CString prefix;
    CString description;
};

class CFilePrefixDlg : public CDialogDefault {               // dialog 237
    DECLARE_DYNAMIC(CFilePrefixDlg)
public:
    enum { IDD = 237 };
    enum { IDC_LIST = 5206, IDC_PREFIX = 2039, IDC_DESCRIPTION = 2040, IDC_UPDATE = 2003, IDC_APPEND = 1016,
           IDC_DELETE = 2002 };
    static constexpr UINT IDS_TYPE = 1464, IDS_PRODUCT_VARIATION = 1465, IDS_PREFIX_TIP = 5210,
                          IDS_DESCRIPTION_TIP = 5211, IDS_UNSAVED_CHANGES = 1469;
    static constexpr const char* kPrefixRule = "A File Prefix is a single letter from A to Z.";

    explicit CFilePrefixDlg(CWnd* pParent = nullptr);

    // The list as stored: "Number of Entries" entries of "File Prefix" and "File Desc".
    static std::vector<CFilePrefix> ReadPrefixList();
    // Keys of a longer list stored before stay behind the count.
    static void WritePrefixList(const std::vector<CFilePrefix>& list);
    static bool IsPrefixLetter(const CString& text);

    BOOL OnInitDialog() override;
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnPrefixChange();
    void OnUpdate();
    void OnAppend();
    void OnDelete();

    CFullSelListCtrl& GetList() { return m_list; }
    int GetCurrentRow() const { return m_nCurrent; }
    bool IsModified() const { return m_bModified; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // Append and OK go together; Update on its own.
    void ShowButtons(bool append, bool update);
    // Both edits emptied, every button shown, the focus on the prefix.
    void EndEditing();
    void SetEditTexts(const CString& prefix, const CString& description);
    // The typed prefix in capitals; false after telling the rule.
    bool TakePrefix(CString& prefix, CString& description);
    std::vector<CFilePrefix> Rows() const;
    void SaveAndClose();

    int m_nCount = 0;
    int m_nCurrent = -1;
    bool m_bModified = false;
    bool m_bAppendShown = true;
    bool m_bUpdateShown = true;
    bool m_bFilling = false;
    CString m_strPrefix;
    CString m_strDescription;
    CFullSelListCtrl m_list;
};

class CSerialNumberDlg : public CDialogDefault {             // dialog 236 "Serial Number"
    DECLARE_DYNAMIC(CSerialNumberDlg)
public:
    enum { IDD = 236 };
    enum { IDC_PREFIX = 2039, IDC_DIGITS = 2040, IDC_INFO = 2041, IDC_REMAINING = 2042 };
    static constexpr int kDigits = 8;
    static constexpr UINT IDS_INVALID_ENTRY = 1481, IDS_DONE = 152;

    explicit CSerialNumberDlg(CWnd* pParent = nullptr);
    CString m_strPrefix;             // after IDOK: the listed prefix letter
    CString m_strDigits;             // after IDOK: the eight digits
    CString GetSerialNumber() const { return m_strPrefix + m_strDigits; }

    BOOL OnInitDialog() override;
    // Enter goes to the hidden OK button.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnPrefixChange();
    void OnDigitsChange();
    bool IsPrefixValid() const { return m_bPrefixValid; }

protected:
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    CString m_strDescription;
    bool m_bPrefixValid = false;
};
