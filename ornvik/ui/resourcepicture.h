// A bitmap resource shown unscaled from the top-left corner of a dialog's picture control: a child window
// above the control, of the bitmap's size as far as the control reaches.
#pragma once
#include "framework/gui/wnd.h"

class CResourcePicture : public CWnd {
public:
    // False without the control or a readable bitmap.
    BOOL Create(CWnd* dialog, UINT controlId, UINT bitmapId);
    // Another bitmap of the same size in the same place.
    void SetBitmap(UINT bitmapId);
    UINT Bitmap() const { return m_bitmapId; }

protected:
    void OnPaint() override;

private:
    UINT m_bitmapId = 0;
};

// The pixel size of a bitmap resource; 0 x 0 without one or for a damaged one.
CSize BitmapResourceSize(UINT id);
