/*
 * Brings the string-table and bold variants of an insert down to one tree call. The public methods
 * all end in Insert, the one place that calls InsertItem, so items stand under their parent in the
 * order of the calls. The variants that take a number look their text up with TextOf first.
 */
#include "treectrlsub.h"
#include "framework/core/stringtable.h"

IMPLEMENT_DYNAMIC(CTreeCtrlSub, CTreeCtrl)

namespace {
// A number the string table lacks gives an empty text, without a trace line.
CString TextOf(UINT id) { return AfxHasString(id) ? AfxLoadString(id) : CString(); }
}  // namespace

HTREEITEM CTreeCtrlSub::Insert(HTREEITEM parent, const char* text, DWORD_PTR itemData, bool bold) {
    // The state mask is TVIS_BOLD either way, so a plain item has its bold bit written as 0. The
    // two image arguments have no effect, since the item mask names no image.
    return InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_STATE, text, 0, 0, bold ? TVIS_BOLD : 0, TVIS_BOLD,
                      LPARAM(itemData), parent ? parent : TVI_ROOT, TVI_LAST);
}

HTREEITEM CTreeCtrlSub::InsertRootItem(const char* text, DWORD_PTR itemData) {
    return Insert(TVI_ROOT, text, itemData, false);
}

HTREEITEM CTreeCtrlSub::InsertRootItem(UINT stringId, DWORD_PTR itemData) {
    // The temporary text lives until Insert returns, so the pointer is good for that call alone.
    return Insert(TVI_ROOT, TextOf(stringId).c_str(), itemData, false);
}

HTREEITEM CTreeCtrlSub::InsertChildItem(HTREEITEM parent, const char* text, DWORD_PTR itemData) {
    return Insert(parent, text, itemData, false);
}

HTREEITEM CTreeCtrlSub::InsertChildItem(HTREEITEM parent, UINT stringId, DWORD_PTR itemData) {
    return Insert(parent, TextOf(stringId).c_str(), itemData, false);
}

HTREEITEM CTreeCtrlSub::InsertRootItemBold(const char* text, DWORD_PTR itemData) {
    return Insert(TVI_ROOT, text, itemData, true);
}

HTREEITEM CTreeCtrlSub::InsertRootItemBold(UINT stringId, DWORD_PTR itemData) {
    return Insert(TVI_ROOT, TextOf(stringId).c_str(), itemData, true);
}

HTREEITEM CTreeCtrlSub::InsertChildItemBold(HTREEITEM parent, const char* text, DWORD_PTR itemData) {
    return Insert(parent, text, itemData, true);
}
