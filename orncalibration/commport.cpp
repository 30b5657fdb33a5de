/*
 * Offers four port buttons, enabled by a check made once as the dialog opens, and returns the
 * chosen one through m_nPort.
 */
#include "commport.h"
#include "framework/gui/controls.h"
#include "resource.h"
#include "serialwnd.h"

IMPLEMENT_DYNAMIC(CCommPort, CDialog)

CCommPort::CCommPort(CWnd* pParent) : CDialog(IDD_COMM_PORT, pParent) {}

void CCommPort::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The radio group counts from its first button, so COM3 gives 2; a caller passes -1 to open
    // with no button chosen.
    DDX_Radio(pDX, IDC_COM1, m_nPort);
}

BOOL CCommPort::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PORT_LABEL, "OptoDyne Laser Unit");
    const UINT buttons[] = {IDC_COM1, IDC_COM2, IDC_COM3, IDC_COM4};
    for (int i = 0; i < 4; ++i) {
        CString name;
        name.Format("COM%d", i + 1);
        if (CWnd* button = GetDlgItem(int(buttons[i])))
            button->EnableWindow(CSerialWnd::CheckPort(name.c_str()) == CSerialWnd::EPortAvailable);
    }
    if (auto* baud = dynamic_cast<CComboBox*>(GetDlgItem(IDC_BAUD))) {
        baud->AddString("9600");
        baud->SetCurSel(0);
        baud->EnableWindow(FALSE);
    }
    return TRUE;
}
