// The library's entry point: the dual-ported-memory build of the table control under its class identifier.
#include "controls/stagera/lcd/queueaboutdlg.h"
#include "controls/stagera/lcd/stagerapage.h"
#include "controls/stagera/stageraids.h"
#include "pmac2ctrl.h"

namespace {
const COleControlClass kClasses[] = {{kStageraClassId, &AfxNewWindowedControl<CPmac2Ctrl>}};
const CDialogTemplateRegistration kAboutTemplate(CQueueAboutDlg::Template(kPmac2Build));
const CDialogTemplateRegistration kPageTemplate(CStageraPropPage::Template(kPmac2Build));
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
