/*
 * Passes each probe-head method to the hosted control by dispatch id. A zero or FALSE from a query
 * can be the control's own answer or a failed call, and the two look alike.
 */
#include "ornvik/machine/hosts/pivotra.h"

IMPLEMENT_DYNAMIC(CPivotra, CControlWrapper)

BOOL CPivotra::Goto(double a, double b) { return CallBool(dispidGoto, {a, b}); }

short CPivotra::GetCEM() { return CallShort(dispidGetCEM); }

double CPivotra::GetA() { return CallDouble(dispidGetA); }

double CPivotra::GetB() { return CallDouble(dispidGetB); }

short CPivotra::ParkHead() { return CallShort(dispidParkHead); }

BOOL CPivotra::GetC() { return CallBool(dispidGetC); }

BOOL CPivotra::GetE() { return CallBool(dispidGetE); }

BOOL CPivotra::GetM() { return CallBool(dispidGetM); }

LONG CPivotra::AboutBox() { return Call(DISPID_ABOUTBOX); }
