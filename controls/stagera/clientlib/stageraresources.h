// The control's texts and dialogs are numbered as its own resources plus this, apart from the host's.
#pragma once
#include "framework/core/types.h"

inline constexpr UINT kStageraResourceBase = 6000000;
