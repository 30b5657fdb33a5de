// Column arithmetic of the results window's text: columns count characters, not the bytes of their UTF-8
// form, so that the one-character marks (bullet, section sign, "»", "‹", "«", "¹", the degree sign and the
// macron) take one column each.
#pragma once
#include "framework/core/cstring.h"

int CharCount(const CString& text);
// The first count characters.
CString CharLeft(const CString& text, int count);
// The character index of the first '.' or degree sign among the first width characters; width when
// there is none.
int DecimalPointIndex(const CString& text, int width);
// The value with the decimals, as "%.*lf" writes it.
CString FixedText(double value, int decimals);
// The angle decimals of the active tolerance column.
int AngleColumnPrecision();
