// "Control File History": every control with its files and recorded runs, and the removal of run data
// and of whole controls.
#pragma once
#include "framework/gui/dialog.h"

class CFeatureHost;

class CCtrlFileHistory : public CDialog {                    // dialog 3586 "Control File History"
    DECLARE_DYNAMIC(CCtrlFileHistory)
public:
    enum { IDD = 3586 };
    // Works on the database the caller has loaded as the host's program object 3; IDOK: the caller saves it.
    explicit CCtrlFileHistory(CFeatureHost& host, CWnd* pParent = nullptr);
    BOOL m_bCaptureHistory = FALSE;  // set before DoModal, read after

private:
    CFeatureHost& m_host;
};
