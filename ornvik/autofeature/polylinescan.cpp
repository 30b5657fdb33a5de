/*
 * Gives row-type scan dialogs their common behaviour, leaving the scan's own fields and texts to
 * virtual hooks. Opening loads the settings saved under the key prefix, and Refresh brings the
 * note, label and count-or-distance text into line after a change of direction or method.
 * StartTeach notes how long the pending path is and TrimPath cuts it back to that length, after
 * which OK and Execute can appear. AddScanPoint records a hit as three path points and can also
 * simulate or drive it. Lengths are held in inches and multiplied by the unit factor only for
 * display.
 */
#include "polylinescan.h"
#include <cmath>
#include <cstdlib>
#include "autofeaturehost.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CPolylineScan, CDialogDefault)

namespace {
constexpr const char* kSection = "SYSTEM SETTINGS";
constexpr UINT kIdsNoDirection = 1257;
constexpr double kScanTag = 0.001;

struct DirectionItem {
    const char* text;
    char code;
};
// The row number is what the "pdir" setting saves and what DirectionCode indexes with, so new
// directions belong at the end.
constexpr DirectionItem kDirectionItems[] = {{"+ X", '6'}, {"- X", '4'}, {"+ Y", '9'},
                                             {"- Y", '1'}, {"+ Z", '8'}, {"- Z", '2'}};

}  // namespace

BEGIN_MESSAGE_MAP(CPolylineScan, CDialogDefault)
ON_BN_CLICKED(IDC_METHOD_COUNT, Refresh)
ON_BN_CLICKED(IDC_METHOD_DISTANCE, Refresh)
ON_CBN_SELCHANGE(IDC_DIRECTION, Refresh)
END_MESSAGE_MAP()

CPolylineScan::CPolylineScan(UINT idd, CAutoFeatureHost& host, const char* keyPrefix, CWnd* pParent)
    : CDialogDefault(idd, pParent), m_host(host), m_features(host.Features()), m_strKeyPrefix(keyPrefix) {}

CDialogTemplate CPolylineScan::ScanTemplate(UINT idd, const char* caption, int executeId,
                                            std::vector<CDialogItem> own) {
    using K = DlgItemKind;
    std::vector<CDialogItem> items = {
        {K::LText, -1, "Probing Direction :", 7, 9, 70, 8},
        {K::ComboBox, IDC_DIRECTION, "", 80, 7, 60, 80, CBS_DROPDOWNLIST},
    };
    // The scan's own fields go between the direction and the common controls, which puts them
    // there in the tab order as well.
    items.insert(items.end(), own.begin(), own.end());
    const std::vector<CDialogItem> common = {
        {K::RadioButton, IDC_METHOD_COUNT, "No. of Hits", 7, 64, 60, 10, WS_GROUP},
        {K::RadioButton, IDC_METHOD_DISTANCE, "Dist. between Hits", 70, 64, 80, 10},
        {K::LText, IDC_COUNT_LABEL, "Number of Hits", 7, 82, 70, 8},
        {K::Edit, IDC_COUNT, "", 80, 80, 60, 12},
        {K::LText, -1, "Standoff :", 7, 100, 70, 8},
        {K::Edit, IDC_STANDOFF, "", 80, 98, 60, 12},
        {K::LText, CDialogDefault::IDC_NOTE, "", 7, 118, 236, 44},
        {K::DefPushButton, IDOK, "OK", 7, 172, 45, 14},
        {K::PushButton, IDCANCEL, "Cancel", 55, 172, 45, 14},
        {K::PushButton, IDC_TEACH, "&Teach", 103, 172, 45, 14},
        {K::PushButton, executeId, "&Execute", 151, 172, 45, 14},
    };
    items.insert(items.end(), common.begin(), common.end());
    return {idd, caption, 250, 196, std::move(items)};
}

int CPolylineScan::DisplayDecimals() { return displayPrecision >= 1 && displayPrecision <= 20 ? displayPrecision : 1; }

void CPolylineScan::Execute(int reason) {
    // Set before OK is sent, so the OK handler can tell Execute from a plain OK. SendMessage
    // returns only after that handler has run.
    m_bExecute = 1;
    m_host.ActivateModeDCC(reason);
    SendMessage(WM_COMMAND, IDOK, 0);
}

double CPolylineScan::UnitFactor() const {
    DWORD flags = systemState.generalFlags.GetWord();
    return GetUnitFactor(&flags);
}

CPmacArray& CPolylineScan::EnsurePath() {
    if (!m_features.pendingPath) m_features.pendingPath = new CPmacArray;
    return *m_features.pendingPath;
}

BOOL CPolylineScan::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    m_nPathLengthAtTeach = -1;
    m_bTaught = 0;
    // The rows must be in the combo before UpdateData(FALSE) below can select m_nDirection.
    for (const DirectionItem& item : kDirectionItems) AddComboItem(IDC_DIRECTION, item.text, DWORD_PTR(item.code));
    CProfile& profile = AfxGetProfile();
    const CString& k = m_strKeyPrefix;
    m_nDirection = profile.GetProfileInt(kSection, (k + " pdir").c_str(), 0);
    // Any saved value but 1 becomes 0, so one of the two radio buttons is always checked. Setting
    // m_nLastMethod too keeps the first Refresh from treating the loaded method as a change.
    m_nMethod = m_nLastMethod = profile.GetProfileInt(kSection, (k + " Method").c_str(), 0) == 1 ? 1 : 0;
    m_dStandOff = profile.GetProfileDouble(kSection, (k + " StandOff").c_str(), standOff);
    m_dDistance = profile.GetProfileDouble(kSection, (k + " Dist").c_str(), 0.04);
    m_nHits = profile.GetProfileInt(kSection, (k + " Pts").c_str(), 10);
    LoadOwnSettings();
    const double unit = UnitFactor();
    m_strStandOff = FormatString("%.*lf", DisplayDecimals(), m_dStandOff * unit);
    // One edit field serves both methods. With a unit factor of 25.4, a distance of 0.04 inches
    // shows as 1.0160; by count, the default shows as 10.
    m_strCount = m_nMethod == 1 ? FormatString("%.4lf", m_dDistance * unit) : FormatString("%d", m_nHits);
    m_bExecute = 0;
    UpdateData(FALSE);
    Refresh();
    return result;
}

void CPolylineScan::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_DIRECTION, m_nDirection);
    DDX_Text(pDX, IDC_COUNT, m_strCount);
    DDX_Text(pDX, IDC_COUNT_LABEL, m_strCountLabel);
    DDX_Radio(pDX, IDC_METHOD_COUNT, m_nMethod);
    DDX_Text(pDX, IDC_STANDOFF, m_strStandOff);
}

char CPolylineScan::DirectionCode() const {
    return m_nDirection >= 0 && m_nDirection < int(std::size(kDirectionItems)) ? kDirectionItems[m_nDirection].code
                                                                               : char(0);
}

void CPolylineScan::Refresh() {
    UpdateData(TRUE);
    m_bDirectionValid = 1;
    const UINT id = GetDirectionStringId(IDC_DIRECTION);
    if (id == kIdsNoDirection) {
        m_bDirectionValid = 0;
        SetNoteText(kIdsIncompleteData);
    } else {
        SetNoteText(DirectionNote(id).c_str());
    }
    // The field still holds the text of the method just left, so that value is saved before the
    // other one replaces it. Going from distance to count stores the text as m_dDistance and shows
    // m_nHits. Without a change the text is left alone.
    if (m_nMethod != m_nLastMethod) {
        const double unit = UnitFactor();
        if (m_nMethod == 0) {
            m_dDistance = std::atof(m_strCount.c_str()) / unit;
            m_strCount = FormatString("%d", m_nHits);
        } else {
            m_nHits = std::atoi(m_strCount.c_str());
            m_strCount = FormatString("%.4lf", m_dDistance * unit);
        }
    }
    m_strCountLabel = AfxLoadString(m_nMethod == 1 ? kIdsDistanceLabel : kIdsCountLabel);
    m_nLastMethod = m_nMethod;
    UpdateData(FALSE);
    ShowOkAndExecute();
}

void CPolylineScan::ShowOkAndExecute() {
    for (int id : {int(IDOK), ExecuteButton()})
        if (CWnd* button = GetDlgItem(id)) button->ShowWindow(m_bTaught ? SW_SHOW : SW_HIDE);
}

bool CPolylineScan::StartTeach() {
    // The flag is from the last Refresh; the combo is then asked again in case its selection has
    // gone since.
    if (!m_bDirectionValid) return false;
    if (GetDirectionStringId(IDC_DIRECTION) == kIdsNoDirection) {
        m_bDirectionValid = 0;
        return false;
    }
    if (m_features.pendingPath) {
        m_nPathLengthAtTeach = int(m_features.pendingPath->GetSize());
    } else {
        // -1 records that there was no path at all; TrimPath then empties the new one but leaves
        // it allocated.
        m_nPathLengthAtTeach = -1;
        m_features.pendingPath = new CPmacArray;
    }
    return true;
}

void CPolylineScan::TrimPath() {
    CPmacArray& path = EnsurePath();
    // The moves made while teaching are no part of the scan's path.
    const int keep = m_nPathLengthAtTeach < 0 ? 0 : m_nPathLengthAtTeach;
    // Removes from the end, so earlier points keep their places: 5 points at Teach and 9 now means
    // the last 4 go. The array holds plain pointers, so each point is deleted before its entry is
    // removed.
    while (int(path.GetSize()) > keep) {
        delete path.GetAt(path.GetUpperBound());
        path.RemoveAt(path.GetUpperBound());
    }
    ShowTaught();
    // The path and taught values are updated even without a window; only the controls need one.
    if (!IsWindow()) return;
    UpdateData(FALSE);
    ShowOkAndExecute();
}

void CPolylineScan::Message(UINT id, int focus) {
    if (focus) FocusAndSelectAll(focus);
    AfxMessageBox(AfxLoadString(id).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

bool CPolylineScan::ReadStandOff() {
    // Works on the text from the last UpdateData(TRUE). Text that is not a number reads as 0 and
    // is refused. The limit applies in inches, so with a factor of 25.4 an entry of 0.1 is about
    // 0.0039 and too small.
    m_dStandOff = std::atof(m_strStandOff.c_str()) / UnitFactor();
    if (m_dStandOff >= kMinimumStandOff) return true;
    Message(kIdsStandOffTooSmall, IDC_STANDOFF);
    return false;
}

bool CPolylineScan::EnoughHits(int n) {
    if (n > 1) return true;
    Message(kIdsTooFewHits, IDC_COUNT);
    return false;
}

void CPolylineScan::AddScanPoint(const double* machinePoint, const double* approach, bool simulate, bool drive,
                                 bool tipOffset) {
    double s[3];
    // The approach carries the stand-off distance as its length and points towards the surface: a
    // point at (1, 2, 0) with approach (0, 0, -0.2) gets its stand-off at (1, 2, 0.2).
    for (int i = 0; i < 3; ++i) s[i] = machinePoint[i] - approach[i];
    double delta[3] = {0.0, 0.0, 0.0};
    // No link, or a link that returns false, means no correction, even if it had already written
    // to delta.
    if (!m_links.referenceDelta || !m_links.referenceDelta(delta)) delta[0] = delta[1] = delta[2] = 0.0;
    CPmacArray& path = EnsurePath();
    double corrected[2][3];
    auto append = [&](int kind, const double* at, double* machine) {
        for (int i = 0; i < 3; ++i) machine[i] = at[i];
        // Input and output are the same array here, so the link must cope with being given one
        // buffer for both.
        if (tipOffset && m_links.applyTipOffset) m_links.applyTipOffset(machine, machine);
        for (int i = 0; i < 3; ++i) machine[i] += delta[i];
        auto* point = new CPmacPt(kind);
        // The path stores part coordinates along with their slot, while the corrected machine
        // coordinates stay in corrected for the moves below.
        m_features.pcs.McsToPcs(point->position, machine, m_features.pcs.current, 1);
        point->pcsSlot = m_features.pcs.current;
        point->rotary = 0.0;
        point->SetCurrentProbe();
        path.Add(point);
    };
    append(CPmacPt::kSO, s, corrected[0]);
    append(CPmacPt::kMP, machinePoint, corrected[1]);
    append(CPmacPt::kSO, s, corrected[0]);
    // The simulated hit is the point as passed in, without tip offset or reference delta.
    if (simulate)
        m_host.AddHit(std::int16_t(GetCurrentStylusId(m_features)), systemState.approachDir1, machinePoint);
    if (!drive) return;
    CMotionHost& motion = m_host.Motion();
    const double* so = corrected[0];
    const double* mp = corrected[1];
    motion.PerformMove(CMotionHost::kStandOffMove, so[0], so[1], so[2], 0.0, 0.0, kScanTag);
    motion.PerformMove(CMotionHost::kMeasureMove, mp[0], mp[1], mp[2], 0.0, 0.0, kScanTag);
    motion.PerformMove(CMotionHost::kStandOffMove, so[0], so[1], so[2], 0.0, 0.0, kScanTag);
}

void CPolylineScan::OnCancel() {
    // Must be cleared before the dialog ends, since OnDestroy reads it to decide whether to save.
    m_bSaveOnClose = 0;
    EndDialog(IDCANCEL);
}

void CPolylineScan::OnDestroy() {
    if (m_bSaveOnClose && IsWindow()) {
        // Fetches the latest edits while the controls still exist.
        UpdateData(TRUE);
        CProfile& profile = AfxGetProfile();
        const CString& k = m_strKeyPrefix;
        const double unit = UnitFactor();
        profile.WriteProfileInt(kSection, (k + " Method").c_str(), m_nMethod);
        profile.WriteProfileDouble(kSection, (k + " StandOff").c_str(), std::atof(m_strStandOff.c_str()) / unit);
        profile.WriteProfileInt(kSection, (k + " pdir").c_str(), m_nDirection);
        // Writes only the value the field is showing; the other method's saved value stays as it
        // was.
        if (m_nMethod == 1) {
            profile.WriteProfileDouble(kSection, (k + " Dist").c_str(), std::atof(m_strCount.c_str()) / unit);
        } else {
            profile.WriteProfileInt(kSection, (k + " Pts").c_str(), std::atoi(m_strCount.c_str()));
        }
        SaveOwnSettings();
    }
    CDialogDefault::OnDestroy();
}
