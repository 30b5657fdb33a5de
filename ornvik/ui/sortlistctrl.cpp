/*
 * Sorts the rows of a report list by a clicked column and looks after the data pointers the rows
 * carry. Cell texts and comparisons come from the derived class, which sees only data pointers and
 * column numbers. While the free-data flag is set, data is released through FreeItemData when a
 * row is deleted, when all rows are deleted and when the window is destroyed.
 */
#include "sortlistctrl.h"
#include <cassert>

IMPLEMENT_DYNAMIC(CSortListCtrl, COwnerDrawListCtrl)

BEGIN_MESSAGE_MAP(CSortListCtrl, COwnerDrawListCtrl)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(LVN_DELETEALLITEMS, OnDeleteAllItems)
END_MESSAGE_MAP()

namespace {
struct SortContext {
    const CSortListCtrl* list;
    int column;
};

int CALLBACK CompareData(LPARAM a, LPARAM b, LPARAM sortData) {
    auto* ctx = reinterpret_cast<const SortContext*>(sortData);
    return ctx->list->CompareItems(reinterpret_cast<void*>(a), reinterpret_cast<void*>(b), ctx->column);
}
}  // namespace

BOOL CSortListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    return COwnerDrawListCtrl::Create(style & ~(LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER), rect, parent, nID);
}

int CSortListCtrl::InsertDataItem(void* pData, int nIndex) {
    InstallRowDrawing();
    int row = InsertItem(nIndex < 0 ? GetItemCount() : nIndex, GetItemDataText(pData, 0).c_str());
    // When the insertion fails the pointer is not attached to any row, so it stays with the
    // caller.
    if (row >= 0) SetItemData(row, DWORD_PTR(pData));
    return row;
}

CString CSortListCtrl::GetCellText(int nItem, int nSubItem) const {
    return GetItemDataText(GetDataItem(nItem), nSubItem);
}

// The assert catches a class that lets rows own data without overriding this.
void CSortListCtrl::FreeItemData([[maybe_unused]] void* pData) { assert(pData == nullptr); }

void CSortListCtrl::SortByColumn(int column) {
    // The context may live on the stack because SortItems finishes all comparisons before it
    // returns.
    SortContext ctx{this, column};
    SortItems(CompareData, DWORD_PTR(&ctx));
}

void CSortListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    SortByColumn(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    *pResult = 0;
}

void CSortListCtrl::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult) {
    // The row goes right after this notification; nothing draws it in between.
    if (m_bFreeData) FreeItemData(reinterpret_cast<void*>(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->lParam));
    *pResult = 0;
}

void CSortListCtrl::OnDeleteAllItems(NMHDR*, LRESULT* pResult) {
    if (!m_bFreeData) {
        *pResult = 0;
        // Zero lets the notifications of the single rows follow; OnDeleteItem frees nothing then
        // either.
        return;
    }
    FreeAllItemData();
    // Freed here, so the rows need no notification of their own.
    *pResult = TRUE;
}

void CSortListCtrl::OnDestroy() {
    // The data must be freed before the base class runs, while the rows can still be read.
    if (m_bFreeData) FreeAllItemData();
    COwnerDrawListCtrl::OnDestroy();
}

void CSortListCtrl::FreeAllItemData() {
    for (int i = 0; i < GetItemCount(); ++i) {
        void* data = GetDataItem(i);
        // The pointer is cleared before its data is freed, so no row refers to released memory. A
        // later delete notification for such a row passes nullptr, which an override of
        // FreeItemData has to accept.
        SetItemData(i, 0);
        FreeItemData(data);
    }
}
