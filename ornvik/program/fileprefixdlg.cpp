#include "ornvik/program/fileprefixdlg.h"

IMPLEMENT_DYNAMIC(CFilePrefixDlg, CDialogDefault)
IMPLEMENT_DYNAMIC(CSerialNumberDlg, CDialogDefault)

CFilePrefixDlg::CFilePrefixDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

CSerialNumberDlg::CSerialNumberDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}
