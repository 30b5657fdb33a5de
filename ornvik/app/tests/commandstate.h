// The main window with a small state fixture for its command rules: DCC, the run and its pause, the
// program-lock bit and the table control's interface, and the enabling and check of a command.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include "framework/gui/messages.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "fakecontrols.h"

struct UpdateState {
    bool enabled;
    int check;
};

class CommandStateTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        systemState.machineFlags.SetBits(CMMflags::FileLock, false);
        systemState.generalFlags.SetBits(Bitflags::OffLine, false);
        if (m_frame) m_frame->ProgramRun().m_bPause = 0;
        AppTest::TearDown();
    }
    // The fixture state: DCC, the run (paused or not), the lock bit and the table control's interface.
    void SetState(bool dcc, bool run, bool paused, bool locked, int interfaceType) {
        m_frame->Settings().m_bDcc = dcc;
        m_frame->Document().runStatus.Start(run ? 1 : 0);
        m_frame->ProgramRun().m_bPause = paused ? 1 : 0;
        systemState.machineFlags.SetBits(CMMflags::FileLock, locked);
        SetTableValue(kTableInterfaceType, interfaceType);
    }
    UpdateState Update(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, TRUE);
        return {ui.m_bEnabled != FALSE, ui.m_nCheck};
    }
    void PressCtrl(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(m_frame->GetClientWidget(), &press);
        AfxPumpUntilIdle();
    }
};
