// The library's entry point: the probe-head control under its class identifier.
#include "controls/pivotra/pivotraids.h"
#include "pivotractrl.h"

namespace {
COleControl* NewControl(const OrnControlSite* site) {
    auto* control = new CPivotraCtrl(site);
    if (!control->CreateControlWindow()) {
        delete control;
        return nullptr;
    }
    return control;
}

const COleControlClass kClasses[] = {{kPivotraClassId, &NewControl}};
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
