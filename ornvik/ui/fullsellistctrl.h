// A report list whose selection covers the whole row, whose texts are shortened to their columns,
// and which can keep one checked row as its current item.
#pragma once
#include <memory>
#include "ownerdrawlistctrl.h"

class CFullSelListCtrl : public COwnerDrawListCtrl {
    DECLARE_DYNAMIC(CFullSelListCtrl)
public:
    CFullSelListCtrl();
    ~CFullSelListCtrl() override;

    // A check box changes only on a selected row, and a click with Ctrl held is ignored.
    void SetOption2(BYTE on) { m_bCheckSelectedOnly = on; }
    BYTE GetOption2() const { return m_bCheckSelectedOnly; }
    // One checked row at most: the current item.
    void SetOption3(BYTE on) { m_bSingleCheck = on; }
    BYTE GetOption3() const { return m_bSingleCheck; }
    int GetCurrentItem() const { return m_nCurrentItem; }
    BOOL SetItemChecked(int nItem, BOOL bCheck);
    // The bits must not be 0.
    void ChangeStyle(DWORD dwStyle, BOOL bSet);

    // A left click at the point of the list's client area; true when it went no further.
    bool OnCheckClick(UINT nFlags, CPoint point);
    // After the list's own handling of a click.
    void AfterClick(CPoint point);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    class ClickFilter;
    void InstallClickFilter();
    int RowAt(CPoint point) const;
    bool OnStateImage(int row, CPoint point) const;

    BYTE m_bCheckSelectedOnly = 0;
    BYTE m_bSingleCheck = 0;
    int m_nCurrentItem = -1;
    std::unique_ptr<ClickFilter> m_clickFilter;
};
