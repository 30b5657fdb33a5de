/*
 * Ties dialog 206 to its host, which must outlive it.
 */
#include "ornvik/program/filedescriptiondlg.h"

IMPLEMENT_DYNAMIC(CFileDescriptionDlg, CDialogDefault)

CFileDescriptionDlg::CFileDescriptionDlg(CFeatureHost& host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_host(host) {}
