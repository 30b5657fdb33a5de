/*
 * Runs the dialog that steps a machine through a list of points along one axis and pairs a laser
 * reading with the machine position at each, as calibration or validation rows. A timer drives it:
 * each tick refreshes the readouts and moves a small state machine from moving to dwell, where a
 * steady reading lets the point be captured, then on to the next point. MoveToCurrentPoint sets
 * that machine going and AdvancePass ends it after the last point. The result control holds one of
 * the two lists at a time, so m_nListMode must match its contents whenever they are stored in the
 * document.
 */
#include "autocalibrate.h"
#include <cmath>
#include <cstdlib>
#include "dataentry.h"
#include "framework/gui/msgbox.h"
#include "laserconfigdlg.h"
#include "mainfrm.h"
#include "orncalibration.h"
#include "orncalibrationdoc.h"
#include "resource.h"

namespace {
constexpr UINT_PTR kTickTimer = 1;
// Sets the precision of captured rows as well as of the display, because ShownValue rounds with
// it. The log lines and EditPosition spell out six decimals themselves and would not follow a
// change here.
constexpr int kDecimals = 6;
constexpr short kSpeedCode = 50;
constexpr const char* kPointSound = "MPPoint";
// These three tables are indexed by axis, 0 to 2 for X, Y and Z, in step with m_strStart, m_strEnd
// and m_dRawPos.
constexpr UINT kStartIds[3] = {IDC_START_X, IDC_START_Y, IDC_START_Z};
constexpr UINT kEndIds[3] = {IDC_END_X, IDC_END_Y, IDC_END_Z};
constexpr UINT kDroIds[3] = {IDC_DRO_X, IDC_DRO_Y, IDC_DRO_Z};

struct CPanel {
    const char* caption;
    std::vector<UINT> ids;
};
// The index is the panel button's offset from IDC_PANEL_FIRST, so the entries must stay in button
// order. ShowPanel has the count 5 and the top index 4 written out, so a new panel needs changes
// there too. The offset button has a separate id in each of three panels, and all three ids lead
// to OnDroOffset.
const CPanel kPanels[5] = {
    {"Auto Run Parameters",
     {1156, IDC_STEP, 1157, IDC_POS_TOL, 1160, IDC_VAL_LIMIT, 1158, IDC_START_X, IDC_START_Y, IDC_START_Z,
      IDC_SET_START, 1159, IDC_END_X, IDC_END_Y, IDC_END_Z, IDC_SET_END, 1172, 1161, 1173, IDC_OFFSET_RUN_PARAMS,
      IDC_EDIT_START, IDC_EDIT_END}},
    {"DRO Tools",
     {1175, IDC_AXIS_X, IDC_AXIS_Y, IDC_AXIS_Z, 1168, IDC_DRO_X, IDC_DRO_Y, IDC_DRO_Z, IDC_LASER_VALUE,
      IDC_DRO_TOGGLE, IDC_OFFSET_DRO_TOOLS}},
    {"Motion Jogger Tools",
     {1165, IDC_JOG_VALUE, IDC_ABS_MOVE, IDC_REL_MOVE, IDC_JOG_MOTORS, IDC_SPEED, IDC_RESET_DCC}},
    {"Laser Setup Tools",
     {IDC_CONFIG, IDC_LASER_RESET, IDC_OFFSET_LASER_TOOLS, 1169, IDC_DWELL_VALUE, 1189, IDC_DWELL_PRECISION}},
    {"Result Edit Tools",
     {IDC_AUTO_APPEND, IDC_APPEND, IDC_UPDATE_ROW, IDC_DELETE_ROW, IDC_CLEAR_LIST, IDC_DELETE_ALL}},
};

// What a field shows is what the run uses.
double ShownValue(double value) { return std::atof(FormatString("%.*lf", kDecimals, value).c_str()); }
}  // namespace

// The range entries need consecutive ids in the resource header: OnPanel and OnAxis subtract the
// first id to get an index, and IDC_START_X to IDC_END_Z must span the six position fields.
BEGIN_MESSAGE_MAP(CAutoCalibrate, CDialog)
    ON_BN_CLICKED(IDC_BUILD, OnBuild)
    ON_BN_CLICKED(IDC_RUN, OnRun)
    ON_BN_CLICKED(IDC_VALIDATE, OnValidate)
    ON_BN_CLICKED(IDC_CAPTURE, OnCapture)
    ON_BN_CLICKED(IDC_POSITION_TO, OnPositionTo)
    ON_NOTIFY(NM_CLICK, IDC_SCAN_LIST, OnSelectPoint)
    ON_NOTIFY(TVN_SELCHANGED, IDC_SCAN_LIST, OnSelectPoint)
    ON_CBN_SELCHANGE(IDC_DWELL_VALUE, OnDwellValue)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PANEL_FIRST, IDC_PANEL_LAST, OnPanel)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AXIS_X, IDC_AXIS_Z, OnAxis)
    ON_BN_CLICKED(IDC_SET_START, OnSetStart)
    ON_BN_CLICKED(IDC_SET_END, OnSetEnd)
    ON_BN_CLICKED(IDC_EDIT_START, OnEditStart)
    ON_BN_CLICKED(IDC_EDIT_END, OnEditEnd)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_START_X, IDC_END_Z, OnPositionKillFocus)
    ON_EN_KILLFOCUS(IDC_STEP, OnStepKillFocus)
    ON_EN_CHANGE(IDC_STEP, OnStepChange)
    ON_EN_KILLFOCUS(IDC_POS_TOL, OnToleranceKillFocus)
    ON_EN_KILLFOCUS(IDC_JOG_VALUE, OnJogKillFocus)
    ON_BN_CLICKED(IDC_OFFSET_RUN_PARAMS, OnDroOffset)
    ON_BN_CLICKED(IDC_OFFSET_DRO_TOOLS, OnDroOffset)
    ON_BN_CLICKED(IDC_OFFSET_LASER_TOOLS, OnDroOffset)
    ON_BN_CLICKED(IDC_DRO_TOGGLE, OnToggleDro)
    ON_BN_CLICKED(IDC_COMP_DRO, OnCompDro)
    ON_BN_CLICKED(IDC_PLAY_SOUNDS, OnPlaySounds)
    ON_BN_CLICKED(IDC_ABS_MOVE, OnAbsMove)
    ON_BN_CLICKED(IDC_REL_MOVE, OnRelMove)
    ON_BN_CLICKED(IDC_JOG_MOTORS, OnMotors)
    ON_BN_CLICKED(IDC_SPEED, OnSpeed)
    ON_BN_CLICKED(IDC_CONFIG, OnLaserConfig)
    ON_BN_CLICKED(IDC_LASER_RESET, OnLaserReset)
    ON_NOTIFY(NM_CLICK, IDC_RESULTS, OnSelectRow)
    ON_BN_CLICKED(IDC_AUTO_APPEND, OnAutoAppend)
    ON_BN_CLICKED(IDC_APPEND, OnAppend)
    ON_BN_CLICKED(IDC_UPDATE_ROW, OnUpdateRow)
    ON_BN_CLICKED(IDC_DELETE_ROW, OnDeleteRow)
    ON_BN_CLICKED(IDC_CLEAR_LIST, OnClearList)
    ON_BN_CLICKED(IDC_DELETE_ALL, OnDeleteAll)
    ON_BN_CLICKED(IDC_SHOW_VAL_LIST, OnShowValList)
    ON_BN_CLICKED(IDC_BUILD_TABLES, OnBuildTables)
    ON_BN_CLICKED(IDC_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_RESET_DCC, OnResetDcc)
END_MESSAGE_MAP()

CAutoCalibrate::CAutoCalibrate(CWnd* pParent) : CDialog(IDD_AUTO_CALIBRATE, pParent) {}

// Can be null, so callers test the result before use.
CMainFrame* CAutoCalibrate::Frame() const { return GetMainFrame(); }

// Null without a document, and null too if the document has no current chart.
CDocData* CAutoCalibrate::Chart() const { return m_pDoc ? m_pDoc->GetCurrentChart() : nullptr; }

void CAutoCalibrate::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCAN_LIST, m_ScanList);
    DDX_Control(pDX, IDC_RESULTS, m_List);
    DDX_Control(pDX, IDC_DWELL_BAR, m_DwellBar);
    DDX_Control(pDX, IDC_INTENSITY, m_IntensityBar);
    DDX_Check(pDX, IDC_COMP_DRO, m_bCompDro);
    DDX_Check(pDX, IDC_PLAY_SOUNDS, m_bPlaySounds);
}

// An id with no control in the dialog is ignored, so callers may pass one freely.
void CAutoCalibrate::EnableItem(UINT id, BOOL enable) {
    if (CWnd* item = GetDlgItem(int(id))) item->EnableWindow(enable);
}

// Loads the chart's settings into the fields and the document's laser offset into the frame, the
// reverse of StoreRunSettings. The order matters: the base call attaches the list and bar controls
// used below, the positions must be read before the scan list is built from them, and the timer
// starts last so that no tick meets a half-prepared dialog.
BOOL CAutoCalibrate::OnInitDialog() {
    CDialog::OnInitDialog();
    CMainFrame* frame = Frame();
    CDocData* chart = Chart();
    m_dJogValue = 0.0;
    SetDlgItemText(IDC_JOG_VALUE, "0");
    if (auto* dwell = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DWELL_VALUE)))
        for (int k = 1; k <= 40; ++k) dwell->AddString(FormatString("%d", k).c_str());
    m_List.InsertColumn(0, "Laser Value", LVCFMT_LEFT, 75);
    m_List.InsertColumn(1, "DRO", LVCFMT_LEFT, 75);
    m_List.InsertColumn(2, "Difference", LVCFMT_LEFT, 75);
    m_List.ModifyStyle(0, LVS_SHOWSELALWAYS);
    m_dPosTol = chart ? chart->m_dPosTol : 0.25;
    SetDlgItemText(IDC_POS_TOL, FormatString("%.*lf", 4, m_dPosTol).c_str());
    // Calibration mode has to be set before the caption is shown, and it must agree with the false
    // passed to LoadResults.
    m_nListMode = 0;
    LoadResults(false);
    ShowListCaption();
    const bool motorised = frame && IsMotorisedInterface(frame->m_Stagera.InterfaceType());
    for (UINT id : {IDC_JOG_VALUE, IDC_ABS_MOVE, IDC_REL_MOVE, IDC_JOG_MOTORS, IDC_SPEED}) EnableItem(id, motorised);
    if (frame) SetDlgItemText(IDC_DWELL_PRECISION, FormatString("%d", frame->m_nDwellPrecision).c_str());
    // Also switches compensation off in the frame, so the check box and the frame start out
    // agreeing.
    SetCompDro(FALSE);
    m_nRunState = kRunIdle;
    m_dTarget = {0, 0, 0};
    ApplyAxis();
    EnableItem(IDC_CAPTURE, FALSE);
    EnableItem(IDC_RUN, FALSE);
    if (chart) m_dStep = chart->m_dStep;
    SetStepText(m_dStep);
    ApplyStepRule();
    // The bar's full scale is the number of steady ticks wanted, so a full bar means the point is
    // ready to capture.
    m_DwellBar.SetRange(0, short(m_nDwellValue));
    m_Steadiness.Reset();
    // The entries run from 1 to 40, so the index is one less than the value: a dwell of 20 selects
    // index 19.
    if (auto* dwell = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DWELL_VALUE))) dwell->SetCurSel(m_nDwellValue - 1);
    ShowPanel(m_nPanel);
    m_bRunActive = false;
    if (chart) {
        for (int a = 0; a < 3; ++a) {
            m_strStart[a].Format("%lf", chart->m_dStart[a]);
            m_strEnd[a].Format("%lf", chart->m_dEnd[a]);
        }
    }
    // The chart values pass through the fields and back, so m_dStart and m_dEnd end up holding
    // exactly what is shown, at six decimals.
    ShowPositions();
    ReadPositionTexts();
    BuildScanList();
    if (frame && m_pDoc) {
        frame->m_Laser.m_dLaserOffset = m_pDoc->m_dLaserOffset;
        frame->m_Laser.m_bOffsetApplies = m_pDoc->m_bLaserOffsetSet != 0;
    }
    m_IntensityBar.SetRange(0, 10);
    if (frame) frame->m_Laser.m_nLastLaserCommand = kLaserLY;
    ShowAveragingStatus();
    SetTimer(kTickTimer, kTickMs);
    return TRUE;
}

// The timer is stopped while Tick runs because Tick can open a message box at the end of a pass.
// The box pumps messages, and a live timer would then re-enter Tick.
void CAutoCalibrate::OnTimer(UINT_PTR nIDEvent) {
    KillTimer(nIDEvent);
    if (nIDEvent != kTickTimer) return;
    Tick();
    SetTimer(kTickTimer, kTickMs);
}

// RunStep comes before the steadiness update, so it judges the count left by the previous tick.
void CAutoCalibrate::Tick() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    for (int a = 0; a < 3; ++a)
        SetDlgItemText(int(kDroIds[a]), FormatString("%.*lf", kDecimals, frame->m_dRawPos[a]).c_str());
    const double laser = frame->LaserValue(frame->m_Laser.m_bOffsetApplies);
    SetDlgItemText(IDC_LASER_VALUE, CMainFrame::FormatValue(laser).c_str());
    SetDlgItemText(IDC_LASER_OFFSET, CMainFrame::FormatValue(frame->m_Laser.m_dLaserOffset).c_str());
    // The length of the laser's second text field serves as the intensity, on a bar that runs from
    // 0 to 10.
    m_IntensityBar.SetPos(int(frame->m_Laser.m_strSecondField.length()));
    // The test relies on kRunIdle being the lowest of the run states.
    if (m_nRunState > kRunIdle) RunStep();
    const char* status = "Ready";
    if (m_nRunState == kRunMovingCal || m_nRunState == kRunMovingVal) status = "Moving...";
    else if (m_nRunState == kRunDwellCal || m_nRunState == kRunDwellVal) status = "Dwell...";
    SetDlgItemText(IDC_LASER_STATUS, status);
    // When the steadiness check returns false while averaging is on, the samples gathered so far
    // are dropped, so an average does not mix readings from before and after the disturbance.
    // RunStep starts a new collection once the count is back at the dwell value.
    if (!m_Steadiness.Tick(laser, frame->m_nDwellPrecision, m_nDwellValue) && frame->m_Laser.m_bAveraging) {
        frame->ClearAverageReady();
        frame->StopCollecting();
        frame->ClearAverage();
    }
    m_DwellBar.SetPos(m_Steadiness.StableCount());
    // Without a valid axis the readouts fall back to X, as RunStep, CapturePoint and
    // TakeLaserOffset also do.
    const int axis = m_nAxis >= 0 && m_nAxis < 3 ? m_nAxis : 0;
    SetDlgItemText(IDC_DELTA, FormatString("%.*lf", kDecimals, laser - frame->m_dCompPos[axis]).c_str());
}

void CAutoCalibrate::SetStepText(double step) { SetDlgItemText(IDC_STEP, FormatString("%lf", step).c_str()); }

// Derives the tolerance from the step and overwrites whatever was typed in the tolerance field.
// Building a list and starting a calibration run both come through here; OnValidate does not, and
// takes the field as it stands.
void CAutoCalibrate::ApplyStepRule() {
    m_dPosTol = ToleranceForStep(m_dStep);
    SetDlgItemText(IDC_POS_TOL, FormatString("%lf", m_dPosTol).c_str());
}

void CAutoCalibrate::ReadTolerance() {
    CString text;
    GetDlgItemText(IDC_POS_TOL, text);
    m_dPosTol = std::atof(text.c_str());
}

// A negative step loses its sign, so "-0.5" becomes 0.5 in both the member and the field. Text
// without a number reads as 0, which UsableStep gets to handle when the list is built.
void CAutoCalibrate::OnStepKillFocus() {
    CString text;
    GetDlgItemText(IDC_STEP, text);
    m_dStep = std::atof(text.c_str());
    if (m_dStep < 0) {
        m_dStep = -m_dStep;
        SetStepText(m_dStep);
    }
}

// Responds to each edit rather than to loss of focus, so the tolerance follows the step while it
// is being typed.
void CAutoCalibrate::OnStepChange() {
    CString text;
    GetDlgItemText(IDC_STEP, text);
    m_dStep = std::atof(text.c_str());
    ApplyStepRule();
}

// The field is rewritten only if CheckedTolerance returns a different value, which leaves accepted
// text as it was typed.
void CAutoCalibrate::OnToleranceKillFocus() {
    ReadTolerance();
    const double checked = CheckedTolerance(m_dPosTol, m_dStep);
    if (checked != m_dPosTol) {
        m_dPosTol = checked;
        SetDlgItemText(IDC_POS_TOL, FormatString("%lf", m_dPosTol).c_str());
    }
}

void CAutoCalibrate::OnJogKillFocus() {
    CString text;
    GetDlgItemText(IDC_JOG_VALUE, text);
    m_dJogValue = std::atof(text.c_str());
}

// The fields are the source here: both the texts and the numbers are replaced, and text without a
// number gives 0. Code that has just changed the texts must call ShowPositions first or the change
// is lost.
void CAutoCalibrate::ReadPositionTexts() {
    for (int a = 0; a < 3; ++a) {
        GetDlgItemText(int(kStartIds[a]), m_strStart[a]);
        GetDlgItemText(int(kEndIds[a]), m_strEnd[a]);
        m_dStart[size_t(a)] = std::atof(m_strStart[a].c_str());
        m_dEnd[size_t(a)] = std::atof(m_strEnd[a].c_str());
    }
}

// Copies the texts to the fields and leaves m_dStart and m_dEnd alone. A caller that changes a
// position must update the numbers itself or follow with ReadPositionTexts.
void CAutoCalibrate::ShowPositions() {
    for (int a = 0; a < 3; ++a) {
        SetDlgItemText(int(kStartIds[a]), m_strStart[a].c_str());
        SetDlgItemText(int(kEndIds[a]), m_strEnd[a].c_str());
    }
}

void CAutoCalibrate::OnPositionKillFocus(UINT) { ReadPositionTexts(); }

void CAutoCalibrate::OnBuild() {
    ReadPositionTexts();
    BuildScanList();
}

// Replaces the scan list with points computed from the start, end, step and axis. It works from
// the members, so OnBuild reads the fields first.
void CAutoCalibrate::BuildScanList() {
    ApplyStepRule();
    m_dStep = UsableStep(m_dStep);
    // Equal ends give nothing to scan. The return comes before the clearing, so an existing list
    // stays in place.
    if (m_dStart == m_dEnd) return;
    ClearScanList();
    if (m_nAxis < 0 || m_nAxis > 2) AfxMessageBox("No Axis Set to Build Scan List", MB_OK);
    const std::vector<CCalPosition> points = BuildScanPoints(m_dStart, m_dEnd, m_dStep, m_nAxis);
    for (size_t i = 0; i < points.size(); ++i) {
        // The item data keeps the point's index, which SelectPoint reads back as m_nCurrentPoint
        // and CapturePoint uses as the row number in validation.
        HTREEITEM item = m_ScanList.InsertRootItem(FormatScanPoint(points[i]).c_str(), DWORD_PTR(i));
        if (i == 0) m_hFirstPoint = item;
    }
    m_nPointCount = int(points.size());
    // The tree selects its first item by itself; a new list has no current point.
    SelectPoint(nullptr);
    m_ScanList.ShowWindow(SW_SHOW);
    SetDlgItemText(IDC_RUN_COUNT, FormatString("%d", m_nPointCount).c_str());
    EnableItem(IDC_RUN, TRUE);
}

// Deleting the items makes the stored handles invalid, so they are reset together with the index
// and the count. The reset comes after the deletion so that it also overrides anything
// OnSelectPoint stored in response to selection changes on the way.
void CAutoCalibrate::ClearScanList() {
    m_ScanList.DeleteAllItems();
    m_hFirstPoint = m_hCurrentPoint = nullptr;
    m_nCurrentPoint = kNoPoint;
    m_nPointCount = 0;
    EnableItem(IDC_CAPTURE, FALSE);
}

void CAutoCalibrate::OnClear() {
    ClearScanList();
    EnableItem(IDC_RUN, FALSE);
}

// Opens the laser configuration if no laser is attached, yet still returns FALSE, so the operator
// has to start the action again after configuring.
BOOL CAutoCalibrate::CheckLaserAttached() {
    CMainFrame* frame = Frame();
    if (frame && frame->IsLaserAttached()) return TRUE;
    AfxMessageBox(OcLoadString(IDS_LASER_NOT_CONFIGURED).c_str(), MB_OK | MB_ICONEXCLAMATION);
    OnLaserConfig();
    return FALSE;
}

// Keeps the member, the check box and the frame's compensation in agreement. Other code should
// change the setting through this method rather than through m_bCompDro.
void CAutoCalibrate::SetCompDro(BOOL on) {
    m_bCompDro = on;
    CheckDlgButton(IDC_COMP_DRO, on ? 1 : 0);
    if (CMainFrame* frame = Frame()) {
        if (on) frame->SetCompensationOn();
        else frame->SetCompensationOff();
    }
}

// Shows progress counted from 1, such as "3 / 11" at the third of eleven points.
void CAutoCalibrate::ShowStepCount() {
    SetDlgItemText(IDC_RUN_COUNT, FormatString("%d / %d", m_nCurrentStep, m_nPointCount).c_str());
}

// Sets the handle, the index, the tree's highlight and the Capture button together. A null item
// means no current point and disables Capture.
void CAutoCalibrate::SelectPoint(HTREEITEM item) {
    m_hCurrentPoint = item;
    m_nCurrentPoint = item ? int(m_ScanList.GetItemData(item)) : kNoPoint;
    m_ScanList.SelectItem(item);
    if (item) m_ScanList.EnsureVisible(item);
    EnableItem(IDC_CAPTURE, item != nullptr);
}

// Starts a calibration pass. The flags tested first are raised by OnSetStart, OnSetEnd and
// TakeLaserOffset; positions and an offset loaded with the chart do not raise them. The
// calibration list is not cleared, so a pass adds its rows to those already there.
void CAutoCalibrate::OnRun() {
    if (!m_bStartSet || !m_bEndSet) {
        AfxMessageBox(OcLoadString(IDS_SET_END_POINTS).c_str(), MB_OK);
        return;
    }
    if (!m_bLaserOffsetSet) {
        AfxMessageBox(OcLoadString(IDS_SET_LASER_OFFSET).c_str(), MB_OK);
        return;
    }
    ApplyStepRule();
    if (!CheckLaserAttached()) return;
    // Captured rows go into whichever list is on show, so the calibration list must be brought
    // back first; SwitchList stores the validation rows on the way.
    if (IsValidationShown()) SwitchList(false);
    SetCompDro(FALSE);
    m_nCurrentStep = 1;
    ShowStepCount();
    // Must be set before the move: MoveToCurrentPoint otherwise treats it as a single capture and
    // selects the next point at once. A refused move clears it again.
    m_bRunActive = true;
    SelectPoint(m_hFirstPoint);
    MoveToCurrentPoint(false);
}

// Starts a validation pass, with compensation on and an empty result list. A missing laser offset
// can be accepted here by answering OK, whereas OnRun refuses to start without one.
void CAutoCalibrate::OnValidate() {
    if (!m_bStartSet || !m_bEndSet) {
        AfxMessageBox(OcLoadString(IDS_SET_END_POINTS).c_str(), MB_OK);
        return;
    }
    if (!m_bLaserOffsetSet && AfxMessageBox(OcLoadString(IDS_OFFSET_NOT_SET).c_str(), MB_OKCANCEL) == IDCANCEL)
        return;
    if (!CheckLaserAttached()) return;
    if (!m_bCompDro) SetCompDro(TRUE);
    ReadTolerance();
    m_nCurrentStep = 1;
    ShowStepCount();
    m_bRunActive = true;
    // The rows on show are stored under the old mode before m_nListMode changes. With the order
    // reversed, calibration rows would be stored as validation rows.
    StoreResults(IsValidationShown());
    m_nListMode = 1;
    ShowListCaption();
    m_List.DeleteAllItems();
    m_nSelectedRow = -1;
    SelectPoint(m_hFirstPoint);
    MoveToCurrentPoint(true);
}

// Outside a pass this moves to the selected point and takes one reading there, with compensation
// switched off.
void CAutoCalibrate::OnCapture() { MoveToCurrentPoint(false); }

// Starts the move to the current point and leaves the rest to RunStep. With no pass active it also
// selects the next point straight away, so repeated captures walk down the list; the move in
// progress is unaffected because m_dTarget already holds its goal.
void CAutoCalibrate::MoveToCurrentPoint(bool validation) {
    CMainFrame* frame = Frame();
    if (m_nCurrentPoint != kNoPoint && m_hCurrentPoint && frame) {
        if (!CheckLaserAttached()) return;
        // Calibration needs compensation off and validation needs it on, so a setting changed by
        // hand since the last point is put right here.
        if (validation != bool(m_bCompDro)) SetCompDro(validation ? TRUE : FALSE);
        // The target is parsed from the list text, so the machine goes to the position as
        // displayed.
        m_dTarget = ParseScanPoint(m_ScanList.GetItemText(m_hCurrentPoint));
        ReadTolerance();
        // A refused move (the machine not homed) leaves the run idle rather than waiting for ever.
        if (!frame->MoveTo(m_dTarget[0], m_dTarget[1], m_dTarget[2], FALSE)) {
            m_nRunState = kRunIdle;
            m_bRunActive = false;
            return;
        }
        m_nRunState = validation ? kRunMovingVal : kRunMovingCal;
    }
    if (m_bRunActive) return;
    // After the last item the next one is null, which clears the selection and disables Capture.
    // With no current point, the first one is selected.
    HTREEITEM next = m_hCurrentPoint ? m_ScanList.GetNextSiblingItem(m_hCurrentPoint) : m_hFirstPoint;
    SelectPoint(next);
    m_ScanList.SetFocus();
}

// Moves without capturing. RunStep returns the machine to joystick mode on arrival.
void CAutoCalibrate::OnPositionTo() {
    CMainFrame* frame = Frame();
    if (!frame || !m_hCurrentPoint) return;
    m_dTarget = ParseScanPoint(m_ScanList.GetItemText(m_hCurrentPoint));
    if (frame->MoveTo(m_dTarget[0], m_dTarget[1], m_dTarget[2], FALSE)) m_nRunState = kRunPositioning;
}

// Advances the state machine by at most one stage per tick: arrival first, then a steady reading,
// then the capture.
void CAutoCalibrate::RunStep() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    const int axis = m_nAxis >= 0 && m_nAxis < 3 ? m_nAxis : 0;
    if (m_nRunState == kRunMovingCal || m_nRunState == kRunMovingVal || m_nRunState == kRunPositioning) {
        // Arrival is judged on the working axis alone, using the raw position. With a target of
        // 100, a position of 99.8 and a tolerance of 0.25, the remaining 0.2 is close enough and
        // the dwell begins.
        const double remaining = std::fabs(m_dTarget[size_t(axis)] - frame->m_dRawPos[axis]);
        SetDlgItemText(IDC_REMAINING, FormatString("%.4lf", remaining).c_str());
        if (remaining > m_dPosTol) return;
        if (m_nRunState == kRunMovingCal) m_nRunState = kRunDwellCal;
        else if (m_nRunState == kRunMovingVal) m_nRunState = kRunDwellVal;
        else {
            m_nRunState = kRunIdle;
            frame->m_Stagera.ModeJOY();
        }
        return;
    }
    // Nothing is captured until the steady count equals the dwell value.
    if (m_Steadiness.StableCount() != m_nDwellValue) return;
    // A single capture takes the plain reading, even with averaging on, and then goes idle.
    if (!m_bRunActive) {
        SetDlgItemText(IDC_REMAINING, "");
        CapturePoint(false);
        m_nRunState = kRunIdle;
        return;
    }
    // With averaging on, a point takes several ticks: one starts the collection, later ones wait,
    // and the tick that finds the average ready captures it. The flag and the collection are
    // cleared before moving on, so the next point cannot pick up this point's average.
    if (frame->m_Laser.m_bAveraging) {
        if (frame->IsAverageReady()) {
            CapturePoint(true);
            frame->ClearAverageReady();
            frame->StopCollecting();
            AdvancePass();
        } else if (!frame->IsCollecting()) {
            frame->StartCollecting();
        }
        return;
    }
    CapturePoint(false);
    AdvancePass();
}

// Selects and approaches the next point, or ends the pass if there is none. The state is reset
// before the message box opens, so the pass is already over while the box waits.
void CAutoCalibrate::AdvancePass() {
    CMainFrame* frame = Frame();
    HTREEITEM next = m_hCurrentPoint ? m_ScanList.GetNextSiblingItem(m_hCurrentPoint) : nullptr;
    if (!next) {
        m_bRunActive = false;
        m_nRunState = kRunIdle;
        if (frame) frame->m_Stagera.ModeJOY();
        AfxMessageBox("Laser Scan has completed!", MB_OK);
        return;
    }
    // Taken before the move, because MoveToCurrentPoint overwrites the run state that tells the
    // two kinds of pass apart.
    const bool validation = m_nRunState == kRunDwellVal;
    ++m_nCurrentStep;
    ShowStepCount();
    SelectPoint(next);
    MoveToCurrentPoint(validation);
}

// Adds one result row from the live values. In a validation dwell the laser is paired with the
// compensated position; in any other state it is paired with the raw position.
void CAutoCalibrate::CapturePoint(bool averaged) {
    CMainFrame* frame = Frame();
    if (!frame) return;
    const int axis = m_nAxis >= 0 && m_nAxis < 3 ? m_nAxis : 0;
    const double raw = frame->m_dRawPos[axis];
    SetDlgItemText(IDC_DRO_FIELD, FormatString("%.*lf", kDecimals, raw).c_str());
    // The momentary reading is kept apart from the average because the log records both.
    const double reading = frame->LaserValue(frame->m_Laser.m_bOffsetApplies);
    const double laser = averaged ? frame->LaserValueOf(frame->m_Laser.m_bOffsetApplies, frame->GetAverage()) : reading;
    SetDlgItemText(IDC_LASER_FIELD, FormatString("%.*lf", kDecimals, laser).c_str());
    // Rows hold the value as displayed: 1.23456789 is stored as 1.234568.
    const double shownLaser = ShownValue(laser);
    if (m_nRunState == kRunDwellVal) {
        const double comp = frame->m_dCompPos[axis];
        const double shownComp = ShownValue(comp);
        // If a row with the point's index exists it is overwritten, otherwise a row is added. A
        // validation pass starts with an empty list, so point 0 finds no rows and adds one, point
        // 1 finds one row and adds a second, and so on.
        if (m_nCurrentPoint >= 0 && m_nCurrentPoint < m_List.GetItemCount()) {
            m_List.SetRow(m_nCurrentPoint, shownLaser, shownComp);
        } else {
            m_List.InsertRow(shownLaser, shownComp);
        }
        if (frame->m_bLogging) {
            frame->WriteLog(averaged ? FormatString("Append VAL AVG Data: DRO,%.6lf,Comp,%.6lf,Laser,%.6lf,AvgLaser,%.6lf",
                                                    raw, comp, reading, laser).c_str()
                                     : FormatString("Append VAL Data: DRO,%.6lf,Comp,%.6lf,Laser,%.6lf", raw, comp, laser)
                                           .c_str());
        }
    } else {
        m_List.InsertRow(shownLaser, ShownValue(raw));
        if (frame->m_bLogging) {
            frame->WriteLog(averaged ? FormatString("Append CAL AVG Data: DRO,%.6lf,Laser,%.6lf,AvgLaser,%.6lf", raw,
                                                    reading, laser).c_str()
                                     : FormatString("Append CAL Data: DRO,%.6lf,Laser,%.6lf", raw, laser).c_str());
        }
    }
    if (m_List.GetItemCount() > 0) m_List.EnsureVisible(m_List.GetItemCount() - 1, FALSE);
    m_List.SortByLaser();
    auto* app = dynamic_cast<COrnCalibrationApp*>(AfxGetApp());
    if (m_bPlaySounds && app && app->m_pSoundPlayer) app->m_pSoundPlayer->PlayAlias(kPointSound);
}

// Handles both a click and a selection change in the tree. It follows the tree's selection and
// does not set it, which avoids a loop with SelectPoint.
void CAutoCalibrate::OnSelectPoint(NMHDR*, LRESULT* pResult) {
    HTREEITEM item = m_ScanList.GetSelectedItem();
    m_hCurrentPoint = item;
    m_nCurrentPoint = item ? int(m_ScanList.GetItemData(item)) : kNoPoint;
    EnableItem(IDC_CAPTURE, item != nullptr);
    *pResult = 0;
}

void CAutoCalibrate::OnDwellValue() {
    auto* dwell = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DWELL_VALUE));
    if (!dwell) return;
    int k = dwell->GetCurSel();
    // No selection falls back to index 19, a dwell of 20.
    if (k < 0) {
        k = 19;
        dwell->SetCurSel(k);
    }
    m_nDwellValue = k + 1;
    // The frame keeps its own copy of the dwell value, so it has to be updated together with the
    // member and the bar's range.
    if (CMainFrame* frame = Frame()) frame->m_nDwellValue = m_nDwellValue;
    m_DwellBar.SetRange(0, short(m_nDwellValue));
}

// An index outside 0 to 4 falls back to the first panel. The controls of all panels are visited,
// so those of the previous panel get hidden.
void CAutoCalibrate::ShowPanel(int panel) {
    if (panel < 0 || panel > 4) panel = 0;
    m_nPanel = panel;
    CheckRadioButton(IDC_PANEL_FIRST, IDC_PANEL_LAST, int(IDC_PANEL_FIRST) + panel);
    for (int p = 0; p < 5; ++p)
        for (UINT id : kPanels[p].ids)
            if (CWnd* item = GetDlgItem(int(id))) item->ShowWindow(p == panel ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_PANEL_GROUP, kPanels[panel].caption);
}

void CAutoCalibrate::OnPanel(UINT nID) { ShowPanel(int(nID - IDC_PANEL_FIRST)); }

// Checks the button of the current axis, or leaves the buttons alone if no valid axis is set. All
// three are disabled when the document has a fixed axis.
void CAutoCalibrate::ApplyAxis() {
    if (m_nAxis >= 0 && m_nAxis <= 2) CheckRadioButton(IDC_AXIS_X, IDC_AXIS_Z, int(IDC_AXIS_X) + m_nAxis);
    const BOOL free = !(m_pDoc && m_pDoc->IsAxisFixed());
    for (UINT id : {IDC_AXIS_X, IDC_AXIS_Y, IDC_AXIS_Z}) EnableItem(id, free);
}

void CAutoCalibrate::OnAxis(UINT nID) {
    m_nAxis = int(nID - IDC_AXIS_X);
    ApplyAxis();
}

// Works out the axis from the two ends, so it does nothing until both are set. If the document's
// axis is fixed and the ends point to another one, the operator is told and m_nAxis stays
// unchanged.
void CAutoCalibrate::DetectAxis() {
    if (!m_bStartSet || !m_bEndSet) return;
    ReadPositionTexts();
    const int candidate = DetectWorkingAxis(m_dStart, m_dEnd);
    if (m_pDoc && m_pDoc->IsAxisFixed() && Chart() && Chart()->m_nAxis != candidate) {
        AfxMessageBox(OcLoadString(IDS_AXIS_FIXED).c_str(), MB_OK);
        return;
    }
    m_nAxis = candidate;
    ApplyAxis();
}

// Takes the current raw position as the start. The texts must reach the fields before
// ReadPositionTexts reads them back, and the axis is detected before the laser offset is taken
// because the offset is measured on that axis.
void CAutoCalibrate::OnSetStart() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    for (int a = 0; a < 3; ++a) m_strStart[a].Format("%.*lf", kDecimals, frame->m_dRawPos[a]);
    m_bStartSet = TRUE;
    ShowPositions();
    ReadPositionTexts();
    DetectAxis();
    TakeLaserOffset();
}

// Mirrors OnSetStart but leaves the laser offset as it is.
void CAutoCalibrate::OnSetEnd() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    for (int a = 0; a < 3; ++a) m_strEnd[a].Format("%.*lf", kDecimals, frame->m_dRawPos[a]);
    m_bEndSet = TRUE;
    ShowPositions();
    ReadPositionTexts();
    DetectAxis();
}

void CAutoCalibrate::OnEditStart() { EditPosition(m_dStart, m_strStart, "Update Starting Position"); }

void CAutoCalibrate::OnEditEnd() { EditPosition(m_dEnd, m_strEnd, "Update Ending Position"); }

// Edits one end on the working axis, within -80000 to 80000. It sets both the number and the text,
// since ShowPositions copies just the text.
void CAutoCalibrate::EditPosition(CCalPosition& position, CString texts[3], const char* caption) {
    if (!m_bStartSet || !m_bEndSet) {
        AfxMessageBox(OcLoadString(IDS_SET_END_POINTS).c_str(), MB_OK);
        return;
    }
    if (m_nAxis < 0 || m_nAxis > 2) return;
    OrnCalibration::CDataEntry dlg(this);
    dlg.SetRange(-80000, position[size_t(m_nAxis)], 80000, 7, caption, IDS_ENTER_NEW_VALUE, FALSE);
    if (dlg.DoModal() != IDOK) return;
    position[size_t(m_nAxis)] = dlg.m_dResult;
    texts[m_nAxis].Format("%.6lf", dlg.m_dResult);
    ShowPositions();
}

// Picks the offset that makes the laser agree with the raw position here. With a raw position of
// 100 and a laser reading of 2.5 the offset is 97.5. The reading is requested with FALSE so that
// an earlier offset does not enter the new one.
void CAutoCalibrate::TakeLaserOffset() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    const int axis = m_nAxis >= 0 && m_nAxis < 3 ? m_nAxis : 0;
    frame->m_Laser.m_dLaserOffset = frame->m_dRawPos[axis] - frame->LaserValue(FALSE);
    frame->m_Laser.m_bOffsetApplies = true;
    m_bLaserOffsetSet = TRUE;
}

void CAutoCalibrate::OnDroOffset() { TakeLaserOffset(); }

void CAutoCalibrate::OnToggleDro() {
    if (CMainFrame* frame = Frame()) frame->OnToggleReadout();
}

// Toggles from the member rather than from the check box; SetCompDro then sets the box to match.
void CAutoCalibrate::OnCompDro() { SetCompDro(!m_bCompDro); }

void CAutoCalibrate::OnPlaySounds() { m_bPlaySounds = IsDlgButtonChecked(IDC_PLAY_SOUNDS) != 0; }

void CAutoCalibrate::OnAbsMove() {
    // Reads the jog field directly, so the move uses the current text even if the field has not
    // yet lost focus.
    OnJogKillFocus();
    if (CMainFrame* frame = Frame()) frame->MoveAxis(m_nAxis, m_dJogValue, TRUE);
}

void CAutoCalibrate::OnRelMove() {
    OnJogKillFocus();
    if (CMainFrame* frame = Frame()) frame->MoveAxis(m_nAxis, m_dJogValue, FALSE);
}

void CAutoCalibrate::OnMotors() {
    if (CMainFrame* frame = Frame()) frame->OnToggleMotors();
}

void CAutoCalibrate::OnSpeed() {
    if (CMainFrame* frame = Frame()) frame->m_Stagera.ConfigPort(kSpeedCode);
}

// Passes the current settings to the laser dialog and, on OK, copies them back to this dialog, the
// frame and the document.
void CAutoCalibrate::OnLaserConfig() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    CLaserConfigDlg dlg(this);
    dlg.m_bActivateAveraging = m_pDoc ? m_pDoc->m_nAveragingActive : FALSE;
    dlg.SetAveragingChoice(m_pDoc ? m_pDoc->m_nAveragingCount : 0);
    dlg.m_nDwellValue = m_nDwellValue;
    dlg.m_nDwellPrecision = frame->m_nDwellPrecision;
    if (dlg.DoModal() == IDOK) {
        m_nDwellValue = dlg.m_nDwellValue;
        // Selecting an entry from code sends no change notification, so OnDwellValue does not run;
        // the lines below update the frame and the bar in its place.
        if (auto* dwell = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DWELL_VALUE))) dwell->SetCurSel(m_nDwellValue - 1);
        frame->m_nDwellValue = m_nDwellValue;
        m_DwellBar.SetRange(0, short(m_nDwellValue));
        frame->m_nDwellPrecision = dlg.m_nDwellPrecision;
        SetDlgItemText(IDC_DWELL_PRECISION, FormatString("%d", frame->m_nDwellPrecision).c_str());
        if (m_pDoc) {
            m_pDoc->CopyEnvironmentReadings();
            m_pDoc->m_nAveragingActive = dlg.m_bActivateAveraging;
            // The choices stand for counts in steps of five: choice 0 gives 5 and choice 3 gives
            // 20.
            m_pDoc->m_nAveragingCount = (dlg.m_nAveragingChoice + 1) * 5;
            frame->SetAverageCount(m_pDoc->m_nAveragingCount);
        }
    }
    // Runs after Cancel as well as after OK, so the last laser command is set back however the
    // dialog was closed.
    frame->m_Laser.m_nLastLaserCommand = kLaserLY;
    ShowAveragingStatus();
}

// Drops the offset along with the laser reset, so readings appear without it until one is taken
// again.
void CAutoCalibrate::OnLaserReset() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    frame->SendLaserText("RT");
    frame->m_Laser.m_dLaserOffset = 0.0;
    frame->m_Laser.m_bOffsetApplies = false;
}

// The laser's state decides whether averaging shows as active, while the count comes from the
// document and reads 0 without one.
void CAutoCalibrate::ShowAveragingStatus() {
    CMainFrame* frame = Frame();
    const bool active = frame && frame->m_Laser.m_bAveraging;
    SetDlgItemText(IDC_AVERAGING,
                   active ? FormatString("Active <%d>", m_pDoc ? m_pDoc->m_nAveragingCount : 0).c_str() : "Not Active");
}

void CAutoCalibrate::OnSelectRow(NMHDR*, LRESULT* pResult) {
    const int row = m_List.GetNextItem(-1, LVNI_SELECTED);
    // The fields are filled only when the selected row changes, so clicking the same row again
    // does not overwrite values being edited for OnUpdateRow.
    if (row != m_nSelectedRow && row >= 0) {
        SetDlgItemText(IDC_LASER_FIELD, m_List.GetCellText(row, 0).c_str());
        SetDlgItemText(IDC_DRO_FIELD, m_List.GetCellText(row, 1).c_str());
        EnableItem(IDC_UPDATE_ROW, TRUE);
    }
    // A click that leaves no row selected stores -1, which turns OnUpdateRow and OnDeleteRow into
    // no-ops.
    m_nSelectedRow = row;
    *pResult = 0;
}

// Writes the two edit fields into the given row, or adds a row if the index is out of range, which
// OnAppend uses by passing -1. The list is sorted by laser value afterwards, so the row may end up
// at another index.
void CAutoCalibrate::SetRowFromFields(int index) {
    CString laserText, droText;
    GetDlgItemText(IDC_LASER_FIELD, laserText);
    GetDlgItemText(IDC_DRO_FIELD, droText);
    const double laser = std::atof(laserText.c_str());
    const double dro = std::atof(droText.c_str());
    if (index < 0 || index >= m_List.GetItemCount()) {
        m_List.InsertRow(laser, dro);
    } else {
        m_List.SetRow(index, laser, dro);
    }
    if (m_List.GetItemCount() > 0) m_List.EnsureVisible(m_List.GetItemCount() - 1, FALSE);
    m_List.SortByLaser();
}

void CAutoCalibrate::OnAppend() { SetRowFromFields(-1); }

void CAutoCalibrate::OnUpdateRow() {
    if (m_nSelectedRow < 0) return;
    SetRowFromFields(m_nSelectedRow);
}

// Captures the live values at once, with no move, no dwell and no averaging.
void CAutoCalibrate::OnAutoAppend() { CapturePoint(false); }

void CAutoCalibrate::OnDeleteRow() {
    if (m_nSelectedRow < 0 || m_List.GetItemCount() == 0) return;
    const char* text = IsValidationShown() ? "Delete the currently selected item from the Valibration data list?"
                                           : "Delete the currently selected item from the Calibration data list?";
    if (AfxMessageBox(text, MB_YESNO) != IDYES) return;
    m_List.DeleteItem(m_nSelectedRow);
}

// Empties the control alone. The document keeps its copy until the list is next stored, for
// example by SwitchList.
void CAutoCalibrate::OnClearList() {
    const char* text = IsValidationShown() ? "Delete the entire Validation data list for this chart?"
                                           : "Delete the entire Calibration data list for this chart?";
    if (AfxMessageBox(text, MB_YESNO) != IDYES) return;
    m_List.DeleteAllItems();
    m_nSelectedRow = -1;
}

// Unlike OnClearList, this clears both lists in the document immediately, so leaving the dialog
// with Cancel does not bring them back. The mode returns to calibration so that the empty control
// is labelled and stored as that list.
void CAutoCalibrate::OnDeleteAll() {
    if (AfxMessageBox("Delete all data for the current chart?\n\nThis will remove all calibration data, both Run and "
                      "Validation, and re-initialize the current chart!",
                      MB_YESNO | MB_ICONSTOP) != IDYES)
        return;
    m_List.DeleteAllItems();
    m_nSelectedRow = -1;
    if (m_pDoc) {
        m_pDoc->ClearCalibrationList();
        m_pDoc->ClearValidationList();
    }
    m_nListMode = 0;
    ShowListCaption();
}

// The button names the list it would switch to, and the caption names the one on show.
void CAutoCalibrate::ShowListCaption() {
    SetDlgItemText(IDC_SHOW_VAL_LIST, IsValidationShown() ? "Show Cal List" : "Show Val List");
    SetDlgItemText(IDC_LIST_CAPTION, IsValidationShown() ? "Validation Data List" : "Calibration Data List");
}

// The flag chooses the destination, and the rows are whatever the control holds. Callers therefore
// pass the current mode, or false once they have made sure the calibration list is showing.
void CAutoCalibrate::StoreResults(bool validation) {
    if (m_pDoc) m_pDoc->StorePoints(validation, m_List.ReadPoints());
}

// Without a document the control is given an empty list.
void CAutoCalibrate::LoadResults(bool validation) {
    std::vector<CCalDataPoint> rows;
    if (m_pDoc) {
        if (validation) m_pDoc->CopyValidationRows(rows);
        else m_pDoc->CopyCalibrationRows(rows);
    }
    m_List.ShowPoints(rows);
}

// The order protects the data: the rows are stored under the old mode before they are deleted, and
// the mode changes once the other list has been loaded.
void CAutoCalibrate::SwitchList(bool toValidation) {
    StoreResults(IsValidationShown());
    m_List.DeleteAllItems();
    m_nSelectedRow = -1;
    LoadResults(toValidation);
    m_nListMode = toValidation ? 1 : 0;
    ShowListCaption();
}

void CAutoCalibrate::OnShowValList() { SwitchList(!IsValidationShown()); }

// Copies the axis, ends, step and tolerance to the current chart and the laser offset to the
// document, where OnInitDialog finds them next time. Does nothing without a document and a chart.
void CAutoCalibrate::StoreRunSettings() {
    CMainFrame* frame = Frame();
    CDocData* chart = Chart();
    if (!m_pDoc || !chart) return;
    m_pDoc->FitAllLimits();
    chart->m_nAxis = m_nAxis;
    for (int a = 0; a < 3; ++a) {
        chart->m_dStart[a] = m_dStart[size_t(a)];
        chart->m_dEnd[a] = m_dEnd[size_t(a)];
    }
    if (frame) {
        m_pDoc->m_dLaserOffset = frame->m_Laser.m_dLaserOffset;
        m_pDoc->m_bLaserOffsetSet = frame->m_Laser.m_bOffsetApplies ? 1 : 0;
    }
    chart->m_dPosTol = m_dPosTol;
    chart->m_dStep = m_dStep;
    m_pDoc->CopyEnvironmentReadings();
    m_pDoc->SetModifiedFlag();
}

void CAutoCalibrate::OnBuildTables() {
    // The control's rows are about to be stored as calibration data, so the calibration list must
    // be the one on show.
    if (IsValidationShown()) {
        AfxMessageBox("Cannot update the LError.DAT file with the Validation List.\n\nSwitch to the Calibration List "
                      "before building.",
                      MB_OK);
        return;
    }
    if (AfxMessageBox("Update the LError.DAT file with the current Calibration List?", MB_YESNO) != IDYES) return;
    // WriteErrorTable is called on the document, so the rows and settings have to be there first.
    // They stay there even if the write fails.
    StoreResults(false);
    StoreRunSettings();
    if (!m_pDoc) return;
    CString message;
    if (!m_pDoc->WriteErrorTable(message)) {
        AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    AfxMessageBox(OcLoadString(IDS_TABLES_WRITTEN).c_str(), MB_OK);
}

// Yes stores and closes, No closes without storing, and Cancel keeps the dialog open. The views
// are refreshed after No as well, since switching lists or deleting all data may already have
// changed the document.
void CAutoCalibrate::OnOK() {
    const int answer = AfxMessageBox("Save the changes to the data point list?", MB_YESNOCANCEL);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
        StoreResults(IsValidationShown());
        StoreRunSettings();
    }
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr);
    KillTimer(kTickTimer);
    EndDialog(IDOK);
}

// While a move or dwell is in progress, Cancel stops the machine and keeps the dialog open; a
// second Cancel then closes it. Closing this way does not store the rows on show.
void CAutoCalibrate::OnCancel() {
    if (m_nRunState > kRunIdle) {
        // The machine stops where it is and goes back to the joystick.
        m_nRunState = kRunIdle;
        if (CMainFrame* frame = Frame()) {
            frame->m_Stagera.AbortProgram();
            frame->m_Stagera.ModeJOY();
        }
        SetDlgItemText(IDC_REMAINING, "");
        return;
    }
    KillTimer(kTickTimer);
    EndDialog(IDCANCEL);
}

// The window's close button follows the same path, so it too stops a run before it can close the
// dialog.
void CAutoCalibrate::OnClose() { OnCancel(); }

void CAutoCalibrate::OnResetDcc() {
    if (CMainFrame* frame = Frame()) frame->OnReset();
}
