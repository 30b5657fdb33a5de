// The about box of the command-queue builds: "About Stagera Control" with the build's name and version.
#pragma once
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"
#include "queuebuild.h"

class CQueueAboutDlg : public CDialog {
    DECLARE_DYNAMIC(CQueueAboutDlg)
public:
    CQueueAboutDlg(const CQueueBuild& build, CWnd* pParent = nullptr);
    // The about box's template for the build, registered by the build's module.
    static CDialogTemplate Template(const CQueueBuild& build);
};
