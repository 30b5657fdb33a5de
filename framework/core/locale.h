// Numbers are read and written with '.' decimals whatever the user's locale.
#pragma once

// Every program calls this at start (and again after creating the Qt application, which resets it).
void AfxForceCLocale();
