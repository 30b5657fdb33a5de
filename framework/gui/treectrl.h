// The tree control: items by handle with texts, item data, bold and expanded states and check boxes,
// with the framework's calls and notifications.
#pragma once
#include "wnd.h"

class CImageList;

struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(-0x10000);
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(-0x0FFFF);
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(-0x0FFFE);
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(-0x0FFFD);

// Styles
constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_EDITLABELS = 0x0008;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
constexpr DWORD TVS_CHECKBOXES = 0x0100;
// Item states
constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_DROPHILITED = 0x0008;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;
constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
// Item masks
constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_IMAGE = 0x0002;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
constexpr UINT TVIF_CHILDREN = 0x0040;
// GetNextItem relations
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_DROPHILITE = 0x0008;
constexpr UINT TVGN_CARET = 0x0009;
// HitTest flags
constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEM = 0x0046;
// Expand actions
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;
// Notifications
constexpr int TVN_SELCHANGED = -402;
constexpr int TVN_DELETEITEM = -403;
constexpr int TVN_ITEMEXPANDING = -405;
constexpr int TVN_ITEMEXPANDED = -406;
// A drag with the left button began on an item: itemNew is that item, ptDrag the pointer in client
// coordinates as the drag began. The tree moves nothing itself.
constexpr int TVN_BEGINDRAG = -407;
constexpr int TVN_BEGINLABELEDIT = -410;
constexpr int TVN_ENDLABELEDIT = -411;
// Sent before the tree acts on the key (the space bar toggles the selected item's check box).
constexpr int TVN_KEYDOWN = -412;
// Image lists of SetImageList.
constexpr int TVSIL_NORMAL = 0;

struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    UINT stateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};

struct TVINSERTSTRUCT {
    HTREEITEM hParent = nullptr;
    HTREEITEM hInsertAfter = nullptr;
    TVITEM item;
};

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};

// TVN_BEGINLABELEDIT: a nonzero answer refuses the edit. TVN_ENDLABELEDIT: item.pszText is the new label,
// null when the edit was cancelled; a nonzero answer keeps the new label, 0 puts the old one back.
struct NMTVDISPINFO {
    NMHDR hdr;
    TVITEM item;
};

struct TVSORTCB {
    HTREEITEM hParent = nullptr;
    int (*lpfnCompare)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) = nullptr;
    LPARAM lParam = 0;
};

// An item inserted childless with TVIF_CHILDREN and a nonzero cChildren shows its button and gets its
// children later: once, the first time they are needed (it expands, a caller walks into it, or the count
// is asked), the parent window gets TVN_ITEMEXPANDING for it and inserts them.
class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);

    // A null or TVI_ROOT parent is the root; hInsertAfter TVI_LAST, TVI_FIRST, TVI_SORT or an item.
    HTREEITEM InsertItem(const char* text, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(const TVINSERTSTRUCT* insert);
    HTREEITEM InsertItem(UINT nMask, const char* text, int nImage, int nSelectedImage, UINT nState, UINT nStateMask,
                         LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    BOOL SetItemText(HTREEITEM hItem, const char* text);
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL SetItem(const TVITEM* item);
    BOOL GetItem(TVITEM* item) const;
    BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);
    BOOL GetCheck(HTREEITEM hItem) const;
    // The colour behind the items; the previous one is returned.
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    // A null item clears the selection.
    BOOL SelectItem(HTREEITEM hItem);
    // The item at the point of the client area, null beside the items.
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    // The item shown as the target of a drop (null for none), and the line drawn before or after an item
    // where a drop would insert (null for none).
    BOOL SelectDropTarget(HTREEITEM hItem);
    HTREEITEM GetDropHilightItem() const;
    BOOL SetInsertMark(HTREEITEM hItem, BOOL fAfter = TRUE);
    HTREEITEM GetInsertMark(BOOL* pAfter = nullptr) const;
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL EnsureVisible(HTREEITEM hItem);
    BOOL SortChildren(HTREEITEM hItem);
    BOOL SortChildrenCB(const TVSORTCB* sort);
    // The in-place edit of the item's label (TVS_EDITLABELS also starts it by F2 or a click on the selected
    // item); EndEditLabelNow ends the running edit, keeping the new text unless cancelled.
    BOOL EditLabel(HTREEITEM hItem);
    BOOL EndEditLabelNow(BOOL fCancelWithoutSave);

    // Items show the pictures of the list by their image indexes, the selected image while selected; the list
    // must outlive its use here, and pictures changed later show once it is set again. Returns the list set
    // before.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
};
