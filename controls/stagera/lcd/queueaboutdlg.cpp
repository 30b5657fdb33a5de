/*
 * Builds the about box from a build record. The constructor and the template work out the dialog
 * id from the same resource base, so the two must stay in step.
 */
#include "queueaboutdlg.h"
#include "queueresources.h"

IMPLEMENT_DYNAMIC(CQueueAboutDlg, CDialog)

CQueueAboutDlg::CQueueAboutDlg(const CQueueBuild& build, CWnd* pParent)
    : CDialog(build.resourceBase + kBuildAboutDialog, pParent) {}

CDialogTemplate CQueueAboutDlg::Template(const CQueueBuild& build) {
    return {build.resourceBase + kBuildAboutDialog,
            "About Stagera Control",
            217,
            55,
            {
                {DlgItemKind::LText, -1, build.aboutText, 10, 12, 150, 8},
                {DlgItemKind::DefPushButton, IDOK, "OK", 170, 8, 40, 14, WS_GROUP},
            }};
}
