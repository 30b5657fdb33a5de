#include "ornvik/report/quickview.h"
#include <algorithm>
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CQuickView, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate({CQuickView::IDD, "Feature ~ Quick View", 300, 260, {
    {DlgItemKind::ListBox, CQuickView::IDC_LIST, "", 0, 0, 300, 260, WS_VSCROLL | WS_HSCROLL},
}});

CString Triple(const double* v, int decimals) {
    return FormatString("%.*lf, %.*lf, %.*lf", decimals, v[0], decimals, v[1], decimals, v[2]);
}
}  // namespace

CQuickView::CQuickView(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

BOOL CQuickView::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    if (m_nMode == kCoordinateSystems)
        ListCoordinateSystems();
    else
        AddLine(FormatString("The quick view of mode %d is not available", m_nMode));
    return result;
}

void CQuickView::AddLine(const CString& text) {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_LIST));
    if (!list) return;
    list->AddString(text.c_str());
    m_nWidest = std::max(m_nWidest, text.size());
    // The extent is in pixels; a character of the list's font is taken as 6 of them.
    list->SetHorizontalExtent(int(m_nWidest) * 6);
}

void CQuickView::ListCoordinateSystems() {
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_LIST))) list->ResetContent();
    const int decimals = ClampPrecision(displayPrecision);
    AddLine("Coordinate System Viewer");
    AddLine("");
    for (int slot = 0; slot < kPcsSlotCount; ++slot) {
        const view_tp& cs = PcsTable[slot];
        AddLine(FormatString("Position Number : %d", slot));
        AddLine(cs.number == -1 ? CString("ICS") : FormatString("PCS #%d", int(cs.number)));
        AddLine("Origin    : " + Triple(cs.origin, decimals));
        AddLine("Matrix X   : " + Triple(cs.axes[0], decimals));
        AddLine("Matrix Y   : " + Triple(cs.axes[1], decimals));
        AddLine("Matrix Z   : " + Triple(cs.axes[2], decimals));
        AddLine("");
    }
}
