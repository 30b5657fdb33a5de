// The framework's stored form of a date: a 32-bit status, then the day count as a double.
#pragma once
#include "framework/core/archive.h"
#include "framework/core/datetime.h"

void StoreDate(CArchive& ar, const COleDateTime& date);
// A status the framework does not know loads as invalid.
void LoadDate(CArchive& ar, COleDateTime& date);
