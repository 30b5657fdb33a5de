#include "ornvik/program/librarydialog.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/program/libraryhost.h"
#include "ornvik/model/mainobject.h"

namespace {
constexpr UINT IDS_LIBRARY_CHANGED = 35;
constexpr UINT IDS_INSERT_NOT_AVAILABLE = 4107802;
}  // namespace

int CLibraryDialog::UpdateLinkedEntry(const CString& label, const ent_tp* linkStart) {
    if (AfxMessageBox(IDS_LIBRARY_CHANGED, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return 0;
    if (m_insertHost) {
        ReplaceLinkedBlock(*m_insertHost, label, linkStart);
        return 0;
    }
    CString text;
    text.Format(AfxLoadString(IDS_INSERT_NOT_AVAILABLE).c_str(), label.c_str());
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

void CheckLinkedBlock(CLibraryHost& host, const ent_tp& linkStart) {
    CLibraryDialog library(&host.Features());
    library.SetInsertHost(&host);
    if (library.FindLinkedEntry(linkStart) != -1) return;
    const CString label = linkStart.description;
    library.UpdateLinkedEntry(label, &linkStart);
}
