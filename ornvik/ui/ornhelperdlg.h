// The helper dialog: short help documents chosen from the topics of the help table "OrnHelp.csv"
// in the system folder; each document is a rich-text file in the same folder.
#pragma once
#include <vector>
#include "cdialogdefault.h"

class COrnHelperDlg : public CDialogDefault {
    DECLARE_DYNAMIC(COrnHelperDlg)
public:
    enum { IDD = 3520, IDC_TOPICS = 5744, IDC_TEXT = 5778 };
    // The highest topic index a table may declare.
    static constexpr UINT kMaxTopicIndex = 100000;

    explicit COrnHelperDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // 1 when the table was read, -1 when it is missing or declares no topics.
    int LoadHelpTable();
    void FillTopicList();
    void ShowTopic(int index);

    UINT GetEntryCount() const { return m_nEntries; }
    const std::vector<CString>& GetTitles() const { return m_titles; }
    const std::vector<CString>& GetDocuments() const { return m_documents; }

protected:
    void OnSelChangeTopic();
    DECLARE_MESSAGE_MAP()

private:
    static CString SystemFolder();

    std::vector<CString> m_documents;
    std::vector<CString> m_titles;
    UINT m_nEntries = 0;
};
