#include "progheader.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/ui/dateformat.h"

IMPLEMENT_DYNAMIC(CProgHeader, CDialog)

namespace {
constexpr UINT kCaption = 10012, kVersion = 1;
constexpr int kDateMode = 3;

const CDialogTemplateRegistration kTemplate(
    {CProgHeader::IDD,
     "Inspection Report Header",
     260,
     186,
     {
         {DlgItemKind::LText, 0, "Drawing #", 7, 9, 60, 8},
         {DlgItemKind::Edit, CProgHeader::IDC_DRAWING, "", 70, 7, 183, 12},
         {DlgItemKind::LText, 0, "Part Name", 7, 25, 60, 8},
         {DlgItemKind::Edit, CProgHeader::IDC_PART, "", 70, 23, 183, 12},
         {DlgItemKind::LText, 0, "Serial #", 7, 41, 60, 8},
         {DlgItemKind::Edit, CProgHeader::IDC_SERIAL, "", 70, 39, 183, 12},
         {DlgItemKind::LText, 0, "Operator", 7, 57, 60, 8},
         {DlgItemKind::Edit, CProgHeader::IDC_OPERATOR, "", 70, 55, 183, 12},
         {DlgItemKind::LText, 0, "Date", 7, 73, 60, 8},
         {DlgItemKind::Edit, CProgHeader::IDC_DATE, "", 70, 71, 130, 12},
         {DlgItemKind::PushButton, CProgHeader::IDC_UPDATE, "&Update", 203, 71, 50, 12},
         {DlgItemKind::LText, 0, "Notes", 7, 89, 60, 8},
         {DlgItemKind::Edit, CProgHeader::IDC_NOTE, "", 70, 87, 183, 12},
         {DlgItemKind::GroupBox, CProgHeader::IDC_FIXTURE_GROUP, "Fixture Usage", 7, 104, 246, 54},
         {DlgItemKind::Edit, CProgHeader::IDC_FIXTURE1, "", 14, 116, 232, 12},
         {DlgItemKind::Edit, CProgHeader::IDC_FIXTURE2, "", 14, 129, 232, 12},
         {DlgItemKind::Edit, CProgHeader::IDC_FIXTURE3, "", 14, 142, 232, 12},
         {DlgItemKind::DefPushButton, IDOK, "Continue", 70, 165, 60, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 140, 165, 60, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CProgHeader, CDialog)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdateDate)
END_MESSAGE_MAP()

CProgHeader::CProgHeader(CWnd* pParent) : CDialog(IDD, pParent) {}

void CProgHeader::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DRAWING, m_texts.drawingNumber);
    DDX_Text(pDX, IDC_PART, m_texts.partName);
    DDX_Text(pDX, IDC_SERIAL, m_texts.serialNumber);
    DDX_Text(pDX, IDC_OPERATOR, m_texts.operatorName);
    DDX_Text(pDX, IDC_DATE, m_texts.date);
    DDX_Text(pDX, IDC_NOTE, m_texts.note);
    DDX_Text(pDX, IDC_FIXTURE1, m_texts.fixture1);
    DDX_Text(pDX, IDC_FIXTURE2, m_texts.fixture2);
    DDX_Text(pDX, IDC_FIXTURE3, m_texts.fixture3);
}

BOOL CProgHeader::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(FormatString(AfxLoadString(kCaption).c_str(), ("Ornvik " + AfxLoadString(kVersion)).c_str()).c_str());
    const bool fixtures = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Fixture Reporting", 0) == 1;
    for (int id : {int(IDC_FIXTURE_GROUP), int(IDC_FIXTURE1), int(IDC_FIXTURE2), int(IDC_FIXTURE3)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(fixtures ? SW_SHOW : SW_HIDE);
    auto* serial = static_cast<CEdit*>(GetDlgItem(IDC_SERIAL));
    if (serial) serial->SetReadOnly(m_bSerialReadOnly);
    if (CWnd* focus = GetDlgItem(m_bSerialReadOnly ? IDC_OPERATOR : IDC_SERIAL)) focus->SetFocus();
    return FALSE;
}

void CProgHeader::OnUpdateDate() {
    SetDlgItemText(IDC_DATE, FormatNow(kDateMode).c_str());
    if (CWnd* ok = GetDlgItem(IDOK)) ok->SetFocus();
}
