#include "ornvik/program/ctrlfiletools.h"

IMPLEMENT_DYNAMIC(CCtrlFileTools, CDialogDefault)

CCtrlFileTools::CCtrlFileTools(CFeatureHost& host, const CString& controlName, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_strControlName(controlName) {}
