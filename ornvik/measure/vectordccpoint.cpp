/*
 * Runs the setup dialog for measuring a vector point: it loads defaults from the profile, lets the
 * user pick a mode, and starts the matching measurement. Lengths are kept in the profile in inches
 * and multiplied by UnitFactor() for the fields, then divided by it on the way back; I, J and K
 * carry no unit. ApplyMode is the hub that brings members, enabled controls and note into line
 * with m_nMode. OK and AutoRun both validate and save through RunOkAction in the point modes,
 * which then either arms a hit count on the session or hands the point to the CVectorPtDrive
 * window. For a series, OnPointTaken feeds each finished point back into OnAutoRun until the step
 * count runs out or the dialog is cancelled.
 */
#include "vectordccpoint.h"
#include <algorithm>
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "measurehost.h"
#include "measureids.h"
#include "measuring.h"
#include "vectorptdrive.h"

namespace {
// The hit count and scan diameter are kept under kDcc; the other settings here go under kSystem.
// Loading and saving must name the same section, or a saved value falls back to its default on the
// next load.
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr const char* kDcc = "DCC Settings";

enum : int {
    kHits = 247, kDiameter = 248, kI = 249, kJ = 250, kK = 251, kX = 252, kY = 253, kZ = 254,
    kUpperTol = 267, kLowerTol = 268, kProbeDev = 269, kMethodGroup = 263, kAutoRun = 28, kClear = 5518,
    kStepX = 5329, kStepY = 5330, kStepZ = 5331, kStepCount = 903, kStepCountLabel = 5665, kStandOff = 5673,
    kFileName = 5650, kBrowse = 5651, kBlockList = 5684, kViewFile = 1001, kReload = 5656, kRecordCount = 5655,
    kProgress = 5397,
};

enum : UINT {
    kIdsDiameterOutOfRange = 54,
    kIdsNormal = 62,
    kIdsParaxial = 63,
    kIdsBadIjk = 67,
    kIdsNotUnitVector = 845,
    kIdsNotANumber = 4108010,
};

// The mode's note (with DCC, "No Data" keeps the note it has).
UINT ModeNote(int mode) {
    switch (mode) {
    case CVectorDccPoint::kIjk: return 268;
    case CVectorDccPoint::kXyz: return 271;
    case CVectorDccPoint::kIjkXyz: return 269;
    case CVectorDccPoint::kImport: return 267;
    default: return 266;
    }
}

// Each list holds a frame, its labels and its fields, so ApplyMode can enable or grey them as one
// block.
const std::vector<int> kIjkGroup = {255, kI, kJ, kK, 256, 257, 258};
const std::vector<int> kXyzGroup = {259, kX, kY, kZ, 260, 261, 262};
const std::vector<int> kImportGroup = {5652, kFileName, kBrowse, kReload, 5683, kBlockList};
// Frame and labels only. The hit count and diameter fields are switched separately because they
// also need DCC mode.
const std::vector<int> kDccGroup = {5653, 1119, 5654, 237};
const std::vector<int> kStepGroup = {274, 5661, 5662, 5663, kStepX, kStepY, kStepZ};

// The five method buttons must stay in this order with WS_GROUP on the first, because
// DoDataExchange turns the position of the checked button into a mode by adding it to kNoData.
const CDialogTemplateRegistration kTemplate(
    {CVectorDccPoint::IDD,
     "ORN-Plus\xC2\xA9 ~ Setup ~ Vector Point Defaults",
     330,
     250,
     {
         {DlgItemKind::GroupBox, -1, "Method", 7, 5, 90, 80},
         {DlgItemKind::RadioButton, CVectorDccPoint::kNoData, "No Data", 12, 16, 80, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CVectorDccPoint::kIjk, "IJK", 12, 29, 80, 10},
         {DlgItemKind::RadioButton, CVectorDccPoint::kXyz, "XYZ", 12, 42, 80, 10},
         {DlgItemKind::RadioButton, CVectorDccPoint::kIjkXyz, "IJK / XYZ", 12, 55, 80, 10},
         {DlgItemKind::RadioButton, CVectorDccPoint::kImport, "Import File", 12, 68, 80, 10},
         {DlgItemKind::GroupBox, 5653, "DCC Defaults", 102, 5, 110, 80},
         {DlgItemKind::LText, 1119, "No Of Hits :", 107, 18, 50, 8},
         {DlgItemKind::Edit, kHits, "", 160, 16, 45, 12},
         {DlgItemKind::LText, 5654, "Diameter :", 107, 34, 50, 8},
         {DlgItemKind::Edit, kDiameter, "", 160, 32, 45, 12},
         {DlgItemKind::LText, 237, "Stand Off Dist :", 107, 50, 52, 8},
         {DlgItemKind::Edit, kStandOff, "", 160, 48, 45, 12},
         {DlgItemKind::GroupBox, kMethodGroup, "Normal", 217, 5, 106, 80},
         {DlgItemKind::PushButton, CDialogDefault::IDC_BITMAP1, "Normal", 222, 16, 45, 14},
         {DlgItemKind::PushButton, CDialogDefault::IDC_BITMAP2, "Paraxial", 272, 16, 45, 14},
         {DlgItemKind::LText, -1, "Upper Tol :", 222, 36, 45, 8},
         {DlgItemKind::Edit, kUpperTol, "", 270, 34, 45, 12},
         {DlgItemKind::LText, -1, "Lower Tol :", 222, 52, 45, 8},
         {DlgItemKind::Edit, kLowerTol, "", 270, 50, 45, 12},
         {DlgItemKind::LText, -1, "Probe Dev :", 222, 68, 45, 8},
         {DlgItemKind::Edit, kProbeDev, "", 270, 66, 45, 12},
         {DlgItemKind::GroupBox, 255, "IJK", 7, 90, 100, 60},
         {DlgItemKind::LText, 256, "I", 12, 103, 10, 8},
         {DlgItemKind::Edit, kI, "", 25, 101, 75, 12},
         {DlgItemKind::LText, 257, "J", 12, 118, 10, 8},
         {DlgItemKind::Edit, kJ, "", 25, 116, 75, 12},
         {DlgItemKind::LText, 258, "K", 12, 133, 10, 8},
         {DlgItemKind::Edit, kK, "", 25, 131, 75, 12},
         {DlgItemKind::GroupBox, 259, "XYZ", 112, 90, 100, 60},
         {DlgItemKind::LText, 260, "X", 117, 103, 10, 8},
         {DlgItemKind::Edit, kX, "", 130, 101, 75, 12},
         {DlgItemKind::LText, 261, "Y", 117, 118, 10, 8},
         {DlgItemKind::Edit, kY, "", 130, 116, 75, 12},
         {DlgItemKind::LText, 262, "Z", 117, 133, 10, 8},
         {DlgItemKind::Edit, kZ, "", 130, 131, 75, 12},
         {DlgItemKind::GroupBox, 274, "Step", 217, 90, 106, 60},
         {DlgItemKind::LText, 5661, "X", 222, 103, 10, 8},
         {DlgItemKind::Edit, kStepX, "", 235, 101, 80, 12},
         {DlgItemKind::LText, 5662, "Y", 222, 118, 10, 8},
         {DlgItemKind::Edit, kStepY, "", 235, 116, 80, 12},
         {DlgItemKind::LText, 5663, "Z", 222, 133, 10, 8},
         {DlgItemKind::Edit, kStepZ, "", 235, 131, 80, 12},
         {DlgItemKind::GroupBox, 5652, "Import", 7, 155, 205, 45},
         {DlgItemKind::Edit, kFileName, "", 12, 166, 150, 12},
         {DlgItemKind::PushButton, kBrowse, "...", 166, 166, 20, 12},
         {DlgItemKind::PushButton, kReload, "Reload", 190, 166, 20, 12},
         {DlgItemKind::LText, 5683, "Block", 12, 183, 25, 8},
         {DlgItemKind::ComboBox, kBlockList, "", 40, 181, 100, 60, CBS_DROPDOWNLIST},
         {DlgItemKind::LText, kRecordCount, "", 143, 183, 20, 8},
         {DlgItemKind::Progress, kProgress, "", 12, 194, 195, 5},
         {DlgItemKind::PushButton, kViewFile, "View File", 166, 181, 40, 14},
         {DlgItemKind::LText, kStepCountLabel, "Step Count:", 217, 158, 50, 8},
         {DlgItemKind::Edit, kStepCount, "", 270, 156, 45, 12},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 205, 250, 40},
         {DlgItemKind::DefPushButton, IDOK, "OK", 265, 175, 58, 14},
         {DlgItemKind::PushButton, kAutoRun, "&AutoRun", 265, 192, 58, 14},
         {DlgItemKind::PushButton, kClear, "&Clear", 265, 209, 58, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 265, 226, 58, 14},
     }});
}  // namespace

// Returns a digit for the part-system axis the normal lies closest to, and for its sign. A normal
// that rotates to (0.1, -0.9, 0.2) has its largest component on axis 1 and negative, giving '9';
// (0, 0, 1) gives '2'. A component of exactly zero counts as positive.
char ProjectionCodeOfVector(const CPcsTable& table, const double* normal) {
    double pcs[3];
    table.RotateToPcs(pcs, normal, table.current);
    const int axis = VecMaxAbsIndex(pcs, 3);
    // Axis and sign both in the part system, so a turned system probes the face it names.
    static constexpr char kAgainstNegative[3] = {'6', '9', '8'};
    static constexpr char kAgainstPositive[3] = {'4', '1', '2'};
    return pcs[axis] < 0.0 ? kAgainstNegative[axis] : kAgainstPositive[axis];
}

// The two method buttons use ranges of a single ID because a range handler receives the control
// ID, which OnMethodButton stores as the method.
BEGIN_MESSAGE_MAP(CVectorDccPoint, CDialogDefault)
    ON_CONTROL_RANGE(BN_CLICKED, kNoData, kImport, OnModeButton)
    ON_CONTROL_RANGE(BN_CLICKED, CDialogDefault::IDC_BITMAP1, CDialogDefault::IDC_BITMAP1, OnMethodButton)
    ON_CONTROL_RANGE(BN_CLICKED, CDialogDefault::IDC_BITMAP2, CDialogDefault::IDC_BITMAP2, OnMethodButton)
    ON_EN_CHANGE(kUpperTol, OnUpperTolChange)
    ON_BN_CLICKED(kClear, OnClear)
    ON_BN_CLICKED(kBrowse, OnBrowseFile)
    ON_BN_CLICKED(kReload, OnReloadFile)
    ON_BN_CLICKED(kViewFile, OnViewFile)
    ON_CBN_SELCHANGE(kBlockList, OnBlockSelect)
    ON_BN_CLICKED(kAutoRun, OnAutoRun)
END_MESSAGE_MAP()

CVectorDccPoint::CVectorDccPoint(CMeasureHost& host, CMeasuring& measuring, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_part(measuring.Part()), m_measuring(measuring) {}

// Display units per inch, read from the system flags on each call. Multiply by it to show a stored
// length, divide by it to store an entered one.
double CVectorDccPoint::UnitFactor() const {
    const DWORD units = systemState.generalFlags.GetWord();
    return GetUnitFactor(&units);
}

// One digit more than the readout shows. A result outside 1 to 20 becomes 1 and is not clamped to
// the nearer end: a precision of 4 gives 5 decimals, a precision of 20 gives 1.
int CVectorDccPoint::Decimals() const {
    const int d = m_host.GetDroPrecision() + 1;
    return d >= 1 && d <= 20 ? d : 1;
}

CString CVectorDccPoint::Shown(double inches) const {
    return FormatString("%.*lf", Decimals(), inches * UnitFactor());
}

// A position alone needs the machine to search the direction.
bool CVectorDccPoint::ModeBuilt(int mode, bool dcc) { return mode != kXyz || dcc; }

// Members are filled before the base call, since an MFC-style OnInitDialog copies them into the
// controls. ApplyMode comes last because it needs the controls and may change the mode that was
// loaded.
BOOL CVectorDccPoint::OnInitDialog() {
    CProfile& p = AfxGetProfile();
    m_nMode = p.GetProfileInt(kSystem, "Vec Point Mode", kNoData);
    const double f = UnitFactor();
    m_dStandOff = p.GetProfileDouble(kSystem, "Vec Point SO", 0.15) * f;
    m_dI = p.GetProfileDouble(kSystem, "Vec Point I", 0.0);
    m_dJ = p.GetProfileDouble(kSystem, "Vec Point J", 0.0);
    m_dK = p.GetProfileDouble(kSystem, "Vec Point K", 1.0);
    LoadTarget();
    LoadSteps();
    LoadScanSettings();
    m_strFileName.clear();
    m_bFileOpen = false;
    m_dFileUnit = 1.0;
    m_strOpenedFile = p.GetProfileString(kSystem, "Last Vector File", "");
    CDialogDefault::OnInitDialog();
    const bool dcc = m_part.HitSettings().IsDccMode();
    // These controls are of use only when the machine drives itself. ApplyMode runs afterwards and
    // decides again for the step count and AutoRun, which also depend on the mode.
    for (int id : {int(kStandOff), int(kStepCount), int(kStepCountLabel), int(kHits), int(kDiameter), int(kAutoRun), int(kXyz)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(dcc ? SW_SHOW : SW_HIDE);
    // The loop relies on the mode values being consecutive radio button IDs.
    for (int id = kNoData; id <= kImport; ++id)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(ModeBuilt(id, dcc));
    ApplyMode();
    return TRUE;
}

// Limits and probe deviation end up in display units. With a factor of 25.4, the default upper
// limit of 0.001 becomes 0.0254 and is shown as 0.0254 plus any further decimals.
void CVectorDccPoint::LoadScanSettings() {
    CProfile& p = AfxGetProfile();
    const double f = UnitFactor();
    m_nHits = p.GetProfileInt(kDcc, "Vpt Scan Ct", 3);
    m_dScanDiameter = p.GetProfileDouble(kDcc, "Vpt Scan D", 0.3) * f;
    m_dUpperLimit = p.GetProfileDouble(kSystem, "Vpt High", 0.001) * f;
    m_dLowerLimit = p.GetProfileDouble(kSystem, "Vpt Low", -0.001) * f;
    m_dProbeDeviation = p.GetProfileDouble(kSystem, "Vpt Probe", 0.0002) * f;
    m_strUpperTol = FormatString("%.*lf", Decimals(), m_dUpperLimit);
    m_strLowerTol = FormatString("%.*lf", Decimals(), m_dLowerLimit);
    // The stored method is the button's control ID itself, so renumbering the buttons would change
    // what saved profiles mean. ApplyMode turns any value other than IDC_BITMAP2 into IDC_BITMAP1.
    m_nMethod = p.GetProfileInt(kSystem, "Vpt Method", IDC_BITMAP1);
}

void CVectorDccPoint::LoadTarget() {
    CProfile& p = AfxGetProfile();
    m_strX = Shown(p.GetProfileDouble(kSystem, "Vec Point X", 0.0));
    m_strY = Shown(p.GetProfileDouble(kSystem, "Vec Point Y", 0.0));
    m_strZ = Shown(p.GetProfileDouble(kSystem, "Vec Point Z", 0.0));
}

void CVectorDccPoint::LoadSteps() {
    CProfile& p = AfxGetProfile();
    m_strStepX = Shown(p.GetProfileDouble(kSystem, "Vec Point X Step", 0.0));
    m_strStepY = Shown(p.GetProfileDouble(kSystem, "Vec Point Y Step", 0.0));
    m_strStepZ = Shown(p.GetProfileDouble(kSystem, "Vec Point Z Step", 0.0));
}

// Makes the dialog agree with m_nMode and m_nMethod. Call it after changing either one; it reloads
// the vector and position for the mode, sets which controls are enabled or shown, and finishes by
// writing the members to the controls.
void CVectorDccPoint::ApplyMode() {
    const bool dcc = m_part.HitSettings().IsDccMode();
    // The mode may come from a profile saved under DCC. kXyz without DCC falls back here, before
    // anything below depends on the mode.
    if (!ModeBuilt(m_nMode, dcc)) m_nMode = ModeBuilt(kNoData, dcc) ? kNoData : kIjk;
    if (m_nMode == kImport) {
        // The file's records fill the point fields.
    } else if (m_nMode == kNoData) {
        // Without an entered vector the fields show the part's current nominal vector instead of
        // the saved one.
        double v[3];
        m_part.GetNominalVector(v);
        m_dI = v[0], m_dJ = v[1], m_dK = v[2];
    } else {
        CProfile& p = AfxGetProfile();
        m_dI = p.GetProfileDouble(kSystem, "Vec Point I", 0.0);
        m_dJ = p.GetProfileDouble(kSystem, "Vec Point J", 0.0);
        m_dK = p.GetProfileDouble(kSystem, "Vec Point K", 1.0);
    }
    // Only the two modes with a position reload the target. Import keeps the fields as the file's
    // record left them, and the remaining modes blank them, which ReadLength later takes as zero.
    const bool positioned = m_nMode == kXyz || m_nMode == kIjkXyz;
    if (positioned) LoadTarget();
    else if (m_nMode != kImport) m_strX.clear(), m_strY.clear(), m_strZ.clear();
    auto enable = [this](const std::vector<int>& ids, bool on) {
        for (int id : ids)
            if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    };
    // Imported values can be edited only while a file is open and the machine is under DCC.
    const bool importOpen = m_nMode == kImport && m_bFileOpen && dcc;
    enable(kIjkGroup, m_nMode == kIjk || m_nMode == kIjkXyz || importOpen);
    enable(kXyzGroup, positioned || importOpen);
    enable(kImportGroup, m_nMode == kImport);
    enable(kStepGroup, positioned);
    enable(kDccGroup, m_nMode == kNoData || m_nMode == kXyz);
    enable({kHits, kDiameter}, (m_nMode == kNoData || m_nMode == kXyz) && dcc);
    const bool stepCount = m_nMode == kXyz || (m_nMode == kIjkXyz && dcc);
    auto show = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    show(kStepCount, stepCount);
    show(kStepCountLabel, stepCount);
    show(kAutoRun, (m_nMode == kIjkXyz && dcc) || importOpen);
    show(kViewFile, m_nMode == kImport);
    if (m_nMethod == IDC_BITMAP2) {
        m_strMethodCaption = LoadResString(kIdsParaxial);
    } else {
        m_nMethod = IDC_BITMAP1;
        m_strMethodCaption = LoadResString(kIdsNormal);
    }
    if (!(m_nMode == kNoData && dcc)) SetNoteText(ModeNote(m_nMode));
    // The transfer comes before the focus call, because writing new text into an edit control
    // drops its selection.
    UpdateData(FALSE);
    FocusAndSelectAll(m_nMode == kImport ? kFileName : positioned ? kX : m_nMode == kIjk ? kI : (dcc ? kHits : IDOK));
}

void CVectorDccPoint::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    // The radio exchange works with a zero-based position, so the mode is shifted by kNoData both
    // ways: the fourth button is index 3 and comes back as kNoData + 3. With no button checked the
    // index is -1 and the old mode stays.
    int index = m_nMode - kNoData;
    DDX_Radio(pDX, kNoData, index);
    if (pDX->m_bSaveAndValidate && index >= 0) m_nMode = kNoData + index;
    DDX_Text(pDX, kMethodGroup, m_strMethodCaption);
    DDX_Text(pDX, kHits, m_nHits);
    DDX_Text(pDX, kDiameter, m_dScanDiameter);
    DDX_Text(pDX, kStandOff, m_dStandOff);
    DDX_Text(pDX, kI, m_dI);
    DDX_Text(pDX, kJ, m_dJ);
    DDX_Text(pDX, kK, m_dK);
    DDX_Text(pDX, kProbeDev, m_dProbeDeviation);
    DDX_Text(pDX, kUpperTol, m_strUpperTol);
    DDX_Text(pDX, kLowerTol, m_strLowerTol);
    // Positions and steps travel as text, not numbers, so that an empty field stays empty. They
    // are parsed by ReadLength when the user starts a measurement.
    DDX_Text(pDX, kX, m_strX);
    DDX_Text(pDX, kY, m_strY);
    DDX_Text(pDX, kZ, m_strZ);
    DDX_Text(pDX, kStepX, m_strStepX);
    DDX_Text(pDX, kStepY, m_strStepY);
    DDX_Text(pDX, kStepZ, m_strStepZ);
    DDX_Text(pDX, kStepCount, m_nStepCount);
    DDX_Text(pDX, kFileName, m_strFileName);
    DDX_Text(pDX, kRecordCount, m_nRecordCount);
}

// Blank text counts as zero and succeeds. Otherwise the entire text has to be a number; if it
// isn't, the user is told which field is wrong and the caller must stop. The value stays in the
// units it was typed in.
bool CVectorDccPoint::ReadLength(const CString& text, const char* field, double& out) {
    CString t = text;
    t.Trim();
    if (t.empty()) {
        out = 0.0;
        return true;
    }
    if (AfxParseWholeDouble(t, out)) return true;
    AfxMessageBox(AfxFormatStringId(kIdsNotANumber, field).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// Checks everything before the first write, so a refused entry leaves the profile as it was.
// Returns false once the user has been told why.
bool CVectorDccPoint::SaveScanSettings() {
    const double f = UnitFactor();
    const double diameter = m_dScanDiameter / f;
    // The range of 0.02 to 0.5 is in inches, both ends allowed, so the test uses the converted
    // diameter. With a factor of 25.4, an entry of 7.62 is 0.3 and passes, while an entry of 0.3
    // is about 0.012 and is refused.
    if (m_part.HitSettings().IsDccMode() && m_nMode != kIjkXyz && m_nMode != kImport && (diameter < 0.02 || diameter > 0.5)) {
        m_host.ShowMessage(kIdsDiameterOutOfRange);
        FocusAndSelectAll(kDiameter);
        return false;
    }
    if (!ReadLength(m_strLowerTol, "Lower Tol", m_dLowerLimit) || !ReadLength(m_strUpperTol, "Upper Tol", m_dUpperLimit))
        return false;
    CProfile& p = AfxGetProfile();
    p.WriteProfileInt(kDcc, "Vpt Scan Ct", m_nHits);
    p.WriteProfileDouble(kDcc, "Vpt Scan D", diameter);
    p.WriteProfileDouble(kSystem, "Vpt High", m_dUpperLimit / f);
    p.WriteProfileDouble(kSystem, "Vpt Low", m_dLowerLimit / f);
    p.WriteProfileDouble(kSystem, "Vpt Probe", m_dProbeDeviation / f);
    p.WriteProfileInt(kSystem, "Vpt Method", m_nMethod);
    return true;
}

// Tells the session what to measure and how many hits to expect, then closes the dialog. The
// window is destroyed as the last step and callers here return right after it, so nothing touches
// the dialog once it is gone.
void CVectorDccPoint::Arm(int command, int hits) {
    CMeasureSession& session = m_measuring.Session();
    session.command = command;
    session.requiredHits = hits;
    m_host.Repaint();
    m_measuring.CompleteFeature();
    // Each further hit makes another vector point of the same kind, without the dialog.
    m_bFinished = true;
    DestroyWindow();
}

// Clearing the flag first makes OK take a single point even if an earlier AutoRun left it set;
// OnPointTaken then starts no follow-up.
void CVectorDccPoint::OnOK() {
    m_bAutoRepeat = false;
    RunOkAction();
}

// Shared by OK and AutoRun, which differ only in m_bAutoRepeat. It parses and checks the input,
// saves it, then branches on the mode. Any failed check returns before the measurement starts.
void CVectorDccPoint::RunOkAction() {
    if (!UpdateData(TRUE)) return;
    const double f = UnitFactor();
    double target[3], step[3];
    // Ties each text to the name shown in an error message and to the variable that receives the
    // number, so one loop can parse all six.
    const struct {
        const CString& text;
        const char* field;
        double& value;
    } lengths[] = {{m_strX, "X", target[0]},        {m_strY, "Y", target[1]},        {m_strZ, "Z", target[2]},
                   {m_strStepX, "X Step", step[0]}, {m_strStepY, "Y Step", step[1]}, {m_strStepZ, "Z Step", step[2]}};
    for (const auto& l : lengths)
        if (!ReadLength(l.text, l.field, l.value)) return;
    if (!SaveScanSettings()) return;
    // The saved target and steps are what AdvanceByStep adds together later, so they must be
    // stored before a point is started.
    CProfile& p = AfxGetProfile();
    p.WriteProfileInt(kSystem, "Vec Point Mode", m_nMode);
    p.WriteProfileDouble(kSystem, "Vec Point SO", m_dStandOff / f);
    p.WriteProfileDouble(kSystem, "Vec Point I", m_dI);
    p.WriteProfileDouble(kSystem, "Vec Point J", m_dJ);
    p.WriteProfileDouble(kSystem, "Vec Point K", m_dK);
    const char* targetKeys[3] = {"Vec Point X", "Vec Point Y", "Vec Point Z"};
    const char* stepKeys[3] = {"Vec Point X Step", "Vec Point Y Step", "Vec Point Z Step"};
    for (int a = 0; a < 3; ++a) {
        p.WriteProfileDouble(kSystem, targetKeys[a], target[a] / f);
        p.WriteProfileDouble(kSystem, stepKeys[a], step[a] / f);
    }
    if (m_nMode == kImport) {
        if (m_bFileOpen)
            for (int id : {int(kBlockList), int(kFileName)})
                if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
        ImportNextVectorPoint();
        return;
    }
    // A direction without a position needs no drive window: one hit is armed and the dialog
    // closes.
    if (m_nMode == kIjk) {
        if (TakeDirection()) Arm(ID_VECTOR_POINT_ENTERED, 1);
        return;
    }
    if (m_nMode == kIjkXyz) {
        MeasureVectorPoint(false);
        return;
    }
    CMeasureSession& session = m_measuring.Session();
    // The machine has to find the surface in these modes, so the drive window takes over. Only
    // kXyz has a position to pass on as the expected target.
    if (m_nMode == kXyz || (m_nMode == kNoData && m_part.HitSettings().IsDccMode())) {
        if (m_nMode == kNoData) session.command = ID_VECTOR_DRIVE_TARGET;
        CVectorPtDrive* drive = OpenDrive(false);
        if (!drive) return;
        drive->ClearReadouts();
        if (m_nMode == kXyz) drive->SetExpectedTarget(target[0] / f, target[1] / f, target[2] / f);
        drive->m_bFrozen = true;
        drive->UpdateNote();
        drive->m_nSearchHits = m_nHits;
        // Diameter and stand-off are converted back to inches, while the probe band and limits are
        // passed on in display units, here and in MeasureVectorPoint alike.
        drive->m_dScanDiameter = m_dScanDiameter / f;
        drive->m_dStandOff = m_dStandOff / f;
        drive->m_dProbeBand = m_dProbeDeviation;
        drive->m_dUpperLimit = m_dUpperLimit;
        drive->m_dLowerLimit = m_dLowerLimit;
        drive->ShowWindow(SW_SHOWNOACTIVATE);
        if (m_nMode == kNoData) {
            session.requiredHits = 1;
            systemState.approachDir1 = '5';
            m_host.Repaint();
        }
        return;
    }
    // Only kNoData without DCC gets this far. The user takes m_nHits hits by hand, and the session
    // is armed for that number.
    systemState.approachDir1 = '5';
    systemState.workingPlane = 0;
    Arm(ID_VECTOR_IJK_SCAN, m_nHits);
}

CVectorPtDrive* CVectorDccPoint::OpenDrive(bool autoRunShown) { return m_part.OpenVectorDrive(autoRunShown); }

// Turns the entered or imported vector and position into machine coordinates and gives them to the
// drive. Returns false if the vector is refused, a coordinate can't be read or no drive opens. The
// limits and direction are taken from the members, so those must be current before the call.
bool CVectorDccPoint::MeasureVectorPoint(bool fromImport) {
    const double f = UnitFactor();
    double unit[3] = {m_dI, m_dJ, m_dK};
    const double length = VecNorm(unit, 3);
    // A length between 0.99 and 1.01 passes as rounding. Anything else needs the user's consent
    // before it is scaled: (1, 1, 0) has length 1.414 and would become (0.707, 0.707, 0). Imported
    // vectors are scaled without asking.
    if (!fromImport && (length > 1.01 || length < 0.99) && !m_host.AskOkCancel(kIdsNotUnitVector)) {
        SetNoteText(kIdsBadIjk);
        m_bBadVector = true;
        FocusAndSelectAll(kI);
        return false;
    }
    // A zero vector has no direction and can't be normalized, so it is refused even for imports
    // and even after the user agreed to the question above.
    if (length == 0.0) {
        SetNoteText(kIdsBadIjk);
        m_bBadVector = true;
        return false;
    }
    VecNormalize(unit, unit, 3);
    double direction[3];
    // The last argument is 0 for a direction; the positions further down pass 1.
    m_measuring.Pcs().PcsToMcs(direction, unit, m_measuring.Pcs().current, 0);
    m_part.SetNominalVector(direction);
    double nominal[3], target[3], standOff[3] = {0, 0, 0};
    const CString* texts[3] = {&m_strX, &m_strY, &m_strZ};
    const char* fields[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
        if (!ReadLength(*texts[a], fields[a], nominal[a])) return false;
        nominal[a] /= f;
    }
    const double r = m_host.GetCurrentTipRadius();
    // The target is for the centre of the probe tip, which lies one tip radius from the surface
    // along the vector. With Z 2.0, radius 0.05 and vector (0, 0, 1), the target is Z 2.05, and a
    // stand-off of 0.15 starts the approach at Z 2.20.
    for (int a = 0; a < 3; ++a) target[a] = nominal[a] + r * unit[a];
    CMeasureSession& session = m_measuring.Session();
    session.command = ID_VECTOR_POINT_TARGETED;
    const bool dcc = m_part.HitSettings().IsDccMode();
    // The stand-off point is built while target is still in part coordinates. The conversion below
    // overwrites target in place, so this block can't move after it.
    if (dcc) {
        double pcs[3];
        for (int a = 0; a < 3; ++a) pcs[a] = target[a] + m_dStandOff / f * unit[a];
        m_measuring.Pcs().PcsToMcs(standOff, pcs, m_measuring.Pcs().current, 1);
        session.command = ID_VECTOR_POINT_TARGETED_DCC;
    }
    m_measuring.Pcs().PcsToMcs(target, target, m_measuring.Pcs().current, 1);
    m_measuring.Pcs().PcsToMcs(nominal, nominal, m_measuring.Pcs().current, 1);
    CVectorPtDrive* drive = OpenDrive(dcc);
    if (!drive) return false;
    drive->SetVectorPoint(target, nominal, standOff, dcc);
    drive->ShowVector(unit[0], unit[1], unit[2]);
    drive->m_bFrozen = false;
    drive->UpdateNote();
    if (!m_bAutoRepeat) drive->ShowWindow(SW_SHOWNOACTIVATE);
    drive->m_bAutoRepeat = m_bAutoRepeat;
    // The drive only learns whether there is any step at all; AdvanceByStep does the adding.
    double step[3] = {0, 0, 0};
    const CString* stepTexts[3] = {&m_strStepX, &m_strStepY, &m_strStepZ};
    for (int a = 0; a < 3; ++a) ReadLength(*stepTexts[a], "Step", step[a]);
    drive->m_bHasSteps = step[0] != 0.0 || step[1] != 0.0 || step[2] != 0.0;
    drive->m_dProbeBand = m_dProbeDeviation;
    drive->m_dUpperLimit = m_dUpperLimit;
    drive->m_dLowerLimit = m_dLowerLimit;
    session.requiredHits = 1;
    m_host.SetRemainingHits(1);
    m_host.ShowPrompt(LoadResString(kIdsMeasure) + " " + LoadResString(kIdsVectorPoint));
    // Under AutoRun the drive starts at once and its window isn't shown by this call; otherwise
    // the point waits for the user.
    if (m_bAutoRepeat) drive->OnAutoRun();
    else drive->ReturnToJoystick(32);
    return true;
}

// Starts one point of a series. The first call comes from the user, later ones from OnPointTaken,
// which has by then updated the step count and the target.
void CVectorDccPoint::OnAutoRun() {
    if (!UpdateData(TRUE)) return;
    m_nStepCount = std::max(m_nStepCount, 1);
    if (m_nMode == kIjkXyz && m_part.HitSettings().IsDccMode()) {
        m_bAutoRepeat = true;
        RunOkAction();
        // This was the last point, so the flag is cleared and the target moved on here, because
        // OnPointTaken returns early without the flag. If points are reported after this call
        // returns, a count of 3 starts runs at 3, 2 and 1 and then ends. The test includes values
        // below 1 because RunOkAction reads the field again and can bring back a 0 that was raised
        // above.
        if (m_nStepCount <= 1) {
            m_bAutoRepeat = false;
            m_nStepCount = 1;
            AdvanceByStep();
            if (CVectorPtDrive* drive = m_part.VectorDrive()) drive->ReturnToJoystick(30);
        }
    } else if (m_nMode == kImport) {
        // The whole block, one record after the other as each point is taken.
        if (m_bFileOpen) EnableGroups({kBlockList, kFileName}, false);
        m_bAutoRepeat = true;
        ImportNextVectorPoint();
    }
    UpdateData(FALSE);
}

// Adds the step to the target in the profile, in inches, and reloads the fields from there. A
// saved X of 1.0 with a step of 0.25 becomes 1.25, then 1.5 on the next call. Import is left out
// because its positions come from the file's records.
void CVectorDccPoint::AdvanceByStep() {
    if (m_nMode == kImport) return;
    CProfile& p = AfxGetProfile();
    const char* targetKeys[3] = {"Vec Point X", "Vec Point Y", "Vec Point Z"};
    const char* stepKeys[3] = {"Vec Point X Step", "Vec Point Y Step", "Vec Point Z Step"};
    for (int a = 0; a < 3; ++a)
        p.WriteProfileDouble(kSystem, targetKeys[a],
                             p.GetProfileDouble(kSystem, targetKeys[a], 0.0) + p.GetProfileDouble(kSystem, stepKeys[a], 0.0));
    LoadTarget();
    // Besides showing the new target, this writes the reduced step count to its field. OnAutoRun
    // reads that field back, so without the transfer the countdown would be lost.
    UpdateData(FALSE);
}

// The controller key does what the user would most likely press on screen: AutoRun where the mode
// and DCC allow a series, OK elsewhere.
void CVectorDccPoint::OnControllerKey() {
    if ((m_nMode == kIjkXyz || m_nMode == kImport) && m_part.HitSettings().IsDccMode()) OnAutoRun();
    else OnOK();
}

void CVectorDccPoint::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    constexpr UINT kHome = 36, kAlreadyDown = 0x4000;
    // Windows sets this bit when the key was already down, so holding Home starts one run and not
    // one for each repeated key message.
    if (nChar == kHome && !(nFlags & kAlreadyDown)) {
        OnAutoRun();
        return;
    }
    CDialogDefault::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Called for a finished point. The progress count and bar move for single points too; only a
// series continues from here, counting up through an import and down through a stepped run.
void CVectorDccPoint::OnPointTaken() {
    ++m_nProgress;
    if (auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(kProgress))) bar->StepIt();
    if (!m_bAutoRepeat) return;
    if (m_nMode == kImport) {
        ++m_nStepCount;
    } else {
        --m_nStepCount;
        AdvanceByStep();
    }
    ApplyMode();
    OnAutoRun();
    SetFocus();
}

// Hides the window instead of destroying it, so the members live on and must be reset by hand. The
// file name is cleared both in the member and in the control, since no transfer between them
// happens here.
void CVectorDccPoint::OnCancel() {
    // A block under AutoRun stops with the point it has taken.
    m_bAutoRepeat = false;
    if (m_bFileOpen) m_file.Close();
    m_bFileOpen = false;
    m_strFileName.clear();
    SetDlgItemText(kFileName, "");
    m_measuring.Session().command = 0;
    m_host.ShowPrompt(CString());
    ShowWindow(SW_HIDE);
}

// The mode values are the radio button IDs, so the clicked ID can be stored directly.
void CVectorDccPoint::OnModeButton(UINT nID) {
    m_nMode = int(nID);
    ApplyMode();
}

void CVectorDccPoint::OnMethodButton(UINT nID) {
    m_nMethod = int(nID);
    ApplyMode();
}

// Mirrors the upper tolerance into the lower while the user types: 0.002 gives -0.002000. Text
// that isn't a number yet, such as a lone minus sign, is passed over without a message. A
// different lower value has to be typed after the upper one.
void CVectorDccPoint::OnUpperTolChange() {
    CString upper;
    GetDlgItemText(kUpperTol, upper);
    double v = 0.0;
    if (!AfxParseWholeDouble(upper, v)) return;
    m_strUpperTol = upper;
    m_strLowerTol = FormatString("%lf", -v);
    SetDlgItemText(kLowerTol, m_strLowerTol.c_str());
}

// Resets the steps only. The member text, the profile and the controls are each cleared, because
// AdvanceByStep reads the profile while a transfer would restore the old member text. Writing the
// three controls directly leaves entries in other fields alone.
void CVectorDccPoint::OnClear() {
    m_strStepX.clear(), m_strStepY.clear(), m_strStepZ.clear();
    CProfile& p = AfxGetProfile();
    for (const char* key : {"Vec Point X Step", "Vec Point Y Step", "Vec Point Z Step"})
        p.WriteProfileDouble(kSystem, key, 0.0);
    for (int id : {int(kStepX), int(kStepY), int(kStepZ)}) SetDlgItemText(id, "");
}
