#include "displaymode.h"

DisplayMode displayMode = DisplayMode::Full;
