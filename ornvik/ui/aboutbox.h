// The About box: the product title, the version and the configured machine interface.
#pragma once
#include "framework/gui/dialog.h"

class CAboutBox : public CDialog {
    DECLARE_DYNAMIC(CAboutBox)
public:
    enum { IDD = 100, IDC_TITLE = 2122, IDC_VERSION = 2124, IDC_INTERFACE = 5023 };

    explicit CAboutBox(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    // The "&Help/&About" command: the box with the main window's title, then an idle prompt line.
    static void ShowAbout(CWnd* pParent);

    CString m_strTitle;
    CString m_strInterface;
};
