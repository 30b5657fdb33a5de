/*
 * Owns the life of the one splash window, which is heap-allocated and held in g_splash. Show
 * creates it and starts its timer; the timer or Close destroys it, and PostNcDestroy then clears
 * the pointer and frees the object. Painting tries the bitmap resource first and falls back to the
 * application name.
 */
#include "splashwnd.h"
#include <QWidget>
#include "framework/gui/dc.h"
#include "framework/gui/winapp.h"
#include "ornvik/ui/bitmapresource.h"
#include "ornvik/ui/cdib.h"

IMPLEMENT_DYNAMIC(CStartPictureWnd, CWnd)

namespace {
constexpr int kWidth = 560;
constexpr int kHeight = 360;
constexpr std::size_t kBmpFileHeaderSize = 14;
BOOL g_enabled = FALSE;
CStartPictureWnd* g_splash = nullptr;
}  // namespace

void CStartPictureWnd::Enable(BOOL bEnable) { g_enabled = bEnable; }

CStartPictureWnd* CStartPictureWnd::Current() { return g_splash; }

void CStartPictureWnd::Show(CWnd* pParentWnd) {
    // Off until Enable is called, and a second Show leaves the existing window and its timer
    // alone.
    if (!g_enabled || g_splash) return;
    g_splash = new CStartPictureWnd;
    if (!g_splash->Create(nullptr, AfxGetAppName(), WS_POPUP, CRect(0, 0, kWidth, kHeight), pParentWnd, 0)) {
        delete g_splash;
        g_splash = nullptr;
        return;
    }
    QWidget* w = g_splash->GetSafeHwnd();
    // Qt hides a widget whose window flags change, so this must come before ShowWindow.
    w->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    g_splash->CenterWindow();
    g_splash->ShowWindow(SW_SHOW);
    g_splash->SetTimer(kCloseTimer, kShowMilliseconds);
}

void CStartPictureWnd::Close() {
    if (g_splash) g_splash->DestroyWindow();
}

void CStartPictureWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kCloseTimer) DestroyWindow();
}

void CStartPictureWnd::PostNcDestroy() {
    if (g_splash == this) g_splash = nullptr;
    // Nothing may touch the object after this.
    delete this;
}

void CStartPictureWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // The bitmap is shown from the resource's memory, after the file header.
    if (const std::vector<BYTE>* file = AfxFindBitmapResource(kBitmapId); file && file->size() > kBmpFileHeaderSize) {
        CDib dib;
        auto* memory = const_cast<BYTE*>(file->data()) + kBmpFileHeaderSize;
        if (dib.AttachHeader(memory, file->size() - kBmpFileHeaderSize)) {
            dib.SelectPaletteInto(&dc, FALSE);
            dib.Draw(&dc, 0, 0, rect.Width(), rect.Height());
            return;
        }
    }
    // Reached when the resource is absent, too short or refused by AttachHeader.
    dc.FillSolidRect(&rect, RGB(0, 32, 96));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.DrawText(AfxGetAppName(), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
