// The stylus database of an opened program: which database it goes on with, and the end of the program's
// embedded styli as the active database.
#include "mainwnd.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusdbdlg.h"
#include "ornvik/probe/stylusdblist.h"

bool MainWnd::RunStylusDatabaseDialog() {
    MainObject* program = GetProgramObject(1);
    if (!program) return true;
    CStylusDbDlg dlg(TheStylusDb(), *program, this);
    return dlg.DoModal() == IDOK;
}

void MainWnd::ReloadStylusDatabase(bool onlyWhenMarked) {
    StylusDb& db = TheStylusDb();
    if (onlyWhenMarked && !db.embeddedData) return;
    StylusDbList::Reload(db);
}
