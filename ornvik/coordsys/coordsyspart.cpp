// The coordinate-system part's commands: Orient, Align (also Pivot and Offset Align), Origin, Rotate,
// Translate, ICS to PCS and quick PCS with their enabling, the answers of the commands' host that are the
// coordinate systems' own, and the dialogs of the PCS menu, the joystick's system and the fitted
// constructions.
#include "ornvik/coordsys/coordsyspart.h"
#include "ornvik/construct/constructforcoordsys.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/coordsys/fitdialog.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/pcscomponentnamedlg.h"
#include "ornvik/coordsys/pcstranslatedlg.h"
#include "ornvik/coordsys/pcsvectordlg.h"
#include "ornvik/coordsys/rotatepcsdlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/machineforcoordsys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/measureforcoordsys.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"

// A range whose two ends are the same id is used because this form passes the command number to
// the handler. That lets Align, Pivot Align and Offset Align share OnPcsAlign and still be told
// apart.
BEGIN_MESSAGE_MAP(CCoordSysPart, CCmdTarget)
    ON_COMMAND(ID_FIT_FEATURES, OnFitFeatures)
    ON_COMMAND(ID_ONE_STEP_PCS, OnOneStepPcs)
    ON_UPDATE_COMMAND_UI(ID_ONE_STEP_PCS, OnUpdateOneStepPcs)
    ON_COMMAND(ID_PCS_ORIENT, OnPcsOrient)
    ON_COMMAND_EX_RANGE(ID_PCS_ALIGN, ID_PCS_ALIGN, OnPcsAlign)
    ON_COMMAND_EX_RANGE(ID_PCS_PIVOT_ALIGN, ID_PCS_PIVOT_ALIGN, OnPcsAlign)
    ON_COMMAND_EX_RANGE(ID_PCS_OFFSET_ALIGN, ID_PCS_OFFSET_ALIGN, OnPcsAlign)
    ON_COMMAND(ID_PCS_ORIGIN, OnPcsOriginCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_PCS_ORIENT, ID_PCS_ORIGIN, OnUpdatePcs)
    ON_UPDATE_COMMAND_UI(ID_PCS_PIVOT_ALIGN, OnUpdatePcs)
    ON_UPDATE_COMMAND_UI(ID_PCS_OFFSET_ALIGN, OnUpdatePcs)
    ON_COMMAND_EX_RANGE(ID_PCS_ROTATE, ID_PCS_TRANSLATE, OnPcsRotateTranslate)
    ON_UPDATE_COMMAND_UI_RANGE(ID_PCS_ROTATE, ID_PCS_TRANSLATE, OnUpdatePcs)
    ON_COMMAND(ID_PCS_ICS_TO_PCS, OnPcsIcsToPcs)
    ON_UPDATE_COMMAND_UI(ID_PCS_ICS_TO_PCS, OnUpdatePcs)
    ON_COMMAND_EX_RANGE(ID_QUICK_PCS, ID_QUICK_PCS_ORIGIN_3, OnPcsQuick)
    ON_UPDATE_COMMAND_UI(ID_QUICK_PCS, OnUpdateQuickPcs)
    ON_COMMAND(ID_JOYSTICK_PCS_VECTORING, OnJoystickPcsVectoring)
    ON_COMMAND(ID_PCS_COMPONENT_BUILDER, OnPcsComponentBuilder)
    ON_COMMAND(ID_WCS_SETUP, OnWcsSetup)
    ON_UPDATE_COMMAND_UI(ID_WCS_SETUP, OnUpdateWcs)
    ON_COMMAND(ID_BUILD_CLEARANCE_CS, OnBuildClearanceCs)
    ON_COMMAND(ID_FCS_MANAGER, OnFcsManager)
    ON_UPDATE_COMMAND_UI(ID_FCS_MANAGER, OnUpdateFcsManager)
    ON_COMMAND(ID_RECALL_PCS, OnRecallPcs)
    ON_UPDATE_COMMAND_UI(ID_RECALL_PCS, OnUpdateRecallPcs)
    ON_COMMAND(ID_PCS_VIEWER, OnPcsViewer)
END_MESSAGE_MAP()

// The automatic run replays the steps while the menu commands are disabled.
CCoordSysPart::CCoordSysPart(CCoordSysHost& host) : m_pcsCommands(host, host.FeatureHost()), m_host(host) {}

// Fetched from the feature host at each call and not kept, so this part holds no second reference
// to the table that could go stale.
CPcsTable& CCoordSysPart::Pcs() const { return m_host.FeatureHost().pcs; }

void CCoordSysPart::OnPcsOrient() {
    // During a run the enabling is not consulted at all, since it would block the replayed step.
    // Outside a run a disabled command is silently dropped.
    if (m_host.FeatureHost().runStatus.Active() || m_pcsCommands.IsEnabled(ID_PCS_ORIENT)) m_pcsCommands.OnOrient();
}

BOOL CCoordSysPart::OnPcsAlign(UINT nID) {
    if (m_host.FeatureHost().runStatus.Active() || m_pcsCommands.IsEnabled(nID)) m_pcsCommands.OnAlign(nID);
    // TRUE even when the command was dropped: it counts as handled, so it is not routed on to
    // another target.
    return TRUE;
}

void CCoordSysPart::OnPcsOriginCmd() { OnPcsOrigin(0); }

void CCoordSysPart::OnPcsOrigin(int mode) {
    // The mode, not the run status, marks a replay here. Modes other than 0 skip the enabling
    // test, while mode 0 must pass it even during a run.
    if (mode != 0 || m_pcsCommands.IsEnabled(ID_PCS_ORIGIN)) m_pcsCommands.OnOrigin(mode);
}

// Asks the same test the handlers use, so the menu state and what a command really does cannot
// drift apart.
void CCoordSysPart::OnUpdatePcs(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pcsCommands.IsEnabled(pCmdUI->m_nID)); }

void CCoordSysPart::CompensateOriginPoint(double* point, const ent_tp& f) const {
    // Method ids 211 and 212 narrow the exceptions to 'C' and are passed on to the compensation;
    // other ids are passed as 0. So method 'A' with id 211 is compensated, but with id 5 it
    // returns with the point untouched.
    const bool byCommand = f.methodId == 211 || f.methodId == 212;
    if (byCommand ? f.method == 'C' : (f.method == 'A' || f.method == 'C' || f.method == 'H' || f.method == 'L'))
        return;
    TheStylusDb().CompensateByDirection(point, Pcs().current, f.stylusId, f.plane, byCommand ? f.methodId : 0);
}

BOOL CCoordSysPart::OnPcsRotateTranslate(UINT nID) {
    // Pivot Align borrows only the enabling of Rotate. The original nID goes on to
    // OnRotateTranslate, which can still distinguish the two.
    if (!m_pcsCommands.IsEnabled(nID == ID_PCS_PIVOT_ALIGN ? ID_PCS_ROTATE : nID)) return TRUE;
    return m_pcsCommands.OnRotateTranslate(nID);
}

void CCoordSysPart::ApplyPcsRotateTranslate(const double* values, UINT command) {
    // Replay from recorded values: neither the enabling nor a dialog stands in the way, so the
    // caller answers for the values and the command.
    m_pcsCommands.ApplyRotateTranslate(values, command);
}

void CCoordSysPart::OnPcsIcsToPcs() {
    if (m_host.FeatureHost().runStatus.Active() || m_pcsCommands.IsEnabled(ID_PCS_ICS_TO_PCS))
        m_pcsCommands.OnIcsToPcs();
}

BOOL CCoordSysPart::OnPcsQuick(UINT nID) { return m_pcsCommands.OnQuick(nID); }

// The measuring part decides this enabling, not m_pcsCommands. SetMeasure must have been called
// before the first menu update, as the pointer starts out null.
void CCoordSysPart::OnUpdateQuickPcs(CCmdUI* pCmdUI) { pCmdUI->Enable(m_measure->MeasureAvailable(pCmdUI->m_nID)); }

bool CCoordSysPart::AskPcsRotation(int* axis, double* degrees) {
    CRotatePcsDlg dlg(m_host.Frame());
    // On cancel the caller's axis and angle stay untouched. After OK they are zeroed first, so
    // GetRotation starts from defined values.
    if (dlg.DoModal() != IDOK) return false;
    *axis = 0;
    *degrees = 0.0;
    dlg.GetRotation(*axis, *degrees);
    return true;
}

bool CCoordSysPart::AskPcsTranslation(double* offsets, int* code, int* directions) {
    CPcsTranslateDlg dlg(m_host.Frame());
    dlg.SetContext(Pcs().Record(Pcs().current).number, m_host.GetPcsFeature(-1), TheStylusDb().GetCurrentRadius());
    if (dlg.DoModal() != IDOK) return false;
    // GetValues reports success as 0. Any other result returns false just like a cancel, but the
    // outputs may already have been written, so a caller must use them only after true.
    return dlg.GetValues(offsets[0], offsets[1], offsets[2], *code, *directions) == 0;
}

void CCoordSysPart::OnJoystickPcsVectoring() {
    CPcsVectorDlg dlg(Pcs(), m_host.Frame());
    // The record's number is what the operator knows, and it differs from the slot index in
    // `current`. A number of -1 is offered as 0 in the dialog.
    const int number = Pcs().Record(Pcs().current).number;
    dlg.SetNumber(number == -1 ? 0 : number);
    dlg.SetHighest(Pcs().counter);
    if (dlg.DoModal() == IDOK) m_machine->ApplyJoystickPcsVectoring(dlg.GetNumber());
}

void CCoordSysPart::OnPcsComponentBuilder() {
    CPcsComponentNameDlg dlg(m_host.FeatureHost().GetProgramObject(1)->steps, m_host.Frame());
    dlg.DoModal();
}

void CCoordSysPart::OnFitFeatures() {
    // Indexed directly by the dialog's choice, 0 to 5, so the order must match the choices of
    // CFitDialog: choice 1 starts the circle construction. A new entry has to be added in both
    // places.
    static constexpr UINT kConstructions[6] = {ID_CONSTRUCT_LINE,     ID_CONSTRUCT_CIRCLE, ID_CONSTRUCT_PLANE,
                                               ID_CONSTRUCT_CYLINDER, ID_CONSTRUCT_CONE,   ID_CONSTRUCT_SPHERE};
    // Both callbacks capture `this` and run no later than the life of this local dialog, which the
    // part outlives.
    CFitDialog dlg([this](int choice) { m_construct->OnConstruct(kConstructions[choice]); },
                   [this] {
                       // CommandUnderWay returns a reference, so this assignment clears the host's
                       // own value; the empty prompt then brings back the idle text.
                       m_host.CommandUnderWay() = 0;
                       m_host.ShowPrompt(CString());
                   });
    dlg.DoModal();
}
