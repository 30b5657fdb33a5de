// The web-help control of an installation without the outside help viewer: it answers the calls the
// programs make (contents, topic, index rebuild) and shows nothing, so that the programs start.
#include "framework/gui/olecontrol.h"
#include "ornwebhelp.h"

namespace {
class CWebHelpCtrl : public COleControl {
public:
    explicit CWebHelpCtrl(const OrnControlSite* site) : COleControl(site) {
        DispMethod(COrnWebHelp::dispidContents, &CWebHelpCtrl::Contents);
        DispMethod(COrnWebHelp::dispidShowTopic, &CWebHelpCtrl::ShowTopic);
        DispMethod(COrnWebHelp::dispidRebuildIndex, &CWebHelpCtrl::RebuildIndex);
    }

private:
    void Contents() {}
    void ShowTopic(short) {}
    void RebuildIndex() {}
};

COleControl* CreateWebHelpCtrl(const OrnControlSite* site) { return new CWebHelpCtrl(site); }

const COleControlClass kClasses[] = {{COrnWebHelp::kClassId, &CreateWebHelpCtrl}};
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
