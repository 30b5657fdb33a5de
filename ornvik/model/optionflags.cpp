/*
 * Gives each option-word class its runtime data for serialization, all under schema 0.
 */
#include "ornvik/model/optionflags.h"

IMPLEMENT_SERIAL(SCRflags, CObject, 0)
IMPLEMENT_SERIAL(Modflags, CObject, 0)
IMPLEMENT_SERIAL(ReportFlags, CObject, 0)
IMPLEMENT_SERIAL(CScanFlags, CObject, 0)
IMPLEMENT_SERIAL(CCadToolFlags, CObject, 0)
IMPLEMENT_SERIAL(CToolBarSnapShot, CObject, 0)
IMPLEMENT_SERIAL(CCtrlFlags, CObject, 0)
IMPLEMENT_SERIAL(CLogFlags, CObject, 0)
