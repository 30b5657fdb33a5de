// The one question every subsystem asks before it offers an optional capability.
#pragma once

// Reads the option word, the display mode and the profile; changes nothing.
bool IsOptionEnabled(int option);
