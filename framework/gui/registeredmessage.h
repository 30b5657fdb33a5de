// Registered window messages: one number per name for the whole program, from 0xC000 up, so that a
// library and the window it posts to agree on a message by its name alone.
#pragma once
#include "wintypes.h"

// The same number for the same name on every call, from any thread; 0 when the range is used up.
UINT RegisterWindowMessage(const char* lpszName);

// A map entry for a message whose number is known only at run time: LRESULT fn(WPARAM, LPARAM).
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) ON_MESSAGE(nMessageVariable, memberFxn)
