/*
 * Lets the user build and reorder a list of intermediate points without moving the machine. The
 * path array is the real data and the list box only a view of it: a handler changes the array and
 * then has the list filled again from it. Each row carries its array index as item data, since
 * rows and indices can differ. Positions are kept in inches and scaled by the unit factor for
 * showing and typing. The context and first point should be set before the dialog opens, and
 * functions tied to a clearance CS need a host with an active one.
 */
#include "offlineip.h"
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include "autofeaturehost.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"

IMPLEMENT_DYNAMIC(COfflineIp, CDialogDefault)

namespace {
using D = COfflineIp;
using K = DlgItemKind;
constexpr UINT kIdsClearanceCs = 950, kIdsNotAvailable = 1257, kIdsAutoIp = 962;
constexpr int kHelpTopic = 2413;
// These add points that refer to a clearance CS, so they are enabled only while one is active.
constexpr int kPlaneButtons[] = {D::IDC_PLANE_X, D::IDC_PLANE_Y, D::IDC_PLANE_Z,
                                 D::IDC_AUTO_Z,  D::IDC_AUTO_X,  D::IDC_AUTO_Y};
// These act on the selected row and are disabled without a selection.
constexpr int kRowButtons[] = {D::IDC_RELATIVE, D::IDC_DELETE, D::IDC_INSERT_UP, D::IDC_UP, D::IDC_DOWN};
constexpr int kFields[3] = {D::IDC_X, D::IDC_Y, D::IDC_Z};

const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Offline IP Generation",
     262,
     218,
     {
         {K::ListBox, D::IDC_POINTS, "", 7, 7, 180, 96},
         {K::PushButton, D::IDC_DELETE, "Delete", 194, 7, 61, 14},
         {K::PushButton, D::IDC_INSERT_UP, "Insert - Up", 194, 24, 61, 14},
         {K::PushButton, D::IDC_UP, "Up", 194, 41, 61, 14},
         {K::PushButton, D::IDC_DOWN, "Dn", 194, 58, 61, 14},
         {K::LText, -1, "X", 7, 110, 10, 10},
         {K::Edit, D::IDC_X, "", 17, 108, 50, 13},
         {K::LText, -1, "Y", 72, 110, 10, 10},
         {K::Edit, D::IDC_Y, "", 82, 108, 50, 13},
         {K::LText, -1, "Z", 137, 110, 10, 10},
         {K::Edit, D::IDC_Z, "", 147, 108, 50, 13},
         {K::PushButton, D::IDC_ABSOLUTE, "&Absolute", 7, 126, 60, 14},
         {K::PushButton, D::IDC_RELATIVE, "&Relative", 72, 126, 60, 14},
         {K::PushButton, D::IDC_FIRST_POINT, "&Get 1st Pt.", 137, 126, 60, 14},
         {K::PushButton, D::IDC_CLEARANCE_CS, "&Clearance CS", 7, 146, 60, 14},
         {K::ComboBox, D::IDC_CLEARANCE_LIST, "", 72, 146, 90, 80, CBS_DROPDOWNLIST},
         {K::CText, D::IDC_NOTE, "", 167, 148, 88, 10},
         {K::GroupBox, -1, "Create Auto IPs", 7, 164, 122, 30},
         {K::PushButton, D::IDC_AUTO_X, "(&1) X Axis", 11, 175, 37, 14},
         {K::PushButton, D::IDC_AUTO_Y, "(&2) Y Axis", 50, 175, 37, 14},
         {K::PushButton, D::IDC_AUTO_Z, "(&3) Z Axis", 89, 175, 37, 14},
         {K::GroupBox, -1, "Clearance Planes", 133, 164, 122, 30},
         {K::PushButton, D::IDC_PLANE_X, "&X Plane", 137, 175, 37, 14},
         {K::PushButton, D::IDC_PLANE_Y, "&Y Plane", 176, 175, 37, 14},
         {K::PushButton, D::IDC_PLANE_Z, "&Z Plane", 215, 175, 37, 14},
         {K::DefPushButton, IDOK, "OK", 68, 198, 50, 14},
         {K::PushButton, IDCANCEL, "Cancel", 144, 198, 50, 14},
     }});

const CMenuRegistration kMenu(D::IDR_MENU, {
                                               {MF_POPUP, 0, "Help"},
                                               {MF_STRING, CDialogDefault::IDC_WEBHELP, "Ornvik on the Web"},
                                               {MF_END, 0, nullptr},
                                           });

// List item data carries negative numbers too.
DWORD_PTR ToData(int value) { return DWORD_PTR(std::intptr_t(value)); }
// Goes back through the signed type, so the negative marker of the entry row survives the round
// trip.
int FromData(DWORD_PTR data) { return int(std::intptr_t(data)); }

CString Decimals(double value, int decimals) { return FormatString("%.*lf", decimals, value); }
}  // namespace

BEGIN_MESSAGE_MAP(COfflineIp, CDialogDefault)
    ON_BN_CLICKED(IDC_ABSOLUTE, OnAbsolute)
    ON_BN_CLICKED(IDC_RELATIVE, OnRelative)
    ON_BN_CLICKED(IDC_FIRST_POINT, OnFirstPoint)
    ON_BN_CLICKED(IDC_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_INSERT_UP, OnInsertUp)
    ON_BN_CLICKED(IDC_UP, OnUp)
    ON_BN_CLICKED(IDC_DOWN, OnDown)
    ON_BN_CLICKED(IDC_CLEARANCE_CS, OnClearanceCs)
    ON_BN_CLICKED(IDC_AUTO_X, OnAutoX)
    ON_BN_CLICKED(IDC_AUTO_Y, OnAutoY)
    ON_BN_CLICKED(IDC_AUTO_Z, OnAutoZ)
    ON_BN_CLICKED(IDC_PLANE_X, OnPlaneX)
    ON_BN_CLICKED(IDC_PLANE_Y, OnPlaneY)
    ON_BN_CLICKED(IDC_PLANE_Z, OnPlaneZ)
    ON_CBN_SELCHANGE(IDC_CLEARANCE_LIST, OnClearanceSelChange)
    ON_LBN_SELCHANGE(IDC_POINTS, OnPointSelChange)
END_MESSAGE_MAP()

COfflineIp::COfflineIp(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

// Without a host the clearance manager stays disabled and the active clearance CS counts as 0,
// which turns the plane and axis buttons off as well.
COfflineIp::COfflineIp(CAutoFeatureHost& host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_pHost(&host) {}

COfflineIp::~COfflineIp() = default;

void COfflineIp::SetPath(const CPmacArray& path) {
    // A new array replaces the one from an earlier call. If no path was set, OnInitDialog starts
    // with an empty one.
    m_pPath = std::make_unique<CPmacArray>();
    *m_pPath = path;
}

void COfflineIp::FreePath() { m_pPath.reset(); }

void COfflineIp::SetContext(std::int16_t slot, int stylusId, double unitFactor) {
    m_nSlot = slot;
    m_nStylusId = stylusId;
    // Display units per inch. It multiplies when showing and divides when reading, so it must not
    // be 0.
    m_dUnitFactor = unitFactor;
}

// The coordinates are copied, so the caller's array need not outlive the call. They are in inches,
// in the system of the context slot.
void COfflineIp::SetFirstPoint(const double* point) {
    for (int i = 0; i < 3; ++i) m_dFirstPoint[i] = point[i];
}

std::vector<CString> COfflineIp::GetLines() const {
    std::vector<CString> lines;
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_POINTS)))
        for (int row = 0; row < list->GetCount(); ++row) {
            CString text;
            list->GetText(row, text);
            lines.push_back(text);
        }
    return lines;
}

BOOL COfflineIp::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    SetHelpTopic(kHelpTopic);
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    if (m_nMode == 1)
        for (int id : {int(IDC_FIRST_POINT), int(IDC_RELATIVE)})
            if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
    // The button handlers use the path without testing it, so one must exist before any of them
    // can run.
    if (!m_pPath) m_pPath = std::make_unique<CPmacArray>();
    if (CWnd* manager = GetDlgItem(IDC_CLEARANCE_CS)) manager->EnableWindow(m_pHost != nullptr);
    FillClearanceList();
    FillPointList(-1);
    UpdatePlaneButtons();
    return TRUE;
}

int COfflineIp::ActiveClearanceCs() const { return m_pHost ? m_pHost->ActiveClearanceCs() : 0; }

// Rebuilds all rows from the path and selects the given row. A value outside the list, such as -1,
// leaves nothing selected.
void COfflineIp::FillPointList(int select) {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_POINTS));
    if (!list) return;
    list->ResetContent();
    // Because attributes are skipped, a path of point, attribute, point gives rows 0 and 1 with
    // indices 0 and 2. The number printed in the row is the index, not the row.
    for (int i = 0; m_pPath && i < m_pPath->GetSize(); ++i) {
        const CPmacPt* pt = m_pPath->PointAt(i);
        if (!pt) continue;  // a motion attribute
        CString row;
        if (pt->IsKind(CPmacPt::kIP)) {
            const double* p = pt->position;
            row = FormatString("%d)  IP: %s, %s, %s", i, Decimals(p[0] * m_dUnitFactor, 3).c_str(),
                               Decimals(p[1] * m_dUnitFactor, 3).c_str(), Decimals(p[2] * m_dUnitFactor, 3).c_str());
        } else if (pt->IsKind(CPmacPt::kGP)) {
            const int axis = pt->GetAxis();
            row = AfxFormatStringId(kIdsAutoIp, axis == 0 ? "X" : axis == 1 ? "Y" : "Z", pt->clearanceCs);
        } else {
            break;  // the feature's own points follow
        }
        // The index has to be stored with the row, as this is how SelectedIndex finds the element
        // again.
        list->SetItemData(list->AddString(row.c_str()), ToData(i));
    }
    // This row has no element in the path. Its negative data makes the delete, insert and move
    // handlers return without touching anything.
    if (m_nEntryIp > 0) list->SetItemData(list->AddString("Auto-Generate an Entry IP"), ToData(-m_nEntryIp));
    list->SetCurSel(select >= 0 && select < list->GetCount() ? select : -1);
    // Selecting by code sends no selection message, so the row buttons have to be updated here.
    UpdateButtons();
}

void COfflineIp::FillClearanceList() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CLEARANCE_LIST));
    if (!combo) return;
    combo->ResetContent();
    // Item 0 carries the number 0, meaning no clearance CS. Choosing it therefore switches the
    // active one off.
    AddComboItem(IDC_CLEARANCE_LIST, AfxLoadString(kIdsNotAvailable).c_str(), 0);
    const MainObject* program = m_pHost ? m_pHost->Features().GetProgramObject(1) : nullptr;
    const CDataArray& records = CDataArray::OrEmpty(program ? program->ClearanceRecords() : nullptr);
    // Numbers may have gaps, so each is looked up and missing ones are left out. Item positions
    // then differ from the numbers, which is why the number travels as item data.
    for (int n = 1, last = records.GetMaxWorkingCsNumber(); n <= last; ++n)
        if (records.FindWorkingCs(n)) AddComboItem(IDC_CLEARANCE_LIST, AfxFormatStringId(kIdsClearanceCs, n).c_str(), n);
    const int active = ActiveClearanceCs();
    // Stays on the first item when the active number is not in the list.
    int selected = 0;
    for (int item = 0; item < combo->GetCount(); ++item)
        if (FromData(combo->GetItemData(item)) == active) selected = item;
    combo->SetCurSel(selected);
    SetDlgItemText(IDC_NOTE, active < 1 ? "No Clearance CS Selected." : AfxFormatStringId(kIdsClearanceCs, active).c_str());
}

void COfflineIp::UpdatePlaneButtons() {
    const bool on = ActiveClearanceCs() >= 1;
    for (int id : kPlaneButtons)
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(on);
}

void COfflineIp::UpdateButtons() {
    int row = -1;
    SelectedIndex(row);
    for (int id : kRowButtons)
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(row >= 0);
}

// Gives back two different values: row is the position in the list box, the return value is the
// index in the path. Both are -1 without a selection, and the entry row gives a valid row with a
// negative index.
int COfflineIp::SelectedIndex(int& row) const {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_POINTS));
    row = list ? list->GetCurSel() : -1;
    return row >= 0 ? FromData(list->GetItemData(row)) : -1;
}

// Fills the output with inches from the three fields. On false it may be partly written, so
// callers must stop there and leave the path unchanged.
bool COfflineIp::ReadPoint(double* inches) {
    for (int i = 0; i < 3; ++i) {
        CString text;
        GetDlgItemText(kFields[i], text);
        text.Trim();
        const char* begin = text.c_str();
        char* end = nullptr;
        const double value = std::strtod(begin, &end);
        const bool empty = text.IsEmpty();
        // The whole text has to be consumed, so "1.5x" is refused rather than read as 1.5.
        // Infinity and NaN are refused too.
        if (!empty && (*end != '\0' || !std::isfinite(value))) {
            AfxMessageBox(FormatString("\"%s\" is not a number.", text.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
            FocusAndSelectAll(kFields[i]);
            return false;
        }
        // An empty field means 0. With a factor of 25.4, typing 50.8 stores 2 inches.
        inches[i] = empty ? 0.0 : value / m_dUnitFactor;
    }
    return true;
}

// The caller owns the new point until it is put into the path. The slot and stylus come from
// SetContext.
CPmacPt* COfflineIp::NewIp(const double* position) const {
    auto* pt = new CPmacPt(CPmacPt::kIP);
    for (int i = 0; i < 3; ++i) pt->position[i] = position[i];
    pt->pcsSlot = m_nSlot;
    pt->stylus = m_nStylusId;
    return pt;
}

void COfflineIp::OnAbsolute() {
    double p[3];
    if (!ReadPoint(p)) return;
    m_pPath->Add(NewIp(p));
    FillPointList(-1);
    // Focus returns to the first field with its text selected, ready for typing the next point.
    FocusAndSelectAll(IDC_X);
}

void COfflineIp::OnRelative() {
    int row = -1;
    const CPmacPt* base = m_pPath->PointAt(SelectedIndex(row));
    // Only a plain intermediate point has a position to add to, so an automatic one cannot serve
    // as the base.
    if (!base || !base->IsKind(CPmacPt::kIP)) return;
    double p[3];
    if (!ReadPoint(p)) return;
    for (int i = 0; i < 3; ++i) p[i] += base->position[i];
    CPmacPt* pt = NewIp(p);
    // The typed offset is added in the base point's own coordinates, so the new point must keep
    // that point's slot and not the one from the context. The stylus follows it as well.
    pt->pcsSlot = base->pcsSlot;
    pt->stylus = base->stylus;
    m_pPath->Add(pt);
    FillPointList(-1);
    FocusAndSelectAll(IDC_X);
}

// Only fills the fields; the path changes when the point is then added. Four decimals are written,
// so the point read back is rounded to them.
void COfflineIp::OnFirstPoint() {
    for (int i = 0; i < 3; ++i) SetDlgItemText(kFields[i], Decimals(m_dFirstPoint[i] * m_dUnitFactor, 4).c_str());
}

void COfflineIp::OnDelete() {
    int row = -1;
    const int index = SelectedIndex(row);
    if (index < 0 || index >= m_pPath->GetSize()) return;
    // The pointer is fetched before removal, because the element is deleted here once it has left
    // the array.
    CObject* element = m_pPath->GetAt(index);
    m_pPath->RemoveAt(index);
    delete element;
    // Keeping the row number selects the element that moved up into the gap, or nothing if the
    // list ends there.
    FillPointList(row);
}

void COfflineIp::OnInsertUp() {
    int row = -1;
    const int index = SelectedIndex(row);
    // Nothing can be inserted above the first row. The index test also stops the entry row, whose
    // index is negative.
    if (row < 1 || index < 1) return;
    double p[3];
    if (!ReadPoint(p)) return;
    m_pPath->InsertAt(index, NewIp(p));
    // The new point takes over the row of the selected one, which moves down by one, so the new
    // point is now selected.
    FillPointList(row);
}

// Exchanges the pointers, not the contents. The caller must make sure that both index and index +
// 1 are in the array.
void COfflineIp::SwapWithNext(int index) {
    CObject* first = m_pPath->GetAt(index);
    m_pPath->SetAt(index, m_pPath->GetAt(index + 1));
    m_pPath->SetAt(index + 1, first);
}

void COfflineIp::OnUp() {
    int row = -1;
    const int index = SelectedIndex(row);
    if (row < 1 || index < 1) return;
    // Moving up is swapping the previous element with its successor: index 3 exchanges elements 2
    // and 3.
    SwapWithNext(index - 1);
    FillPointList(row - 1);
}

void COfflineIp::OnDown() {
    int row = -1;
    const int index = SelectedIndex(row);
    // The second test keeps the last element in place, as the swap would otherwise reach past the
    // end.
    if (index < 0 || index + 1 >= m_pPath->GetSize()) return;
    SwapWithNext(index);
    FillPointList(row + 1);
}

void COfflineIp::OnClearanceCs() {
    if (!m_pHost) return;
    m_pHost->RunClearanceCsManager();
    // The manager may have changed both the records and the active number, so list, note and
    // buttons are brought up to date.
    FillClearanceList();
    UpdatePlaneButtons();
}

void COfflineIp::OnClearanceSelChange() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CLEARANCE_LIST));
    const int item = combo ? combo->GetCurSel() : -1;
    if (m_pHost && item >= 0 && FromData(combo->GetItemData(item)) >= 0) {
        // The host returns a reference, so this assignment changes its active clearance CS
        // directly. The list is then rebuilt to renew the note below it.
        m_pHost->ActiveClearanceCs() = FromData(combo->GetItemData(item));
        FillClearanceList();
    }
    UpdatePlaneButtons();
}

void COfflineIp::AddAutoIp(int axis) {
    m_pPath->AddGP(m_nSlot, ActiveClearanceCs(), m_nStylusId, axis);
    FillPointList(-1);
}

// Adds an automatic point for the axis and, if the projection succeeds, an ordinary one derived
// from the first point right after it.
void COfflineIp::AddPlaneIp(int axis) {
    const int clearance = ActiveClearanceCs();
    m_pPath->AddGP(m_nSlot, clearance, m_nStylusId, axis);
    double machine[3];
    // The projection takes the first point in machine coordinates, while the new point itself
    // starts from the part coordinates.
    PcsToMcs(machine, m_dFirstPoint, m_nSlot, 1);
    // Owned here until the path takes it. Without a host or after a failed projection it is
    // deleted again.
    CPmacPt* pt = NewIp(m_dFirstPoint);
    // A clearance CS that no longer exists leaves the automatic IP alone.
    if (m_pHost &&
        ProjectToFeatureAxis(m_pHost->Motion(), *pt, machine[0], machine[1], machine[2], clearance, axis))
        m_pPath->Add(pt);
    else
        delete pt;
    FillPointList(-1);
}
