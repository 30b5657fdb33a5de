// Motion feed of the automatic run: which master record's path goes to the table control, and when.
// Until the feed drives paths the run is measured by hand: nothing is sent, nothing waits.
#include "mainwnd.h"

ent_tp* MainWnd::FeedRunStep(ent_tp*) { return nullptr; }

ent_tp* MainWnd::TrackRunFeature(ent_tp* record, int, int) { return record; }

int MainWnd::DriveStepPath(CPmacArray*, int, int, BOOL, int, BOOL, BOOL) { return 0; }

int MainWnd::StartStepMotion(ent_tp*) { return 0; }

void MainWnd::RetractStepPath(CPmacArray*) {}
