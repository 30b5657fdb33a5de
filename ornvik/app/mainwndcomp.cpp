// The main window's machine-compensation tools: the one command that opens the tool of the compensation
// mode in force, and what the tools ask of the window.
#include "framework/gui/msgbox.h"
#include "ornvik/machine/comp/comptoolhost.h"
#include "ornvik/machine/comp/linearcompdlg.h"
#include "ornvik/machine/comp/linearcompsetupdlg.h"
#include "ornvik/machine/comp/machinecomp.h"
#include "ornvik/model/systemstate.h"
#include "mainwnd.h"

namespace {
// Lets the compensation dialogs work through CCompToolHost without knowing the main window. It
// keeps no state of its own: reads and changes go straight to the window, so a dialog sees the
// present position, mode and factors at each call.
class CCompToolOnMainWnd : public CCompToolHost {
public:
    explicit CCompToolOnMainWnd(MainWnd& wnd) : m_wnd(wnd) {}

    void GetRawMachinePosition(double out[3]) const override {
        for (int axis = 0; axis < 3; ++axis) out[axis] = m_wnd.m_dMachinePosition[axis];
    }
    // A move needs both an available stage and the window's m_bDcc; IsControlInDcc instead asks
    // the stage which mode it is in now.
    bool CanMoveMachine() override { return m_wnd.m_Stagera.IsAvailable() && m_wnd.m_bDcc; }
    bool IsPmacInterface() override { return m_wnd.IsPmacInterface(); }
    bool IsControlInDcc() override { return m_wnd.m_Stagera.IsDCC() != 0; }
    void ActivateModeDCC(int reason) override { m_wnd.ActivateModeDCC(reason); }
    void ActivateModeJOY(int reason) override { m_wnd.ActivateModeJOY(reason); }
    void MoveToRaw(const double target[3]) override {
        // The speed is set before the move is given, so that this move already runs at it.
        m_wnd.SetTraverseSpeed(traverseSpeed);
        m_wnd.PerformMove(CMotionHost::kStandOffMove, target[0], target[1], target[2], 0.0, 0.0, 0.0);
    }
    void ToggleMotors() override { m_wnd.Machine().OnToggleMotors(); }
    void ToggleDro() override { m_wnd.OnViewDro(); }
    int GetCompMode() const override { return m_wnd.m_nCompMode; }
    // The new mode decides which tool the next OnCompensationTool opens; the one already open
    // stays.
    void SetCompMode(int mode) override { m_wnd.m_nCompMode = mode; }
    void LoadLinearErrorTables() override { m_wnd.LoadLinearErrorTables(); }
    // Hands out the window's own array, so a value written through the pointer changes the factors
    // at once.
    double* AxisFactors() override { return m_wnd.m_dAxisComp; }

private:
    MainWnd& m_wnd;
};
}  // namespace

// The adapter lives on the stack, which is enough because DoModal returns before it goes out of
// scope.
void MainWnd::OnCompensationTool() {
    CCompToolOnMainWnd host(*this);
    switch (m_nCompMode) {
    case kCompLinearTable: {
        CLinearCompDlg dlg(host, this);
        dlg.DoModal();
        break;
    }
    case kCompVolumetric:
        ToggleLaserSetup();
        break;
    // Any mode other than the two above comes here. The values are loaded before the dialog is
    // shown.
    default: {
        CLinearCompSetupDlg dlg(host, this);
        dlg.LoadValues();
        dlg.DoModal();
        break;
    }
    }
}
