/*
 * Defines the CLinearComp object that the compensation code shares by name.
 */
#include "ornvik/machine/comp/linearcomp.h"

CLinearComp linearComp;
