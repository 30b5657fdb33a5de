// The library's entry point: the dual-ported-memory build of the table control under its class identifier.
#include "controls/stagera/lcd/queueaboutdlg.h"
#include "controls/stagera/lcd/stagerapage.h"
#include "controls/stagera/stageraids.h"
#include "pmac2ctrl.h"

namespace {
COleControl* NewControl(const OrnControlSite* site) {
    auto* control = new CPmac2Ctrl(site);
    if (!control->CreateControlWindow()) {
        delete control;
        return nullptr;
    }
    return control;
}

const COleControlClass kClasses[] = {{kStageraClassId, &NewControl}};
const CDialogTemplateRegistration kAboutTemplate(CQueueAboutDlg::Template(kPmac2Build));
const CDialogTemplateRegistration kPageTemplate(CStageraPropPage::Template(kPmac2Build));
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
