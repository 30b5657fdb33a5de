// The device context over QPainter: drawing on a window, a printer or a PDF file in the mapping modes
// of GDI (MM_LOENGLISH: 0.01 inch, y up), with documents and pages, text, lines, rectangles, fonts,
// pens, brushes and text extents.
#pragma once
#include <memory>
#include <vector>
#include "framework/core/cstring.h"
#include "gdiobjects.h"
#include "wintypes.h"

class QImage;
class QPainter;
class QPaintDevice;
class QPagedPaintDevice;
class QFont;

constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int NUMCOLORS = 24;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;

constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

constexpr int SP_ERROR = -1;

struct DOCINFO {
    int cbSize = sizeof(DOCINFO);
    const char* lpszDocName = nullptr;
    const char* lpszOutput = nullptr;
};

class CWnd;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A PDF file of the page size in inches (Letter by default); the file is written by StartDoc..EndDoc.
    BOOL CreatePdfDC(const char* path, double widthInches = 8.5, double heightInches = 11.0);
    // A printer by name ("" or nullptr: the default printer); FALSE when there is no such printer.
    BOOL CreatePrinterDC(const char* printerName, int copies = 1, bool landscape = false);
    // Pages of the size in inches at dpi drawn into images, as a print preview shows them; printing like a
    // printer, each StartPage..EndPage one more image of TakePreviewPages.
    BOOL CreatePreviewDC(double widthInches = 8.5, double heightInches = 11.0, int dpi = 100);
    std::vector<QImage> TakePreviewPages();
    // Draws on a device that is being painted (a widget inside its paint event, an image).
    BOOL AttachDevice(QPaintDevice* device);
    BOOL DeleteDC();
    bool IsPrinting() const { return m_bPrinting; }
    bool IsValid() const { return m_device != nullptr; }

    // SP_ERROR when the document cannot start (the file cannot be written, no printer).
    int StartDoc(const char* lpszDocName);
    int StartDoc(const DOCINFO* info);
    int StartPage();
    int EndPage();
    int EndDoc();
    // Ends the document unprinted; a PDF file is removed.
    int AbortDoc();

    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_state.mapMode; }
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const { return m_state.viewportOrg; }
    CPoint SetWindowOrg(int x, int y);
    CPoint GetWindowOrg() const { return m_state.windowOrg; }
    CSize SetWindowExt(int cx, int cy);
    CSize SetViewportExt(int cx, int cy);
    void LPtoDP(POINT* pts, int count = 1) const;
    void LPtoDP(RECT* rect) const;
    void LPtoDP(SIZE* size) const;
    void DPtoLP(POINT* pts, int count = 1) const;
    void DPtoLP(RECT* rect) const;
    void DPtoLP(SIZE* size) const;
    int GetDeviceCaps(int nIndex) const;

    // Return the object selected before (the default one at first).
    CFont* SelectObject(CFont* pFont);
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CGdiObject* SelectStockObject(int nIndex);
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_state.bkMode; }
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const { return m_state.textAlign; }

    BOOL TextOut(int x, int y, const char* text);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.c_str()); }
    // The height of the text drawn, in logical units; with DT_CALCRECT the rectangle is fitted instead.
    int DrawText(const char* text, RECT* rect, UINT nFormat);
    int DrawText(const CString& text, RECT* rect, UINT nFormat) { return DrawText(text.c_str(), rect, nFormat); }
    CSize GetTextExtent(const char* text) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text.c_str()); }
    CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text.c_str()); }
    BOOL GetTextMetrics(TEXTMETRIC* tm) const;

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    BOOL Polyline(const POINT* pts, int count);
    BOOL Polygon(const POINT* pts, int count);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    // The arc of the ellipse in the rectangle, anticlockwise from the radial through (x3, y3) to (x4, y4).
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(const RECT* rect, CBrush* pBrush);
    void FrameRect(const RECT* rect, CBrush* pBrush);
    COLORREF SetPixel(int x, int y, COLORREF color);

    int SaveDC();
    // nSavedDC from SaveDC, or -1 for the latest.
    BOOL RestoreDC(int nSavedDC);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    // nullptr removes the clipping.
    int SelectClipRgn(const void* region);

    QPainter* GetPainter() const;

protected:
    bool m_bPrinting = false;

private:
    struct State {
        int mapMode = MM_TEXT;
        CPoint viewportOrg;
        CPoint windowOrg;
        CSize windowExt{1, 1};
        CSize viewportExt{1, 1};
        CFont* font = nullptr;
        CPen* pen = nullptr;
        CBrush* brush = nullptr;
        COLORREF textColor = 0;
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        UINT textAlign = TA_LEFT | TA_TOP;
        CPoint current;
    };
    class Impl;

    double ScaleX() const;
    double ScaleY() const;
    double Scale(bool vertical) const;
    void ApplyPen() const;
    void ApplyBrush() const;
    void ApplyFont() const;
    QFont RealizedFont() const;
    QFont MakeFont() const;
    // The kept realization of the selected font at the context's scale and resolution.
    struct FontRealization;
    FontRealization& Realization() const;
    bool IsDrawing() const;

    std::unique_ptr<Impl> m_impl;
    QPaintDevice* m_device = nullptr;
    State m_state;
    std::vector<State> m_saved;
};

// Paints a window inside its OnPaint.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
};
