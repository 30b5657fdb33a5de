// The main window's side of the production cell: the digital I/O poller's start and stop, the outputs
// at the end of a run and the "Program Ready" window.
#include <initializer_list>
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/msgbox.h"
#include "ornvik/machine/digitaloptionsdlg.h"
#include "ornvik/model/systemstate.h"
#include "mainwnd.h"
#include "ornvik.h"
#include "programreadydlg.h"

namespace {
// The string shown when the I/O board cannot be initialised.
constexpr UINT kDeviceFailed = 2763;
}  // namespace

bool MainWnd::DigitalFunctionsActive() const { return systemState.digitalIO.GetOption17() != 0; }

// Copies the window's state into the cell that the poller shares. The copy is made under the lock,
// so a polling pass sees either the old position or the new one, never a mixture of axes. Without
// a lock there is nothing to share and the cell stays untouched.
void MainWnd::SyncDigitalCell(bool withStage) {
    if (!m_pDioLock) return;
    CSingleLock guard(m_pDioLock.get(), true);
    m_dioCell.lock = m_pDioLock.get();
    for (int axis = 0; axis < 3; ++axis) m_dioCell.position[axis] = m_dMachinePosition[axis];
    m_dioCell.singleStep = m_bSingleStep != FALSE;
    // The stage position is read from the profile only on request; other calls leave the last one
    // in the cell.
    if (!withStage) return;
    m_dioCell.stage[0] = COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "Robot Stage X", 0.0);
    m_dioCell.stage[1] = COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "Robot Stage Y", 0.0);
    m_dioCell.stage[2] = COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "Robot Stage Z", 0.0);
}

// Also serves as a restart: the old workers are ended before the board is initialised again, so no
// earlier poller is using it meanwhile.
void MainWnd::StartDigitalIO() {
    if (!DigitalFunctionsActive() || !m_pDioLock) return;
    StopWorkerThreads();
    bool ready;
    {
        CSingleLock guard(m_pDioLock.get(), true);
        ready = CDigitalIO::InitBoard(*m_pDioBoard);
    }
    // The lock has been released by the end of the block above, so it is not held while the
    // message box waits for the user.
    if (!ready) {
        AfxMessageBox(AfxLoadString(kDeviceFailed).c_str(), MB_OK | MB_ICONEXCLAMATION);
        // Switching the functions off here is what lets OnDigitalOptions notice, after its call,
        // that the start failed.
        systemState.digitalIO.SetEnabled(false);
        ExchangeDigitalOptions(FALSE);
        return;
    }
    // The cell is filled before the poller exists, so its first pass already finds the position,
    // the lock and the stage.
    SyncDigitalCell(true);
    auto* poller = new CDigitalIO(this, m_dioCell, *m_pDioBoard);
    m_workerThreads.push_back(poller);
    poller->Start();
}

// The panel goes first, while the workers still run, so its pointer is taken out of the cell under
// the lock.
void MainWnd::StopWorkerThreads() {
    ClosePmdControlPanel();
    while (!m_workerThreads.empty()) {
        CGDIThread* worker = m_workerThreads.back();
        // Taken off the list before it is ended, so the list never holds a worker that is already
        // gone. The last one started is the first to end.
        m_workerThreads.pop_back();
        worker->KillThread();
    }
}

// The production cell's commands are handled with its program loading and messages; until then the
// window notes each one it gets.
void MainWnd::OnDigitalCommand(UINT nID) { TRACE("digital I/O command %u\n", nID); }

void MainWnd::OnDigitalOptions() {
    DigitalIOFlags& word = systemState.digitalIO;
    CDigitalOptionsDlg dlg(word.GetValue(), this);
    if (dlg.DoModal() != IDOK) return;
    const DWORD chosen = dlg.GetWord();
    // Copies just the listed bits from the dialog's word, setting or clearing each one; bits that
    // are not listed keep their present value.
    auto take = [&](std::initializer_list<DWORD> bits) {
        for (DWORD bit : bits) word.SetBits(bit, (chosen & bit) != 0);
    };
    // Has to be noted before the next line, which resets the pointer.
    const bool panelWasOpen = m_pDioPanel != nullptr;
    ClosePmdControlPanel();
    take({DigitalIOFlags::Installed, DigitalIOFlags::Active, DigitalIOFlags::FastPolling});
    if (DigitalFunctionsActive()) {
        StartDigitalIO();
        // Asked again because StartDigitalIO turns the functions off when the board fails; the
        // panel then stays closed.
        if (panelWasOpen && DigitalFunctionsActive()) OnStartPmdControlPanel();
    } else {
        StopWorkerThreads();
    }
    // These bits have no part in the decision to start or stop, and they are taken over even when
    // the start has failed.
    take({DigitalIOFlags::IndexedFileList, DigitalIOFlags::SkipReportHeader, DigitalIOFlags::Watchdog,
          DigitalIOFlags::StandbyScreen, DigitalIOFlags::OotMessage, DigitalIOFlags::SafeStage});
    ExchangeDigitalOptions(FALSE);
}

// The poller holds the lock for each whole pass, so under it the panel comes and goes between passes.
void MainWnd::OnStartPmdControlPanel() {
    // The command is a toggle: given while the panel is open, it closes it.
    if (m_pDioPanel) {
        ClosePmdControlPanel();
        return;
    }
    m_pDioPanel = std::make_unique<CPmdControlPanel>(this, ID_PMD_CONTROL_PANEL, m_pDioLock.get());
    // A panel whose window could not be created is dropped before the cell learns of it, so the
    // poller is never given one without a window.
    if (!m_pDioPanel->IsWindow()) {
        m_pDioPanel.reset();
        return;
    }
    if (m_pDioLock) {
        CSingleLock guard(m_pDioLock.get(), true);
        m_dioCell.panel = m_pDioPanel.get();
    }
    SetFocus();
}

// The order matters. The pointer is cleared under the lock first, and since a pass holds the lock
// throughout, no pass can still be using the panel afterwards. The placement is then saved while
// the window still exists, and only after that is it destroyed.
void MainWnd::ClosePmdControlPanel() {
    if (!m_pDioPanel) return;
    if (m_pDioLock) {
        CSingleLock guard(m_pDioLock.get(), true);
        m_dioCell.panel = nullptr;
    }
    m_pDioPanel->SavePlacement();
    if (m_pDioPanel->IsWindow()) m_pDioPanel->DestroyWindow();
    m_pDioPanel.reset();
}

// An id of 0 closes the window, and so does the standby screen when the digital functions are off.
// Otherwise an open window just changes its message, and a new one is made only if none is
// showing.
void MainWnd::ShowProgramReady(UINT messageId) {
    if (messageId == 0 || (messageId == ID_STANDBY_SCREEN && !DigitalFunctionsActive())) {
        CloseProgramReady();
        return;
    }
    if (m_pProgramReady && m_pProgramReady->IsWindow()) {
        m_pProgramReady->SetMessage(messageId);
        return;
    }
    constexpr int kStageMoveOffered = 200;
    CProgramReadyDlg::Host host;
    host.singleStep = [this] { return m_bSingleStep != FALSE; };
    // An offer marks only the third run state, with 200; withdrawing it clears all the states, not
    // just that one.
    host.stageMoveOffered = [this](bool offered) {
        if (offered)
            m_nRunState[2] = kStageMoveOffered;
        else
            for (int& state : m_nRunState) state = 0;
    };
    m_pProgramReady = std::make_unique<CProgramReadyDlg>(this, messageId, std::move(host));
}

void MainWnd::CloseProgramReady() {
    // The window may already be gone while the object remains, hence the second test.
    if (m_pProgramReady && m_pProgramReady->IsWindow()) m_pProgramReady->DestroyWindow();
    m_pProgramReady.reset();
}

// Puts both cycle outputs off, so that a result from the previous cycle does not stand into the
// next.
void MainWnd::ResetCycleOutputs() {
    DigitalIOFlags& word = systemState.digitalIO;
    word.SetChannel(9, false);
    word.SetChannel(10, false);
    if (word.GetOption28()) ShowProgramReady(ID_STANDBY_SCREEN);
}

// Channel 10 tells whether the run was out of tolerance and is set before channel 9, which goes on
// either way. With m_nRunOotCount at 3 both end up on; with 0 channel 10 is off and channel 9 on.
void MainWnd::SetCycleDoneOutputs() {
    m_StatusWnd.Invalidate();
    DigitalIOFlags& word = systemState.digitalIO;
    const bool outOfTolerance = m_nRunOotCount > 0;
    word.SetChannel(10, outOfTolerance);
    word.SetChannel(9, true);
    word.ClearTopBits();
    // The out-of-tolerance message takes precedence over the standby screen. Without option 27 a
    // bad run falls through to the standby screen, if option 28 is set. Closing first makes
    // ShowProgramReady build a new window instead of changing the text of an open one.
    if (word.GetOption27() && outOfTolerance) {
        CloseProgramReady();
        ShowProgramReady(ID_OOT_MESSAGE);
    } else if (word.GetOption28()) {
        ShowProgramReady(ID_STANDBY_SCREEN);
    }
}
