/*
 * Edits the motion path of one feature in a modeless window, working on the copy m_copy until
 * WriteBack puts it into the feature. SetFeature loads the copy and must run before Open; OK and
 * the Prev and Next buttons write back, Cancel drops the copy. List row i shows element i of
 * m_copy, so a handler that changes one has to change the other. Positions are held in inches and
 * multiplied by m_dUnit for display. Run, Single Step and Re-Teach open a machine target first and
 * carry on in the handler of the message that reports the arrival.
 */
#include "ornvik/program/editpointdialog.h"
#include <cmath>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/machineforprogram.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"

IMPLEMENT_DYNAMIC(CEditPointDialog, CDialogDefault)

namespace {
using D = CEditPointDialog;
constexpr UINT IDS_METRIC_UNITS = 1361;
constexpr UINT IDS_INCH_UNITS = 1362;
constexpr UINT IDS_COPY_BUFFER = 2429;
constexpr UINT IDS_AUTO_IP_ROW = 962;
constexpr UINT IDS_AUTO_IP_UNASSIGNED = 963;
constexpr UINT IDS_NEW_VALUE = 624;
constexpr UINT IDS_NEW_STANDOFF = 914;
constexpr UINT IDS_RUN_START = 59200;
constexpr UINT IDS_TEACH_EXIT = 59201;
constexpr UINT IDS_TEACH_ENTRY = 59202;
// The zones are handed to OpenTarget with the target position. The start of a run and the entry of
// a re-teach share the first one.
constexpr double kRunZone = 0.25;
constexpr double kStepZone = 0.005;
constexpr double kTeachExitZone = 0.0;
// OnRunArrived compares the point's own angle with this, not the change from the point before:
// 0.004 makes no rotary move, 0.005 does.
constexpr double kRotaryMoveLimit = 0.0045;
constexpr int kDeletedBit = Bitflags::Deleted;
constexpr int kMoveMeasuring = 1, kMovePositioning = 2, kMoveRotary = 5;
constexpr int kReasonRun = 17, kReasonStep = 18, kReasonRunDone = 13, kReasonStepDone = 14;
constexpr const char* kDcc = "DCC Settings";
constexpr const char* kTypeNames[4] = {"Interim Point", "Measurement Point", "Stand Off Point", "Auto Interim Point"};
constexpr const char* kAxisNames[3] = {"X", "Y", "Z"};
// The index is the point type 0 to 3, as in kTypeNames and the formats in UpdateLabels, so the
// three orders have to change together.
constexpr int kTypeIds[4] = {D::IDC_IP, D::IDC_MP, D::IDC_SO, D::IDC_GP};

// WS_GROUP starts a radio group, and DDX_Radio counts the buttons from there. The order IP, MP,
// SO, Auto-IP therefore yields m_nType 0 to 3, which BuildPoint passes on as the kind of the
// point; a button moved within its group changes what gets stored.
const CDialogTemplateRegistration kTemplate({D::IDD, "Edit Motion Points", 470, 300, {
    {DlgItemKind::LText, D::IDC_NUMBER, "", 7, 5, 40, 9},
    {DlgItemKind::LText, D::IDC_DESCRIPTION, "", 50, 5, 300, 9, SS_NOPREFIX},
    {DlgItemKind::ListView, D::IDC_LIST, "", 7, 17, 456, 120},
    {DlgItemKind::LText, -1, "Num", 7, 143, 20, 9},
    {DlgItemKind::LText, D::IDC_ROW, "", 30, 143, 20, 9},
    {DlgItemKind::LText, -1, "X", 7, 157, 10, 9},
    {DlgItemKind::Edit, D::IDC_X, "", 20, 155, 60, 12},
    {DlgItemKind::LText, -1, "Y", 85, 157, 10, 9},
    {DlgItemKind::Edit, D::IDC_Y, "", 98, 155, 60, 12},
    {DlgItemKind::LText, -1, "Z", 163, 157, 10, 9},
    {DlgItemKind::Edit, D::IDC_Z, "", 176, 155, 60, 12},
    {DlgItemKind::LText, -1, "Angle", 241, 157, 22, 9},
    {DlgItemKind::Edit, D::IDC_ANGLE, "", 265, 155, 50, 12},
    {DlgItemKind::LText, -1, "Probe", 320, 157, 22, 9},
    {DlgItemKind::Edit, D::IDC_PROBE, "", 345, 155, 30, 12},
    {DlgItemKind::RadioButton, D::IDC_IP, "&IP", 7, 173, 55, 10, WS_GROUP},
    {DlgItemKind::RadioButton, D::IDC_MP, "&MP", 65, 173, 55, 10},
    {DlgItemKind::RadioButton, D::IDC_SO, "&SO", 123, 173, 55, 10},
    {DlgItemKind::RadioButton, D::IDC_GP, "Auto-IP", 181, 173, 70, 10},
    {DlgItemKind::LText, D::IDC_TYPE_NAME, "", 260, 173, 90, 9},
    {DlgItemKind::RadioButton, D::IDC_AXIS_X, "X", 7, 187, 25, 10, WS_GROUP},
    {DlgItemKind::RadioButton, D::IDC_AXIS_Y, "Y", 35, 187, 25, 10},
    {DlgItemKind::RadioButton, D::IDC_AXIS_Z, "Z", 63, 187, 25, 10},
    {DlgItemKind::ComboBox, D::IDC_CLEARANCE, "", 95, 185, 60, 60, CBS_DROPDOWNLIST},
    {DlgItemKind::LText, D::IDC_CURRENT_CS, "", 160, 187, 30, 9},
    {DlgItemKind::LText, D::IDC_I, "", 200, 187, 45, 9},
    {DlgItemKind::LText, D::IDC_J, "", 248, 187, 45, 9},
    {DlgItemKind::LText, D::IDC_K, "", 296, 187, 45, 9},
    {DlgItemKind::LText, D::IDC_PCS, "", 344, 187, 20, 9},
    {DlgItemKind::LText, D::IDC_WOBBLE, "", 367, 187, 50, 9},
    {DlgItemKind::CheckBox, D::IDC_DISABLE_MOTION, "Disable Motion", 380, 155, 80, 10},
    {DlgItemKind::PushButton, D::IDC_UPDATE, "&Update", 7, 203, 50, 14},
    {DlgItemKind::PushButton, D::IDC_APPEND, "Appe&nd", 60, 203, 50, 14},
    {DlgItemKind::PushButton, D::IDC_INSERT, "Insert", 113, 203, 50, 14},
    {DlgItemKind::PushButton, D::IDC_DELETE, "Delete", 166, 203, 50, 14},
    {DlgItemKind::PushButton, D::IDC_RECALC_SO, "ReCalc SO", 219, 203, 50, 14},
    {DlgItemKind::PushButton, D::IDC_ATTRIBUTE, "Attribute", 272, 203, 50, 14},
    {DlgItemKind::PushButton, D::IDC_RELATIVE, "Relati&ve Adj.", 325, 203, 55, 14},
    {DlgItemKind::PushButton, D::IDC_RUN, "&Run Feature", 7, 221, 60, 14},
    {DlgItemKind::PushButton, D::IDC_STEP, "&Single Step", 70, 221, 60, 14},
    {DlgItemKind::PushButton, D::IDC_RETEACH, "&Re-Teach", 133, 221, 60, 14},
    {DlgItemKind::PushButton, D::IDC_UNSELECT, "UnSelect", 196, 221, 50, 14},
    {DlgItemKind::PushButton, D::IDC_COPY, "&Copy", 249, 221, 50, 14},
    {DlgItemKind::PushButton, D::IDC_CLEAR, "Clear Values", 302, 221, 55, 14},
    {DlgItemKind::PushButton, D::IDC_PREV, "<< Prev", 7, 239, 50, 14},
    {DlgItemKind::PushButton, D::IDC_NEXT, "Next >>", 60, 239, 50, 14},
    {DlgItemKind::LText, D::IDC_STATUS, "", 7, 259, 456, 9},
    {DlgItemKind::DefPushButton, IDOK, "OK", 356, 278, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 413, 278, 50, 14},
}});

// Decimals for lengths: 4 when the profile has no entry, 1 when the entry lies outside 1 to 20.
int VariablePrecision() {
    const int p = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Variable Precision", 4);
    return p < 1 || p > 20 ? 1 : p;
}

// Unlike for lengths, 0 decimals is allowed here. A tolerance column out of range falls back to
// column 0, which keeps the array access within bounds.
int AnglePrecision() {
    const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
    const int p = anglePrecision[column];
    return p < 0 || p > 20 ? 1 : p;
}

// Empty or non-numeric text gives 0, and text after a leading number is ignored, so a cleared
// field counts as 0.
double Number(const CString& text) { return std::strtod(text.c_str(), nullptr); }
}  // namespace

BEGIN_MESSAGE_MAP(CEditPointDialog, CDialogDefault)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_IP, IDC_MP, OnType)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SO, IDC_SO, OnType)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_GP, IDC_GP, OnType)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AXIS_X, IDC_AXIS_Z, OnAxis)
    ON_CBN_SELCHANGE(IDC_CLEARANCE, OnClearanceChange)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdatePoint)
    ON_BN_CLICKED(IDC_APPEND, OnAppend)
    ON_BN_CLICKED(IDC_INSERT, OnInsert)
    ON_BN_CLICKED(IDC_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_COPY, OnCopy)
    ON_BN_CLICKED(IDC_UNSELECT, OnUnSelect)
    ON_BN_CLICKED(IDC_CLEAR, OnClearValues)
    ON_BN_CLICKED(IDC_RELATIVE, OnRelative)
    ON_BN_CLICKED(IDC_RECALC_SO, OnRecalcSo)
    ON_BN_CLICKED(IDC_ATTRIBUTE, OnAttribute)
    ON_BN_CLICKED(IDC_RUN, OnRun)
    ON_BN_CLICKED(IDC_STEP, OnSingleStep)
    ON_BN_CLICKED(IDC_RETEACH, OnReTeach)
    ON_BN_CLICKED(IDC_PREV, OnPrev)
    ON_BN_CLICKED(IDC_NEXT, OnNext)
    ON_EN_CHANGE(IDC_X, OnEdited)
    ON_EN_CHANGE(IDC_Y, OnEdited)
    ON_EN_CHANGE(IDC_Z, OnEdited)
    ON_EN_CHANGE(IDC_ANGLE, OnEdited)
    ON_EN_CHANGE(IDC_PROBE, OnEdited)
    ON_MESSAGE(WM_RUN_ARRIVED, OnRunArrived)
    ON_MESSAGE(WM_RETEACH_ENTRY, OnReTeachEntry)
    ON_MESSAGE(WM_RETEACH_EXIT, OnReTeachExit)
    ON_MESSAGE(WM_STEP_ARRIVED, OnStepArrived)
END_MESSAGE_MAP()

CEditPointDialog::CEditPointDialog(CMachineForEditPoints& host, CMachineForProgram& machine)
    : CDialogDefault(IDD, nullptr), m_host(host), m_machine(machine) {}

// The window goes while this object's members still exist, since its handlers use them.
CEditPointDialog::~CEditPointDialog() {
    if (IsWindow()) DestroyWindow();
}

// The feature is looked up by id on each call and not kept as a pointer, so one that has left the
// program gives null. Id 0 stands for no feature.
ent_tp* CEditPointDialog::Feature() const {
    return m_pProgram && m_nFeatureId ? m_pProgram->FindFeatureById(m_nFeatureId) : nullptr;
}

void CEditPointDialog::SetFeature(MainObject* program, int uniqueId) {
    m_pProgram = program;
    TakeFeature(uniqueId);
}

// Resets selection and copy mode along with the path, since both are indexes into the old copy.
// Edits not yet written back are lost, which is why SwitchTo calls WriteBack first.
void CEditPointDialog::TakeFeature(int uniqueId) {
    m_nFeatureId = uniqueId;
    m_copy.DeleteAll();
    m_nSel = -1;
    m_nCopyIndex = -1;
    const ent_tp* feature = Feature();
    // 25.4 marks a metric feature; without a feature the factor is 1, so lengths show in inches.
    m_dUnit = feature ? feature->GetUnitFactor() : 1.0;
    m_nSlot = feature ? feature->pcsSlot : 0;
    if (feature && feature->motionPath) m_copy = *feature->motionPath;
    m_nDisableMotion = feature ? CDataArray::OrEmpty(feature->attributes).GetAttribInt(kKeyClearanceIp, 0) : 0;
}

BOOL CEditPointDialog::Open(CWnd* parent) {
    // A second call leaves the open window and its edits as they are.
    if (IsWindow()) return TRUE;
    if (!CDialog::Create(IDD, parent)) return FALSE;
    m_bOpen = true;
    ShowWindow(SW_SHOW);
    return TRUE;
}

// Stores the path and the motion flag. When the feature can no longer be found, nothing is written
// and the copy stays.
void CEditPointDialog::WriteBack() {
    ent_tp* feature = Feature();
    if (!feature) return;
    if (!feature->motionPath) feature->motionPath = new CPmacArray;
    *feature->motionPath = m_copy;
    // The copy is empty from here on: the caller either loads another feature or closes the
    // window.
    m_copy.DeleteAll();
    feature->CreateDataArray();
    feature->attributes->SetBasicInt(kKeyClearanceIp, m_nDisableMotion);
}

// Gives the unique id of the nearest feature in that direction that is not deleted and has a
// motion path, or 0 when there is none.
int CEditPointDialog::FindNeighbour(bool forward) const {
    if (!m_pProgram || !m_pProgram->steps) return 0;
    const ent_tp* current = Feature();
    POSITION pos = current ? m_pProgram->steps->Find(const_cast<ent_tp*>(current)) : nullptr;
    if (!pos) return 0;
    // GetNext and GetPrev return the element at pos and then move, so this first call just steps
    // off the current feature.
    forward ? m_pProgram->steps->GetNext(pos) : m_pProgram->steps->GetPrev(pos);
    while (pos) {
        auto* f = static_cast<const ent_tp*>(forward ? m_pProgram->steps->GetNext(pos) : m_pProgram->steps->GetPrev(pos));
        if (f && f->motionPath && !f->flags.TestBits(kDeletedBit)) return int(f->GetUniqueId());
    }
    return 0;
}

void CEditPointDialog::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_X, m_strX);
    DDX_Text(pDX, IDC_Y, m_strY);
    DDX_Text(pDX, IDC_Z, m_strZ);
    DDX_Text(pDX, IDC_ANGLE, m_strAngle);
    DDX_Text(pDX, IDC_PROBE, m_strProbe);
    // Both radio values are indexes within their group: 0 to 3 for the type, 0 to 2 for X, Y and
    // Z.
    DDX_Radio(pDX, IDC_IP, m_nType);
    DDX_Radio(pDX, IDC_AXIS_X, m_nAxis);
    DDX_Check(pDX, IDC_DISABLE_MOTION, m_nDisableMotion);
}

BOOL CEditPointDialog::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    // With no program set there is nothing to show, so the window closes itself.
    if (!m_pProgram) {
        DestroyWindow();
        return TRUE;
    }
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    const struct {
        const char* heading;
        int width;
        int format;
    } columns[] = {{"Num", 35, LVCFMT_LEFT},   {"Type", 40, LVCFMT_LEFT},       {"X", 75, LVCFMT_RIGHT},
                   {"Y", 75, LVCFMT_RIGHT},    {"Z", 75, LVCFMT_RIGHT},         {"Angle ", 75, LVCFMT_RIGHT},
                   {"Reference", 70, LVCFMT_CENTER}, {"UOM", 50, LVCFMT_CENTER}, {"Probe", 50, LVCFMT_CENTER}};
    for (int i = 0; i < int(std::size(columns)); ++i) m_list.InsertColumn(i, columns[i].heading, columns[i].format, columns[i].width);
    FillClearanceCombo();
    ShowFeature();
    return TRUE;
}

void CEditPointDialog::ShowFeature() {
    const ent_tp* feature = Feature();
    SetDlgItemText(IDC_NUMBER, feature ? feature->GetNumberText().c_str() : "");
    SetDlgItemText(IDC_DESCRIPTION, feature ? feature->GetDescription(true, true, true, 0, false, false).c_str() : "");
    m_nPrevId = FindNeighbour(false);
    m_nNextId = FindNeighbour(true);
    FillList();
    UpdateData(FALSE);
    SetDlgItemText(IDC_ROW, "");
    UpdateButtons();
    UpdateLabels();
}

// One inch in a metric feature with four decimals gives "25.4000".
CString CEditPointDialog::Length(double inches) const { return FormatString("%.*lf", VariablePrecision(), inches * m_dUnit); }

// Shows element index in its row. With insert a new row is made first; without it the row is
// rewritten and its number text stays.
void CEditPointDialog::FillRow(int index, bool insert) {
    CObject* element = m_copy.GetAt(index);
    if (insert) m_list.InsertItem(index, FormatString("%d", index + 1).c_str());
    // Cleared first, because an update can change the kind, and an Auto-IP row fills other columns
    // than a point with a position.
    for (int column = 1; column < 9; ++column) m_list.SetItemText(index, column, "");
    if (const CPmacPt* p = CPmacArray::AsPoint(element)) {
        if (p->IsKind(CPmacPt::kGP)) {
            const int axis = p->GetAxis();
            const char* name = axis >= 0 && axis < 3 ? kAxisNames[axis] : "";
            m_list.SetItemText(index, 1, FormatString(AfxLoadString(IDS_AUTO_IP_ROW).c_str(), name, p->clearanceCs).c_str());
            // An Auto-IP point has no coordinates to list; the 1 marks its axis, so axis Y puts it
            // in the Y column.
            if (axis >= 0 && axis < 3) m_list.SetItemText(index, 2 + axis, "1");
            m_list.SetItemText(index, 6, FormatString("CS#%d", p->clearanceCs).c_str());
        } else {
            m_list.SetItemText(index, 1, p->GetKindText().c_str());
            for (int axis = 0; axis < 3; ++axis) m_list.SetItemText(index, 2 + axis, Length(p->position[axis]).c_str());
            m_list.SetItemText(index, 5, FormatString("%.*lf", AnglePrecision(), p->rotary).c_str());
            m_list.SetItemText(index, 7, m_dUnit > 1.0 ? "mm" : "in");
            m_list.SetItemText(index, 8, FormatString("%d", p->stylus).c_str());
        }
    } else if (CPmacArray::AsAttrib(element)) {
        m_list.SetItemText(index, 1, "ATT");
    }
}

void CEditPointDialog::FillList() {
    m_list.DeleteAllItems();
    for (int i = 0; i < m_copy.GetSize(); ++i) FillRow(i, true);
}

// Needed after a row is put in or taken out: inserting at index 2 makes the old row "3" the new
// "4". A negative start counts as 0.
void CEditPointDialog::Renumber(int from) {
    for (int i = from < 0 ? 0 : from; i < m_list.GetItemCount(); ++i) m_list.SetItemText(i, 0, FormatString("%d", i + 1).c_str());
}

// Sets the selection in m_nSel and in the list together. An index outside the copy clears it, so
// callers pass -1 for none.
void CEditPointDialog::SelectRow(int index) {
    m_nSel = index >= 0 && index < m_copy.GetSize() ? index : -1;
    // Item -1 addresses all rows, which removes the old highlight before the new one is set.
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    if (m_nSel >= 0) m_list.SetItemState(m_nSel, LVIS_SELECTED, LVIS_SELECTED);
    SetDlgItemText(IDC_ROW, m_nSel >= 0 ? FormatString("%d", m_nSel + 1).c_str() : "");
}

void CEditPointDialog::ShowPositionFields(bool shown) {
    for (int id : {int(IDC_X), int(IDC_Y), int(IDC_Z)})
        if (CWnd* field = GetDlgItem(id)) field->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CEditPointDialog::ShowPoint(const CPmacPt& p) {
    // Filling the edit fields raises change notifications; with the flag up OnEdited ignores them,
    // so shown values do not pass for typed ones.
    m_bFilling = true;
    if (p.IsKind(CPmacPt::kGP)) {
        m_strX.Empty(), m_strY.Empty(), m_strZ.Empty();
        m_nAxis = p.GetAxis() < 0 ? 0 : p.GetAxis();
        // Showing an Auto-IP point also makes its clearance system the host's current one, and the
        // combo is refilled to select it.
        m_host.SetClearanceCs(p.clearanceCs);
        FillClearanceCombo();
        ShowPositionFields(false);
    } else {
        m_strX = Length(p.position[0]);
        m_strY = Length(p.position[1]);
        m_strZ = Length(p.position[2]);
        ShowPositionFields(true);
    }
    m_strAngle = FormatString("%.*lf", AnglePrecision(), p.rotary);
    m_strProbe = FormatString("%d", p.stylus);
    const double* s = p.stylusOffset;
    // This relies on the ids for I, J and K being consecutive.
    for (int i = 0; i < 3; ++i) SetDlgItemText(IDC_I + i, Length(s[i]).c_str());
    SetDlgItemText(IDC_PCS, FormatString("%d", p.pcsSlot).c_str());
    SetDlgItemText(IDC_WOBBLE, p.wobble ? "WOBBLE ON " : "WOBBLE OFF");
    UpdateData(FALSE);
    m_bFilling = false;
}

// Offers the working coordinate systems found in the attributes of the program's first step. A
// current system that is not among them leaves "n/a" selected.
void CEditPointDialog::FillClearanceCombo() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CLEARANCE));
    if (!combo) return;
    combo->ResetContent();
    combo->SetItemData(combo->AddString("n/a"), 0);
    const ent_tp* first = m_pProgram && m_pProgram->steps && !m_pProgram->steps->IsEmpty()
                              ? static_cast<const ent_tp*>(m_pProgram->steps->GetHead())
                              : nullptr;
    const CDataArray& a = CDataArray::OrEmpty(first ? first->attributes : nullptr);
    const int current = m_host.GetClearanceCs();
    int selected = 0;
    for (int n = 1; n <= a.GetMaxWorkingCsNumber(); ++n) {
        // Numbers can have gaps, so each item carries its number as data: with systems 1 and 3,
        // items 1 and 2 hold 1 and 3.
        if (!a.FindWorkingCs(n)) continue;
        const int item = combo->AddString(FormatString("CS#%d", n).c_str());
        combo->SetItemData(item, DWORD_PTR(n));
        if (n == current) selected = item;
    }
    combo->SetCurSel(selected);
    SetDlgItemText(IDC_CURRENT_CS, current < 0 ? "n/a" : FormatString("%d", current).c_str());
}

void CEditPointDialog::UpdateLabels() {
    const char* formats[4] = {"&IP (%d)", "&MP (%d)", "&SO (%d)", "&Auto-IP (%d)"};
    const int counts[4] = {m_copy.CountPts(true), m_copy.CountMP(), m_copy.CountSO(), m_copy.CountGP()};
    for (int i = 0; i < 4; ++i) SetDlgItemText(kTypeIds[i], FormatString(formats[i], counts[i]).c_str());
    SetDlgItemText(IDC_TYPE_NAME, kTypeNames[m_nType < 0 || m_nType > 3 ? 0 : m_nType]);
    CString status;
    // While a point is being copied, the status line names its row, counted from 1, in place of
    // the units.
    if (m_nCopyIndex >= 0)
        status = FormatString(AfxLoadString(IDS_COPY_BUFFER).c_str(), m_nCopyIndex + 1);
    else
        status = AfxLoadString(m_dUnit == 25.4 ? IDS_METRIC_UNITS : IDS_INCH_UNITS);
    SetDlgItemText(IDC_STATUS, status.c_str());
}

// Sets the buttons from the selection, copy mode and the edited flag. An attribute row can be
// deleted and inserted before, but not updated or copied.
void CEditPointDialog::UpdateButtons() {
    auto enable = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    };
    enable(IDC_STEP, true);
    enable(IDC_RUN, true);
    const CObject* element = m_nSel >= 0 ? m_copy.GetAt(m_nSel) : nullptr;
    const bool point = element && CPmacArray::AsPoint(const_cast<CObject*>(element));
    const bool copying = m_nCopyIndex >= 0;
    if (!element) {
        SetDlgItemText(IDC_ROW, "");
        enable(IDC_UPDATE, false);
        enable(IDC_INSERT, false);
        enable(IDC_DELETE, false);
        enable(IDC_COPY, false);
        enable(IDC_APPEND, m_bEdited || copying);
    } else {
        enable(IDC_DELETE, !copying);
        enable(IDC_UPDATE, point && m_bEdited);
        enable(IDC_APPEND, m_bEdited || copying);
        enable(IDC_INSERT, m_bEdited || copying);
        enable(IDC_COPY, point && !copying);
    }
    enable(IDC_PREV, m_nPrevId != 0);
    enable(IDC_NEXT, m_nNextId != 0);
    // The flag counts for one call. A caller that wants the edit buttons on sets it just before,
    // as CapturePoint does, or enables them itself afterwards.
    m_bEdited = false;
}

// Typing turns the buttons on directly, because UpdateButtons would drop the edited flag again.
void CEditPointDialog::OnEdited() {
    if (m_bFilling) return;
    m_bEdited = true;
    const bool selected = m_nSel >= 0;
    if (CWnd* w = GetDlgItem(IDC_APPEND)) w->EnableWindow(TRUE);
    if (CWnd* w = GetDlgItem(IDC_INSERT)) w->EnableWindow(selected);
    if (CWnd* w = GetDlgItem(IDC_UPDATE)) w->EnableWindow(selected && CPmacArray::AsPoint(m_copy.GetAt(m_nSel)));
}

void CEditPointDialog::OnListClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    // A click beside the rows gives -1. A click on the row already selected is ignored too, so
    // typed values are not replaced by the stored ones.
    if (row < 0 || row >= m_copy.GetSize() || row == m_nSel) return;
    SelectRow(row);
    // Brings the members up to date with the controls, as ShowPoint later writes all exchanged
    // members back.
    UpdateData(TRUE);
    if (const CPmacPt* p = CPmacArray::AsPoint(m_copy.GetAt(row))) {
        // In copy mode the fields keep the copied point, and the click just picks the row for
        // Insert or Update.
        if (m_nCopyIndex < 0) {
            m_nType = p->GetKind();
            ShowPoint(*p);
        } else {
            m_bEdited = true;
        }
    }
    UpdateButtons();
    // UpdateButtons has just cleared the flag; in copy mode the fields still hold values waiting
    // to be placed.
    if (m_nCopyIndex >= 0) m_bEdited = true;
    UpdateLabels();
    if (CWnd* x = GetDlgItem(IDC_X)) x->SetFocus();
}

// Makes a new point from the fields. The caller owns it until it goes into m_copy, and has to set
// its part system slot and wobble.
CPmacPt* CEditPointDialog::BuildPoint() {
    UpdateData(TRUE);
    auto* point = new CPmacPt(m_nType);
    if (m_nType == CPmacPt::kGP) {
        // An Auto-IP point takes a clearance system and an axis instead of a position.
        point->clearanceCs = m_host.GetClearanceCs();
        m_nAxis == 0 ? point->SetAxisX() : m_nAxis == 1 ? point->SetAxisY() : point->SetAxisZ();
    } else {
        // Typed 25.4 in a metric feature is stored as 1 inch.
        point->position[0] = Number(m_strX) / m_dUnit;
        point->position[1] = Number(m_strY) / m_dUnit;
        point->position[2] = Number(m_strZ) / m_dUnit;
    }
    point->stylus = std::atoi(m_strProbe.c_str());
    point->rotary = Number(m_strAngle);
    point->SetUnitFlag(m_dUnit == 25.4);
    return point;
}

void CEditPointDialog::OnAppend() {
    CPmacPt* point = BuildPoint();
    // Fetched before Add, after which the last point would be the new one. Its slot and wobble
    // carry on; an empty path uses the feature's slot.
    const CPmacPt* last = m_copy.GetLastPt();
    if (m_copy.GetSize() > 0 && last) {
        point->pcsSlot = last->pcsSlot;
        point->wobble = last->wobble;
    } else {
        point->pcsSlot = m_nSlot;
    }
    const int index = m_copy.Add(point);
    FillRow(index, true);
    SelectRow(index);
    UpdateButtons();
    UpdateLabels();
}

// Puts the new point before the selected element and takes slot and wobble from it. An attribute
// has neither, so there the feature's slot is used.
void CEditPointDialog::OnInsert() {
    if (m_nSel < 0) return;
    CPmacPt* point = BuildPoint();
    if (const CPmacPt* at = CPmacArray::AsPoint(m_copy.GetAt(m_nSel))) {
        point->pcsSlot = at->pcsSlot;
        point->wobble = at->wobble;
    } else {
        point->pcsSlot = m_nSlot;
    }
    m_copy.InsertAt(m_nSel, point);
    FillRow(m_nSel, true);
    Renumber(m_nSel);
    // The index now belongs to the new point, and the selected element has moved one down, so the
    // selection is dropped.
    SelectRow(-1);
    UpdateButtons();
    UpdateLabels();
}

// Reads the member strings, not the controls: UpdateData(TRUE) has to come first. The stylus is
// left to the caller.
void CEditPointDialog::ApplyFields(CPmacPt& point) {
    point.position[0] = Number(m_strX) / m_dUnit;
    point.position[1] = Number(m_strY) / m_dUnit;
    point.position[2] = Number(m_strZ) / m_dUnit;
    point.rotary = Number(m_strAngle);
    point.SetUnitFlag(m_dUnit == 25.4);
}

void CEditPointDialog::OnUpdatePoint() {
    CPmacPt* point = m_nSel >= 0 ? CPmacArray::AsPoint(m_copy.GetAt(m_nSel)) : nullptr;
    if (!point) return;
    UpdateData(TRUE);
    point->SetKind(m_nType);
    if (m_nType == CPmacPt::kGP) {
        // An Auto-IP point needs a clearance system. Without one the operator can have the point
        // removed; on No it stays and takes the typed values.
        if (m_host.GetClearanceCs() < 0) {
            if (AfxMessageBox(AfxLoadString(IDS_AUTO_IP_UNASSIGNED).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES) {
                // The array holds plain pointers, so the point is deleted here and its slot then
                // taken out. All later rows move up, hence the full refill.
                delete point;
                m_copy.RemoveAt(m_nSel);
                FillList();
                SelectRow(-1);
                UpdateButtons();
                UpdateLabels();
                return;
            }
            ApplyFields(*point);
        } else {
            point->clearanceCs = m_host.GetClearanceCs();
            m_nAxis == 0 ? point->SetAxisX() : m_nAxis == 1 ? point->SetAxisY() : point->SetAxisZ();
        }
    } else {
        ApplyFields(*point);
    }
    point->stylus = std::atoi(m_strProbe.c_str());
    FillRow(m_nSel, false);
    UpdateButtons();
    UpdateLabels();
}

// Auto-IP just empties and hides the position fields; a selected point changes when Update is
// pressed. In copy mode no type is applied at once, since the type then belongs to the copy being
// placed.
void CEditPointDialog::OnType(UINT nID) {
    UpdateData(TRUE);
    if (nID == IDC_GP) {
        m_strX.Empty(), m_strY.Empty(), m_strZ.Empty();
        UpdateData(FALSE);
        ShowPositionFields(false);
        if (CWnd* w = GetDlgItem(IDC_RELATIVE)) w->EnableWindow(FALSE);
    } else {
        ShowPositionFields(true);
        if (CWnd* w = GetDlgItem(IDC_RELATIVE)) w->EnableWindow(TRUE);
        // A selected point takes the type and the fields at once.
        if (m_nSel >= 0 && CPmacArray::AsPoint(m_copy.GetAt(m_nSel)) && m_nCopyIndex < 0) OnUpdatePoint();
    }
    UpdateLabels();
}

// The axis reaches a point through Update, Insert or Append; this handler just enables them.
// OnClearanceChange calls it too, so the argument goes unused.
void CEditPointDialog::OnAxis(UINT) {
    UpdateData(TRUE);
    const bool selected = m_nSel >= 0;
    for (int id : {int(IDC_UPDATE), int(IDC_INSERT), int(IDC_DELETE)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(selected);
    // Append waits for a clearance system, which an Auto-IP point built from the fields would
    // need.
    if (CWnd* w = GetDlgItem(IDC_APPEND)) w->EnableWindow(m_host.GetClearanceCs() >= 0);
}

void CEditPointDialog::OnClearanceChange() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CLEARANCE));
    const int item = combo ? combo->GetCurSel() : -1;
    if (item < 0) return;
    const int number = int(combo->GetItemData(item));
    if (number >= 0) m_host.SetClearanceCs(number);
    const int current = m_host.GetClearanceCs();
    SetDlgItemText(IDC_CURRENT_CS, current < 0 ? "n/a" : FormatString("%d", current).c_str());
    OnAxis(0);
}

void CEditPointDialog::OnDelete() {
    if (m_nSel < 0) return;
    const int index = m_nSel;
    delete m_copy.GetAt(index);
    m_copy.RemoveAt(index);
    m_list.DeleteItem(index);
    Renumber(index);
    // The same index now holds the following element, so repeated deletes run down the path. With
    // five elements, deleting index 4 leaves none selected.
    SelectRow(index < m_copy.GetSize() ? index : -1);
    UpdateButtons();
    UpdateLabels();
}

void CEditPointDialog::OnCopy() {
    const CPmacPt* p = m_nSel >= 0 ? CPmacArray::AsPoint(m_copy.GetAt(m_nSel)) : nullptr;
    if (!p) return;
    // This index being 0 or more is copy mode. Append and Insert build from the fields, so the
    // values can be changed before they are placed.
    m_nCopyIndex = m_nSel;
    m_nType = p->GetKind();
    if (p->IsKind(CPmacPt::kGP)) {
        m_nAxis = p->GetAxis() < 0 ? 0 : p->GetAxis();
        m_host.SetClearanceCs(p->clearanceCs);
    }
    UpdateData(FALSE);
    UpdateButtons();
    if (CWnd* w = GetDlgItem(IDC_APPEND)) w->EnableWindow(TRUE);
    if (CWnd* w = GetDlgItem(IDC_COPY)) w->EnableWindow(FALSE);
    UpdateLabels();
}

void CEditPointDialog::OnUnSelect() {
    // Either a selection or copy mode is enough to go on; both end here.
    if (m_nSel < 0 && m_nCopyIndex < 0) return;
    m_nCopyIndex = -1;
    SelectRow(-1);
    m_bFilling = true;
    // The probe number is not cleared and serves for the next point.
    m_strX.Empty(), m_strY.Empty(), m_strZ.Empty(), m_strAngle.Empty();
    m_nType = CPmacPt::kIP;
    UpdateData(FALSE);
    m_bFilling = false;
    ShowPositionFields(true);
    UpdateButtons();
    for (int id : {int(IDC_IP), int(IDC_MP), int(IDC_SO), int(IDC_GP), int(IDC_RELATIVE), int(IDC_APPEND)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(TRUE);
    UpdateLabels();
}

void CEditPointDialog::OnClearValues() {
    m_bFilling = true;
    // Reads type, axis, probe and the motion check box first; otherwise the write below would put
    // back older values for them.
    UpdateData(TRUE);
    m_strX.Empty(), m_strY.Empty(), m_strZ.Empty(), m_strAngle.Empty();
    UpdateData(FALSE);
    m_bFilling = false;
    if (CWnd* x = GetDlgItem(IDC_X)) x->SetFocus();
}

// Shifts the whole path by the typed values, so it works just with no row selected. The fields
// keep their values: pressing twice shifts twice.
void CEditPointDialog::OnRelative() {
    UpdateData(TRUE);
    if (m_nSel >= 0 || m_nType == CPmacPt::kGP) return;
    // In a metric feature 2.54 typed in X moves the points by 0.1 inch; the angle is added without
    // conversion.
    const double dx = Number(m_strX) / m_dUnit, dy = Number(m_strY) / m_dUnit, dz = Number(m_strZ) / m_dUnit;
    const double dr = Number(m_strAngle);
    // Auto-IP points follow their clearance system, not the shift.
    for (int i = 0; i < m_copy.GetSize(); ++i)
        if (CPmacPt* p = m_copy.PointAt(i); p && !p->IsKind(CPmacPt::kGP)) p->Offset(dx, dy, dz, dr);
    FillList();
    UpdateButtons();
}

void CEditPointDialog::OnRecalcSo() {
    const double standOff = AfxGetProfile().GetProfileDouble(kDcc, "StandOff", 0.1);
    CDataEntry entry(this);
    // The limits are 0.01 and 1 inch, shown in the feature's unit: 0.254 to 25.4 for a metric one.
    // The profile's stand-off is the value proposed.
    entry.SetValueAndRange(0.01 * m_dUnit, standOff * m_dUnit, 1.0 * m_dUnit, 3, IDS_NEW_STANDOFF, IDS_NEW_VALUE);
    if (entry.DoModal() != IDOK) return;
    // Converted back to inches. This recalculates the path and does not write the profile.
    m_copy.UpdateSOsFromMPs(entry.GetValue() / m_dUnit);
    FillList();
    UpdateButtons();
}

// Edits the selected attribute element or makes a new one. A new one starts from the settings in
// force at that place: the nearest attribute at or before the row, or else the last one in the
// probed features before this one.
void CEditPointDialog::OnAttribute() {
    const int start = m_nSel >= 0 ? m_nSel : m_copy.GetSize() - 1;
    const CPmacAttrib* found = nullptr;
    int foundAt = -1;
    for (int i = start; i >= 0 && !found; --i)
        if ((found = CPmacArray::AsAttrib(m_copy.GetAt(i)))) foundAt = i;
    if (!found && m_pProgram && m_pProgram->steps) {
        // The nearest element of the probed features before this one.
        POSITION pos = m_pProgram->steps->Find(Feature());
        // GetPrev returns the current feature first, and its stored path must not be searched,
        // since m_copy stands for it.
        if (pos) m_pProgram->steps->GetPrev(pos);
        while (pos && !found) {
            const auto* f = static_cast<const ent_tp*>(m_pProgram->steps->GetPrev(pos));
            if (!f || !f->motionPath || !f->IsProbed()) continue;
            for (int i = f->motionPath->GetSize() - 1; i >= 0 && !found; --i) found = CPmacArray::AsAttrib(f->motionPath->GetAt(i));
        }
    }
    auto* element = found ? new CPmacAttrib(*found) : new CPmacAttrib;
    // An attribute from an earlier feature leaves foundAt at -1, which equals m_nSel when nothing
    // is selected; the second test keeps that from counting as editing.
    const bool editing = found && foundAt == m_nSel && m_nSel >= 0;
    if (!editing) {
        CProfile& p = AfxGetProfile();
        // The profile goes before the copied values, which serve as defaults for entries it lacks.
        // Settings not read here keep what the copy brought.
        element->traverseSpeed = p.GetProfileDouble(kDcc, "Traverse Speed", element->traverseSpeed);
        element->probingSpeed = p.GetProfileDouble(kDcc, "Probing Speed", element->probingSpeed);
        element->overTravel = p.GetProfileDouble(kDcc, "OverTravel", element->overTravel);
        element->standOff = p.GetProfileDouble(kDcc, "StandOff", element->standOff);
        element->blend = p.GetProfileInt(kDcc, "Blending", element->blend);
    }
    if (m_host.EditAttribute(*element, this) != IDOK) {
        delete element;
        return;
    }
    int row;
    if (editing) {
        // The edited element is a copy of its own, so the old one can go before its slot is
        // filled.
        delete m_copy.GetAt(m_nSel);
        m_copy.SetAt(m_nSel, element);
        row = m_nSel;
        FillRow(row, false);
    } else if (m_nSel < 0) {
        row = m_copy.Add(element);
        FillRow(row, true);
    } else {
        row = m_nSel;
        // Before the selected row, so that a run applies the settings before it moves to that
        // element. With ATT, IP, MP and MP selected, the new one gets index 2.
        m_copy.InsertAt(row, element);
        FillRow(row, true);
        Renumber(row);
    }
    SelectRow(row);
    UpdateButtons();
    UpdateLabels();
}

// Works out the machine position of one point together with the element before it. When the index
// holds no motion point, target stays as the caller set it.
void CEditPointDialog::Target(int index, double target[4]) {
    const CPmacPt* p = m_copy.PointAt(index);
    if (!p) return;
    // Index 0 and 1 pass the point itself as its predecessor; from index 2 on it is the element
    // before, which is null when that is an attribute.
    const CPmacPt* previous = index >= 2 ? m_copy.PointAt(index - 1) : p;
    m_host.GetMachineTarget(*p, previous, target);
}

// Opens a target at the first motion point from the selected row on. The path itself is driven by
// OnRunArrived once that place is reached.
void CEditPointDialog::OnRun() {
    if (m_copy.GetSize() == 0) return;
    int index = m_nSel >= 0 ? m_nSel : 0;
    while (index < m_copy.GetSize() && !m_copy.PointAt(index)) ++index;
    if (index >= m_copy.GetSize()) return;
    // Row 0 and not index: OnRunArrived starts at the selected row and so still applies attributes
    // that stand before the first point.
    if (m_nSel < 0) SelectRow(0);
    double target[4] = {};
    Target(index, target);
    m_machine.OpenTarget(this, target, IDS_RUN_START, kRunZone, WM_RUN_ARRIVED);
}

LRESULT CEditPointDialog::OnRunArrived(WPARAM, LPARAM) {
    m_machine.CloseDccTarget();
    // The moves below need DCC mode; it is given back to joystick mode after the last one.
    m_machine.ActivateModeDCC(kReasonRun);
    const int start = m_nSel >= 0 ? m_nSel : 0;
    for (int i = start; i < m_copy.GetSize(); ++i) {
        CObject* element = m_copy.GetAt(i);
        if (const CPmacAttrib* a = CPmacArray::AsAttrib(element)) {
            // Applied in path order, so an attribute governs the moves after it and not those
            // before.
            m_machine.ApplyMotionAttribute(*a);
            continue;
        }
        CPmacPt* p = CPmacArray::AsPoint(element);
        if (!p) continue;
        ShowPoint(*p);
        double target[4] = {};
        int kind = kMovePositioning;
        if (p->IsKind(CPmacPt::kMP)) {
            kind = kMoveMeasuring;
            // A measuring move also hands over the element before it, which the positioning moves
            // do without.
            Target(i, target);
        } else {
            // Projected before its target is worked out, since an Auto-IP point is not given a
            // position by the fields.
            if (p->IsKind(CPmacPt::kGP)) m_host.ProjectToFeature(*p);
            m_host.GetMachineTarget(*p, nullptr, target);
        }
        m_machine.PerformMove(kind, target);
        if (std::fabs(p->rotary) >= kRotaryMoveLimit) {
            // The turn repeats the position just reached and changes the fourth value alone: after
            // a move to (1, 2, 3) with rotary 90 it is {1, 2, 3, 90}.
            const double turn[4] = {target[0], target[1], target[2], p->rotary};
            m_machine.PerformMove(kMoveRotary, turn);
        }
    }
    m_machine.ActivateModeJOY(kReasonRunDone);
    return 0;
}

// Opens a target at the selected element, or the first one. On an attribute element it does
// nothing.
void CEditPointDialog::OnSingleStep() {
    const int index = m_nSel >= 0 ? m_nSel : 0;
    CPmacPt* p = m_copy.PointAt(index);
    if (!p) return;
    if (p->IsKind(CPmacPt::kGP)) m_host.ProjectToFeature(*p);
    // Fixes the row, so that OnStepArrived takes the same element when the message comes.
    SelectRow(index);
    double target[4] = {};
    m_host.GetMachineTarget(*p, nullptr, target);
    m_machine.OpenTarget(this, target, IDS_RUN_START, kStepZone, WM_STEP_ARRIVED);
}

LRESULT CEditPointDialog::OnStepArrived(WPARAM, LPARAM) {
    m_machine.CloseDccTarget();
    const int index = m_nSel >= 0 ? m_nSel : 0;
    CPmacPt* p = m_copy.PointAt(index);
    if (!p) return 0;
    SelectRow(index);
    if (p->IsKind(CPmacPt::kGP)) m_host.ProjectToFeature(*p);
    ShowPoint(*p);
    // With the motor off nothing is driven; the step still shows the point and moves on to the
    // next row.
    if (m_host.IsMotorOn()) {
        m_machine.ActivateModeDCC(kReasonStep);
        double target[4] = {};
        m_host.GetMachineTarget(*p, nullptr, target);
        // A measurement point gets no positioning move in a step, so no contact is driven from
        // here.
        if (!p->IsKind(CPmacPt::kMP)) m_machine.PerformMove(kMovePositioning, target);
        // Unlike in a run, the turn depends on the machine having a rotary axis and not on the
        // size of the angle.
        if (systemState.machineFlags.TestBits(CMMflags::RotaryAxis)) {
            const double turn[4] = {target[0], target[1], target[2], p->rotary};
            m_machine.PerformMove(kMoveRotary, turn);
        }
        m_machine.ActivateModeJOY(kReasonStepDone);
    }
    // After the last element the selection is cleared, so the next step begins at the first one
    // again.
    SelectRow(index + 1 < m_copy.GetSize() ? index + 1 : -1);
    UpdateButtons();
    return 0;
}

// Replaces the path from the selected row to its end by newly taught points. The entry and exit
// positions come from the old path and have to be read before it is cut.
void CEditPointDialog::OnReTeach() {
    if (m_copy.GetSize() == 0) return;
    const int s = m_nSel >= 0 ? m_nSel : 0;
    auto position = [this](int index, double out[4]) {
        // The nearest motion point at or before the index.
        for (int i = index; i >= 0; --i)
            if (m_copy.PointAt(i)) {
                m_host.GetMachineTarget(*m_copy.PointAt(i), nullptr, out);
                return;
            }
    };
    // With six elements and index 3 selected, the entry is the point at index 2 or before, the
    // exit the one at 5 or before, and elements 3 to 5 are removed.
    position(s > 0 ? s - 1 : 0, m_entry);
    position(m_copy.GetSize() - 1, m_exit);
    // Taken from the back, so the elements kept do not move; each is deleted before its slot goes.
    while (m_copy.GetSize() > s) {
        delete m_copy.GetAt(m_copy.GetSize() - 1);
        m_copy.RemoveAt(m_copy.GetSize() - 1);
    }
    FillList();
    // CapturePoint adds taught points just while no row is selected.
    SelectRow(-1);
    m_bReTeach = true;
    m_machine.OpenTarget(this, m_entry, IDS_TEACH_ENTRY, kRunZone, WM_RETEACH_ENTRY);
    UpdateButtons();
    UpdateLabels();
}

LRESULT CEditPointDialog::OnReTeachEntry(WPARAM, LPARAM) {
    m_machine.CloseDccTarget();
    // The target now shows the way to the old end of the path; points captured while it is open
    // are added.
    m_machine.OpenTarget(this, m_exit, IDS_TEACH_EXIT, kTeachExitZone, WM_RETEACH_EXIT);
    return 0;
}

LRESULT CEditPointDialog::OnReTeachExit(WPARAM, LPARAM) {
    m_machine.CloseDccTarget();
    // Reaching the exit ends teaching: later captures fill the fields without adding to the path.
    m_bReTeach = false;
    return 0;
}

// Adds a point at a position already in the part system and in inches. Wobble and stylus are the
// machine's current ones, not those of the point before as in OnAppend.
void CEditPointDialog::AppendTaught(int kind, const double pcs[3], double r) {
    auto* p = new CPmacPt(kind);
    for (int i = 0; i < 3; ++i) p->position[i] = pcs[i];
    p->rotary = r;
    p->pcsSlot = m_nSlot;
    p->wobble = m_host.GetWobbleState();
    p->stylus = m_host.GetCurrentStylus();
    p->SetUnitFlag(m_dUnit == 25.4);
    const int index = m_copy.Add(p);
    FillRow(index, true);
    SelectRow(index);
}

// Takes a position from the machine, with type 1 for a hit and other values for an interim point.
// It goes into the fields in any case, and during a re-teach also into the path.
void CEditPointDialog::CapturePoint(double x, double y, double z, double r, int type) {
    const double machine[3] = {x, y, z};
    double pcs[3];
    // Path points are kept in the feature's part system, so the machine position is converted with
    // the feature's slot first.
    McsToPcs(pcs, machine, std::int16_t(m_nSlot), 1);
    m_bFilling = true;
    m_strX = Length(pcs[0]);
    m_strY = Length(pcs[1]);
    m_strZ = Length(pcs[2]);
    m_strAngle = FormatString("%.*lf", AnglePrecision(), r);
    m_nType = type == 1 ? CPmacPt::kMP : CPmacPt::kIP;
    m_strProbe = FormatString("%d", m_host.GetCurrentStylus());
    UpdateData(FALSE);
    m_bFilling = false;
    if (m_bReTeach && m_nSel < 0) {
        if (type == 1) {
            const CPmacPt* last = m_copy.GetLastPt();
            // The point before gives the direction of approach. Without one, a hit is shown in the
            // fields but not added.
            if (last) {
                double d[3];
                for (int i = 0; i < 3; ++i) d[i] = pcs[i] - last->position[i];
                double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                // Two equal positions would divide by zero below. The small length makes the
                // stand-off point fall on the last point.
                if (length < 1e-8) length = 1e-5;
                const double standOff = AfxGetProfile().GetProfileDouble(kDcc, "StandOff", 0.1);
                // The stand-off is cut to the distance, so the point cannot land behind the last
                // one.
                const double s = std::min(length, standOff);
                double so[3];
                // From (0, 0, 0) to a hit at (0, 0, 1) with stand-off 0.1, the factor is 0.9 and
                // the point is (0, 0, 0.9).
                for (int i = 0; i < 3; ++i) so[i] = last->position[i] + d[i] * (length - s) / length;
                AppendTaught(CPmacPt::kSO, so, r);
                AppendTaught(CPmacPt::kMP, pcs, r);
                // The same stand-off point follows the hit, so the path leaves along the line it
                // came in on.
                AppendTaught(CPmacPt::kSO, so, r);
            }
        } else {
            AppendTaught(CPmacPt::kIP, pcs, r);
        }
        // AppendTaught has selected its row; left so, the next capture would fail the test above
        // and not be added.
        SelectRow(-1);
    }
    m_bEdited = true;
    UpdateButtons();
    UpdateLabels();
}

void CEditPointDialog::StepToNeighbour(bool forward) {
    const int id = forward ? m_nNextId : m_nPrevId;
    if (!id) return;
    SwitchTo(id);
}

void CEditPointDialog::SwitchTo(int uniqueId) {
    // The feature being left gets its edits before its copy is replaced, so a later Cancel does
    // not undo them.
    WriteBack();
    TakeFeature(uniqueId);
    if (!IsWindow()) return;
    ShowFeature();
    // ShowFeature leaves Append off without an edit; turned on here, the values still in the
    // fields can be added to the new path.
    if (CWnd* w = GetDlgItem(IDC_APPEND)) w->EnableWindow(TRUE);
}

void CEditPointDialog::OnPrev() { StepToNeighbour(false); }
void CEditPointDialog::OnNext() { StepToNeighbour(true); }

void CEditPointDialog::OnOK() {
    // Reads the motion check box, which WriteBack stores. Point values typed but not placed with
    // Update, Append or Insert do not reach the path.
    UpdateData(TRUE);
    m_machine.CloseDccTarget();
    m_nCopyIndex = -1;
    m_bOpen = false;
    m_bReTeach = false;
    WriteBack();
    DestroyWindow();
}

// Drops the copy and leaves the current feature as it was. Features left through Prev or Next have
// already been written.
void CEditPointDialog::OnCancel() {
    m_machine.CloseDccTarget();
    m_nCopyIndex = -1;
    m_copy.DeleteAll();
    m_bOpen = false;
    m_bReTeach = false;
    // The window is modeless, so it is destroyed here; ending it like a modal dialog would just
    // hide it.
    DestroyWindow();
}
