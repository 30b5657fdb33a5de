// The main window as the measuring code's host: the measure and point commands, the operator's side, the
// machine state hit entry reads, the finished feature and the run. The roles whose subsystems are not
// built are in mainwndmeasureaids.cpp.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/model/file.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/genmsgbox.h"
#include "cmdintercept.h"
#include "dccerrordlg.h"
#include "mainwnd.h"

BOOL MainWnd::OnMeasure(UINT nID) { return m_measuring.OnMeasure(nID); }

void MainWnd::OnPointCommand(UINT nID) { m_measuring.OnPointCommand(nID); }

void MainWnd::OnEndFeature() { m_hitEntry.OnEndFeature(); }

void MainWnd::OnUpdateMeasure(CCmdUI* pCmdUI) { pCmdUI->Enable(m_measuring.IsAvailable(int(pCmdUI->m_nID))); }

// ---- The operator's side -----------------------------------------------------------------------------

void MainWnd::ShowMessage(UINT stringId) { AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OK | MB_ICONEXCLAMATION, stringId); }

bool MainWnd::AskYesNo(UINT stringId) {
    return AfxMessageBox(AfxLoadString(stringId).c_str(), MB_YESNO | MB_ICONEXCLAMATION, stringId) == IDYES;
}

bool MainWnd::AskOkCancel(UINT stringId) {
    return AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION, stringId) == IDOK;
}

void MainWnd::SetRemainingHits(int count) {
    if (m_StatusWnd.IsWindow()) m_StatusWnd.SetCount(count);
    if (StylusCapturePts* page = StylusCapturePts::Open()) page->SetRemainingHits(count);
    if (StylusCapturePtsPim* dialog = StylusCapturePtsPim::Open()) dialog->SetRemainingHits(count);
}

void MainWnd::RestoreStatusText() {
    if (m_StatusWnd.IsWindow()) m_StatusWnd.SetStatusText(CString());
}

void MainWnd::FlashIpRecorded() {
    if (m_StatusWnd.IsWindow()) m_StatusWnd.ShowIPRecorded();
}

void MainWnd::ShowRotaryAngle(double r) {
    if (m_StatusWnd.IsWindow()) m_StatusWnd.SetRotaryAngle(r);
}

// The direction pictures follow the current measure command (the measuring code sets it before it asks);
// only the point questions offer the centre and the 3D choice.
int MainWnd::SelectFromNumberPad(NumberPad pad, char& key) {
    int chosen = -1;
    switch (pad) {
    case NumberPad::PointDirection: chosen = NumberPadSelectDirection(UINT(session.command), 1); break;
    case NumberPad::Direction: chosen = NumberPadSelectDirection(UINT(session.command), 0); break;
    case NumberPad::SizeMode: chosen = NumberPadSelectAxis(0); break;
    case NumberPad::Plane: chosen = NumberPadSelectPlane(0); break;
    case NumberPad::PointPlane: chosen = NumberPadSelectPlane(1); break;
    }
    key = chosen == -1 ? 0 : TheNumberPad().GetResult();
    return chosen;
}

int MainWnd::NumberPadCancel() { return ::NumberPadCancel(); }

char MainWnd::SelectReportAxis(const double* intercept) {
    // The line routine asks only for a line parallel to no axis.
    const double noAxis[3] = {0.0, 0.0, 0.0};
    CSelectAxisDlg dlg(this);
    dlg.SetupForFeature(intercept, noAxis, true);
    dlg.SetNote(AfxLoadString(kIdsSelectAxisTitle));
    dlg.DoModal();
    return dlg.GetAxis();
}

void MainWnd::ShowGenMsgBox(UINT textId, UINT captionId) { GenMsgBox::Open(this, textId, captionId, FALSE, TRUE); }

// The display precision in use: the tolerance column's inch or metric precision, set at each new
// inspection and by a loaded program.
int MainWnd::GetDroPrecision() const { return displayPrecision; }

// ---- The machine ---------------------------------------------------------------------------------

int MainWnd::GetCurrentStylusType() const {
    const Stylus_tp* stylus = TheStylusDb().GetCurrent();
    return stylus ? stylus->qualType : -1;
}

int MainWnd::GetCurrentStylusNumber() const { return TheStylusDb().GetCurrentId(); }

double MainWnd::GetCurrentTipRadius() const { return TheStylusDb().GetCurrent() ? TheStylusDb().GetCurrentRadius() : 0.0; }

CString MainWnd::CurrentStylusTypeName() const { return Stylus_tp::GetQualTypeText(TheStylusDb().GetCurrent()); }

void MainWnd::OpenStylusManager() { PostCommand(ID_STYLUS_MANAGER); }

void MainWnd::GetMachinePosition(double* out) const {
    for (int axis = 0; axis < 3; ++axis) out[axis] = m_dMachinePosition[axis];
}

// The comment dialog of a run and the surface tracer's set-up pause digitizing; neither is built.
bool MainWnd::IsDigitizingPaused() const { return false; }

bool MainWnd::IsDccErrorShown() const { return m_pDccErrorDlg && m_pDccErrorDlg->IsShown(); }

CMachineCompensation MainWnd::GetMachineCompensation() const {
    CMachineCompensation comp;
    comp.mode = m_nCompMode;
    for (int axis = 0; axis < 3; ++axis) comp.axisFactors[axis] = m_dAxisComp[axis];
    comp.linear = &linearComp;
    comp.volumetric = &m_3dComp;
    return comp;
}

void MainWnd::LogPointCaptured(const CTablePoint& p) {
    CmdInterceptLine(
        FormatString("Data Point Captured: Type %d %lf %lf %lf, rec %lf", int(p.type), p.x, p.y, p.z, p.tag));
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

// ---- The finished feature -------------------------------------------------------------------------


void MainWnd::SaveRecoveryFile() { ::SaveRecoveryFile(*this); }
void MainWnd::AppendRecoveryCopy() { ::AppendRecoveryCopy(*this); }


void MainWnd::ApplyConstruction(ent_tp* record, bool recordSources) {
    m_constructing.ApplyConstruction(record, recordSources);
}

// ---- The run and the program editor -------------------------------------------------------------


// A run's hits take the stylus of their move tag once the program's first coordinate system is whole.
bool MainWnd::IsPcs1Established() const {
    const std::int16_t slot = FindPcsSlot(1);
    return slot >= 0 && PcsTable[slot].IsComplete();
}

// The automatic-feature editors that set this mode are not built.
bool MainWnd::IsAutoFeatureMode() const { return false; }


// The edit-point dialog of the program editor is not built: it never takes a point.
bool MainWnd::CaptureEditPoint(double, double, double, double, int) { return false; }
