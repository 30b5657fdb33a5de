// The library's entry point: the probe-head control under its class identifier.
#include "controls/pivotra/pivotraids.h"
#include "pivotractrl.h"

namespace {
const COleControlClass kClasses[] = {{kPivotraClassId, &AfxNewWindowedControl<CPivotraCtrl>}};
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
