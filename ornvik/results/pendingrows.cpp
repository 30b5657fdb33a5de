// The row writers of the steps whose rows are not built yet: the dispatcher already routes to them by
// name, and until then these steps list only what the dispatcher writes itself (their number cell is
// never committed, so nothing).
#include "resultwin.h"

void ResultWin::AddStepRow(const ent_tp&) {}
void ResultWin::AddStepTitleRow(const ent_tp&) {}
void ResultWin::AddStylusRow(const ent_tp&, bool) {}
void ResultWin::AddTranslateRow(const ent_tp&) {}
void ResultWin::AddRotateRow(const ent_tp&) {}
void ResultWin::AddRequalifyRow(const ent_tp&) {}
void ResultWin::AddFormStepRow(const ent_tp&) {}
void ResultWin::AddValueStepRow(const ent_tp&) {}
void ResultWin::AddOrientationStepRow(const ent_tp&) {}
void ResultWin::AddZoneValueRow(const ent_tp&) {}
void ResultWin::AddSetOutputRow(const ent_tp&) {}
void ResultWin::AddWaitInputRow(const ent_tp&) {}
void ResultWin::AddTextStepRow(short, const CString&, bool) {}
