// The library's entry point: the serial build of the table control under its class identifier.
#include "controls/stagera/stageraids.h"
#include "lcdctrl.h"
#include "queueaboutdlg.h"
#include "stagerapage.h"

namespace {
const COleControlClass kClasses[] = {{kStageraClassId, &AfxNewWindowedControl<CLcdCtrl>}};
const CDialogTemplateRegistration kAboutTemplate(CQueueAboutDlg::Template(kLcdBuild));
const CDialogTemplateRegistration kPageTemplate(CStageraPropPage::Template(kLcdBuild));
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
