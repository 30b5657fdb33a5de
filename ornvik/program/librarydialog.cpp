#include "ornvik/program/librarydialog.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"

namespace {
constexpr UINT IDS_LIBRARY_CHANGED = 35;
constexpr UINT IDS_INSERT_NOT_AVAILABLE = 4107802;
}  // namespace

int CLibraryDialog::UpdateLinkedEntry(const CString& label) {
    if (AfxMessageBox(IDS_LIBRARY_CHANGED, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return 0;
    CObList entry;
    LoadEntryByLabel(entry, label);
    const MainObject* program = m_host ? m_host->GetProgramObject(1) : nullptr;
    int before = 0, start = 0, end = 0;
    if (!program || !program->FindLibraryBlock(label, &before, &start, &end)) return 0;
    // Deleting the old block is only sound once its replacement can be inserted.
    CString text;
    text.Format(AfxLoadString(IDS_INSERT_NOT_AVAILABLE).c_str(), label.c_str());
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

void CheckLinkedBlock(CFeatureHost& host, const ent_tp& linkStart) {
    CLibraryDialog library(&host);
    if (library.FindLinkedEntry(linkStart) != -1) return;
    const CString label = linkStart.description;
    library.UpdateLinkedEntry(label);
}
