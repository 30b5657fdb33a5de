// The row drawing shared by the program's list controls: a selection that covers the whole row,
// texts shortened with "..." to their columns, check boxes at the row's start and a focus frame,
// with the selected rows repainted as the list gains or loses the focus (which it keeps).
#pragma once
#include <QPointer>
#include <functional>
#include "framework/gui/listctrl.h"

class QAbstractItemView;
class QStyledItemDelegate;

// Margins of the texts: the first column 2 pixels each side, the others 6.
constexpr int kFirstColumnMargin = 2;
constexpr int kColumnMargin = 6;
// The width of the check-box state image.
constexpr int kStateImageWidth = 16;

// The text unchanged when it fits the width with both margins, else cut from the end until it
// fits with "..." (one character at least is kept). Texts count up to 259 characters.
CString MakeShortString(const CString& text, int width, int margins, const std::function<int(const CString&)>& textWidth);

class COwnerDrawListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(COwnerDrawListCtrl)
public:
    COwnerDrawListCtrl();
    ~COwnerDrawListCtrl() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);
    // Returns whether the owner-draw style changed.
    BOOL SetFullRowSelection(BOOL bFullRow);
    BOOL GetFullRowSelection() const { return m_bFullRow; }

    BOOL SetTextColor(COLORREF cr);
    BOOL SetTextBkColor(COLORREF cr);
    BOOL SetBkColor(COLORREF cr);
    COLORREF GetTextColor() const { return m_clrText; }
    COLORREF GetTextBkColor() const { return m_clrTextBk; }
    COLORREF GetBkColor() const { return m_clrBkgnd; }
    // The label is narrowed by the width of a state image (the check boxes).
    int GetStateImageOffset() const;

    // The text the row drawing shows in a cell.
    virtual CString GetCellText(int nItem, int nSubItem) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void RepaintSelectedItems();
    // The view's rows are drawn here once the list has its window.
    void InstallRowDrawing();
    QAbstractItemView* View() const;

    BYTE m_bFullRow = 1;
    COLORREF m_clrText;
    COLORREF m_clrTextBk;
    COLORREF m_clrBkgnd;

private:
    QPointer<QStyledItemDelegate> m_delegate;
};
