/*
 * Shows a small modal dialog of four rows, each pairing an edit with a caption that the caller
 * fills in before the dialog opens. The exchange moves texts between controls and members in both
 * directions, and OK closes the dialog only once the last row is filled. The texts go back to the
 * caller as typed, without a check that they are numbers.
 */
#include "planarnomvalues.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CPlanarNomValues, CDialog)

namespace {
using P = CPlanarNomValues;
using K = DlgItemKind;
const CDialogTemplateRegistration kTemplate({P::IDD,
                                             "Planar profile Nominal Values",
                                             240,
                                             100,
                                             {
                                                 {K::LText, P::kCaptionIds[0], "", 7, 9, 160, 9},
                                                 {K::Edit, P::kValueIds[0], "", 172, 7, 60, 13, WS_TABSTOP},
                                                 {K::LText, P::kCaptionIds[1], "", 7, 27, 160, 9},
                                                 {K::Edit, P::kValueIds[1], "", 172, 25, 60, 13, WS_TABSTOP},
                                                 {K::LText, P::kCaptionIds[2], "", 7, 45, 160, 9},
                                                 {K::Edit, P::kValueIds[2], "", 172, 43, 60, 13, WS_TABSTOP},
                                                 {K::LText, P::kCaptionIds[3], "", 7, 63, 160, 9},
                                                 {K::Edit, P::kValueIds[3], "", 172, 61, 60, 13, WS_TABSTOP},
                                                 {K::DefPushButton, IDOK, "OK", 118, 80, 55, 14, WS_TABSTOP},
                                                 {K::PushButton, IDCANCEL, "Cancel", 177, 80, 55, 14, WS_TABSTOP},
                                             }});
}  // namespace

CPlanarNomValues::CPlanarNomValues(CWnd* pParent) : CDialog(IDD, pParent) {}

void CPlanarNomValues::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Value i and caption i share an index with the id tables, so a row's caption and value stay
    // together only while both tables keep the same order.
    for (int i = 0; i < 4; ++i) {
        DDX_Text(pDX, kValueIds[i], m_strValue[i]);
        DDX_Text(pDX, kCaptionIds[i], m_strCaption[i]);
    }
}

void CPlanarNomValues::OnOK() {
    // The members hold the typed text only after this call, so the test of the fourth value has to
    // follow it.
    if (!UpdateData(TRUE)) return;
    // An empty fourth value leaves the dialog open without a message; the first three may stay
    // blank.
    if (m_strValue[3].IsEmpty()) return;
    EndDialog(IDOK);
}
