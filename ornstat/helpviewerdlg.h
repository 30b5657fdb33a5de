// A small help browser: the topics of the help index "Index.csv" in a tree, the chosen topic's rich-text
// file in a text view. Both are read from OrnStat's help folder each time the viewer opens.
#pragma once
#include <vector>
#include "framework/gui/dialog.h"
#include "framework/gui/treectrl.h"

class CHelpViewerDlg : public CDialog {
public:
    static constexpr UINT IDD = 144;

    explicit CHelpViewerDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void LoadIndex();
    // A file name of the index, looked up in the help folder; nothing for an empty name.
    void ShowTopic(const CString& fileName);
    void AddTopicItem(const char* title, int number);

    // The help folder beside the installed program.
    static CString DefaultHelpFolder();

    int m_startTopic = 0;
    CString m_helpFolder;
    std::vector<CString> m_topicFiles;

protected:
    void OnDisplayTopic();
    void OnTreeDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    CTreeCtrl m_tree;
};
