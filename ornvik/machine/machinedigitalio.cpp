// The machine part's digital lines of the production cell: the board and its poller, the indexed programs,
// the digital options, the control panel and the outputs of a cycle.
#include "machinepart.h"
#include <initializer_list>
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/machine/digitaloptionsdlg.h"
#include "ornvik/machine/programformachine.h"
#include "ornvik/machine/settingsformachine.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/digitalioflags.h"

namespace {
constexpr UINT kDeviceFailed = 2763;
constexpr int kReasonIndexedProgram = 7;
}  // namespace

bool CMachinePart::DigitalFunctionsActive() const { return m_state.digitalIO.GetOption17() != 0; }

void CMachinePart::CreateDioLock() { m_pDioLock = std::make_unique<CCriticalSection>(); }

void CMachinePart::ReleaseDioLock() { m_pDioLock.reset(); }

// Copies the machine position and the single-step state into the cell that the poller works from,
// under its lock so that no pass sees half-updated values. Without a lock there is nothing to do.
// The stage position is read only when withStage is set.
void CMachinePart::SyncDigitalCell(bool withStage) {
    if (!m_pDioLock) return;
    CSingleLock guard(m_pDioLock.get(), true);
    m_dioCell.lock = m_pDioLock.get();
    for (int axis = 0; axis < 3; ++axis) m_dioCell.position[axis] = m_dMachinePosition[axis];
    m_dioCell.singleStep = m_bSingleStep != FALSE;
    if (!withStage) return;
    ReadStagePosition(m_dioCell.stage);
}

// Brings the board up and starts one poller. Running workers are stopped first, so there are never
// two pollers on the board; that also closes the control panel.
void CMachinePart::StartDigitalIO() {
    if (!DigitalFunctionsActive() || !m_pDioLock) return;
    StopWorkerThreads();
    bool ready;
    {
        // The block ends the lock before the message box below, which would otherwise hold it for
        // as long as the user leaves the box open.
        CSingleLock guard(m_pDioLock.get(), true);
        ready = CDigitalIO::InitBoard(*m_pDioBoard);
    }
    if (!ready) {
        AfxMessageBox(AfxLoadString(kDeviceFailed).c_str(), MB_OK | MB_ICONEXCLAMATION);
        // A board that does not start switches the digital functions off in the saved options as
        // well. Callers therefore ask DigitalFunctionsActive again after this method.
        m_state.digitalIO.SetEnabled(false);
        m_settings->SaveDigitalOptions();
        return;
    }
    // The cell is filled before the poller exists, so its first pass already finds real positions.
    SyncDigitalCell(true);
    auto* poller = new CDigitalIO(m_host.Frame(), m_dioCell, m_state.digitalIO, *m_runStatus, *m_pDioBoard);
    m_workerThreads.push_back(poller);
    poller->Start();
}

// Closes the panel, ends every worker and then writes the outputs once. It may be called with no
// worker running; then the board is not touched.
void CMachinePart::StopWorkerThreads() {
    ClosePmdControlPanel();
    // Noted before the loop empties the list, as it decides on the final write.
    const bool polled = !m_workerThreads.empty();
    while (!m_workerThreads.empty()) {
        CGDIThread* worker = m_workerThreads.back();
        m_workerThreads.pop_back();
        worker->KillThread();
    }
    // The outputs the word holds now, which no pass of the poller will write any more.
    if (polled) CDigitalIO::WriteOutputs(*m_pDioBoard, m_state.digitalIO);
}

void CMachinePart::OnDigitalProgramSelect() {
    DigitalIOFlags& word = m_state.digitalIO;
    if (!DigitalFunctionsActive()) return;
    // The program start runs first, as the left side of the condition. Only when no program was
    // started and option 28 is set does the standby screen come up again.
    if (StartProgramByIndex(int(word.GetLowChannels())) == 1 || !word.GetOption28()) return;
    CloseProgramReady();
    ShowProgramReady(ID_STANDBY_SCREEN);
}

// Answers 1 when the program was opened and its run was requested, 0 when there is none for the
// index. The run command is posted, so it is handled after this call has returned.
int CMachinePart::StartProgramByIndex(int index) {
    if (m_program->OpenIndexedProgram(index) != 1) return 0;
    SwitchMotors(kReasonIndexedProgram, 1, kMotorsOnDisplayMs);
    m_host.PostCommand(ID_FILE_RUN);
    return 1;
}

void CMachinePart::OnDigitalOptions() {
    DigitalIOFlags& word = m_state.digitalIO;
    CDigitalOptionsDlg dlg(word.GetValue(), m_host.Frame());
    if (dlg.DoModal() != IDOK) return;
    const DWORD chosen = dlg.GetWord();
    // Copies only the listed bits from the dialog's word and leaves the others in the live word,
    // such as the channels, as they are now. The dialog's copy dates from before it was opened.
    auto take = [&](std::initializer_list<DWORD> bits) {
        for (DWORD bit : bits) word.SetBits(bit, (chosen & bit) != 0);
    };
    // Must be read before the panel is closed on the next line; it decides whether the panel is
    // opened again once the poller runs.
    const bool panelWasOpen = m_pDioPanel != nullptr;
    ClosePmdControlPanel();
    // These bits go in first because DigitalFunctionsActive and the start of the poller depend on
    // the live word. The remaining options follow after the restart.
    take({DigitalIOFlags::Installed, DigitalIOFlags::Active, DigitalIOFlags::FastPolling});
    if (DigitalFunctionsActive()) {
        StartDigitalIO();
        if (panelWasOpen && DigitalFunctionsActive()) OnStartPmdControlPanel();
    } else {
        StopWorkerThreads();
    }
    take({DigitalIOFlags::IndexedFileList, DigitalIOFlags::SkipReportHeader, DigitalIOFlags::Watchdog,
          DigitalIOFlags::StandbyScreen, DigitalIOFlags::OotMessage, DigitalIOFlags::SafeStage});
    m_settings->SaveDigitalOptions();
}

// The poller holds the lock for each whole pass, so under it the panel comes and goes between passes.
void CMachinePart::OnStartPmdControlPanel() {
    // The command is a toggle: a second call closes the open panel.
    if (m_pDioPanel) {
        ClosePmdControlPanel();
        return;
    }
    m_pDioPanel = std::make_unique<CPmdControlPanel>(m_host.Frame(), ID_PMD_CONTROL_PANEL, m_pDioLock.get(),
                                                   m_state.digitalIO);
    if (!m_pDioPanel->IsWindow()) {
        m_pDioPanel.reset();
        return;
    }
    if (m_pDioLock) {
        CSingleLock guard(m_pDioLock.get(), true);
        m_dioCell.panel = m_pDioPanel.get();
    }
    m_host.TakeFocus();
}

// The cell's pointer is cleared under the lock before the window is destroyed, so the poller
// cannot use a panel that is gone. The placement is saved while the window still exists.
void CMachinePart::ClosePmdControlPanel() {
    if (!m_pDioPanel) return;
    if (m_pDioLock) {
        CSingleLock guard(m_pDioLock.get(), true);
        m_dioCell.panel = nullptr;
    }
    m_pDioPanel->SavePlacement();
    if (m_pDioPanel->IsWindow()) m_pDioPanel->DestroyWindow();
    m_pDioPanel.reset();
}

void CMachinePart::OnDocumentChange(const CDocumentEvent& event) {
    if (event.change != DocumentChange::RunCompleted) return;
    DigitalIOFlags& word = m_state.digitalIO;
    // Channel 10 carries the out-of-tolerance result and is set before channel 9, so the result
    // already stands when channel 9 reports the finished run. Keep this order.
    word.SetChannel(10, m_host.RunOutOfToleranceCount() > 0);
    word.SetChannel(9, true);
}

void CMachinePart::ResetCycleOutputs() {
    DigitalIOFlags& word = m_state.digitalIO;
    // Channel 9 falls first, so it is never on while the result in channel 10 has already been
    // cleared.
    word.SetChannel(9, false);
    word.SetChannel(10, false);
    if (word.GetOption28()) ShowProgramReady(ID_STANDBY_SCREEN);
}

void CMachinePart::SetCycleDoneOutputs() {
    m_host.InvalidateStatus();
    DigitalIOFlags& word = m_state.digitalIO;
    const bool outOfTolerance = m_host.RunOutOfToleranceCount() > 0;
    word.SetChannel(10, outOfTolerance);
    word.SetChannel(9, true);
    word.ClearTopBits();
    // The out-of-tolerance message goes before the standby screen. With 2 features out and option
    // 27 set the message is shown; with none out, or option 27 off, option 28 decides on the
    // standby screen.
    if (word.GetOption27() && outOfTolerance) {
        m_bOotMessageShown = true;
        CloseProgramReady();
        ShowProgramReady(ID_OOT_MESSAGE);
    } else if (word.GetOption28()) {
        ShowProgramReady(ID_STANDBY_SCREEN);
    }
}
