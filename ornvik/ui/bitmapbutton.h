// A push button that shows bitmap resources for its up, down, focus and disabled states and is
// sized to them.
#pragma once
#include <QPixmap>
#include "framework/gui/controls.h"

class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)
public:
    // The up bitmap is required; 0 for another state shows the up bitmap. False when a bitmap is
    // missing or is no bitmap.
    BOOL LoadBitmaps(UINT nIDUp, UINT nIDDown = 0, UINT nIDFocus = 0, UINT nIDDisabled = 0);
    // Binds the button and shows its bitmaps; false when there is no such control.
    BOOL Attach(UINT nID, CWnd* pParent);
    void SizeToContent();
    bool HasBitmaps() const { return !m_up.isNull(); }

private:
    void ShowBitmaps();

    QPixmap m_up;
    QPixmap m_down;
    QPixmap m_focus;
    QPixmap m_disabled;
    QMetaObject::Connection m_pressed;
    QMetaObject::Connection m_released;
};
