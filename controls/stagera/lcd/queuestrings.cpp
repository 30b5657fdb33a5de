/*
 * Splits a queued string into prefix and wire text, so "m-dX1" gives 'm', '-', 'd' and "X1", and
 * builds or recognises poll lines.
 */
#include "queuestrings.h"

bool CQueuedString::Parse(const CString& queued, CQueuedString& out) {
    if (queued.GetLength() < 3) return false;
    out.cls = queued[0];
    out.answer = queued[1];
    out.gate = queued[2];
    out.text = queued.Mid(3);
    return true;
}

CString HandshakeLine(const char* number) { return CString("p+^Q21=") + number + kPollWordWrite; }

bool IsPollLine(const CString& text) { return text.ends_with(kPollWordWrite); }
