// Dates and times in the string-table formats, day before month when "SYSTEM SETTINGS"/"date format" is 1.
#pragma once
#include "framework/core/datetime.h"

enum DateFormatMode { kDateOnly = 0, kTimeOnly = 1, kDateTime = 2, kNowUsFormat = 3 };

// "Invalid DateTime" for an invalid date; any mode but 0 and 1 gives date and time.
CString FormatDate(const COleDateTime& when, int mode);
// The current local date and time as FormatDate, and mode 3 as "%m/%d/%Y %H:%M:%S".
CString FormatNow(int mode);
