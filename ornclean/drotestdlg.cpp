/*
 * Ties the dialog to its template and adds nothing else.
 */
#include "drotestdlg.h"
#include "resource.h"

namespace ornclean {

CDroTestDlg::CDroTestDlg() : CDialog(IDD_DRO_TEST) {}

}  // namespace ornclean
