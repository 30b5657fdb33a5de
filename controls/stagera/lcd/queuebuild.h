// What tells the two command-queue builds apart besides their transport: their resources, the texts
// of their about box and property page, and the longest program line their transport carries.
#pragma once
#include "framework/core/types.h"

struct CQueueBuild {
    UINT resourceBase;
    const char* aboutText;
    const char* settingsGroup;
    int programLineLimit;
};
