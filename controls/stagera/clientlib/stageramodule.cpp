// The library's entry point: the client-library build of the table control under its class identifier.
#include "controls/stagera/stageraids.h"
#include "stageraclientctrl.h"

namespace {
const COleControlClass kClasses[] = {{kStageraClassId, &AfxNewWindowedControl<CStageraClientCtrl>}};
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
