/*
 * Holds measured pairs as heap records behind the rows of a sortable list and converts between
 * those rows and chart data points. InsertRow allocates a record and passes it to the list, and
 * FreeItemData is the matching delete; sorting and text output reach the same records through the
 * other overrides. Points come back out by parsing the cell texts, so a round trip yields the
 * values on show.
 */
#include "calpointlist.h"
#include <cstdlib>

IMPLEMENT_DYNAMIC(CCalPointList, CSortListCtrl)

namespace {
int Order(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }
}  // namespace

int CCalPointList::CompareItems(void* pData1, void* pData2, int column) const {
    const auto* a = static_cast<const CCalPointRow*>(pData1);
    const auto* b = static_cast<const CCalPointRow*>(pData2);
    switch (column) {
    case 0: return Order(a->m_dLaser, b->m_dLaser);
    case 1: return Order(a->m_dDRO, b->m_dDRO);
    default: return 0;
    }
}

CString CCalPointList::GetItemDataText(void* pData, int column) const {
    const auto* row = static_cast<const CCalPointRow*>(pData);
    if (!row) return CString();
    const double values[3] = {row->m_dLaser, row->m_dDRO, row->m_dDifference};
    if (column < 0 || column > 2) return CString();
    return FormatString("%.*lf", 6, values[column]);
}

void CCalPointList::FreeItemData(void* pData) { delete static_cast<CCalPointRow*>(pData); }

int CCalPointList::InsertRow(double laser, double dro, int index) {
    auto* row = new CCalPointRow{laser, dro, laser - dro};
    const int item = InsertDataItem(row, index);
    // A refused insert leaves the record without an owner, so it is deleted here.
    if (item < 0) delete row;
    return item;
}

void CCalPointList::SetRow(int item, double laser, double dro) {
    CCalPointRow* row = GetRow(item);
    if (!row) return;
    *row = {laser, dro, laser - dro};
    SetItemText(item, 0, GetItemDataText(row, 0).c_str());
    Invalidate();
}

void CCalPointList::ShowPoints(const std::vector<CCalDataPoint>& points) {
    // Rounding through the text makes the stored value equal the shown one: 1.23456789 is kept as
    // 1.234568, and InsertRow then takes the difference from the rounded pair.
    auto shown = [this](double value) { return std::atof(FormatString("%.*lf", 6, value).c_str()); };
    for (const CCalDataPoint& p : points) InsertRow(shown(p.m_dLaser), shown(p.m_dDRO));
    SortByLaser();
}

std::vector<CCalDataPoint> CCalPointList::ReadPoints() const {
    std::vector<CCalDataPoint> points;
    for (int i = 0; i < GetItemCount(); ++i)
        points.emplace_back(std::atof(GetCellText(i, 0).c_str()), std::atof(GetCellText(i, 1).c_str()),
                            std::atof(GetCellText(i, 2).c_str()));
    return points;
}
