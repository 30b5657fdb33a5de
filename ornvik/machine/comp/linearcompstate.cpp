#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/model/systemstate.h"

CLinearComp linearComp(systemState.errorTableX, systemState.errorTableY, systemState.errorTableZ,
                       systemState.manualHomeSet);
