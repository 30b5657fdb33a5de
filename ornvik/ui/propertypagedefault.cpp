/*
 * Colours the static texts and the background of settings pages with two shared brushes of the
 * button-face colour. A page calls ApplyCtlColors, which hands OnCtlColor to the colouring helper
 * as a callback, and OnCtlColor picks the brush by the kind of control.
 */
#include "propertypagedefault.h"
#include "ctlcolor.h"

IMPLEMENT_DYNCREATE(CPropertyPageDefault, CPropertyPage)

namespace {
// Made with the button-face colour of their first use and kept until the program ends.
CBrush& StaticBrush() {
    static CBrush brush(AfxGetButtonFaceColor());
    return brush;
}
CBrush& PageBrush() {
    static CBrush brush(AfxGetButtonFaceColor());
    return brush;
}
}  // namespace

CPropertyPageDefault::CPropertyPageDefault() = default;

CPropertyPageDefault::CPropertyPageDefault(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

CBrush* CPropertyPageDefault::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (!pWnd) return nullptr;
    CBrush* brush = nullptr;
    if (nCtlColor == CTLCOLOR_STATIC) brush = &StaticBrush();
    else if (nCtlColor == CTLCOLOR_DLG) brush = &PageBrush();
    // The text background takes the brush's colour too, so that text does not stand on a
    // differently coloured box.
    if (brush) pDC->SetBkColor(brush->m_color);
    return brush;
}

void CPropertyPageDefault::ApplyCtlColors() {
    AfxApplyCtlColors(this, [this](CDC* pDC, CWnd* pWnd, UINT kind) { return OnCtlColor(pDC, pWnd, kind); });
}
