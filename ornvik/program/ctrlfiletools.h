// "Control File Tools": one control's limit, message, active flag and the fast-start files it covers.
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class CFeatureHost;

class CCtrlFileTools : public CDialogDefault {               // dialog 3582 "Control File Tools"
    DECLARE_DYNAMIC(CCtrlFileTools)
public:
    enum { IDD = 3582 };
    // Works on the database the caller has loaded as the host's program object 3; IDOK: the caller saves it.
    CCtrlFileTools(CFeatureHost& host, const CString& controlName, CWnd* pParent = nullptr);

private:
    CFeatureHost& m_host;
    CString m_strControlName;
};
