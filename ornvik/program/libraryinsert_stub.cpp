/*
 * Answers a request to insert a library entry with a message box; a null entry is passed over
 * silently.
 */
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/program/librarypage.h"

namespace {
constexpr UINT IDS_INSERT_ENTRY_NOT_AVAILABLE = 4107804;
}  // namespace

void CLibraryPage::InsertEntry(CLibraryPage*, const CObList* entry, BYTE, int, double[3]) {
    if (entry) AfxMessageBox(IDS_INSERT_ENTRY_NOT_AVAILABLE, MB_OK | MB_ICONEXCLAMATION);
}
