// String-table numbers of the messages that the callers of the geometry routines show for their refusals.
#pragma once
#include "framework/core/types.h"

// A circle fit that found no circle.
constexpr UINT IDS_FIT_NOT_CONVERGED = 39101;
// NewPcsSlot refused: every slot of the coordinate-system table is taken.
constexpr UINT IDS_PCS_TABLE_FULL = 39102;
