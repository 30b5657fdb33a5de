// The calendar clock every date stamp reads (CTime and COleDateTime GetCurrentTime): the system's, unless
// a test sets its own; an empty function gives the system's back.
#pragma once
#include <ctime>
#include <functional>

void SetCalendarClock(std::function<std::time_t()> now);
