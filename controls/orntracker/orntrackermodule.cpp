// The library's entry point: the tracker control under its class identifier.
#include "controls/orntracker/trackerids.h"
#include "orntrackerctrl.h"
#include "orntrackerppg.h"

namespace {
const COleControlClass kClasses[] = {{kTrackerClassId, &AfxNewWindowedControl<COrnTrackerCtrl>}};
const CDialogTemplateRegistration kPageTemplate(COrnTrackerPropPage::Template());
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
