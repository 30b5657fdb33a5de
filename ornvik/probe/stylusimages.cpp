/*
 * Paints the stylus list's pictures with drawing calls instead of loading bitmaps.
 * BuildStylusImages adds one painter per index, and each painter picks the palette for its look,
 * then draws body, tip and mark in that order. The sequence of the Add calls fixes the indices, so
 * it must stay in step with those the rows use.
 */
#include "ornvik/probe/stylusimages.h"
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/imagelist.h"

namespace {
enum class Look { Plain, Current, PreQualified, Unqualified };
enum class Tip { Ball, Taper, Cylinder, EnteredDia, Video, EdgeFinder, Undefined, Laser };

struct Palette {
    COLORREF body, shaft, tip, outline;
};

// The values follow the member order body, shaft, tip, outline. Plain falls to the default.
Palette PaletteOf(Look look) {
    switch (look) {
    case Look::Current: return {RGB(0, 128, 0), RGB(96, 96, 96), RGB(200, 0, 40), RGB(0, 64, 0)};
    case Look::PreQualified: return {RGB(176, 176, 176), RGB(176, 176, 176), RGB(220, 170, 170), RGB(128, 128, 128)};
    case Look::Unqualified: return {RGB(200, 200, 200), RGB(200, 200, 200), RGB(240, 240, 240), RGB(150, 150, 150)};
    default: return {RGB(40, 72, 140), RGB(96, 96, 96), RGB(200, 0, 40), RGB(24, 40, 80)};
    }
}

// Types 6, 8 and 9, like any value out of range, show the undefined tip.
Tip TipOfType(int type) {
    switch (type) {
    case 0: return Tip::Ball;
    case 1: return Tip::Taper;
    case 2: return Tip::Cylinder;
    case 3: return Tip::EnteredDia;
    case 4: return Tip::Video;
    case 5: return Tip::EdgeFinder;
    case 7: return Tip::Laser;
    default: return Tip::Undefined;
    }
}

// The probe body on the left, the shaft across, the tip on the right: the stylus lies as in the list's row.
void DrawBody(CDC& dc, const Palette& p) {
    dc.FillSolidRect(1, 4, 8, 8, p.outline);
    dc.FillSolidRect(2, 5, 6, 6, p.body);
    // The shaft covers x 9 to 19, so it meets a tip that starts at 20.
    dc.FillSolidRect(9, 7, 11, 2, p.shaft);
}

void DrawTip(CDC& dc, Tip tip, const Palette& p) {
    CPen pen(PS_SOLID, 1, p.outline);
    CBrush brush(p.tip);
    // The previous pen and brush are kept and put back at the end, since a GDI object must not be
    // destroyed while it is selected into a device context.
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    switch (tip) {
    case Tip::Ball: dc.Ellipse(20, 3, 30, 13); break;
    case Tip::Taper: {
        const POINT cone[] = {{20, 3}, {30, 8}, {20, 13}};
        dc.Polygon(cone, 3);
        break;
    }
    case Tip::Cylinder: dc.Rectangle(20, 4, 30, 12); break;
    case Tip::EnteredDia:
        dc.Ellipse(20, 3, 30, 13);
        // The diameter typed in: a line across the ball.
        dc.MoveTo(21, 12);
        dc.LineTo(30, 3);
        break;
    case Tip::Video: {
        dc.Rectangle(18, 3, 28, 13);
        CBrush lens(p.outline);
        dc.SelectObject(&lens);
        dc.Ellipse(27, 5, 31, 11);
        // lens is destroyed at the end of this block, so brush has to be selected again first.
        dc.SelectObject(&brush);
        break;
    }
    case Tip::EdgeFinder:
        dc.Rectangle(20, 5, 24, 11);
        dc.Rectangle(24, 3, 30, 13);
        break;
    case Tip::Laser: {
        dc.Rectangle(18, 4, 23, 12);
        CPen beam(PS_SOLID, 1, RGB(255, 0, 0));
        dc.SelectObject(&beam);
        for (int y : {2, 8, 14}) {
            dc.MoveTo(23, 8);
            dc.LineTo(31, y);
        }
        dc.SelectObject(&pen);
        break;
    }
    case Tip::Undefined:
        dc.Rectangle(20, 5, 28, 11);
        dc.MoveTo(22, 8);
        dc.LineTo(26, 8);
        break;
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// The current stylus carries a tick over its body; a pre-qualified one an orange mark saying "qualify me".
void DrawMark(CDC& dc, Look look) {
    if (look == Look::Current) {
        CPen tick(PS_SOLID, 2, RGB(0, 200, 0));
        CPen* old = dc.SelectObject(&tick);
        dc.MoveTo(11, 3);
        dc.LineTo(13, 5);
        dc.LineTo(17, 0);
        dc.SelectObject(old);
    } else if (look == Look::PreQualified) {
        dc.FillSolidRect(12, 1, 4, 4, RGB(240, 140, 0));
    } else if (look == Look::Unqualified) {
        dc.FillSolidRect(12, 1, 4, 4, RGB(200, 0, 0));
    }
}

// tip and look are captured by value, so the painter stays valid after this call returns.
CImageList::Painter Picture(Tip tip, Look look) {
    return [tip, look](CDC& dc) {
        const Palette p = PaletteOf(look);
        DrawBody(dc, p);
        DrawTip(dc, tip, p);
        DrawMark(dc, look);
    };
}
}  // namespace

void BuildStylusImages(CImageList& images) {
    if (!images.IsCreated()) images.Create(kStylusImageWidth, kStylusImageHeight, ILC_COLOR8 | ILC_MASK, kStylusImageCount, 33);
    // Index -1 removes all pictures, so a second call starts at index 0 again instead of appending
    // 31 more.
    images.Remove(-1);
    images.Add(Picture(Tip::Ball, Look::Unqualified));
    // The index is 1 + type here, 11 + type for the current stylus and 21 + type for a
    // pre-qualified one: type 2 gets 3, 13 and 23. The loops must keep this order and add ten
    // pictures apiece, undefined types included.
    for (int type = 0; type < 10; ++type) images.Add(Picture(TipOfType(type), Look::Plain));
    for (int type = 0; type < 10; ++type) images.Add(Picture(TipOfType(type), Look::Current));
    for (int type = 0; type < 10; ++type) images.Add(Picture(TipOfType(type), Look::PreQualified));
}
