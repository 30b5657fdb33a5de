// The coordinate-system commands, the quick-PCS sequence's ids, the steps they record and their messages.
#pragma once
#include "framework/core/types.h"

// The underlying type is UINT, so the names can be passed as command ids without a cast. Each
// value is written out, so adding or moving an entry renumbers no other.
enum : UINT {
    ID_PCS_ORIENT = 10041,
    ID_PCS_ALIGN = 10042,
    ID_PCS_ORIGIN = 10043,
    ID_PCS_ROTATE = 10044,
    ID_PCS_TRANSLATE = 10045,
    ID_PCS_ICS_TO_PCS = 10049,
    ID_PCS_TRANSLATE_STEP = 1360,
    ID_PCS_TRANSLATE_SIZE_STEP = 295,
    ID_PCS_ICS_STEP = 1294,
    ID_QUICK_PCS = 505,
    ID_JOYSTICK_PCS_VECTORING = 232,
    ID_FIT_FEATURES = 10072,
    ID_PCS_PIVOT_ALIGN = 10046,
    ID_PCS_OFFSET_ALIGN = 40212,
    ID_PCS_ESTABLISHED = 1115,
    ID_PCS_ORIENT_STEP = 1116,
    ID_PCS_ALIGN_STEP = 1117,
    ID_PCS_ORIGIN_STEP = 1118,
    // Together with ID_QUICK_PCS these cover 505 to 508 and 510 to 513. 509 has no name in this
    // list, so a test on the whole range would also accept a number that is not listed.
    ID_QUICK_PCS_ORIENT = 506,
    ID_QUICK_PCS_ORIGIN = 507,
    ID_QUICK_PCS_ORIGIN_DONE = 508,
    ID_QUICK_PCS_ALIGN = 510,
    ID_QUICK_PCS_ALIGN_ORIGIN = 511,
    ID_QUICK_PCS_ORIGIN_2 = 512,
    ID_QUICK_PCS_ORIGIN_3 = 513,
    kFeatureToolBar = 310,
    ID_WCS_SETUP = 40054,
    ID_WCS_STEP = 59157,
    ID_BUILD_CLEARANCE_CS = 949,
};

// The run's steps of the rotary-axis coordinate system.
enum : int { kStepWobbleOn = 141, kStepWobbleOff = 142, kStepWcsEstablished = 452 };

enum : UINT {
    IDS_PCS_NOT_COMPLETE = 119,
    // The three origin texts are consecutive in the order X, Y, Z: 1162 plus an axis index of 2
    // gives 1164, the text for Z.
    IDS_PCS_SET_ORIGIN_X = 1162,
    IDS_PCS_SET_ORIGIN_Y = 1163,
    IDS_PCS_SET_ORIGIN_Z = 1164,
    IDS_PCS_NO_FEATURES = 1242,
    IDS_PCS_TOO_CLOSE = 1440,
    IDS_PCS_BASE_PLANE = 137,
    IDS_PCS_OFFSET_PROMPT = 153,
    IDS_PCS_PIVOT_AXIS = 1654,
    IDS_PCS_OFFSET_LABEL = 10116,
    IDS_PCS_NO_ROTATION = 1331,
};
