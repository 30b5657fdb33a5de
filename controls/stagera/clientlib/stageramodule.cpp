// The library's entry point: the client-library build of the table control under its class identifier.
#include "controls/stagera/stageraids.h"
#include "stageraclientctrl.h"

namespace {
COleControl* NewControl(const OrnControlSite* site) {
    auto* control = new CStageraClientCtrl(site);
    if (!control->CreateControlWindow()) {
        delete control;
        return nullptr;
    }
    return control;
}

const COleControlClass kClasses[] = {{kStageraClassId, &NewControl}};
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
