// The lines of the point and move logs; every trace-log line starts with FormatTimeStamp
// (framework/core/tracelog.h).
#pragma once
#include "framework/core/cstring.h"

// Point kinds: 0 intermediate point, 1 measured point, 2 stand-off point.
CString PointLogFormat(double x, double y, double z, WORD kind, double record, double i, double j, double k);
// Move kinds 1 to 5: measuring move, two positioning moves, positioning with hold, rotary move.
CString MoveLogFormat(int kind, double x, double y, double z, double rotary, double record);
