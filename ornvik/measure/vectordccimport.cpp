// The vector-point dialog's file import: the file's set-up, its blocks and the step through its records.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/controls.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/tolerance/uomconfirmation.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/textformat.h"
#include "measurehost.h"
#include "measureids.h"
#include "measuring.h"
#include "vectorptdrive.h"
#include "vectordccpoint.h"
#include "vpfileviewer.h"

namespace {
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr const char* kLocations = "File Locations";
enum : int { kFileName = 5650, kBlockList = 5684, kRecordCount = 5655, kProgress = 5397 };
enum : UINT {
    kIdsDocuments = 6,
    kIdsBadIjk = 67,
    kIdsReadNext = 237,
    kIdsSetUp = 238,
    kIdsEndOfBlock = 235,
    kIdsEnterValue = 624,
    kIdsMismatchedLabels = 4108011,
    kIdsFileUnreadable = 4108012,
};
constexpr int kJoyEndOfBlock = 31;
// Switched off together at the end of a block and just before a record from the file is measured.
const std::vector<int> kPointGroups = {255, 249, 250, 251, 256, 257, 258, 259, 252, 253, 254, 260, 261, 262};
constexpr const char* kFilter = "Text (*.txt)|*.txt|Excel prn (*.prn)|*.prn|All Files (*.*)|*.*||";
}  // namespace

// A display precision outside 1 to 20 falls back to one decimal.
int CVectorDccPoint::FileDecimals() const {
    const int d = m_host.GetDroPrecision();
    return d >= 1 && d <= 20 ? d : 1;
}

// Rounds to the display precision, so a value kept as this text loses the digits beyond it:
// 0.00126 at four decimals becomes 0.0013.
CString CVectorDccPoint::FileValueText(double value) const { return FormatString("%.*lf", FileDecimals(), value); }

void CVectorDccPoint::EnableGroups(const std::vector<int>& ids, bool on) {
    for (int id : ids)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

// Every count through this method can bring up the warning about labels that do not pair up, and
// the count is 0 in that case.
int CVectorDccPoint::CountBlockLabels() {
    bool mismatch = false;
    const int count = m_file.CountBlockLabels(&mismatch);
    if (mismatch) AfxMessageBox(LoadResString(kIdsMismatchedLabels).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return count;
}

// Besides counting, puts the last record of the block into the point fields. A missing or empty
// block, -1 or 0, leaves the fields as they were.
int CVectorDccPoint::CountBlockRecords(int block) {
    VectorPointRecord last;
    const int count = m_file.CountBlockRecords(block, &last);
    if (count > 0) {
        m_strX = last.xyz[0], m_strY = last.xyz[1], m_strZ = last.xyz[2];
        m_dI = last.ijk[0], m_dJ = last.ijk[1], m_dK = last.ijk[2];
    }
    return count;
}

// Moves the read position too, so the next ReadLine continues in that block. For a missing block
// the position becomes 0, the first line of the file.
size_t CVectorDccPoint::SeekBlock(int block) {
    const size_t at = m_file.SeekBlock(block);
    m_file.m_position = at;
    return at;
}

// False means the file has no usable block, and the caller then closes it without any set-up.
bool CVectorDccPoint::FillBlockList() {
    const int blocks = CountBlockLabels();
    if (blocks <= 0) return false;
    auto* list = static_cast<CComboBox*>(GetDlgItem(kBlockList));
    if (list) {
        list->ResetContent();
        for (int i = 1; i <= blocks; ++i) list->SetItemData(list->AddString(m_file.BlockName(i).c_str()), DWORD_PTR(i));
        list->SetCurSel(0);
    }
    m_nRecordCount = CountBlockRecords(m_nCurrentBlock);
    return true;
}

// The default comes in inches and is shown in display units: 0.001 becomes 0.0254 in metric.
// Cancel is no refusal but takes the default shown.
CString CVectorDccPoint::AskHeaderValue(double defaultInches, UINT promptId) {
    const double shown = defaultInches * UnitFactor();
    CDataEntry entry(this);
    entry.SetValueAndRange(-32767.0, shown, 32767.0, FileDecimals(), promptId, kIdsEnterValue);
    return FileValueText(entry.DoModal() == IDOK ? entry.GetValue() : shown);
}

// The unit has to be settled before the header values, because the defaults offered for missing
// ones are scaled to the display unit. Each missing value is asked for in turn, so the operator
// may see several prompts before the first record is read.
void CVectorDccPoint::SetUpImport() {
    m_nProgress = 0;
    bool metric = false;
    const bool stated = m_file.FindUnit(metric);
    m_dFileUnit = metric ? 25.4 : 1.0;
    const bool systemMetric = systemState.generalFlags.TestBits(Bitflags::Metric);
    if (!stated) {
        CUomConfirmation confirm(this, [this] { m_host.ToggleInchMetric(); });
        confirm.DoModal();
    } else if (metric != systemMetric) {
        m_host.ToggleInchMetric();
    }
    // Values found or asked are in display units, which are now the file's.
    auto header = [this](const char* key, double defaultInches, UINT prompt) {
        // A value in the file wins over the prompt; a prompt id of 0 would give an empty text
        // instead of asking.
        const CString found = FindHeaderValue(key);
        return found.empty() ? (prompt ? AskHeaderValue(defaultInches, prompt) : CString()) : found;
    };
    m_strUpperTol = FileValueText(VectorPointNumber(header("H:", 0.001, 1493)));
    m_strLowerTol = FileValueText(VectorPointNumber(header("L:", -0.001, 1494)));
    // The sign is dropped: "E:-0.0003" gives 0.0003.
    m_dProbeDeviation = std::fabs(VectorPointNumber(header("E:", 0.0002, 99)));
    if (m_part.HitSettings().IsDccMode()) {
        m_dStandOff = VectorPointNumber(header("S:", 0.2, 229));
        // Over travel and speeds are kept in inches, while the stand-off above stays in the file's
        // unit. In a metric file "O: 2.54" becomes 0.1.
        overTravel = VectorPointNumber(header("O:", 0.1, 232)) / m_dFileUnit;
        for (const auto& [key, speed] : {std::pair{"PROBESP:", &probingSpeed}, std::pair{"TRAVSP:", &traverseSpeed}}) {
            const CString v = FindHeaderValue(key);
            // Speeds are never asked for. One below 0.01 after conversion is passed over and the
            // current speed stays: in a metric file 12.7 gives 0.5, but 0.2 gives about 0.008 and
            // is ignored.
            if (!v.empty() && VectorPointNumber(v) / m_dFileUnit >= 0.01) *speed = VectorPointNumber(v) / m_dFileUnit;
        }
    }
    // From here on ImportNextVectorPoint reads records instead of loading the file.
    m_bFileOpen = true;
    m_nCurrentBlock = 1;
    m_nRecordCount = CountBlockRecords(1);
    if (auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(kProgress))) {
        bar->SetRange32(0, m_nRecordCount);
        bar->SetStep(1);
        bar->SetPos(0);
    }
    m_nBlockStart = SeekBlock(1);
    SetNoteText(kIdsReadNext);
    // Counting the records has left the block's last point in these fields; cleared, the dialog
    // starts blank until the first record is read.
    m_strX.clear(), m_strY.clear(), m_strZ.clear();
    m_dI = m_dJ = m_dK = 0.0;
    m_strStepX.clear(), m_strStepY.clear(), m_strStepZ.clear();
    ApplyMode();
    UpdateData(FALSE);
}

// Lets a line inside a block change the settings taken from the header. A key that is absent keeps
// its value, so a change holds for the following records until another line replaces it.
void CVectorDccPoint::ApplyLineKeys(const CString& upper) {
    for (const auto& [key, speed] : {std::pair{"PROBESP:", &probingSpeed}, std::pair{"TRAVSP:", &traverseSpeed}}) {
        const CString v = ValueAfterKey(upper, key);
        if (!v.empty() && VectorPointNumber(v) / m_dFileUnit >= 0.01) *speed = VectorPointNumber(v) / m_dFileUnit;
    }
    if (const CString v = ValueAfterKey(upper, "H:"); !v.empty()) m_strUpperTol = FileValueText(VectorPointNumber(v));
    if (const CString v = ValueAfterKey(upper, "L:"); !v.empty()) m_strLowerTol = FileValueText(VectorPointNumber(v));
    if (const CString v = ValueAfterKey(upper, "E:"); !v.empty()) m_dProbeDeviation = VectorPointNumber(v);
    m_dProbeDeviation = std::fabs(m_dProbeDeviation);
    if (!m_part.HitSettings().IsDccMode()) return;
    if (const CString v = ValueAfterKey(upper, "S:"); !v.empty() && VectorPointNumber(v) > 0.005)
        m_dStandOff = VectorPointNumber(v);
    // The limit applies after conversion to inches: in a metric file 0.1 is about 0.004 and is
    // ignored.
    if (const CString v = ValueAfterKey(upper, "O:"); !v.empty() && VectorPointNumber(v) / m_dFileUnit > 0.005)
        overTravel = VectorPointNumber(v) / m_dFileUnit;
}

// Leaves the machine on the joystick with auto repeat off and gives the block list and file name
// back to the operator. The closing OnBlockSelect rewinds to the selected block, so the same block
// runs again unless another is chosen.
void CVectorDccPoint::EndOfBlock() {
    EnableGroups(kPointGroups, false);
    SetNoteText(kIdsEndOfBlock);
    m_nProgress = 0;
    if (auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(kProgress))) bar->SetPos(0);
    EnableGroups({kBlockList, kFileName}, true);
    m_bAutoRepeat = false;
    m_part.Machine().ActivateModeJOY(kJoyEndOfBlock);
    OnBlockSelect();
}

// The position is converted to inches for the drive: 25.4 in a metric file becomes 1. If no drive
// can be opened, the point is skipped.
void CVectorDccPoint::GoToIntermediatePoint() {
    const double f = m_dFileUnit;
    const double ip[3] = {VectorPointNumber(m_strIpX) / f, VectorPointNumber(m_strIpY) / f,
                          VectorPointNumber(m_strIpZ) / f};
    CVectorPtDrive* drive = OpenDrive(m_part.HitSettings().IsDccMode());
    if (!drive) return;
    std::copy_n(ip, 3, drive->m_intermediatePoint);
    drive->MoveToIntermediatePoint();
}

bool CVectorDccPoint::TakeDirection() {
    const double ijk[3] = {m_dI, m_dJ, m_dK};
    // A zero vector cannot be normalized. The unit vector, the nominal vector and the approach
    // code keep their former values, so the caller has to heed the false result.
    if (VecNorm(ijk, 3) == 0.0) {
        SetNoteText(kIdsBadIjk);
        m_bBadVector = true;
        return false;
    }
    VecNormalize(m_dUnitVector, ijk, 3);
    double machine[3];
    // The unit vector member stays in part coordinates; the part and the approach code get the
    // direction turned into machine coordinates.
    m_measuring.Pcs().PcsToMcs(machine, m_dUnitVector, m_measuring.Pcs().current, 0);
    m_part.SetNominalVector(machine);
    systemState.approachDir1 = ProjectionCodeOfVector(m_measuring.Pcs(), machine);
    return true;
}

// The first call loads the file and sets it up without measuring; each later call reads on to the
// next complete record and measures it. False means no file, a file that failed to load, no
// blocks, or a START or STOP line. True does not prove a measurement: set-up and running out of
// lines return it too.
bool CVectorDccPoint::ImportNextVectorPoint() {
    UpdateData(TRUE);
    if (!m_bFileOpen) {
        if (m_strFileName.empty()) return false;
        // Loaded into a local object, so a failed load leaves m_file as it was.
        CVectorPointFile file;
        if (!file.Load(m_strFileName.c_str())) {
            // The file last set up stays the one to reload.
            AfxMessageBox(AfxFormatStringId(kIdsFileUnreadable, m_strFileName.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
            m_strFileName = m_strOpenedFile;
            UpdateData(FALSE);
            return false;
        }
        m_file = std::move(file);
        m_strOpenedFile = m_strFileName;
        AfxGetProfile().WriteProfileString(kSystem, "Last Vector File", m_strFileName.c_str());
        // The blocks are counted before set-up, so a file without any brings up no unit or
        // tolerance prompts.
        if (!FillBlockList()) {
            m_file.Close();
            m_bFileOpen = false;
            return false;
        }
        SetUpImport();
        return true;
    }
    CString line;
    // One call may pass many lines: comments, stylus changes and settings take effect on the way
    // to the next complete record.
    while (m_file.ReadLine(line)) {
        const CString upper = VectorPointUpper(line);
        switch (ClassifyVectorPointLine(upper)) {
        case VectorPointLine::Start: return false;
        case VectorPointLine::Stop: EndOfBlock(); return false;
        case VectorPointLine::Remark: continue;
        // The comment is taken from the upper-case line, so it is recorded in capitals.
        case VectorPointLine::Message: m_part.RecordComment(TextAfterKey(upper, "M:")); continue;
        case VectorPointLine::Text: m_part.RecordComment(TextAfterKey(upper, "TEXT:")); continue;
        case VectorPointLine::Probe: {
            int id = 0;
            if (!VectorPointStylusNumber(ValueAfterKey(upper, "PROBE:"), id)) {
                TRACE("vector points: \"%s\" names no stylus; the current one stays", line.c_str());
                continue;
            }
            // A line naming the stylus already in use causes no change.
            if (id != m_part.GetCurrentStylusNumber()) m_part.StylusSetup().ChangeStylus(id);
            continue;
        }
        // Leaves just the switch, whereas continue in the cases above goes on to the next line.
        case VectorPointLine::Other: break;
        }
        // Comes before the record is parsed, so tolerances and speeds on the same line already
        // hold for its point.
        ApplyLineKeys(upper);
        CString ip[3];
        if (ParseIntermediatePoint(upper, ip)) {
            m_strIpX = ip[0], m_strIpY = ip[1], m_strIpZ = ip[2];
            GoToIntermediatePoint();
        }
        VectorPointRecord record;
        const CString normal = NormalizeVectorPointLine(upper);
        // The keyed form is tried if the bare one fails, and both fill the same record.
        const bool complete = ParseBareRecord(normal, record) || ParseKeyedRecord(normal, record);
        // A position without a full direction still reaches the fields, but nothing is measured
        // and reading goes on.
        if (!record.xyz[0].empty()) m_strX = record.xyz[0], m_strY = record.xyz[1], m_strZ = record.xyz[2];
        if (!complete) continue;
        m_dI = record.ijk[0], m_dJ = record.ijk[1], m_dK = record.ijk[2];
        EnableGroups(kPointGroups, false);
        // The next call starts with UpdateData(TRUE), which copies the controls over the members;
        // the new point has to be in the controls by then.
        UpdateData(FALSE);
        MeasureVectorPoint(true);
        return true;
    }
    UpdateData(FALSE);
    return true;
}

void CVectorDccPoint::OnBrowseFile() {
    UpdateData(TRUE);
    // The open file is closed before the dialog is shown, so even after a cancel the next import
    // loads and sets up again.
    if (m_bFileOpen) {
        m_bFileOpen = false;
        m_file.Close();
    }
    const char* home = std::getenv("HOME");
    const CString documents = PathJoin(home ? home : "", LoadResString(kIdsDocuments));
    const CString start = AfxGetProfile().GetProfileString(kLocations, "Vector Point", documents.c_str());
    // After the first pick the profile holds the path of a file, so its folder is taken; the
    // default is a folder already.
    const CString folder = FolderExists(start) ? start : PathFolder(start);
    CFileDialog dlg(TRUE, nullptr, m_strFileName.c_str(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kFilter, this);
    // The structure keeps just a pointer into the string, so folder has to live until DoModal
    // returns.
    if (m_strFileName.empty()) dlg.m_ofn.lpstrInitialDir = folder.c_str();
    if (dlg.DoModal() != IDOK) return;
    m_strFileName = dlg.GetPathName();
    AfxGetProfile().WriteProfileString(kLocations, "Vector Point", m_strFileName.c_str());
    SetNoteText(kIdsSetUp);
    UpdateData(FALSE);
}

void CVectorDccPoint::OnReloadFile() {
    if (m_bFileOpen) {
        m_bFileOpen = false;
        m_file.Close();
    }
    m_strFileName = m_strOpenedFile;
    // ImportNextVectorPoint begins by reading the controls, so the name must be in the field as
    // well; otherwise the old text would replace it.
    SetDlgItemText(kFileName, m_strFileName.c_str());
    ImportNextVectorPoint();
}

void CVectorDccPoint::OnBlockSelect() {
    UpdateData(TRUE);
    auto* list = static_cast<CComboBox*>(GetDlgItem(kBlockList));
    const int selected = list ? list->GetCurSel() : 0;
    // List index 0 is block 1; with nothing selected, -1, block 1 is taken too.
    m_nCurrentBlock = selected < 0 ? 1 : selected + 1;
    m_nRecordCount = CountBlockRecords(m_nCurrentBlock);
    m_nProgress = 0;
    if (auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(kProgress))) {
        bar->SetRange32(0, m_nRecordCount);
        bar->SetPos(0);
    }
    // Puts reading back to the start of the block, so choosing a block also abandons progress in
    // the one being read.
    m_nBlockStart = SeekBlock(m_nCurrentBlock);
    UpdateData(FALSE);
}

void CVectorDccPoint::OnViewFile() {
    if (!m_bFileOpen) return;
    // The viewer works on this dialog; restoring the position lets the import go on at the line
    // where it stood.
    const size_t position = m_file.m_position;
    CVectorPointFileEditTools viewer(*this, FileDecimals());
    viewer.DoModal();
    m_file.m_position = position;
}
