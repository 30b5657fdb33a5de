/*
 * Routes four commands to modal dialogs, each built on the stack for one call and gone when its
 * handler returns. The main window and the document are held by reference and passed on to the
 * dialogs that need them, so both must outlive this object.
 */
#include "shellcommands.h"
#include "featuretreedlg.h"
#include "mainwnd.h"
#include "ornvik/model/commandids.h"
#include "pimrefspheresizedlg.h"
#include "soundmanagerdlg.h"
#include "trianglesolutionsdlg.h"

BEGIN_MESSAGE_MAP(CMainWndShell, CCmdTarget)
    ON_COMMAND(ID_REF_SPHERE_SIZE, OnRefSphereSize)
    ON_COMMAND(ID_TRIANGLE_SOLUTIONS, OnTriangleSolutions)
    ON_COMMAND(ID_SOUND_MANAGER, OnSoundManager)
    ON_COMMAND(ID_FEATURE_TREE, OnFeatureTree)
END_MESSAGE_MAP()

void CMainWndShell::OnRefSphereSize() {
    PimRefSphereSizeDlg dlg(&m_wnd);
    dlg.DoModal();
}

// The calculator has no parent: it stays beside the main window like the program's other aids.
void CMainWndShell::OnTriangleSolutions() {
    CTriangleSolutionsDlg dlg;
    dlg.DoModal();
}

void CMainWndShell::OnSoundManager() {
    CSoundManagerDlg dlg(m_wnd.Measure().ProbeSound(), &m_wnd);
    dlg.DoModal();
}

void CMainWndShell::OnFeatureTree() {
    CFeatureTreeDlg dlg(m_wnd, m_document);
    dlg.DoModal();
}
