// The report-control choices the row engine lists by, and the steps listed as header items.
#pragma once
#include "ornvik/model/reportfilters.h"

// Drawing number, part name, dimensions, serial number, operator, date, note, the three fixtures and the
// file name.
bool IsHeaderItemCode(int code);
