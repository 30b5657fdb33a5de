// The library's entry point: the serial build of the table control under its class identifier.
#include "controls/stagera/stageraids.h"
#include "lcdctrl.h"
#include "queueaboutdlg.h"
#include "stagerapage.h"

namespace {
COleControl* NewControl(const OrnControlSite* site) {
    auto* control = new CLcdCtrl(site);
    if (!control->CreateControlWindow()) {
        delete control;
        return nullptr;
    }
    return control;
}

const COleControlClass kClasses[] = {{kStageraClassId, &NewControl}};
const CDialogTemplateRegistration kAboutTemplate(CQueueAboutDlg::Template(kLcdBuild));
const CDialogTemplateRegistration kPageTemplate(CStageraPropPage::Template(kLcdBuild));
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
