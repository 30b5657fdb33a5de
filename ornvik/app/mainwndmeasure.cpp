// The main window as the measuring code's host: the measure and point commands, the stylus it measures
// with, the prompts and questions, and the machine state hit entry reads.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/model/file.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/genmsgbox.h"
#include "cmdintercept.h"
#include "dccerrordlg.h"
#include "mainwnd.h"

BOOL MainWnd::OnMeasure(UINT nID) { return m_measuring.OnMeasure(nID); }

void MainWnd::OnPointCommand(UINT nID) { m_measuring.OnPointCommand(nID); }

void MainWnd::OnEndFeature() { m_hitEntry.OnEndFeature(); }

int MainWnd::GetCurrentStylusType() const {
    const Stylus_tp* stylus = TheStylusDb().GetCurrent();
    return stylus ? stylus->qualType : -1;
}

int MainWnd::GetCurrentStylusNumber() const { return TheStylusDb().GetCurrentId(); }

double MainWnd::GetCurrentTipRadius() const { return TheStylusDb().GetCurrent() ? TheStylusDb().GetCurrentRadius() : 0.0; }

void MainWnd::OpenStylusManager() { PostCommand(ID_STYLUS_MANAGER); }

void MainWnd::ShowMessage(UINT stringId) { AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OK | MB_ICONEXCLAMATION, stringId); }

bool MainWnd::AskYesNo(UINT stringId) {
    return AfxMessageBox(AfxLoadString(stringId).c_str(), MB_YESNO | MB_ICONEXCLAMATION, stringId) == IDYES;
}

bool MainWnd::AskOkCancel(UINT stringId) {
    return AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION, stringId) == IDOK;
}

void MainWnd::SetRemainingHits(int count) {
    if (m_StatusWnd.IsWindow()) m_StatusWnd.SetCount(count);
}

// The direction pictures follow the current measure command (the measuring code sets it before it asks);
// only the point questions offer the centre and the 3D choice.
int MainWnd::SelectFromNumberPad(NumberPad pad, char& key) {
    int chosen = -1;
    switch (pad) {
    case NumberPad::PointDirection: chosen = NumberPadSelectDirection(UINT(measureCommand), 1); break;
    case NumberPad::Direction: chosen = NumberPadSelectDirection(UINT(measureCommand), 0); break;
    case NumberPad::SizeMode: chosen = NumberPadSelectAxis(0); break;
    case NumberPad::Plane: chosen = NumberPadSelectPlane(0); break;
    case NumberPad::PointPlane: chosen = NumberPadSelectPlane(1); break;
    }
    key = chosen == -1 ? 0 : TheNumberPad().GetResult();
    return chosen;
}

int MainWnd::NumberPadCancel() { return ::NumberPadCancel(); }

bool MainWnd::IsDccErrorShown() const { return m_pDccErrorDlg && m_pDccErrorDlg->IsShown(); }

CMachineCompensation MainWnd::GetMachineCompensation() const {
    CMachineCompensation comp;
    comp.mode = m_nCompMode;
    for (int axis = 0; axis < 3; ++axis) comp.axisFactors[axis] = m_dAxisComp[axis];
    comp.linear = &linearComp;
    comp.volumetric = &m_3dComp;
    return comp;
}

void MainWnd::LogPointCaptured(int type, double x, double y, double z, double tag) {
    CmdInterceptLine(FormatString("Data Point Captured: Type %d %lf %lf %lf, rec %lf", type, x, y, z, tag));
}

void MainWnd::StoreProbePoint(const double* machinePoint, double i, double j, double k) {
    StoreProbePoint(machinePoint[0], machinePoint[1], machinePoint[2], i, j, k);
}

void MainWnd::ClearApproachSum() { VecZero(approachVector, 3); }

bool MainWnd::GetProbePosition(double* out) const {
    for (int axis = 0; axis < 3; ++axis) out[axis] = m_dProbePoint[axis];
    return true;
}

void MainWnd::GetApproachSum(double* out) const {
    for (int axis = 0; axis < 3; ++axis) out[axis] = approachVector[axis];
}

char MainWnd::TakeApproachDirCode() {
    const double sum[3] = {approachVector[0], approachVector[1], approachVector[2]};
    return GetApproachDirCode(sum[0], sum[1], sum[2], true);
}

void MainWnd::GetMachinePosition(double* out) const {
    for (int axis = 0; axis < 3; ++axis) out[axis] = m_dMachinePosition[axis];
}

void MainWnd::SaveRecoveryFile() { ::SaveRecoveryFile(*this); }

void MainWnd::ShowGenMsgBox(UINT textId, UINT captionId) { GenMsgBox::Open(this, textId, captionId, FALSE, TRUE); }
