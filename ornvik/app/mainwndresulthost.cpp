#include "mainwndresulthost.h"
#include <cmath>
#include <cstdlib>
#include "mainwnd.h"
#include "mainwndcommands.h"
#include "mainwndlayout.h"
#include "ornvik/coordsys/fcsselectiondlg.h"
#include "ornvik/coordsys/pcstranslatedlg.h"
#include "ornvik/coordsys/rotatepcsdlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/dataattribviewer.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/report/quickview.h"
#include "mainwndtolerancehost.h"
#include "ornvik/machine/motionadjustdlg.h"
#include "ornvik/measure/targetpoint.h"
#include "ornvik/model/mainobject.h"
#include "mainwndunits.h"
#include "editcommands.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/construct/featurerecall.h"
#include "ornvik/tolerance/orntol.h"
#include "ornvik/model/enttp.h"
#include "ornvik/program/evaltol.h"
#include "ornvik/program/featcharacteristics.h"

void CMainWndResultHost::SaveRecoveryFile() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }
void CMainWndResultHost::OnStopAutoRun() { m_wnd.OnStopAutoRun(); }
const CGraphicSelection& CMainWndResultHost::GetGraphicSelection() const { return m_wnd.m_GraphicWin.m_Selection; }
CCadReplay& CMainWndResultHost::GetCadReplay() { return m_wnd.m_Cad.GetCadReplay(); }
const CProfileModel* CMainWndResultHost::GetProfileModel() const { return m_wnd.m_Cad.GetProfileModel(); }
void CMainWndResultHost::CloseProfiler() { m_wnd.CloseProfiler(); }
void CMainWndResultHost::AddEditHistoryEntry(const CString& text) { m_wnd.m_MeasureHost.AddEditHistoryEntry(text); }
int CMainWndResultHost::ChooseFeatureNumber(UINT promptId) {
    CFeatureRecall dialog(m_document.pcs, &m_wnd, &m_wnd.m_ConstructHost, &m_document, &m_document);
    dialog.SetRange(1, m_document.lastFeatureNumber, promptId);
    if (dialog.DoModal() != IDOK) return 0;
    int number = 0;
    dialog.GetFeature(number);
    return number;
}
double CMainWndResultHost::EvalCircularity(const ent_tp& circle) { return ::EvalCircularity(circle); }

INT_PTR CMainWndResultHost::RunFeatureProperties(CFeatureProperties& p) {
    CFeatCharacteristics dialog(&m_wnd);
    if (p.expanded)
        dialog.SetExpanded();
    else
        dialog.SetCollapsed();
    dialog.SetFeature(m_document.GetProgramObject(1), p.uniqueId);
    dialog.SetDisplay(p.display);
    dialog.SetPrecision(p.precision);
    dialog.SetNumberText(p.pcsNumber);
    dialog.SetAngleKind(p.angleKind);
    // The graphics' own default for a feature without a colour, by its render mode.
    const CGraphicWin& graphics = m_wnd.m_GraphicWin;
    const float* def = graphics.m_RenderMode == 1 ? graphics.m_FeatureColor : graphics.m_WireColor;
    const double rgb[3] = {def[0], def[1], def[2]};
    dialog.SetDefaultColor(rgb);
    const INT_PTR answer = dialog.DoModal();
    if (answer != IDOK) return answer;
    p.name = dialog.GetName();
    p.units = dialog.GetUnits();
    p.coordinates = dialog.GetCoordinates();
    p.angles = dialog.GetAngles();
    p.deleted = dialog.GetDeleted();
    p.display = dialog.GetDisplay();
    p.precision = dialog.GetPrecision();
    p.angleKind = dialog.GetAngleKind();
    return answer;
}

INT_PTR CMainWndResultHost::RunFeatureAveraging(ent_tp& feature) {
    CEvalTol dialog(&m_wnd);
    dialog.SetFeature(&feature);
    return dialog.DoModal();
}

void CMainWndResultHost::ShowFeatureInGraphics(const ent_tp& feature, bool shown) {
    if (shown)
        m_wnd.m_GraphicWin.DrawFeature(int(feature.GetUniqueId()));
    else
        m_wnd.m_GraphicWin.DeleteDisplayList(int(feature.GetUniqueId()));
}

void CMainWndResultHost::RebuildProfileBandDrawing(const ent_tp& step) {
    m_wnd.m_GraphicWin.RebuildProfileBandList(step);
}

void CMainWndResultHost::SendMainCommand(UINT id) { m_wnd.SendMessage(WM_COMMAND, id, 0); }
void CMainWndResultHost::SyncResultSelection() { m_wnd.m_GraphicHost.SyncResultSelection(); }

void CMainWndResultHost::CircularProfile(int featureNumber) {
    m_wnd.m_pCommands->CircularProfile().CircularProfile(featureNumber);
}
void CMainWndResultHost::RunQuickView(ent_tp& step) {
    CQuickView view(m_document.pcs, &m_document, &m_wnd);
    view.m_pFeature = &step;
    view.DoModal();
}

void CMainWndResultHost::RunAttributeViewer(const CDataArray& attributes, int mode, int pcsSlot,
                                            const CString& igesPath) {
    CDataAttribViewer viewer(m_wnd.m_GraphicWin, &m_wnd);
    viewer.m_nMode = mode;
    viewer.m_nPcsSlot = pcsSlot;
    viewer.m_strIgesPath = igesPath;
    viewer.m_pAttributes = new CDataArray;
    *viewer.m_pAttributes = attributes;
    viewer.DoModal();
}

INT_PTR CMainWndResultHost::ChooseFcs(int currentFcs, int& chosen) {
    CFcsSelectionDlg dialog(&m_wnd);
    dialog.SetCurrentFcs(currentFcs);
    const INT_PTR answer = dialog.DoModal();
    if (answer == IDOK) chosen = dialog.GetSelectedFcs();
    return answer;
}

namespace {
// The dialogs let digits, points and signs through; "1.2.3" or "-" is still no number.
bool IsNumberOrEmpty(const CString& text) {
    if (text.IsEmpty()) return true;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end && *end == 0 && std::isfinite(value);
}

bool AllNumbers(const CPcsValuesDlg& dialog) {
    for (int axis = 0; axis < 3; ++axis)
        if (!IsNumberOrEmpty(dialog.GetValueText(axis))) return false;
    return true;
}
}  // namespace

INT_PTR CMainWndResultHost::RunTranslateEdit(const ent_tp& step, CPcsValueEdit& edit) {
    CPcsTranslateDlg dialog(&m_wnd);
    dialog.SetEditMode(true);
    dialog.SetContext(IsPcsSlot(step.pcsSlot) ? m_document.pcs.Record(step.pcsSlot).number : 0, nullptr, 0.0);
    dialog.ShowStep(step);
    const INT_PTR answer = dialog.DoModal();
    if (answer != IDOK) return answer;
    edit.numbers = AllNumbers(dialog);
    int command = 0, directions = 0;
    edit.any = dialog.GetValues(edit.values[0], edit.values[1], edit.values[2], command, directions) == 0;
    return answer;
}

INT_PTR CMainWndResultHost::RunRotateEdit(const ent_tp& step, CPcsValueEdit& edit) {
    CRotatePcsDlg dialog(&m_wnd);
    dialog.SetEditMode(true);
    dialog.ShowStep(step);
    const INT_PTR answer = dialog.DoModal();
    if (answer != IDOK) return answer;
    edit.numbers = AllNumbers(dialog);
    edit.any = dialog.GetRotation(edit.axis, edit.degrees);
    return answer;
}
// The frame has no fixed layout of its own: the panes are laid out again.
void CMainWndResultHost::RestoreNormalView() { m_wnd.m_pCommands->Layout().LayoutPanes(); }
bool CMainWndResultHost::RunProfileBand(ProfileBandValues& values) { return RunProfileBandDialog(values); }

INT_PTR CMainWndResultHost::RunTargetPoint(CTargetSettings& t) {
    CTargetPoint dialog(&m_wnd);
    dialog.SetTarget(t.on ? 1 : 0, t.retries, t.axis, t.target, t.band, t.unitFactor);
    const INT_PTR answer = dialog.DoModal();
    if (answer != IDOK) return answer;
    t.on = dialog.m_nUseTarget != 0;
    t.retries = dialog.m_nRetries;
    t.axis = dialog.m_nAxis;
    t.target = dialog.m_dTarget;
    t.band = dialog.m_dBand;
    return answer;
}

INT_PTR CMainWndResultHost::RunMotionAdjust(ent_tp& feature) {
    if (!feature.motionPath) return 0;
    COneStepAdjustDlg dialog(feature, &m_wnd);
    return dialog.DoModal();
}

void CMainWndResultHost::ShowPrompt(const CString& text) { m_wnd.ShowPrompt(text); }
void CMainWndResultHost::GroupEditHistory(bool grouped) {
    if (m_wnd.m_pEditHistory) m_wnd.m_pEditHistory->SetMultipleEntry(grouped);
}
void CMainWndResultHost::ClearGraphicSelection() {
    m_wnd.m_GraphicWin.ClearSelection();
    m_wnd.m_GraphicWin.Invalidate();
}
int CMainWndResultHost::DeleteFeatNo(int featureNumber) { return m_wnd.m_pCommands->Edit().DeleteFeatNo(featureNumber); }

bool CMainWndResultHost::IsPointDeleteMode() const { return m_wnd.m_GraphicWin.IsPointDeleteMode(); }
void CMainWndResultHost::StartPointDeleteMode(const ent_tp& step) { m_wnd.m_GraphicWin.StartPointDeleteMode(step); }
void CMainWndResultHost::ProcessPointDelete() { m_wnd.m_GraphicWin.OnProcessPointDelete(); }
void CMainWndResultHost::RedrawGraphics() {
    m_wnd.m_GraphicWin.OnRedraw();
    m_wnd.m_GraphicWin.OnRefresh();
}
void CMainWndResultHost::RecordCommandStep(UINT command) { m_wnd.m_pCommands->Units().RecordSwitchStep(command); }
