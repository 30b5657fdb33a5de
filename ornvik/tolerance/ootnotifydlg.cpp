/*
 * Edits two attributes of the program's header step, the flash switch and its background colour.
 * OnInitDialog copies them into members and then to the controls; OnOK reads the controls back,
 * shows the message once if it is switched on, and writes both attributes. The colour has no
 * control of its own, so it passes from OnSetColour to OnOK through m_dColour alone, and Cancel
 * drops it.
 */
#include "ootnotifydlg.h"
#include "framework/core/stringtable.h"
#include "framework/gui/colordialog.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/ui/ornmessagedlg.h"

IMPLEMENT_DYNAMIC(COotNotifyDlg, CDialogDefault)

namespace {
using D = COotNotifyDlg;
using K = DlgItemKind;
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Out-of-Tolerance Notification",
     230,
     124,
     {
         {K::GroupBox, -1, "Notification Messages", 7, 7, 216, 62},
         {K::CheckBox, D::IDC_FLASH, "Send a Flash to the Monitor.", 14, 20, 200, 10, WS_TABSTOP},
         // Kept by the template, hidden and disabled.
         {K::CheckBox, D::IDC_CONTROLLER, "Notify the Controller through the I/O Port.", 14, 34, 200, 10,
          WS_DISABLED, true},
         {K::CheckBox, D::IDC_PRINT, "Print a Notification Message.", 14, 48, 200, 10, WS_DISABLED, true},
         {K::LText, -1,
          "Check to Send a Flash Message at the end of the program. \nUse 'Set Bk Color' to set the background "
          "color of the message.",
          7, 74, 216, 20},
         {K::PushButton, D::IDC_SET_COLOR, "Set Bk Color", 7, 103, 60, 14},
         {K::DefPushButton, IDOK, "OK", 119, 103, 50, 14},
         {K::PushButton, IDCANCEL, "Cancel", 173, 103, 50, 14},
     }});

constexpr UINT kIdsFlashTip = 1425;
constexpr UINT kIdsFlashFile = 2872;
}  // namespace

BEGIN_MESSAGE_MAP(COotNotifyDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_SET_COLOR, OnSetColour)
END_MESSAGE_MAP()

COotNotifyDlg::COotNotifyDlg(MainObject* program, CWnd* pParent) : CDialogDefault(IDD, pParent), m_program(program) {}

BOOL COotNotifyDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    if (CWnd* flash = GetDlgItem(IDC_FLASH)) m_toolTip.AddTool(flash, AfxLoadString(kIdsFlashTip).c_str());
    // Without a program or a header step the members keep their zeros and the dialog still opens.
    if (const ent_tp* header = m_program ? m_program->GetHeaderStep() : nullptr) {
        const CDataArray& a = CDataArray::OrEmpty(header->attributes);
        m_bFlash = a.GetAttribInt(kKeyOotNotify, 0) != 0;
        m_dColour = a.GetAttribValue(kKeyOotNotifyValue);
    }
    // Has to follow the reads above, or the check box would show the old member value.
    UpdateData(FALSE);
    return TRUE;
}

void COotNotifyDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_FLASH, m_bFlash);
    DDX_Check(pDX, IDC_CONTROLLER, m_bController);
    DDX_Check(pDX, IDC_PRINT, m_bPrint);
}

void COotNotifyDlg::OnSetColour() {
    // The colour is kept as a double, which holds any COLORREF exactly: pure red is 255 and is
    // stored as 255.0. CC_RGBINIT makes the picker start from it.
    CColorDialog colour(COLORREF(m_dColour), CC_FULLOPEN | CC_RGBINIT);
    if (colour.DoModal() == IDOK) m_dColour = double(colour.GetColor());
}

void COotNotifyDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_bFlash) {
        COrnMessageDlg box(this);
        box.SetButtons(0);
        box.SetMessage(kIdsFlashFile);
        // The result is ignored, so the way this message is closed can't stop the store below.
        box.DoModal();
    }
    if (ent_tp* header = m_program ? m_program->GetHeaderStep() : nullptr) {
        // Comes first because both writes go through header->attributes.
        header->CreateDataArray();
        header->attributes->SetBasicInt(kKeyOotNotify, m_bFlash);
        header->attributes->SetBasicDouble(kKeyOotNotifyValue, m_dColour);
    }
    EndDialog(IDOK);
}
