// The main window as the coordinate-system commands' host: Orient, Align (also Pivot and Offset Align),
// Origin, Rotate, Translate, ICS to PCS and quick PCS with their enabling, what the commands ask of the
// window, and the dialogs of the PCS menu, the joystick's system and the fitted constructions.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/axisselect.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/coordsys/fitdialog.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/pcscomponentnamedlg.h"
#include "ornvik/coordsys/pcsvectordlg.h"
#include "ornvik/coordsys/pcstranslatedlg.h"
#include "ornvik/coordsys/rotatepcsdlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/dataentry.h"
#include "mainwnd.h"

// The automatic run replays the steps while the menu commands are disabled.
void MainWnd::OnPcsOrient() {
    if (autoRunActive > 0 || m_pcsCommands.IsEnabled(ID_PCS_ORIENT)) m_pcsCommands.OnOrient();
}

// Serves several align commands through their id. It returns TRUE even when the command is
// refused, so the caller sees the message as handled.
BOOL MainWnd::OnPcsAlign(UINT nID) {
    if (autoRunActive > 0 || m_pcsCommands.IsEnabled(nID)) m_pcsCommands.OnAlign(nID);
    return TRUE;
}

void MainWnd::OnPcsOriginCmd() { OnPcsOrigin(0); }

// Mode 0 is the menu command, sent by OnPcsOriginCmd, and must pass the enabling test. A nonzero
// mode skips the test and is handed on as it is.
void MainWnd::OnPcsOrigin(int mode) {
    if (mode != 0 || m_pcsCommands.IsEnabled(ID_PCS_ORIGIN)) m_pcsCommands.OnOrigin(mode);
}

void MainWnd::OnUpdatePcs(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pcsCommands.IsEnabled(pCmdUI->m_nID)); }

// The number is narrowed to 16 bits, so n must lie between -32768 and 32767 to reach the right
// feature.
ent_tp* MainWnd::GetPcsFeature(int n) { return GetFeature(std::int16_t(n), true, false); }

bool MainWnd::IsPcsProgramEmpty() { return IsProgramEmpty(0); }

ent_tp* MainWnd::RecordPcsStep(UINT command, double value, const CString& text) {
    return CreateCommandFeature(command, value, text);
}

// During an automatic run the program's attributes are applied before the step goes to
// OutputFeature; the other order would output the step without them.
void MainWnd::OutputPcsStep(ent_tp* step) {
    ShowPrompt(step->GetStepText());
    if (autoRunActive > 0) ApplyProgramStepAttributes(step);
    OutputFeature(step);
}

bool MainWnd::RefusePcsRepeat(int previous, int present) { return RefuseRepeatedAction(previous, present) != FALSE; }

// Corrects the point in place for the stylus of the feature, unless its method letter rules that
// out. For method ids 211 and 212 the letter 'C' alone leaves the point as it is; for other ids
// 'A', 'C', 'H' and 'L' do. So a feature with method 'A' is compensated under id 211 but left
// alone under id 0.
void MainWnd::CompensateOriginPoint(double* point, const ent_tp& f) {
    const bool byCommand = f.methodId == 211 || f.methodId == 212;
    if (byCommand ? f.method == 'C' : (f.method == 'A' || f.method == 'C' || f.method == 'H' || f.method == 'L'))
        return;
    // The method id is passed on for 211 and 212; other features pass 0.
    TheStylusDb().CompensateByDirection(point, CurrentPcsSlot, f.stylusId, f.plane, byCommand ? f.methodId : 0);
}

void MainWnd::ShowPcsMessage(UINT stringId) {
    // The string id serves twice, as the text to load and as the help id of the box.
    AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OK | MB_ICONEXCLAMATION, stringId);
}

bool MainWnd::AskPcsYesNo(UINT stringId) {
    return AfxMessageBox(AfxLoadString(stringId).c_str(), MB_YESNO | MB_ICONQUESTION, stringId) == IDYES;
}

void MainWnd::RedrawPcsViews() {
    Invalidate();
    RedrawGraphics();
}

// The three choices and the prompt id go to the axis dialog, whose Select result is returned
// untouched, so the caller must know its values.
int MainWnd::SelectPcsAxis(UINT promptId, const char* const choices[3]) {
    CAxisSelect dlg(choices, promptId, this);
    return dlg.Select();
}

// Asks for a number within plus and minus 32767 at the display precision. On Cancel it returns
// false and *value keeps what the caller had put there.
bool MainWnd::AskPcsValue(UINT labelId, UINT promptId, double* value) {
    CDataEntry dlg(this);
    dlg.SetValueAndRange(-32767.0, 0.0, 32767.0, displayPrecision, promptId, labelId);
    if (dlg.DoModal() != IDOK) return false;
    *value = dlg.GetValue();
    return true;
}

void MainWnd::ClearPcsHits() { ClearHits(*this); }

BOOL MainWnd::OnPcsRotateTranslate(UINT nID) {
    // Pivot Align is enabled under the same condition as Rotate, so its id is exchanged for the
    // test alone; OnRotateTranslate still receives the id that was chosen. A refused command
    // returns TRUE and counts as handled.
    if (!m_pcsCommands.IsEnabled(nID == ID_PCS_PIVOT_ALIGN ? ID_PCS_ROTATE : nID)) return TRUE;
    return m_pcsCommands.OnRotateTranslate(nID);
}

void MainWnd::ApplyPcsRotateTranslate(const double* values, UINT command) {
    m_pcsCommands.ApplyRotateTranslate(values, command);
}

void MainWnd::OnPcsIcsToPcs() {
    if (autoRunActive > 0 || m_pcsCommands.IsEnabled(ID_PCS_ICS_TO_PCS)) m_pcsCommands.OnIcsToPcs();
}

BOOL MainWnd::OnPcsQuick(UINT nID) { return m_pcsCommands.OnQuick(nID); }

// Returns false on Cancel and leaves both outputs untouched. After OK they are zeroed before the
// dialog fills them, so the caller gets defined values even for one the dialog does not set.
bool MainWnd::AskPcsRotation(int* axis, double* degrees) {
    CRotatePcsDlg dlg(this);
    if (dlg.DoModal() != IDOK) return false;
    *axis = 0;
    *degrees = 0.0;
    dlg.GetRotation(*axis, *degrees);
    return true;
}

// The offsets array must hold three values. True means that the user chose OK and that GetValues
// reported 0; a nonzero code from GetValues looks to the caller the same as Cancel.
bool MainWnd::AskPcsTranslation(double* offsets, int* code, int* directions) {
    CPcsTranslateDlg dlg(this);
    // The dialog works from the current system's number, a program feature and the current stylus
    // radius, so this must come before DoModal.
    dlg.SetContext(PcsRecord(CurrentPcsSlot).number, GetFeature(-1, true, false), TheStylusDb().GetCurrentRadius());
    if (dlg.DoModal() != IDOK) return false;
    return dlg.GetValues(offsets[0], offsets[1], offsets[2], *code, *directions) == 0;
}

void MainWnd::ShowPcsNote(UINT stringId) {
    AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OK | MB_ICONQUESTION, stringId);
}

void MainWnd::ReloadPcsToolBar() { ReloadToolBar(kFeatureToolBar); }

void MainWnd::OnJoystickPcsVectoring() {
    CPcsVectorDlg dlg(this);
    const int number = PcsRecord(CurrentPcsSlot).number;
    // A record number of -1 is shown as 0; other numbers are offered as they are.
    dlg.SetNumber(number == -1 ? 0 : number);
    // PcsNumberCounter gives the dialog its upper bound. The chosen number takes effect after OK
    // alone.
    dlg.SetHighest(PcsNumberCounter);
    if (dlg.DoModal() == IDOK) ApplyJoystickPcsVectoring(dlg.GetNumber());
}

void MainWnd::OnPcsComponentBuilder() {
    CPcsComponentNameDlg dlg(GetProgramObject(1)->steps, this);
    dlg.DoModal();
}

void MainWnd::OnFitFeatures() {
    // The dialog's choice indexes this table, so the order must match the order of its choices:
    // choice 0 starts a line, 2 a plane and 5 a sphere. The table is static, so the callback can
    // use it without capturing it.
    static constexpr UINT kConstructions[6] = {ID_CONSTRUCT_LINE,     ID_CONSTRUCT_CIRCLE, ID_CONSTRUCT_PLANE,
                                               ID_CONSTRUCT_CYLINDER, ID_CONSTRUCT_CONE,   ID_CONSTRUCT_SPHERE};
    // The first callback starts the chosen construction through the normal command handler; the
    // second withdraws the session's command and blanks the prompt. Both work on this window while
    // the modal dialog is still open.
    CFitDialog dlg([this](int choice) { OnConstruct(kConstructions[choice]); },
                   [this] {
                       session.command = 0;
                       ShowPrompt(CString());
                   });
    dlg.DoModal();
}
