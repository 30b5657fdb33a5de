// The texts of the fixture coordinate systems, their recall and their details.
#pragma once
#include "framework/core/types.h"

enum : UINT {
    IDS_FCS_CONVERT = 353,
    IDS_FCS_CONVERT_CONFIRM = 298,
    IDS_FCS_NUMBER = 1592,
    IDS_FCS_INVALID_SELECTION = 2825,
    IDS_FCS_FILE_DAMAGED = 4143001,
};
