// The program's tree control: inserts an item with its text, its item data and, optionally, bold
// type, as the last child of its parent. Shared by the main program and the calibration program.
#pragma once
#include "framework/gui/treectrl.h"

class CTreeCtrlSub : public CTreeCtrl {
    DECLARE_DYNAMIC(CTreeCtrlSub)
public:
    // Each returns the new item, or nullptr when the tree refuses it. A null parent is the root.
    HTREEITEM InsertRootItem(const char* text, DWORD_PTR itemData);
    HTREEITEM InsertRootItem(UINT stringId, DWORD_PTR itemData);
    HTREEITEM InsertChildItem(HTREEITEM parent, const char* text, DWORD_PTR itemData);
    HTREEITEM InsertChildItem(HTREEITEM parent, UINT stringId, DWORD_PTR itemData);
    HTREEITEM InsertRootItemBold(const char* text, DWORD_PTR itemData);
    HTREEITEM InsertRootItemBold(UINT stringId, DWORD_PTR itemData);
    HTREEITEM InsertChildItemBold(HTREEITEM parent, const char* text, DWORD_PTR itemData);

private:
    HTREEITEM Insert(HTREEITEM parent, const char* text, DWORD_PTR itemData, bool bold);
};
