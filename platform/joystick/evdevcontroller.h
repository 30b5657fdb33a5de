// A joystick of the computer through the kernel's event interface.
#pragma once
#include <memory>
#include "gamecontroller.h"

// The first event device with absolute X and Y axes and joystick or game-pad buttons, or null.
std::unique_ptr<CGameController> OpenFirstEventJoystick();
