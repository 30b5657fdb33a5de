// A picture that the rack pages draw themselves and that acts as a push button: a click, or a button
// click sent to it, gives its page the command of its id.
#pragma once
#include "framework/gui/wnd.h"

class CDC;

class CPictureButton : public CWnd {
public:
    CPictureButton(CWnd& page, int id) : m_page(page), m_id(id) {}
    BOOL Create(const CRect& dialogUnits);
    int GetId() const { return m_id; }

protected:
    // False for a picture that only shows.
    virtual bool IsClickable() const { return true; }
    // The face: light and framed in blue while pressed, white and framed in grey otherwise.
    static void PaintFace(CDC& dc, const CRect& r, bool pressed);
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // A hidden picture takes no click.
    void Click();

    CWnd& m_page;
    int m_id;
};
