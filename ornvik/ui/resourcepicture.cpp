/*
 * Shows a bitmap resource in a child window laid over a dialog's picture control. Only the
 * resource id is stored; the image is decoded again for each size query and each paint.
 */
#include "resourcepicture.h"
#include <QImage>
#include <QPainter>
#include <algorithm>
#include "framework/gui/dc.h"
#include "bitmapresource.h"

namespace {
QImage ResourceImage(UINT id) {
    const std::vector<BYTE>* file = AfxFindBitmapResource(id);
    QImage image;
    // An unknown id and undecodable data both end as a null image, so callers need a single isNull
    // test.
    if (file && !image.loadFromData(file->data(), int(file->size()), "BMP")) return QImage();
    return image;
}
}  // namespace

CSize BitmapResourceSize(UINT id) {
    const QImage image = ResourceImage(id);
    return image.isNull() ? CSize(0, 0) : CSize(image.width(), image.height());
}

BOOL CResourcePicture::Create(CWnd* dialog, UINT controlId, UINT bitmapId) {
    CWnd* control = dialog ? dialog->GetDlgItem(int(controlId)) : nullptr;
    const CSize size = BitmapResourceSize(bitmapId);
    if (!control || size.cx <= 0 || size.cy <= 0) return FALSE;
    m_bitmapId = bitmapId;
    CRect frame;
    control->GetWindowRect(&frame);
    // The new window is a child of the dialog, so its rectangle must be in the dialog's client
    // coordinates. A 100 x 50 bitmap on an 80 x 60 control gives a window of 80 x 50.
    dialog->ScreenToClient(&frame);
    // A larger bitmap is cut at the control's edges rather than drawn over its neighbours.
    const CRect rect(frame.left, frame.top, frame.left + std::min<int>(size.cx, frame.Width()),
                     frame.top + std::min<int>(size.cy, frame.Height()));
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, dialog, 0);
}

void CResourcePicture::SetBitmap(UINT bitmapId) {
    if (bitmapId == m_bitmapId) return;
    m_bitmapId = bitmapId;
    if (GetSafeHwnd()) Invalidate();
}

void CResourcePicture::OnPaint() {
    CPaintDC dc(this);
    const QImage image = ResourceImage(m_bitmapId);
    if (QPainter* painter = dc.GetPainter(); painter && !image.isNull()) painter->drawImage(0, 0, image);
}
