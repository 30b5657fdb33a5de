// A full-row report list whose rows carry a data pointer: the derived class gives each cell's text
// and the order of two rows, and frees the rows' data when they are deleted (free-data flag).
// Shared by the main program, the calibration program and the gauge R&R program.
#pragma once
#include "ownerdrawlistctrl.h"

class CSortListCtrl : public COwnerDrawListCtrl {
    DECLARE_DYNAMIC(CSortListCtrl)
public:
    CSortListCtrl() = default;

    // Always with a header whose clicks sort.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);

    // The row's data becomes the list's while the free-data flag is set; -1 appends.
    int InsertDataItem(void* pData, int nIndex = -1);
    void* GetDataItem(int nItem) const { return reinterpret_cast<void*>(GetItemData(nItem)); }
    void SetFreeData(BOOL bFree) { m_bFreeData = bFree; }
    BOOL GetFreeData() const { return m_bFreeData; }
    // Orders the rows by CompareItems of the column, as a click on its header does.
    void SortByColumn(int column);

    // Negative, zero or positive.
    virtual int CompareItems(void* pData1, void* pData2, int column) const = 0;
    virtual CString GetItemDataText(void* pData, int column) const = 0;
    // A class whose rows own data frees it here; the base takes only rows without data.
    virtual void FreeItemData(void* pData);

    CString GetCellText(int nItem, int nSubItem) const override;

protected:
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeleteAllItems(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void FreeAllItemData();

    BOOL m_bFreeData = TRUE;
};
