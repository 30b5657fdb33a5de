/*
 * Binds the control history dialog to its template and host.
 */
#include "ornvik/program/ctrlfilehistory.h"

IMPLEMENT_DYNAMIC(CCtrlFileHistory, CDialog)

CCtrlFileHistory::CCtrlFileHistory(CFeatureHost& host, CWnd* pParent) : CDialog(IDD, pParent), m_host(host) {}
