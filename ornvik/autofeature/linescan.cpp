/*
 * Turns two end points, typed in or taught by measuring a line, into a row of evenly spaced scan
 * points. The texts of the six fields are the working copy: a taught line is stored in machine
 * coordinates and shown through them, and OK converts them back before it computes the spacing.
 * Whether all six are filled decides if OK may go on. The same OK code then serves simulating the
 * hits, driving the machine to them, or adding the points without either, depending on the
 * session's hits and the execute flag.
 */
#include "linescan.h"
#include <cmath>
#include <cstdlib>
#include "autofeaturehost.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CLineScan, CPolylineScan)

namespace {
constexpr int kReasonExecute = 30;
// The order must match m_strEnd, because the field exchange pairs both by index. The ids are not
// consecutive, so they cannot be computed from the first one.
constexpr int kEndIds[6] = {CLineScan::IDC_END1_X, CLineScan::IDC_END1_Y, CLineScan::IDC_END1_Z,
                            CLineScan::IDC_END2_X, CLineScan::IDC_END2_Y, CLineScan::IDC_END2_Z};

using K = DlgItemKind;
using T = CLineScan;
const CDialogTemplateRegistration kTemplate(CPolylineScan::ScanTemplate(
    T::IDD, "Polyline ~ Line Scanning Parameters", T::IDC_EXECUTE,
    {
        {K::LText, -1, "End Point-1 X:", 7, 28, 50, 8},
        {K::Edit, T::IDC_END1_X, "", 60, 26, 40, 12},
        {K::LText, -1, "Y:", 104, 28, 10, 8},
        {K::Edit, T::IDC_END1_Y, "", 114, 26, 40, 12},
        {K::LText, -1, "Z:", 158, 28, 10, 8},
        {K::Edit, T::IDC_END1_Z, "", 168, 26, 40, 12},
        {K::LText, -1, "End Point-2 X:", 7, 44, 50, 8},
        {K::Edit, T::IDC_END2_X, "", 60, 42, 40, 12},
        {K::LText, -1, "Y:", 104, 44, 10, 8},
        {K::Edit, T::IDC_END2_Y, "", 114, 42, 40, 12},
        {K::LText, -1, "Z:", 158, 44, 10, 8},
        {K::Edit, T::IDC_END2_Z, "", 168, 42, 40, 12},
    }));
}  // namespace

BEGIN_MESSAGE_MAP(CLineScan, CPolylineScan)
ON_BN_CLICKED(IDC_TEACH, OnTeach)
ON_BN_CLICKED(IDC_EXECUTE, OnExecute)
ON_EN_CHANGE(IDC_END1_X, OnEndPointChanged)
ON_EN_CHANGE(IDC_END1_Y, OnEndPointChanged)
ON_EN_CHANGE(IDC_END1_Z, OnEndPointChanged)
ON_EN_CHANGE(IDC_END2_X, OnEndPointChanged)
ON_EN_CHANGE(IDC_END2_Y, OnEndPointChanged)
ON_EN_CHANGE(IDC_END2_Z, OnEndPointChanged)
END_MESSAGE_MAP()

CLineScan::CLineScan(CAutoFeatureHost& host, CWnd* pParent) : CPolylineScan(IDD, host, "Line Scan", pParent) {}

BOOL CLineScan::OnInitDialog() {
    // The base class has to run first, since the check below reads the texts from the fields
    // themselves.
    const BOOL result = CPolylineScan::OnInitDialog();
    // Taught means six end-point values, also those kept from the last time.
    OnEndPointChanged();
    return result;
}

void CLineScan::DoDataExchange(CDataExchange* pDX) {
    CPolylineScan::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i) DDX_Text(pDX, kEndIds[i], m_strEnd[i]);
}

CString CLineScan::DirectionNote(UINT directionId) const {
    return FormatString(AfxLoadString(kIdsTeachNote).c_str(), AfxLoadString(directionId).c_str());
}

void CLineScan::OnTeach() {
    if (!StartTeach()) return;
    for (CString& text : m_strEnd) text.Empty();
    // The emptied texts must reach the fields before the measurement starts, so that no earlier
    // end point is left on show.
    UpdateData(FALSE);
    if (m_links.measure) m_links.measure(kTeachCommand);
}

void CLineScan::OnTaughtLine(const double* first, const double* second) {
    VecCopy(m_dFirstEnd, first, 3);
    VecCopy(m_dSecondEnd, second, 3);
    // OnOK takes hits in the session as a reason to replace the typed ends, so those left from
    // measuring the taught line must not stay there.
    m_features.session.ClearHits();
    m_bTaught = 1;
    TrimPath();
}

void CLineScan::ShowTaught() {
    const double unit = UnitFactor();
    const int decimals = DisplayDecimals();
    const double* ends[2] = {m_dFirstEnd, m_dSecondEnd};
    for (int e = 0; e < 2; ++e) {
        double p[3];
        // OnOK reverses these steps, from display units to inches and then from the current system
        // to machine coordinates. Both must use the same unit factor and system.
        m_features.pcs.McsToPcs(p, ends[e], m_features.pcs.current, 1);
        for (int i = 0; i < 3; ++i) m_strEnd[3 * e + i] = FormatString("%.*lf", decimals, p[i] * unit);
    }
}

void CLineScan::OnEndPointChanged() {
    // Read from the fields themselves: this runs while the dialog writes its fields one by one.
    bool all = true;
    for (int id : kEndIds) {
        CString text;
        GetDlgItemText(id, text);
        all = all && !text.IsEmpty();
    }
    // Only emptiness is tested. Text that is not a number still counts as taught, and atof in OnOK
    // reads it as 0.
    m_bTaught = all ? 1 : 0;
    ShowOkAndExecute();
}

void CLineScan::OnExecute() { Execute(kReasonExecute); }

void CLineScan::OnOK() {
    if (!m_bTaught) {
        Message(kIdsNotTaught, 0);
        return;
    }
    UpdateData(TRUE);
    if (!ReadStandOff()) return;
    const double unit = UnitFactor();
    double e1[3], e2[3];
    for (int e = 0; e < 2; ++e) {
        double typed[3];
        for (int i = 0; i < 3; ++i) typed[i] = std::atof(m_strEnd[3 * e + i].c_str()) / unit;
        m_features.pcs.PcsToMcs(e ? e2 : e1, typed, m_features.pcs.current, 1);
    }
    CMeasureSession& session = m_features.session;
    const bool hits = session.HasHits();
    // When the session already holds hits, the line ends supplied by the callback overwrite the
    // typed ones. This must come before the line vector is formed.
    if (hits && m_lineEnds) m_lineEnds(e1, e2);
    double line[3];
    VecSub(line, e2, e1, 3);
    int n = 0;
    if (m_nMethod == 1) {
        m_dDistance = std::atof(m_strCount.c_str()) / unit;
        const double count = VecNorm(line, 3) / m_dDistance;
        // A line of 10 with distance 3 gives 3.33, rounded to 3 gaps and 4 hits, so the real
        // spacing becomes 3.33. A zero distance gives infinity or NaN and ends as 0 hits. The
        // upper bound leaves room for the + 1 in an int.
        n = std::isfinite(count) && count < 2147483646.0 ? int(std::lround(count)) + 1 : 0;
    } else {
        n = m_nHits = std::atoi(m_strCount.c_str());
    }
    if (!EnoughHits(n)) return;
    double step[3];
    // n hits span n - 1 gaps, which puts the first on e1 and the last on e2.
    for (int i = 0; i < 3; ++i) step[i] = line[i] / (n - 1);
    // The part of the probing direction across the line.
    double v[3], across[3], o[3];
    DirCharToVector(v, DirectionCode());
    VecCross(across, v, line, 3);
    // The double cross product removes the part of v along the line and keeps its sense. For line
    // (1,0,1) and v (0,0,-1), across is (0,-1,0) and o is (1,0,-1), which is square to the line.
    // Its length is set afterwards to tip radius plus stand-off.
    VecCross(o, line, across, 3);
    VecNormalize(o, o, 3);
    for (double& x : o) x *= GetCurrentStylusRadius() + m_dStandOff;
    EnsurePath();
    // Both flags are false when hits exist and nothing is executed. The execute flag rules out
    // simulation even when the DCC setting is off.
    const bool simulate = !hits && !m_bExecute;
    const bool drive = m_features.dccSetting && m_bExecute;
    if (drive) {
        // Command, hit count and speeds are set before the loop, because the loop hands over the
        // points to be driven.
        session.command = int(kScanCode);
        m_host.SetRequiredHits(n);
        if (m_links.setStatusCount) m_links.setStatusCount(n);
        m_features.ShowPrompt(AfxLoadString(kIdsScanPrompt));
        m_host.Motion().SetTraverseSpeed(traverseSpeed);
        m_host.Motion().SetProbingSpeed(probingSpeed);
    }
    for (int i = 0; i < n; ++i) {
        double p[3];
        // Each point is computed from e1 rather than from the one before, so rounding errors do
        // not add up along the row.
        for (int k = 0; k < 3; ++k) p[k] = e1[k] + i * step[k];
        AddScanPoint(p, o, simulate, drive, true);
    }
    if (simulate && m_links.createScanFeature) m_links.createScanFeature(int(kScanCode));
    EndDialog(IDOK);
}
