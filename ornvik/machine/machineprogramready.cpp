// The machine part's program-ready window: the states of the cell it announces, the standby screen and the
// out-of-tolerance message.
#include "machinepart.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/digitalioflags.h"

void CMachinePart::OnProgramReadyCommand(UINT nID) { ShowProgramReady(nID); }

void CMachinePart::OnFixtureRemoved() {
    if (m_bOotMessageShown && m_pProgramReady && m_pProgramReady->IsWindow()) {
        if (m_state.digitalIO.GetOption28())
            m_pProgramReady->SetMessage(ID_STANDBY_SCREEN);
        else
            CloseProgramReady();
    }
    m_bOotMessageShown = false;
}

void CMachinePart::ShowProgramReady(UINT messageId) {
    const bool open = m_pProgramReady && m_pProgramReady->IsWindow();
    // An open window asked for the standby screen without the standby option has nothing more to show.
    const bool noStandby = messageId == ID_STANDBY_SCREEN &&
                           (!DigitalFunctionsActive() || (open && !m_state.digitalIO.GetOption28()));
    if (messageId == 0 || noStandby) {
        CloseProgramReady();
        return;
    }
    if (open) {
        m_pProgramReady->SetMessage(messageId);
        return;
    }
    CProgramReadyDlg::Host host;
    host.singleStep = [this] { return m_bSingleStep != FALSE; };
    host.stageMoveOffered = [this](bool offered) { m_host.SetStageMoveOffered(offered); };
    m_pProgramReady = std::make_unique<CProgramReadyDlg>(m_host.Frame(), messageId, m_state.digitalIO, std::move(host));
}

void CMachinePart::CloseProgramReady() {
    if (m_pProgramReady && m_pProgramReady->IsWindow()) m_pProgramReady->DestroyWindow();
    m_pProgramReady.reset();
}
