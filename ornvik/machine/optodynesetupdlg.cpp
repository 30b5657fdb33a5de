/*
 * Leads the machine through the points of a laser calibration file. OpenFile imports a file into
 * m_steps and writes a summary and one line per step to the list; the move buttons send those
 * points to the host through MoveTo, each with its step number as the tag. When the host reports a
 * tag back, OnStepReached shows the step and starts the dwell timer, and the timer's end releases
 * the hold so that the machine can go on. The same list can show the compensation tables instead,
 * and while it does the move commands are blocked. m_nSteps is -1 after a file has been closed,
 * which blocks most of them as well.
 */
#include "optodynesetupdlg.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <QFontMetrics>
#include <QWidget>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/placement.h"
#include "ornvik/machine/comp/c3dcomp.h"
#include "ornvik/machine/comp/optodynetext.h"
#include "ornvik/model/systemstate.h"
#include "droformat.h"

IMPLEMENT_DYNAMIC(COptoDyneSetupDlg, CDialogDefault)

namespace {
using D = COptoDyneSetupDlg;
// The compact view cuts the window off at the separator, so whatever must stay reachable there has
// to lie above it. The list lies below and disappears.
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "OptoDyne Setup Parameters",
     300,
     292,
     {
         {DlgItemKind::PushButton, D::IDC_OPEN_FILES, "&Open Files", 7, 7, 56, 14},
         {DlgItemKind::PushButton, D::IDC_CLOSE_FILE, "&Close File", 67, 7, 56, 14},
         {DlgItemKind::PushButton, D::IDC_LOAD_TABLE, "Load Table", 127, 7, 56, 14},
         {DlgItemKind::PushButton, D::IDC_VIEW_TABLES, "View Tables", 187, 7, 56, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 247, 7, 46, 14},
         {DlgItemKind::GroupBox, -1, "MCS UnComp", 7, 26, 92, 50},
         {DlgItemKind::RText, D::IDC_UNCOMP_X, "", 12, 37, 80, 9},
         {DlgItemKind::RText, D::IDC_UNCOMP_Y, "", 12, 49, 80, 9},
         {DlgItemKind::RText, D::IDC_UNCOMP_Z, "", 12, 61, 80, 9},
         {DlgItemKind::GroupBox, -1, "MCS Comp", 104, 26, 92, 50},
         {DlgItemKind::RText, D::IDC_COMP_X, "", 109, 37, 80, 9},
         {DlgItemKind::RText, D::IDC_COMP_Y, "", 109, 49, 80, 9},
         {DlgItemKind::RText, D::IDC_COMP_Z, "", 109, 61, 80, 9},
         {DlgItemKind::GroupBox, -1, "Current Step", 201, 26, 92, 50},
         {DlgItemKind::Edit, D::IDC_STEP_X, "", 206, 36, 80, 11},
         {DlgItemKind::Edit, D::IDC_STEP_Y, "", 206, 48, 80, 11},
         {DlgItemKind::Edit, D::IDC_STEP_Z, "", 206, 60, 80, 11},
         {DlgItemKind::PushButton, D::IDC_MOVE_START, "Move to &Start", 7, 82, 60, 14},
         {DlgItemKind::PushButton, D::IDC_MOVE_END, "Move to &End", 71, 82, 60, 14},
         {DlgItemKind::PushButton, D::IDC_START_MOVES, "Start &Moves", 135, 82, 60, 14},
         {DlgItemKind::PushButton, D::IDC_JOG, "&Jog", 199, 82, 44, 14},
         {DlgItemKind::PushButton, D::IDC_STOP, "Sto&p", 247, 82, 46, 14},
         {DlgItemKind::CheckBox, D::IDC_CONTINUOUS, "Continous", 7, 102, 60, 12, BS_PUSHLIKE},
         {DlgItemKind::CheckBox, D::IDC_APPLY_COMP, "Apply Comp", 71, 102, 60, 10},
         {DlgItemKind::LText, -1, "Dwell :", 150, 102, 28, 9},
         {DlgItemKind::ComboBox, D::IDC_DWELL, "", 180, 100, 40, 120, CBS_DROPDOWNLIST},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 118, 286, 9},
         {DlgItemKind::Picture, D::IDC_SEPARATOR, "", 7, 130, 286, 1},
         {DlgItemKind::ListBox, D::IDC_LIST, "", 7, 136, 286, 150},
     }});

constexpr UINT kTitle = 2466, kNotAtStart = 2464;
constexpr UINT kNotValidFile = 5100000;
constexpr int kReasonLaser = 5;
constexpr int kMaxDwell = 20;
constexpr double kStartTolerance = 0.005;
// More steps than any laser run has; a larger count is a damaged file.
constexpr std::int64_t kMaxSteps = 100000;
// Numbers stored with the list lines. The gap after kLineStepValues leaves room for its three
// axes, 2006 to 2008, and kLineTableX likewise runs from 2012 to 2014.
constexpr int kLineBlank = -1, kLineTitle = 2000, kLineFile = 2001, kLineUnit = 2002, kLineStart = 2003,
              kLineStop = 2004, kLineVector = 2005, kLineStepValues = 2006, kLinePoints = 2009, kLineMotion = 2010,
              kLineMove = 2011, kLineTableX = 2012;
constexpr const char* kLocations = "File Locations";
constexpr const char* kNumberCharacters = "+-.0123456789";
constexpr const char* kFilter =
    "OptoDyne Import (*.1cf)|*.1cf|OptoDyne X Axis (*.sdx)|*.sdx|OptoDyne Y Axis (*.sdy)|*.sdy|OptoDyne Z Axis "
    "(*.sdz)|*.sdz|OptoDyne Linear (*.lin)|*.lin|Position Sampler (*.txt)|*.txt|All Files (*.*)|*.*||";
constexpr int kUncomp[3] = {D::IDC_UNCOMP_X, D::IDC_UNCOMP_Y, D::IDC_UNCOMP_Z};
constexpr int kComp[3] = {D::IDC_COMP_X, D::IDC_COMP_Y, D::IDC_COMP_Z};
constexpr int kStepEdits[3] = {D::IDC_STEP_X, D::IDC_STEP_Y, D::IDC_STEP_Z};

// The two sizes of the compact toggle, kept for the rest of the program run.
CSize fullSize, compactSize;

int Precision() { return DroPrecision(displayPrecision); }
CString Number(double v) { return FormatString("%.*f", Precision(), v); }
double Distance(const D::Point& a, const D::Point& b) {
    return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

// The values of the three keys on the first line that holds any of them; missing keys read as 0.
D::Point ReadPoint(const std::vector<CString>& lines, const char* const keys[3]) {
    D::Point p{};
    int line = -1;
    for (int k = 0; k < 3; ++k) {
        const int at = OptoDyneFindLine(lines, keys[k]);
        if (at >= 0 && (line < 0 || at < line)) line = at;
    }
    if (line < 0) return p;
    for (int k = 0; k < 3; ++k) {
        // Each key starts again from the whole line, so the order of the keys on it does not
        // matter.
        CString rest = lines[size_t(line)];
        OptoDyneReadKeyValue(rest, keys[k], p[size_t(k)]);
    }
    return p;
}

// Only a capital Y directly after the equals sign means step motion. Any other character, or a
// line that ends there, means linear; without the key the type is kMotionNone.
int ReadMotionType(const std::vector<CString>& lines) {
    constexpr const char* kKey = "DOINGLINEARSEQUENTIAL(Y OR N(DEFAULT))=";
    const int line = OptoDyneFindLine(lines, kKey);
    if (line < 0) return D::kMotionNone;
    const CString& text = lines[size_t(line)];
    const size_t at = size_t(text.Find(kKey)) + CString(kKey).size();
    return at < text.size() && text[at] == 'Y' ? D::kMotionStep : D::kMotionLinear;
}

// Three numbers, each after the previous one and the separators that follow it.
D::Point ReadPositionLine(const CString& line) {
    D::Point p{};
    CString rest = line;
    for (size_t k = 0; k < 3; ++k) {
        const CString number = OptoDyneLeadingNumber(rest);
        p[k] = std::atof(number.c_str());
        rest = rest.Mid(number.GetLength());
        int skip = 0;
        while (skip < rest.GetLength() && !std::strchr(kNumberCharacters, rest[size_t(skip)])) ++skip;
        rest = rest.Mid(skip);
    }
    return p;
}

std::vector<CString> Trimmed(std::vector<CString> lines) {
    for (CString& line : lines) line.Trim(" \t");
    return lines;
}
}  // namespace

BEGIN_MESSAGE_MAP(COptoDyneSetupDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_OPEN_FILES, OnOpenFiles)
    ON_BN_CLICKED(IDC_CLOSE_FILE, OnCloseFile)
    ON_BN_CLICKED(IDC_LOAD_TABLE, OnLoadTable)
    ON_BN_CLICKED(IDC_VIEW_TABLES, OnViewTables)
    ON_BN_CLICKED(IDC_START_MOVES, StartMoves)
    ON_BN_CLICKED(IDC_JOG, OnJog)
    ON_BN_CLICKED(IDC_MOVE_START, OnMoveToStart)
    ON_BN_CLICKED(IDC_MOVE_END, OnMoveToEnd)
    ON_BN_CLICKED(IDC_STOP, OnStop)
    ON_BN_CLICKED(IDC_CONTINUOUS, OnContinuous)
    ON_BN_CLICKED(IDC_APPLY_COMP, OnApplyComp)
    ON_LBN_SELCHANGE(IDC_LIST, OnSelectList)
    ON_CBN_SELCHANGE(IDC_DWELL, OnSelectDwell)
END_MESSAGE_MAP()

COptoDyneSetupDlg::COptoDyneSetupDlg(COptoDyneHost& host, CWnd* parent) : CDialogDefault(IDD, parent), m_host(host) {
    // The window exists from construction on, without a DoModal. OnInitDialog runs inside this
    // call, so m_host must be set by then, as the initializer list does.
    Create(IDD, parent);
}

COptoDyneSetupDlg::~COptoDyneSetupDlg() {
    if (IsWindow()) DestroyWindow();
}

BOOL COptoDyneSetupDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    for (int n = 1; n <= kMaxDwell; ++n) AddComboItem(IDC_DWELL, FormatString("%d", n).c_str(), DWORD_PTR(n));
    // The stored value is forced into 1 to 20 because it also picks the list entry: a dwell of 4
    // is entry 3.
    m_nDwell = std::clamp(AfxGetProfile().GetProfileInt("Laser Calib", "Dwell Time", 4), 1, kMaxDwell);
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_DWELL))) combo->SetCurSel(m_nDwell - 1);
    WINDOWPLACEMENT wp;
    if (AfxReadWindowPlacement("Settings", "Laser Calib", wp)) SetWindowPlacement(&wp);
    UpdateButtons();
    return TRUE;
}

void COptoDyneSetupDlg::SetNominal(double x, double y, double z) {
    // Kept even without a window, since AtStart measures from this position.
    m_raw = {x, y, z};
    if (!IsWindow()) return;
    for (size_t k = 0; k < 3; ++k) SetDlgItemText(kUncomp[k], Number(m_raw[k]).c_str());
}

// With compensation off, the compensated fields repeat the raw position. SetNominal should
// therefore be called first for the same position, or they show the one before.
void COptoDyneSetupDlg::SetActual(double x, double y, double z) {
    if (m_bApplyComp) m_compensated = {x, y, z};
    if (!IsWindow()) return;
    const Point& shown = m_bApplyComp ? m_compensated : m_raw;
    for (size_t k = 0; k < 3; ++k) SetDlgItemText(kComp[k], Number(shown[k]).c_str());
}

// The tag is the step number that MoveTo sent, rounded because it travels as a double.
void COptoDyneSetupDlg::OnStepReached(double tag) {
    const int step = int(std::lround(tag));
    if (step >= 0 && step < int(m_steps.size())) {
        m_nCurrentStep = step;
        ShowCurrentStep(m_steps[size_t(step)]);
        SelectStepLine(step);
    }
    // Started even for a tag outside the steps, because the hold is released only when this timer
    // ends. The dwell is in seconds: 4 becomes 4000 ms.
    SetTimer(kDwellTimer, UINT(m_nDwell * 1000));
}

void COptoDyneSetupDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kDwellTimer) {
        CDialogDefault::OnTimer(nIDEvent);
        return;
    }
    // Timers repeat, so it is stopped first; otherwise it would release a later hold before that
    // one had its full dwell.
    KillTimer(kDwellTimer);
    m_host.ReleaseHold();
}

void COptoDyneSetupDlg::OnOpenFiles() {
    const CString folder = AfxGetProfile().GetProfileString(kLocations, "OptoDyne Data", "");
    const CString initial = folder.IsEmpty() ? AfxGetDefaultInspectionFolder() : PathFolder(folder);
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kFilter, this);
    // The dialog gets only a pointer to the text, so the string must live until DoModal has
    // returned.
    dialog.m_ofn.lpstrInitialDir = initial.c_str();
    if (dialog.DoModal() != IDOK) return;
    OpenFile(dialog.GetPathName());
}

void COptoDyneSetupDlg::OpenFile(const CString& path) {
    std::vector<CString> lines;
    if (!OptoDyneReadLines(path, lines)) {
        AfxMessageBox(AfxLoadString(kNotValidFile).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    lines = Trimmed(std::move(lines));
    const CString name = PathFileName(path);
    const CString ext = PathExtension(path);
    const bool positionList = ext == ".TXT";
    // A refused file leaves the dialog and the file locations as they were.
    const bool imported = positionList ? ImportPositionList(name, lines) : Import1cf(name, lines);
    if (!imported) {
        AfxMessageBox(AfxLoadString(kNotValidFile).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileString(kLocations, "OptoDyne Data", path.c_str());
    // Exactly the upper-case extensions: the laser software names its axis files so.
    for (const char* axis : {"sdx", "sdy", "sdz"}) {
        CString upper = CString(".") + axis;
        upper.MakeUpper();
        if (ext == upper) profile.WriteProfileString(kLocations, (CString("OptoDyne ") + axis).c_str(), path.c_str());
    }
    if (positionList) profile.WriteProfileString(kLocations, "OptoDyne txt", path.c_str());
    // The list holds steps again. This has to be reset before UpdateButtons, which keeps the move
    // buttons disabled in table view.
    m_bTableView = false;
    UpdateButtons();
    SetWindowText(AfxFormatStringId(kTitle, name.c_str()).c_str());
    ClearStatus();
}

bool COptoDyneSetupDlg::Import1cf(const CString& name, const std::vector<CString>& lines) {
    // The count stays 64 bits wide until it has passed the upper bound, so the later conversion to
    // int cannot overflow.
    const std::int64_t count = OptoDyneNumPoints(lines);
    const int motion = ReadMotionType(lines);
    // Step motion divides by (N - 1) / 3, linear motion by N - 1.
    if (count < (motion == kMotionStep ? 4 : 2) || count > kMaxSteps) return false;
    static const char* const kStartKeys[3] = {"STARTX=", "STARTY=", "STARTZ="};
    static const char* const kEndKeys[3] = {"ENDX=", "ENDY=", "ENDZ="};
    m_nSteps = int(count);
    m_nMotionType = motion;
    m_start = ReadPoint(lines, kStartKeys);
    m_end = ReadPoint(lines, kEndKeys);
    // No step is chosen yet, so the jog button stays disabled until one is.
    m_nCurrentStep = -1;

    ClearSteps();
    AddLine("OptoDyne 3D Calibration", kLineTitle);
    AddLine("", kLineBlank);
    AddLine(name, kLineFile);
    AddLine(OptoDyneFindLine(lines, "UNIT=") >= 0 ? "UOM: Inches" : "UOM: Metric", kLineUnit);
    AddLine(FormatString("Number of Points: %d", m_nSteps), kLinePoints);
    AddLine(m_nMotionType == kMotionLinear ? "Linear Motion"
                                           : m_nMotionType == kMotionStep ? "Step Motion" : "Failed Motion Type",
            kLineMotion);
    AddLine("Start Point : " + Coordinates(m_start), kLineStart);
    AddLine("Stop Point : " + Coordinates(m_end), kLineStop);
    const double length = Distance(m_start, m_end);
    AddLine(FormatString("Vector Length: %.*lf", std::min(Precision() + 2, 20), length), kLineVector);
    // Step motion moves one axis at a time, so each axis gets a third of the moves. With 10 points
    // there are 9 moves, 3 for each axis; an X distance of 3 then gives an X step of 1.
    const int divisor = (m_nSteps - 1) / 3;
    static const char* const kStepLabels[3] = {"X Step Value: %.*lf", "Y Step Value: %.*lf", "Z Step Value: %.*lf"};
    for (size_t k = 0; k < 3; ++k) {
        // Linear motion with fewer than four points has no axis steps; it does not use them.
        m_stepValues[k] = divisor > 0 ? (m_end[k] - m_start[k]) / divisor : 0.0;
        AddLine(FormatString(kStepLabels[k], Precision(), m_stepValues[k]), kLineStepValues + int(k));
    }
    // The check at the top guarantees at least two points, so the divisor is never 0.
    m_dMoveLength = length / (m_nSteps - 1);
    AddLine(FormatString("Move Vector: %.*lf", Precision(), m_dMoveLength), kLineMove);
    BuildSteps();
    ListSteps();
    return true;
}

// Each line becomes one step, so the number of lines is the number of points. The size is checked
// before ClearSteps, so a refused list changes nothing.
bool COptoDyneSetupDlg::ImportPositionList(const CString& name, const std::vector<CString>& lines) {
    if (lines.empty() || std::int64_t(lines.size()) > kMaxSteps) return false;
    ClearSteps();
    m_nSteps = int(lines.size());
    for (const CString& line : lines) m_steps.push_back(ReadPositionLine(line));
    if (!lines.front().IsEmpty() && std::strchr(kNumberCharacters, lines.front()[0])) m_start = m_steps.front();
    m_nCurrentStep = -1;
    AddLine("OptoDyne 3D Calibration", kLineTitle);
    AddLine("", kLineBlank);
    AddLine(name, kLineFile);
    AddLine(FormatString("Number of Points: %d", m_nSteps), kLinePoints);
    AddLine("Start Point : " + Coordinates(m_start), kLineStart);
    ListSteps();
    return true;
}

// Needs the start, end, step values and move length that Import1cf has just set.
void COptoDyneSetupDlg::BuildSteps() {
    m_steps.assign(size_t(std::max(m_nSteps, 0)), Point{});
    if (m_steps.empty()) return;
    m_steps[0] = m_start;
    if (m_nMotionType == kMotionStep) {
        for (size_t s = 1; s < m_steps.size(); ++s) {
            m_steps[s] = m_steps[s - 1];
            // The axes take turns in the order X, Y, Z. From 0,0,0 with step values 1, 2 and 3,
            // step 1 is 1,0,0, step 2 is 1,2,0 and step 3 is 1,2,3.
            const size_t axis = (s - 1) % 3;
            m_steps[s][axis] += m_stepValues[axis];
        }
    } else {
        const double length = Distance(m_start, m_end);
        for (size_t s = 1; s < m_steps.size(); ++s)
            for (size_t k = 0; k < 3; ++k) {
                // The direction as a unit vector; equal start and end points give 0 instead of a
                // division by 0. From 0,0,0 to 3,4,0 with 6 points the move length is 1 and the
                // direction 0.6, 0.8, 0, so step 2 is 1.2, 1.6, 0.
                const double u = length > 0.0 ? (m_end[k] - m_start[k]) / length : 0.0;
                m_steps[s][k] = m_start[k] + double(s) * m_dMoveLength * u;
            }
    }
    // The end is set directly so that rounding in the sums above cannot shift the last point.
    m_steps.back() = m_end;
}

// Sends one move that ends in a hold; false means that the machine was not ready and nothing was
// sent.
bool COptoDyneSetupDlg::MoveTo(double x, double y, double z, double speed, double tag, double hold) {
    if (m_bApplyComp) {
        // The target is corrected here, just before sending, so m_steps and the list keep the
        // uncompensated points.
        const std::array<double, 3> t = m_host.VolumetricComp().Compensate(x, y, z, TRUE);
        x = t[0];
        y = t[1];
        z = t[2];
    }
    if (!m_host.CheckDccReady()) return false;
    m_host.ActivateModeDCC(kReasonLaser);
    m_host.SetTraverseSpeed(speed);
    // HoldMove takes the hold before the tag, the reverse of this method's own parameters. Both
    // are numbers, so the compiler would not notice a swap.
    m_host.HoldMove(x, y, z, hold, tag);
    return true;
}

// Uses the raw position, because m_start is an uncompensated point too.
bool COptoDyneSetupDlg::AtStart() const { return Distance(m_raw, m_start) <= kStartTolerance; }

void COptoDyneSetupDlg::StartMoves() {
    if (m_bTableView || m_nSteps < 0) return;
    if (!AtStart()) {
        // Single runs must begin at the start point, so the operator is told to go there. A
        // continuous run sends that move itself.
        if (!m_bContinuous) {
            AfxMessageBox(AfxLoadString(kNotAtStart).c_str(), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        OnMoveToStart();
    }
    // The loop does not wait for the machine: it hands over the moves one after another, and their
    // holds and dwells set the pace. The first refusal ends it.
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const Point& p = m_steps[i];
        if (!MoveTo(p[0], p[1], p[2], 1.0, double(i), kHoldStep)) return;
    }
    // Carries the tag of the last step again, so its arrival selects the same line.
    if (m_bContinuous) MoveTo(m_end[0], m_end[1], m_end[2], traverseSpeed, m_nSteps - 1, kHoldLast);
    m_nCurrentStep = 0;
}

void COptoDyneSetupDlg::OnJog() {
    if (m_bTableView) return;
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST))) {
        const int step = StepAtLine(list->GetCurSel());
        // The summary lines of the list give -1 here and cause no move.
        if (step >= 0) {
            const Point& p = m_steps[size_t(step)];
            MoveTo(p[0], p[1], p[2], 1.0, step, kHoldJog);
        }
    }
    UpdateButtons();
}

void COptoDyneSetupDlg::OnMoveToStart() {
    if (m_bTableView || m_nSteps < 0) return;
    MoveTo(m_start[0], m_start[1], m_start[2], traverseSpeed, 0, kHoldStartEnd);
    // The display changes at once, not on arrival; the report of tag 0 later selects the same
    // line.
    ShowCurrentStep(m_start);
    m_nCurrentStep = 0;
    SelectStepLine(0);
    UpdateButtons();
}

void COptoDyneSetupDlg::OnMoveToEnd() {
    if (m_bTableView || m_nSteps < 0) return;
    MoveTo(m_end[0], m_end[1], m_end[2], traverseSpeed, m_nSteps - 1, kHoldStartEnd);
    ShowCurrentStep(m_end);
    m_nCurrentStep = m_nSteps - 1;
    SelectStepLine(m_nCurrentStep);
    UpdateButtons();
}

void COptoDyneSetupDlg::OnStop() {
    // A dwell still running must not release the next hold after the abort.
    KillTimer(kDwellTimer);
    m_host.StopMotion();
    ClearStatus();
}

void COptoDyneSetupDlg::OnContinuous() {
    m_bContinuous = IsDlgButtonChecked(IDC_CONTINUOUS) != 0;
    // Releasing the button also aborts the motion under way; it does not wait for the run to
    // finish.
    if (!m_bContinuous) OnStop();
}

// MoveTo reads this as each move is sent, so moves already handed over keep the earlier setting.
void COptoDyneSetupDlg::OnApplyComp() { m_bApplyComp = IsDlgButtonChecked(IDC_APPLY_COMP) != 0; }

void COptoDyneSetupDlg::OnSelectList() {
    if (m_bTableView || m_nSteps < 0) return;
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
    const int step = list ? StepAtLine(list->GetCurSel()) : -1;
    if (step >= 0) {
        m_nCurrentStep = step;
        ShowCurrentStep(m_steps[size_t(step)]);
    } else {
        for (int id : kStepEdits) SetDlgItemText(id, "");
    }
    UpdateButtons();
}

void COptoDyneSetupDlg::OnSelectDwell() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_DWELL));
    const int sel = combo ? combo->GetCurSel() : -1;
    // Used from the next step on; a dwell already running keeps its time. OnCancel stores the
    // value for the next session.
    if (sel >= 0) m_nDwell = int(combo->GetItemData(sel));
}

void COptoDyneSetupDlg::OnCloseFile() {
    // This value, not the empty m_steps, is what UpdateButtons and the move commands test for an
    // open file.
    m_nSteps = -1;
    m_nCurrentStep = -1;
    ClearSteps();
    UpdateButtons();
    SetWindowText(AfxFormatStringId(kTitle, "").c_str());
    ClearStatus();
}

void COptoDyneSetupDlg::OnLoadTable() {
    std::vector<CString> messages;
    m_host.VolumetricComp().LoadTables(messages);
    for (const CString& message : messages) AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void COptoDyneSetupDlg::OnViewTables() {
    // The listing replaces the lines of the file, but m_steps stays as it was. Only opening a file
    // ends the table view again.
    const C3dComp& comp = m_host.VolumetricComp();
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST))) list->ResetContent();
    AddLine("OptoDyne 3D Calibration", kLineTitle);
    AddLine("", kLineBlank);
    static const char* const kHeadings[3] = {"X Axis Data Table (*.sdx)", "Y Axis Data Table (*.sdy)",
                                             "Z Axis Data Table (*.sdz)"};
    for (int axis = 0; axis < 3; ++axis) {
        AddLine(kHeadings[axis], kLineTableX + axis);
        AddLine("", kLineBlank);
        for (int i = 0; i < comp.GetPointCount(axis); ++i)
            AddLine(comp.GetPositionText(axis, i) + "\t" + comp.GetLinearErrorText(axis, i) + "\t" +
                        comp.GetFirstStraightnessText(axis, i) + "\t" + comp.GetSecondStraightnessText(axis, i),
                    kLineBlank);
        AddLine("", kLineBlank);
    }
    FitScrollWidth();
    m_bTableView = true;
    UpdateButtons();
}

void COptoDyneSetupDlg::UpdateButtons() {
    const bool moves = m_nSteps >= 0 && !m_bTableView;
    for (int id : {int(IDC_MOVE_START), int(IDC_MOVE_END), int(IDC_START_MOVES)})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(moves);
    // Jog also needs a chosen step, and the index must still lie inside m_steps.
    if (CWnd* jog = GetDlgItem(IDC_JOG))
        jog->EnableWindow(moves && m_nCurrentStep >= 0 && m_nCurrentStep < int(m_steps.size()));
}

void COptoDyneSetupDlg::OnLButtonDblClk(UINT, CPoint) { ToggleCompact(); }

void COptoDyneSetupDlg::ToggleCompact() {
    CRect window;
    GetWindowRect(&window);
    // Both sizes are measured once, at the first toggle of the program run. Later toggles return
    // to them, even if the window has been resized in between.
    if (fullSize.cx == 0) {
        fullSize = CSize(window.Width(), window.Height());
        CRect separator;
        if (CWnd* line = GetDlgItem(IDC_SEPARATOR)) line->GetWindowRect(&separator);
        // The lower limit of 1 keeps the height positive whatever the separator's position is.
        compactSize = CSize(window.Width(), std::max(1, int(separator.top - window.top)));
    }
    m_bCompact = !m_bCompact;
    const CSize& size = m_bCompact ? compactSize : fullSize;
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
}

// Settings are saved while the window still exists. Closing is left to the host, and that call
// comes last so that no member is used after it.
void COptoDyneSetupDlg::OnCancel() {
    KillTimer(kDwellTimer);
    m_steps.clear();
    WINDOWPLACEMENT wp;
    if (GetWindowPlacement(&wp)) {
        if (IsZoomed()) wp.flags |= WPF_RESTORETOMAXIMIZED;
        AfxWriteWindowPlacement(wp, "Settings", "Laser Calib");
    }
    AfxGetProfile().WriteProfileInt("Laser Calib", "Dwell Time", m_nDwell);
    m_host.CloseLaserSetup();
}

void COptoDyneSetupDlg::AddLine(const CString& text, int number) {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
    if (!list) return;
    const int at = list->AddString(text.c_str());
    // AddString returns a negative value on failure, and there is then no line to attach the
    // number to.
    if (at >= 0) list->SetItemData(at, DWORD_PTR(number));
}

void COptoDyneSetupDlg::ListSteps() {
    AddLine("", kLineBlank);
    AddLine("Move Steps", kLineBlank);
    // The stored number is the index into m_steps; StepAtLine relies on both it and the leading
    // '#'.
    for (size_t i = 0; i < m_steps.size(); ++i)
        AddLine(FormatString("#%d: ", int(i)) + Coordinates(m_steps[i]), int(i));
    FitScrollWidth();
}

// A list box does not work out its own scroll width, so this must run after the last line has been
// added.
void COptoDyneSetupDlg::FitScrollWidth() {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
    if (!list) return;
    const QFontMetrics metrics(list->GetSafeHwnd()->font());
    int widest = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(text)));
    }
    list->SetHorizontalExtent(widest);
}

void COptoDyneSetupDlg::ShowCurrentStep(const Point& p) {
    for (size_t k = 0; k < 3; ++k) SetDlgItemText(kStepEdits[k], Number(p[k]).c_str());
}

void COptoDyneSetupDlg::SelectStepLine(int step) {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
    if (!list) return;
    // Searched rather than calculated, because the lines above the steps differ: #0 is at index 15
    // after Import1cf but at index 7 after a position list.
    for (int i = 0; i < list->GetCount(); ++i)
        if (StepAtLine(i) == step) {
            list->SetCurSel(i);
            return;
        }
}

int COptoDyneSetupDlg::StepAtLine(int line) const {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
    if (!list || line < 0 || line >= list->GetCount() || m_bTableView) return -1;
    // Step numbers may reach those of the summary lines; only step lines start with '#'.
    CString text;
    list->GetText(line, text);
    const int step = int(list->GetItemData(line));
    // In a file of 3000 points, step 2009 carries the same number as the "Number of Points" line,
    // and the '#' tells them apart.
    return text.Left(1) == "#" && step >= 0 && step < int(m_steps.size()) ? step : -1;
}

void COptoDyneSetupDlg::ClearStatus() { SetNoteText(UINT(0)); }

// Steps and list are emptied together, so no line can point to a step that is gone. The callers
// set m_nSteps and m_nCurrentStep themselves.
void COptoDyneSetupDlg::ClearSteps() {
    m_steps.clear();
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST))) list->ResetContent();
    for (int id : kStepEdits) SetDlgItemText(id, "");
}

CString COptoDyneSetupDlg::Coordinates(const Point& p) {
    return Number(p[0]) + ", " + Number(p[1]) + ", " + Number(p[2]);
}
