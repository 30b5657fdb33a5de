// A full-row list of features or historical records that sorts its rows when a column header is
// clicked: the first click on a column sorts descending, the next ascending. Each list keeps its
// own direction.
#pragma once
#include "fullsellistctrl.h"

class CFeatureSortListCtrl : public CFullSelListCtrl {
    DECLARE_DYNAMIC(CFeatureSortListCtrl)
public:
    // The comparison set of the historical-record list; any other value sorts feature lists.
    static constexpr DWORD kHistoricalRecords = 2626;

    CFeatureSortListCtrl() = default;

    void SetListKind(DWORD kind) { m_nListKind = kind; }
    DWORD GetListKind() const { return m_nListKind; }
    void DisableSort() { m_bSortingDisabled = 1; }
    void EnableSort() { m_bSortingDisabled = 0; }
    int GetLastSortedColumn() const { return m_nLastSortedColumn; }
    BYTE IsSortDescending() const { return m_bSortDescending; }

    // As a click on the column's header.
    void SortByColumn(int column);
    // -1, 0 or 1 for two cells of the column, as the list's comparison set orders them.
    int CompareCells(int column, int image1, const CString& text1, int image2, const CString& text2) const;

protected:
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    int m_nLastSortedColumn = 0;
    BYTE m_bSortingDisabled = 0;
    DWORD m_nListKind = 718;
    BYTE m_bSortDescending = 0;
};
