/*
 * Routes one menu command to a modal dialog owned by the main window.
 */
#include "mainwndshell.h"
#include "mainwnd.h"
#include "pimrefspheresizedlg.h"

BEGIN_MESSAGE_MAP(CMainWndShell, CCmdTarget)
    ON_COMMAND(ID_REF_SPHERE_SIZE, OnRefSphereSize)
END_MESSAGE_MAP()

void CMainWndShell::OnRefSphereSize() {
    PimRefSphereSizeDlg dlg(&m_wnd);
    dlg.DoModal();
}
