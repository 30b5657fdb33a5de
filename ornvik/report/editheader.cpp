/*
 * Registers a dialog of six labelled edit boxes and moves their texts between the member strings
 * and the controls. The template is registered at static initialisation under the same id that the
 * constructor hands to CDialog. Nothing is stored here, so saving the texts is left to the caller.
 */
#include "ornvik/report/editheader.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"

IMPLEMENT_DYNAMIC(CEditHeader, CDialog)

namespace {
using D = CEditHeader;
const CDialogTemplateRegistration kTemplate({D::IDD, "Ornvik - Edit Program Header", 220, 150, {
    {DlgItemKind::LText, -1, "Drawing #:", 8, 10, 50, 10},
    {DlgItemKind::Edit, D::IDC_DRAWING, "", 62, 8, 150, 12},
    {DlgItemKind::LText, -1, "Part Name:", 8, 26, 50, 10},
    {DlgItemKind::Edit, D::IDC_PART_NAME, "", 62, 24, 150, 12},
    {DlgItemKind::LText, -1, "Serial #:", 8, 42, 50, 10},
    {DlgItemKind::Edit, D::IDC_SERIAL, "", 62, 40, 150, 12},
    {DlgItemKind::LText, -1, "Operator:", 8, 58, 50, 10},
    {DlgItemKind::Edit, D::IDC_OPERATOR, "", 62, 56, 150, 12},
    {DlgItemKind::LText, -1, "Date:", 8, 74, 50, 10},
    {DlgItemKind::Edit, D::IDC_DATE, "", 62, 72, 150, 12, ES_READONLY},
    {DlgItemKind::LText, -1, "Notes:", 8, 90, 50, 10},
    {DlgItemKind::Edit, D::IDC_NOTES, "", 62, 88, 150, 30, ES_MULTILINE},
    {DlgItemKind::DefPushButton, IDOK, "OK", 104, 128, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 162, 128, 50, 14},
}});
}  // namespace

CEditHeader::CEditHeader(CWnd* pParent) : CDialog(IDD, pParent) {}

void CEditHeader::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DRAWING, drawingNumber);
    DDX_Text(pDX, IDC_PART_NAME, partName);
    DDX_Text(pDX, IDC_SERIAL, serialNumber);
    DDX_Text(pDX, IDC_OPERATOR, operatorName);
    // ES_READONLY in the template keeps the operator from typing here, so the exchange on OK hands
    // back the text that was shown.
    DDX_Text(pDX, IDC_DATE, date);
    DDX_Text(pDX, IDC_NOTES, notes);
}
