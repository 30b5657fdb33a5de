// The list of measured pairs: laser value, DRO value and their difference, each row owning its record and
// its texts made with six decimals when drawn. The run dialog and the data-point dialog show it.
#pragma once
#include <vector>
#include "chartdata.h"
#include "ornvik/ui/sortlistctrl.h"

struct CCalPointRow {
    double m_dLaser = 0.0;
    double m_dDRO = 0.0;
    double m_dDifference = 0.0;
};

class CCalPointList : public CSortListCtrl {
    DECLARE_DYNAMIC(CCalPointList)
public:
    int CompareItems(void* pData1, void* pData2, int column) const override;
    CString GetItemDataText(void* pData, int column) const override;
    void FreeItemData(void* pData) override;

    // A new row of the pair (difference laser - DRO); -1 appends.
    int InsertRow(double laser, double dro, int index = -1);
    CCalPointRow* GetRow(int item) const { return static_cast<CCalPointRow*>(GetDataItem(item)); }
    // The row's pair (difference laser - DRO), redrawn.
    void SetRow(int item, double laser, double dro);
    void SortByLaser() { SortByColumn(0); }
    // The pairs as rows of their six-decimal values, sorted by laser value.
    void ShowPoints(const std::vector<CCalDataPoint>& points);
    // The rows in display order, read back from their six-decimal texts.
    std::vector<CCalDataPoint> ReadPoints() const;
};
