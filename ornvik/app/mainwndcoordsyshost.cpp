/*
 * Answers the coordinate-system part with the main window's means: steps are recorded and output
 * through the program part, questions go to message boxes and dialogs, and redraws go to the
 * frame, the graphic window or the status window. A step is usually made by RecordPcsStep and
 * later handed to OutputPcsStep, which completes it before it goes out. The document supplies the
 * session's command, the run status and the coordinate systems. The run part is reached through a
 * pointer that has to be set before a program runs.
 */
#include "mainwndcoordsyshost.h"
#include "ornvik/model/programrunforcad.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/axisselect.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/quickview.h"
#include "ornvik/ui/dataentry.h"
#include "framework/core/oneof.h"
#include "mainwnd.h"

// The number is cut to 16 bits, so n has to lie between -32768 and 32767 to reach the feature that
// was meant.
ent_tp* CMainWndCoordSysHost::GetPcsFeature(int n) { return m_wnd.GetFeature(std::int16_t(n), true, false); }

bool CMainWndCoordSysHost::IsPcsProgramEmpty() { return m_document.IsProgramEmpty(0); }

ent_tp* CMainWndCoordSysHost::RecordPcsStep(UINT command, double value, const CString& text) {
    return m_wnd.Program().CreateCommandFeature(command, value, text);
}

// The step must not be null, as it is read at once for its text and its code.
void CMainWndCoordSysHost::OutputPcsStep(ent_tp* step) {
    m_wnd.ShowPrompt(step->GetStepText());
    // An established system ends its set-up: the hits counted for its last feature are no longer asked for.
    if (IsOneOf(step->GetStepCode(), {kStepPcsStatusOff, kStepTranslate, kStepRotate, kStepTranslateSize}))
        m_wnd.m_StatusWnd.SetCount(-1);
    // The attributes go in before the output, so that the step is already complete when
    // OutputFeature gets it. Outside a run m_run is not touched and may still be null.
    if (m_document.runStatus.Active()) m_run->ApplyProgramStepAttributes(step);
    m_wnd.Program().OutputFeature(step, 0, false);
}

// A reference into the document's session: the caller can both read the command under way and set
// it.
int& CMainWndCoordSysHost::CommandUnderWay() { return m_document.session.command; }

// MainWnd::CreateCommandFeature stores its command here once it has made a step; a step that could
// not be made leaves the old value.
int CMainWndCoordSysHost::GetLastStepCommand() const { return m_wnd.m_nLastCommand; }

bool CMainWndCoordSysHost::RefusePcsRepeat(int previous, int present) {
    return m_wnd.Measure().RefuseRepeatedAction(previous, present) != FALSE;
}

void CMainWndCoordSysHost::CompensateOriginPoint(double* point, const ent_tp& feature) {
    m_wnd.CoordSys().CompensateOriginPoint(point, feature);
}

// The string's id is passed a second time as the box's help id.
void CMainWndCoordSysHost::ShowPcsMessage(UINT stringId) {
    AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OK | MB_ICONEXCLAMATION, stringId);
}

// Only an explicit Yes gives true; any other result, a failed box included, counts as No.
bool CMainWndCoordSysHost::AskPcsYesNo(UINT stringId) {
    return AfxMessageBox(AfxLoadString(stringId).c_str(), MB_YESNO | MB_ICONQUESTION, stringId) == IDYES;
}

void CMainWndCoordSysHost::RedrawPcsViews() {
    m_wnd.Invalidate();
    m_wnd.m_GraphicWin.OnRefresh();
}

void CMainWndCoordSysHost::SavePcsRecoveryCopy() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }

void CMainWndCoordSysHost::PostPcsCommand(UINT command) { m_wnd.PostCommand(command); }

int CMainWndCoordSysHost::SelectPcsAxis(UINT promptId, const char* const choices[3]) {
    CAxisSelect dlg(choices, promptId, &m_wnd);
    return dlg.Select();
}

// The entry is bounded by -32767 and 32767. The caller's value is not read, so the dialog does not
// start from it, and it is written only on OK, so a cancelled entry leaves it as it was.
bool CMainWndCoordSysHost::AskPcsValue(UINT labelId, UINT promptId, double* value) {
    CDataEntry dlg(&m_wnd);
    dlg.SetValueAndRange(-32767.0, 0.0, 32767.0, displayPrecision, promptId, labelId);
    if (dlg.DoModal() != IDOK) return false;
    *value = dlg.GetValue();
    return true;
}

void CMainWndCoordSysHost::ClearPcsHits() { ClearHits(m_document); }

bool CMainWndCoordSysHost::AskPcsRotation(int* axis, double* degrees) {
    return m_wnd.CoordSys().AskPcsRotation(axis, degrees);
}

bool CMainWndCoordSysHost::AskPcsTranslation(double* offsets, int* code, int* directions) {
    return m_wnd.CoordSys().AskPcsTranslation(offsets, code, directions);
}

// Differs from ShowPcsMessage only in its icon; there is just an OK button and no answer comes
// back.
void CMainWndCoordSysHost::ShowPcsNote(UINT stringId) {
    AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OK | MB_ICONQUESTION, stringId);
}

void CMainWndCoordSysHost::ReloadPcsToolBar() { m_wnd.ReloadToolBar(kFeatureToolBar); }

void CMainWndCoordSysHost::StartPcsMeasuring(UINT command) { m_wnd.Measure().OnMeasure(command); }

// Goes straight to the output: unlike OutputPcsStep it shows no prompt, leaves the hit count alone
// and applies no run attributes.
void CMainWndCoordSysHost::OutputFcsStep(ent_tp* step) { m_wnd.Program().OutputFeature(step, 0, false); }

void CMainWndCoordSysHost::FitPcsView() { m_wnd.ZoomFit(); }

void CMainWndCoordSysHost::RestorePcsPrompt() { m_wnd.ShowPrompt(CString()); }

bool CMainWndCoordSysHost::IsRotaryWcsActive() { return m_wnd.CoordSys().IsRotaryWcsActive(); }

bool CMainWndCoordSysHost::SwitchRotaryWcs(bool on) { return m_wnd.CoordSys().SwitchRotaryWcs(on); }

void CMainWndCoordSysHost::ShowPcsTableList() {
    CQuickView view(m_document.pcs, &m_document, &m_wnd);
    // The mode is set before DoModal, so the view opens on the coordinate systems.
    view.m_nMode = CQuickView::kCoordinateSystems;
    view.DoModal();
}

CWnd* CMainWndCoordSysHost::Frame() { return &m_wnd; }

CFeatureHost& CMainWndCoordSysHost::FeatureHost() { return m_document; }

void CMainWndCoordSysHost::ShowPrompt(const CString& text) { m_wnd.ShowPrompt(text); }

// Marks only the frame for repainting; RedrawPcsViews also refreshes the graphic window.
void CMainWndCoordSysHost::Repaint() { m_wnd.Invalidate(); }

void CMainWndCoordSysHost::RedrawStatus() { m_wnd.m_StatusWnd.Invalidate(); }

ent_tp* CMainWndCoordSysHost::RecordRunCommand(UINT command, double value, const CString& text) {
    return m_wnd.Program().RecordRunCommand(command, value, text);
}
