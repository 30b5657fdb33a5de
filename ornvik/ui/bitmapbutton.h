// A push button that shows bitmap resources for its up, down, focus and disabled states and is
// sized to them.
#pragma once
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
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

    ~CBitmapButton() override;

private:
    class BitmapPainter;
    void ShowBitmaps();
    const QPixmap& PixmapFor(const QPushButton& b) const;

    QPixmap m_up;
    QPixmap m_down;
    QPixmap m_focus;
    QPixmap m_disabled;
    // Belongs to the button, which may go first; leaves with this object otherwise.
    QPointer<BitmapPainter> m_painter;
};
