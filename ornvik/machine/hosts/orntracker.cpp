/*
 * Passes each tracker call to the hosted control by dispatch id: the LONG members return the
 * call's status code, the others the control's converted answer.
 */
#include "ornvik/machine/hosts/orntracker.h"

IMPLEMENT_DYNAMIC(COrnTracker, CControlWrapper)

short COrnTracker::StartFileCtrls(const char* fileName) { return CallShort(dispidStartFileCtrls, {fileName}); }

LONG COrnTracker::SetTrackerOn() { return Call(dispidSetTrackerOn); }

BOOL COrnTracker::IsTrackerActive() { return CallBool(dispidIsTrackerActive); }

LONG COrnTracker::SetEditOn() { return Call(dispidSetEditOn); }

LONG COrnTracker::SetTrackerOff() { return Call(dispidSetTrackerOff); }

LONG COrnTracker::SetEditToolsOff() { return Call(dispidSetEditToolsOff); }

short COrnTracker::AddRec(DATE date1, DATE date2, const char* s1, const char* s2, const char* s3, const char* s4,
                          const char* s5, short n1, short n2, short n3, short n4, short n5, const char* s6) {
    // DATE is a plain double in C++, so the two dates go through FromDate to travel as VT_DATE,
    // not VT_R8. The arguments keep the declared order.
    return CallShort(dispidAddRec, {COleVariant::FromDate(date1), COleVariant::FromDate(date2), s1, s2, s3, s4, s5, n1,
                                    n2, n3, n4, n5, s6});
}

LONG COrnTracker::AboutBox() { return Call(DISPID_ABOUTBOX); }
