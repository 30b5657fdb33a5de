#include "ornvik/model/faststartrun.h"

CFastStartRun fastStartRun;
