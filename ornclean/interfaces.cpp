// The view's interface tools: registering or unregistering a build of the table control, and clearing
// the main program's interface choice.
#include "cleanprofile.h"
#include "framework/core/profile.h"
#include "interfacedlg.h"
#include "orncleanview.h"
#include "resultlog.h"

namespace ornclean {

void COrnCleanView::OnRegisterInterface() { ChooseInterface(FALSE); }

void COrnCleanView::OnUnregisterInterface() { ChooseInterface(TRUE); }

// The flag must be set before DoModal because OnOK reads it to choose the operation. A cancelled
// dialog leaves the log untouched.
void COrnCleanView::ChooseInterface(BOOL bUnregister) {
    CInterfaceDlg dlg;
    dlg.m_bUnregister = bUnregister;
    if (dlg.DoModal() != IDOK) return;
    if (dlg.m_strParameters.empty())
        AppendLogLine(bUnregister ? "Failed to un-register the interface for Ornvik" : "Failed to register a new interface for Ornvik");
    else
        AppendLogLine(FormatString(bUnregister ? "Un-Registered %s interface for Ornvik." : "Registered %s interface for Ornvik.",
                                   dlg.m_strParameters.c_str()));
    AppendLogLine("Check the RegSvr32 message for confirmation.");
    AppendLogLine(" ");
    Repaint();
}

void COrnCleanView::OnResetInterface() {
    {
        // The block limits access to the main program's profile to the write and its first log
        // line.
        CMainProfileScope main;
        // With -1 stored, CInterfaceDlg opens with no row selected, and its OnOK refuses to go on
        // until the user picks one.
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Interface", -1);
        AppendLogLine("Reset CMM Interface");
        Repaint();
    }
    AppendLogLine("      [ Interface setup has been removed ]");
    Repaint();
}

}  // namespace ornclean
