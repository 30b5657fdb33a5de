// A full-row list of features or historical inspections that sorts its rows when a column header is
// clicked: the first click on a column sorts descending, the next ascending. Each list keeps its
// own direction.
#pragma once
#include <map>
#include "fullsellistctrl.h"

class CFeatureSortListCtrl : public CFullSelListCtrl {
    DECLARE_DYNAMIC(CFeatureSortListCtrl)
public:
    // Owner commands: "Feature Selection", and "View Historical Db", whose list holds inspections.
    static constexpr int kFeatureSelection = 718;
    static constexpr int kViewHistoricalDb = 2626;

    // What a header click hands to the comparisons: the list and the clicked column. The rows leave the
    // list while it sorts, so their cells are read beforehand; a row is found by its item data, the
    // upper of two rows with the same item data standing for both.
    class SortContext {
    public:
        SortContext(const CFeatureSortListCtrl& list, int column);
        struct Row {
            int image = 0;
            CString texts[3];
        };
        const CFeatureSortListCtrl& list;
        const int column;
        // Null for item data no row carries.
        const Row* Find(LPARAM itemData) const;

    private:
        std::map<LPARAM, Row> m_rows;
    };

    CFeatureSortListCtrl() = default;

    void SetOwnerCommand(int command) { m_nOwnerCommand = command; }
    int GetOwnerCommand() const { return m_nOwnerCommand; }
    void DisableSort() { m_bSortingDisabled = 1; }
    void EnableSort() { m_bSortingDisabled = 0; }
    int GetLastSortedColumn() const { return m_nLastSortedColumn; }
    BYTE IsSortDescending() const { return m_bSortDescending; }

    // As a click on the column's header.
    void SortByColumn(int column);
    // The two rows of the item data in the column of the context (a SortContext): negative when the first
    // goes before the second, positive after, 0 when equal; the rows exchanged while the list sorts
    // descending. Feature lists: the icon, the number, the text. Inspection lists: the number, the date
    // and time, the text.
    static int CALLBACK CompareFeatureRows(LPARAM itemData1, LPARAM itemData2, LPARAM context);
    static int CALLBACK CompareInspectionRows(LPARAM itemData1, LPARAM itemData2, LPARAM context);

protected:
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    int m_nLastSortedColumn = 0;
    BYTE m_bSortingDisabled = 0;
    int m_nOwnerCommand = kFeatureSelection;
    BYTE m_bSortDescending = 0;
};
