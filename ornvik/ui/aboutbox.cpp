/*
 * Collects the About texts from the main window hooks and the string table and writes them
 * straight into the static controls. ShowAbout supplies the title before the box runs, while
 * OnInitDialog fetches the interface name itself and overwrites what the member held.
 */
#include "aboutbox.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "mainwndhooks.h"

IMPLEMENT_DYNAMIC(CAboutBox, CDialog)

namespace {
// The version is entry 1 of the string table, so its text is changed there.
constexpr UINT kVersionText = 1;

const CDialogTemplateRegistration kTemplate({CAboutBox::IDD,
                                             "About",
                                             235,
                                             95,
                                             {
                                                 {DlgItemKind::LText, CAboutBox::IDC_TITLE, "", 40, 10, 185, 10},
                                                 {DlgItemKind::LText, -1, "Version:", 40, 25, 40, 10},
                                                 {DlgItemKind::LText, CAboutBox::IDC_VERSION, "", 85, 25, 140, 10},
                                                 {DlgItemKind::LText, -1, "Machine interface:", 40, 40, 70, 10},
                                                 {DlgItemKind::LText, CAboutBox::IDC_INTERFACE, "", 115, 40, 110, 10},
                                                 {DlgItemKind::GroupBox, -1, "", 7, 55, 221, 10},
                                                 {DlgItemKind::DefPushButton, IDOK, "OK", 178, 74, 50, 14},
                                             }});
}  // namespace

CAboutBox::CAboutBox(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CAboutBox::OnInitDialog() {
    m_strInterface = MainWndHooks().GetMachineInterfaceName();
    CDialog::OnInitDialog();
    // The class has no data exchange of its own, so the texts are set by hand, after the base
    // call.
    SetDlgItemText(IDC_VERSION, AfxLoadString(kVersionText).c_str());
    SetDlgItemText(IDC_TITLE, m_strTitle.c_str());
    SetDlgItemText(IDC_INTERFACE, m_strInterface.c_str());
    return TRUE;
}

void CAboutBox::ShowAbout(CWnd* pParent) {
    CAboutBox box(pParent);
    box.m_strTitle = MainWndHooks().GetProductTitle();
    // Returns only once the box is closed, so the prompt line is set afterwards; OK and Escape are
    // treated alike.
    box.DoModal();
    MainWndHooks().ShowPrompt("");
}
