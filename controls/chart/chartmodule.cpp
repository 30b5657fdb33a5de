// The library's entry point: the chart control under its class identifier.
#include "chartctl.h"
#include "chartppg.h"
#include "controls/chart/chartids.h"

namespace {
COleControl* NewControl(const OrnControlSite* site) {
    auto* control = new CChartCtrl(site);
    if (!control->CreateControlWindow()) {
        delete control;
        return nullptr;
    }
    return control;
}

const COleControlClass kClasses[] = {{kChartClassId, &NewControl}};
const CDialogTemplateRegistration kPageTemplate(CChartPropPage::Template());
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
