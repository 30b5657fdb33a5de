/*
 * Lists the steps of the program and turns the operator's selection into unique ids, which the
 * host receives through StoreConstructSel. FillList builds the rows from the graphics picks or the
 * PCS filter; StoreSelection reads the ids back from the item data and the icon class from the
 * item image, so both must agree on what a row carries. Construction commands go through
 * OnConstruction, which checks the count, leaves the command in m_nCommand and closes the dialog.
 * Math functions, tolerances and motion flags are handled while the dialog stays open. In jump
 * mode the same list yields a single feature.
 */
#include "featureselection.h"
#include "ornvik/model/runstatus.h"
#include <cstdlib>
#include <cstring>
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/typeflags.h"
#include "ornvik/tolerance/updatemultitolbands.h"
#include "constructids.h"
#include "featureselectionhost.h"
#include "genselector.h"

IMPLEMENT_DYNAMIC(CFeatureSelection, CDialogDefault)

namespace {
using D = CFeatureSelection;
constexpr UINT kIdsExactCount = 719, kIdsMinimumCount = 720, kIdsRebuilding = 721, kIdsJumpNote = 813,
               kIdsOnlyOneFeature = 814;
constexpr int kHelpTopic = 718;
constexpr int kGroupMath = 802;

const CDialogTemplateRegistration kTemplate({D::IDD, "Ornvik ~ Feature Selection", 340, 250, {
    {DlgItemKind::ListView, D::IDC_LIST, "", 7, 7, 262, 150, LVS_REPORT | LVS_SHOWSELALWAYS},
    {DlgItemKind::PushButton, D::IDC_DISTANCE, "Distance", 277, 7, 56, 14},
    {DlgItemKind::PushButton, D::IDC_INTERSECT, "Intersect", 277, 24, 56, 14},
    {DlgItemKind::PushButton, D::IDC_ANGLE, "Angle", 277, 41, 56, 14},
    {DlgItemKind::PushButton, D::IDC_BISECTOR, "Bisector", 277, 58, 56, 14},
    {DlgItemKind::PushButton, D::IDC_FIT_LINE, "Fit Line", 277, 75, 56, 14},
    {DlgItemKind::PushButton, D::IDC_FIT_CIRCLE, "Fit Circle", 277, 92, 56, 14},
    {DlgItemKind::PushButton, D::IDC_FIT_PLANE, "Fit Plane", 277, 109, 56, 14},
    {DlgItemKind::PushButton, D::IDC_MATH_FUNCTIONS, "Math functions", 277, 126, 56, 14},
    {DlgItemKind::PushButton, D::IDC_EDIT_TOLERANCE, "Edit Tolerance", 277, 143, 56, 14},
    {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 161, 326, 18},
    {DlgItemKind::LText, -1, "Quick Jump ->", 7, 184, 50, 10},
    {DlgItemKind::Edit, D::IDC_QUICK_JUMP, "", 60, 182, 40, 12},
    {DlgItemKind::GroupBox, -1, "Feature Filters", 110, 178, 223, 42},
    {DlgItemKind::LText, -1, "Choose PCS", 116, 190, 40, 10},
    {DlgItemKind::ComboBox, D::IDC_PCS, "", 158, 188, 50, 80, CBS_DROPDOWNLIST},
    {DlgItemKind::PushButton, D::IDC_CURRENT_PCS, "Current PCS", 214, 188, 56, 14},
    {DlgItemKind::CheckBox, D::IDC_FEATURES_ONLY, "Display only Features", 116, 205, 100, 10},
    {DlgItemKind::PushButton, D::IDC_SHOW_ALL, "Show All", 274, 188, 54, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 7, 229, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 63, 229, 50, 14},
    {DlgItemKind::PushButton, CDialogDefault::IDC_WEBHELP, "WebHelp", 119, 229, 50, 14},
}});

// The fit entries reuse the ids of the dialog's buttons, so menu and button reach the same
// OnConstruction handler. MF_POPUP opens a submenu and MF_END closes it, so the two must stay
// balanced.
const CMenuRegistration kMenu(D::IDR_MENU, {
    {MF_POPUP, 0, "Construct"},
    {MF_STRING, D::ID_SAVE_AS_MACRO, "Save as Macro"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, D::IDC_FIT_CIRCLE, "Fit Circle"},
    {MF_STRING, D::ID_FIT_CYLINDER, "Fit Cylinder"},
    {MF_STRING, D::IDC_FIT_LINE, "Fit Line"},
    {MF_STRING, D::IDC_FIT_PLANE, "Fit Plane"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, D::ID_FIT_CYLINDER_FROM_ARCS, "Fit Cylinder from Arcs"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "DCC Options"},
    {MF_STRING, D::ID_DISABLE_MOTION, "Diasable Motion"},
    {MF_STRING, D::ID_CLEAR_DISABLE_MOTION, "Clear all Disable Motion"},
    {MF_END, 0, nullptr},
});

// The count rule of each construction: exactly two, or at least a minimum.
struct Construction {
    UINT id;
    // Loaded only when name is empty; rows with a literal name carry 0 here.
    UINT nameId;
    const char* name;
    // A value of -1 switches the rule off, because CheckSelectionCount applies a rule only when
    // its number is above 0.
    int exact;
    int minimum;
};
// OnConstruction looks commands up here by id. With {-1, 3} for Fit Circle, two selected rows are
// refused and three or more are accepted.
constexpr Construction kConstructions[] = {
    {D::IDC_DISTANCE, 1097, "", 2, -1},   {D::IDC_INTERSECT, 1098, "", 2, -1},
    {D::IDC_ANGLE, 1093, "", 2, -1},      {D::IDC_BISECTOR, 1099, "", 2, -1},
    {D::IDC_FIT_LINE, 1100, "", -1, 2},   {D::IDC_FIT_CIRCLE, 1101, "", -1, 3},
    {D::IDC_FIT_PLANE, 1102, "", -1, 3},  {D::ID_FIT_CYLINDER, 0, "Fit Cylinder", -1, 2},
    {D::ID_FIT_CYLINDER_FROM_ARCS, 0, "Fit Cylinder", -1, 2},
};

// Jump mode only picks a feature, so the buttons that act on a selection go; the list, quick jump,
// filters and OK stay visible.
constexpr int kHiddenInJumpMode[] = {D::IDC_DISTANCE,   D::IDC_INTERSECT, D::IDC_ANGLE,
                                     D::IDC_BISECTOR,   D::IDC_FIT_LINE,  D::IDC_FIT_CIRCLE,
                                     D::IDC_FIT_PLANE,  D::IDC_MATH_FUNCTIONS, D::IDC_EDIT_TOLERANCE};

// The colours of the 14 icons, in class order.
constexpr COLORREF kIconColours[kFeatureIconClasses] = {
    RGB(0, 0, 200),   RGB(0, 120, 255), RGB(120, 160, 255), RGB(200, 0, 0),   RGB(0, 150, 0),
    RGB(150, 100, 0), RGB(150, 0, 150), RGB(0, 150, 150),   RGB(220, 120, 0), RGB(100, 100, 100),
    RGB(60, 60, 60),  RGB(200, 200, 0), RGB(255, 0, 255),   RGB(0, 0, 0)};

// The row the quick jump highlighted last, for every dialog of the program's run.
int g_nQuickJumpRow = 0;

// The test for 0 is needed because strchr also finds the terminating null: without it an unset
// character would count as a member of every set.
bool IsOneOf(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

bool IsInsideCircle(const ent_tp& f) { return f.kind == kKindCircle && IsOneOf(f.GetSizeMode(), "24"); }
}  // namespace

// The result, 0 to 13, is more than a picture: it indexes kIconColours, and FillList and
// StoreSelection compare it with kFirstNonFeatureClass to tell features from other steps.
// Renumbering a class therefore changes what is listed and stored, not just its colour.
int FeatureIconClass(const ent_tp& step) {
    switch (step.kind) {
    case kKindPoint:
        // The method is tested before the plane, so it wins: a point with method 'A' and plane '1'
        // gets class 12, not 0. A point that matches none of the sets falls through to 2.
        if (IsOneOf(step.method, "AHL")) return 12;
        if (step.method == 'E') return 2;
        if (IsOneOf(step.plane, "124689")) return 0;
        if (IsOneOf(step.plane, "ABC")) return 1;
        return 2;
    case kKindCircle: return 3;
    case kKindLine: return 4;
    case kKindPlane: return 5;
    case kKindSphere: return 6;
    case kKindCylinder: return 7;
    case kKindCone: return 8;
    case kKindSlot: return step.method == 'O' ? 9 : 10;
    case kKindStep: return 11;
    case kKindDistance: return IsOneOf(step.method, "ds") ? 12 : 11;
    case kKindStylus: return 13;
    default: return 10;
    }
}

// The constructions use the EX form of the range macro because their handler needs the command id
// and reports whether it handled the command.
BEGIN_MESSAGE_MAP(CFeatureSelection, CDialogDefault)
    ON_COMMAND_EX_RANGE(IDC_BISECTOR, IDC_FIT_PLANE, OnConstruction)
    ON_COMMAND_EX_RANGE(ID_FIT_CYLINDER, ID_FIT_CYLINDER, OnConstruction)
    ON_COMMAND_EX_RANGE(ID_FIT_CYLINDER_FROM_ARCS, ID_FIT_CYLINDER_FROM_ARCS, OnConstruction)
    ON_BN_CLICKED(IDC_MATH_FUNCTIONS, OnMathFunctions)
    ON_BN_CLICKED(IDC_EDIT_TOLERANCE, OnEditTolerance)
    ON_EN_CHANGE(IDC_QUICK_JUMP, OnQuickJump)
    ON_BN_CLICKED(IDC_CURRENT_PCS, OnCurrentPcs)
    ON_CBN_SELCHANGE(IDC_PCS, OnPcsChange)
    ON_BN_CLICKED(IDC_FEATURES_ONLY, OnFeaturesOnly)
    ON_BN_CLICKED(IDC_SHOW_ALL, OnShowAll)
    ON_COMMAND(ID_DISABLE_MOTION, OnDisableMotion)
    ON_COMMAND(ID_CLEAR_DISABLE_MOTION, OnClearAllDisableMotion)
    ON_UPDATE_COMMAND_UI(ID_SAVE_AS_MACRO, OnUpdateSaveAsMacro)
    ON_UPDATE_COMMAND_UI(ID_DISABLE_MOTION, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_CLEAR_DISABLE_MOTION, OnUpdateDccCommand)
END_MESSAGE_MAP()

CFeatureSelection::CFeatureSelection(CFeatureSelectionHost& host, const CPcsTable& pcs, const CRunStatus& run,
                                     CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_pcs(pcs), m_run(run) {}

void CFeatureSelection::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_FEATURES_ONLY, m_bFeaturesOnly);
    // The PCS choice travels as text, so m_strPcs has to equal an entry of the combo box before
    // UpdateData(FALSE), or the exchange cannot reselect it.
    DDX_CBString(pDX, IDC_PCS, m_strPcs);
    DDX_Text(pDX, IDC_QUICK_JUMP, m_strQuickJump);
}

// The order matters: the combo box needs its entries and a selection before FillList reads the
// filter from it, and the image list must be attached before rows refer to its icons.
BOOL CFeatureSelection::OnInitDialog() {
    SetHelpTopic(kHelpTopic);
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "Feat", LVCFMT_LEFT, 50);
    m_list.InsertColumn(1, "Num", LVCFMT_LEFT, 50);
    m_list.InsertColumn(2, "Description", LVCFMT_LEFT, 160);
    if (m_bJumpMode)
        for (int id : kHiddenInJumpMode)
            if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
    CDialogDefault::OnInitDialog();
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PCS))) {
        combo->ResetContent();
        // The item data is the PCS number that FillList filters by, with 0 for MCS and kFilterAll
        // for ALL. The template gives the combo box no sort style, so MCS stays at index 0 and PCS
        // n at index n, which OnCurrentPcs relies on.
        AddComboItem(IDC_PCS, "MCS", 0);
        for (int n = 1; n <= m_nPcsCount; ++n) AddComboItem(IDC_PCS, FormatString("%d", n).c_str(), DWORD_PTR(n));
        combo->SetCurSel(AddComboItem(IDC_PCS, "ALL", kFilterAll));
        // Copied into the member so that the UpdateData(FALSE) below does not replace the ALL
        // selection with an older text.
        combo->GetLBText(combo->GetCurSel(), m_strPcs);
    }
    m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 15, 5);
    // Images are added in array order, so image index and icon class are the same number.
    for (COLORREF colour : kIconColours)
        m_images.Add([colour](CDC& dc) {
            const CRect box(2, 2, 14, 14);
            dc.FillSolidRect(&box, colour);
        });
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    FillList();
    UpdateData(FALSE);
    m_list.SetFocus();
    // FALSE tells the dialog manager that the focus has already been set, here to the list; TRUE
    // would move it to the first control in the tab order.
    return FALSE;
}

// Rebuilds all rows from one of two sources. If the host has graphics picks, exactly those steps
// are candidates, the PCS filter is ignored and each row starts selected. Without picks the PCS
// filter decides and nothing is preselected. The features-only box applies in both cases.
void CFeatureSelection::FillList() {
    SetDlgItemText(IDC_NOTE, AfxLoadString(kIdsRebuilding).c_str());
    const auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PCS));
    const int selected = combo ? combo->GetCurSel() : -1;
    // With no current entry, GetCurSel gives -1 and the list falls back to showing every PCS.
    const int filter = selected >= 0 ? int(combo->GetItemData(selected)) : kFilterAll;
    m_list.DeleteAllItems();
    const CGraphicSelection& picks = m_host.SelectionPicks();
    const bool fromPicks = picks.GetCount() > 0;
    auto picked = [&](int uniqueId) {
        for (int i = 0; i < picks.GetCount(); ++i)
            if (picks.GetAt(i) - CGraphicSelection::kIdOffset == uniqueId) return true;
        return false;
    };
    if (const MainObject* program = m_host.SelectionProgram())
        program->ForEachStep([&](ent_tp& step) {
            // Steps without a positive feature number never get a row. Returning true here, as at
            // every exit of the callback, lets the walk go on to the next step.
            if (step.featureNumber <= 0) return true;
            const int iconClass = FeatureIconClass(step);
            const bool listed = fromPicks ? picked(step.GetUniqueId())
                                          : filter == kFilterAll || m_pcs.Record(std::int16_t(step.pcsSlot)).number == filter;
            if (!listed || (m_bFeaturesOnly && iconClass >= kFirstNonFeatureClass)) return true;
            LVITEM item;
            // LVITEM is not initialised, so the mask must name just the fields filled in below.
            item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
            item.iItem = m_list.GetItemCount();
            item.pszText = const_cast<char*>("");
            item.iImage = iconClass;
            // The row keeps the id, not a pointer to the step; StoreSelection and Feature find the
            // step again from it.
            item.lParam = step.GetUniqueId();
            item.state = fromPicks ? LVIS_SELECTED : 0;
            item.stateMask = LVIS_SELECTED;
            const int row = m_list.InsertItem(&item);
            m_list.SetItemText(row, 1, step.GetNumberText().c_str());
            m_list.SetItemText(row, 2, step.GetDescription(true, false, false, 80, false, true).c_str());
            return true;
        });
    // Scrolls to the end, where the latest steps of the program are.
    if (m_list.GetItemCount() > 0) m_list.EnsureVisible(m_list.GetItemCount() - 1, FALSE);
    SetDlgItemText(IDC_NOTE, m_bJumpMode ? AfxLoadString(kIdsJumpNote).c_str() : "");
}

// Counts the selected rows against one of the two rules and shows the outcome in the note line. An
// empty message means the count is accepted, and writing it also wipes the complaint of an earlier
// attempt.
bool CFeatureSelection::CheckSelectionCount(int exactCount, int minimum, UINT nameId, const char* name) {
    const int n = m_list.GetSelectedCount();
    m_nSelected = n;
    const CString command = name && *name ? CString(name) : AfxLoadString(nameId);
    CString message;
    if (exactCount > 0 && n != 2)
        message = AfxFormatStringId(kIdsExactCount, n, command.c_str(), 2);
    else if (minimum > 0 && n < minimum)
        message = AfxFormatStringId(kIdsMinimumCount, command.c_str(), minimum, n);
    SetDlgItemText(IDC_NOTE, message.c_str());
    return message.empty();
}

// Converts the selected rows to ids and passes them to the host. Outside jump mode, rows with an
// icon class from kFirstNonFeatureClass up are dropped, so the result can be smaller than the
// number of selected rows: five rows with two such steps return 3. Callers that need a minimum
// must test this result.
int CFeatureSelection::StoreSelection() {
    const int n = m_list.GetSelectedCount();
    if (n == 0) return 0;
    m_storedIds.clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!(m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)) continue;
        const int uniqueId = int(m_list.GetItemData(row));
        if (m_bJumpMode) {
            // In jump mode any listed step is a valid target, so the class filter is not applied.
            m_nJumpFeatureId = uniqueId;
        } else if (m_list.GetItemImage(row) >= kFirstNonFeatureClass) {
            continue;
        }
        m_storedIds.push_back(uniqueId);
    }
    m_host.StoreConstructSel(m_storedIds, n);
    m_nSelected = int(m_storedIds.size());
    return m_nSelected;
}

// Looks the id up afresh on each call. The result is null without a program or when the id is not
// found, so callers test it before use.
ent_tp* CFeatureSelection::Feature(int uniqueId) const {
    const MainObject* program = m_host.SelectionProgram();
    return program ? program->FindFeatureById(uniqueId) : nullptr;
}

// Refreshes the stored ids from the list first, so the answer matches the current selection. One
// id that no longer resolves makes the answer false; an empty id list passes.
template <class F>
bool CFeatureSelection::AllStored(F test) {
    StoreSelection();
    for (int id : m_storedIds) {
        const ent_tp* f = Feature(id);
        if (!f || !test(*f)) return false;
    }
    return true;
}

bool CFeatureSelection::AllInsideCircles() { return AllStored(IsInsideCircle); }

bool CFeatureSelection::AllCirclesCylindersOrSpheres() {
    return AllStored([](const ent_tp& f) {
        return f.kind == kKindCircle || f.kind == kKindCylinder || f.kind == kKindSphere;
    });
}

bool CFeatureSelection::AllOfType68() {
    return AllStored([](const ent_tp& f) { return f.kind == kKindDistance; });
}

// Returns the kind shared by all stored features, or 0 when they differ, one cannot be found or
// none is stored. Two circles give kKindCircle; a circle and a line give 0.
int CFeatureSelection::GetCommonKind() {
    StoreSelection();
    int kind = 0;
    for (int id : m_storedIds) {
        const ent_tp* f = Feature(id);
        if (!f || (kind != 0 && f->kind != kind)) return 0;
        kind = f->kind;
    }
    return kind;
}

BOOL CFeatureSelection::OnConstruction(UINT nID) {
    for (const Construction& c : kConstructions) {
        if (c.id != nID) continue;
        // A refused count still returns TRUE: the command is dealt with, and the dialog stays open
        // with the reason in the note line.
        if (!CheckSelectionCount(c.exact, c.minimum, c.nameId, c.name)) return TRUE;
        m_nCommand = int(nID);
        // The selection is read from the list before the dialog is told to close, so that the ids
        // match what the operator saw.
        StoreSelection();
        EndDialog(IDOK);
        return TRUE;
    }
    // FALSE reports an id without a table row as unhandled, which lets command routing continue.
    return FALSE;
}

// Outside jump mode OK just closes and stores nothing; the selection is stored by the construction
// and math commands. In jump mode exactly one row is required, and StoreSelection puts its id in
// m_nJumpFeatureId.
void CFeatureSelection::OnOK() {
    if (!m_bJumpMode) {
        EndDialog(IDOK);
        return;
    }
    if (m_list.GetSelectedCount() != 1) {
        AfxMessageBox(AfxLoadString(kIdsOnlyOneFeature).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsOnlyOneFeature);
        return;
    }
    StoreSelection();
    m_host.SetConstructSelCount(1);
    EndDialog(IDOK);
}

// The three flags are worked out from the selection before the selector opens, as they decide
// which functions it is given leave to offer.
void CFeatureSelection::OnMathFunctions() {
    if (m_list.GetSelectedCount() < 2) return;
    CGenSelector selector;
    selector.m_nGroup = kGroupMath;
    selector.m_bAllowDiameterAveraging = AllCirclesCylindersOrSpheres();
    selector.m_bAllowStylusUpdate = AllInsideCircles();
    selector.m_bAllDistances = AllOfType68();
    if (selector.DoModal() == IDCANCEL) return;
    const int stored = StoreSelection();
    m_host.SetConstructSelCount(stored);
    // The count is tested again on the stored ids, since the first test counted rows: three rows
    // of which two are not features leave one id, and no command is posted.
    if (selector.m_nCommand != 0 && stored >= 2) m_host.PostMainCommand(UINT(selector.m_nCommand));
}

// A single feature opens its own tolerance sheet. Several features must share one kind and a
// recognised direction class; the limits entered once are then written to each of them, and
// otherwise nothing changes.
void CFeatureSelection::OnEditTolerance() {
    if (StoreSelection() == 1) {
        if (ent_tp* f = Feature(m_storedIds.front())) f->ShowFeatureToleranceSheet(false, m_run.Active());
        m_host.FillResults();
        m_host.SaveRecoveryFile();
        return;
    }
    const int kind = GetCommonKind();
    if (kind == 0) return;
    DWORD classes = 0;
    for (int id : m_storedIds) {
        CFeatTypeFlags flags;
        if (const ent_tp* f = Feature(id)) flags.SetDirectionClass(*f);
        // The class words are merged with OR, so the switch below compares the union of the whole
        // selection. A mix whose union is not one of the listed values ends without opening the
        // dialog.
        classes |= flags.GetWord();
    }
    using F = CFeatTypeFlags;
    bool x = false, y = false, z = false;
    switch (classes) {
    case F::ApproachX: x = true; break;
    case F::ApproachY: y = true; break;
    case F::ApproachZ: z = true; break;
    case F::PlaneA: x = y = true; break;
    case F::PlaneB: y = z = true; break;
    case F::PlaneC: x = z = true; break;
    case F::ThreeD: x = y = z = true; break;
    default: return;
    }
    // Only these four kinds get the size row, which is written under the letter 'R'.
    const bool size = kind == kKindCircle || kind == kKindCylinder || kind == kKindCone || kind == kKindSphere;
    CUpdateMultiTolBands limits(this);
    limits.SetLimits(x, y, z, size);
    if (limits.DoModal() != IDOK) return;
    // The rows refer to strings inside limits instead of copying them, so limits must outlive this
    // array.
    const struct {
        bool edited;
        char letter;
        const CString& plus;
        const CString& minus;
    } rows[] = {{x, 'X', limits.m_strXPlus, limits.m_strXMinus},
                {y, 'Y', limits.m_strYPlus, limits.m_strYMinus},
                {z, 'Z', limits.m_strZPlus, limits.m_strZMinus},
                {size, 'R', limits.m_strSizePlus, limits.m_strSizeMinus}};
    for (int id : m_storedIds) {
        ent_tp* f = Feature(id);
        if (!f) continue;
        double table[kTolTableSize];
        f->GetToleranceTable(table);
        for (const auto& r : rows) {
            const int row = ent_tp::ToleranceRow(r.letter);
            // The tests run left to right: a negative row has to be caught before it is used as an
            // index. A feature whose table has 0.0 in column 3 of a row keeps that row unchanged.
            if (!r.edited || row < 0 || table[row * kTolTableColumns + 3] == 0.0) continue;
            // Column 0 is passed back multiplied by the feature's unit factor, and only the two
            // limits come from the dialog. atof turns an empty or non-numeric limit into 0.0.
            f->SetTolerance(r.letter, table[row * kTolTableColumns] * f->GetUnitFactor(), std::atof(r.plus.c_str()),
                            std::atof(r.minus.c_str()), 1, false);
        }
    }
    m_host.FillResults();
    // As every other edit, so that a crash keeps the new limits.
    m_host.SaveRecoveryFile();
}

void CFeatureSelection::OnQuickJump() {
    // Takes the highlight off the row of the previous jump. The row number outlives the dialog and
    // the list may have been refilled shorter, hence the bounds test.
    if (g_nQuickJumpRow < m_list.GetItemCount()) m_list.SetItemState(g_nQuickJumpRow, 0, LVIS_SELECTED | LVIS_FOCUSED);
    CString typed;
    GetDlgItemText(IDC_QUICK_JUMP, typed);
    const int number = std::atoi(typed.c_str());
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        const CString text = m_list.GetItemText(row, 1);
        if (text.empty()) break;
        // Compares numbers, not text, so "012" finds feature 12. The search stops at the first
        // match in program order.
        if (std::atoi(text.c_str()) != number) continue;
        g_nQuickJumpRow = row;
        m_list.EnsureVisible(row, FALSE);
        m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_list.SetFocus();
        m_list.Invalidate();
        break;
    }
}

// Selects the entry by index, which works because index and PCS number coincide in this combo box.
void CFeatureSelection::OnCurrentPcs() {
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PCS))) {
        combo->SetCurSel(m_nCurrentPcs);
        // m_strPcs must follow the new selection, because UpdateData(FALSE) selects by that text
        // and would otherwise bring back the old PCS.
        if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), m_strPcs);
    }
    UpdateData(FALSE);
    FillList();
}

// No data exchange is needed, as FillList reads the PCS from the combo box itself.
void CFeatureSelection::OnPcsChange() { FillList(); }

void CFeatureSelection::OnFeaturesOnly() {
    // FillList uses the member, not the check box, so the new state has to be fetched first.
    UpdateData(TRUE);
    FillList();
}

// Picks take precedence over the PCS filter in FillList, so the host's selections are cleared
// before refilling. The chosen PCS and the features-only box still apply afterwards.
void CFeatureSelection::OnShowAll() {
    m_host.ClearResultsSelection();
    m_host.ClearGraphicsSelection();
    FillList();
}

// Switches the flag of each stored feature separately: a feature with 0 or no value gets 1, one
// with any other value gets 0. A mixed selection is thus swapped, not made uniform.
void CFeatureSelection::OnDisableMotion() {
    StoreSelection();
    for (int id : m_storedIds) {
        ent_tp* f = Feature(id);
        if (!f) continue;
        const int disabled = CDataArray::OrEmpty(f->attributes).GetAttribInt(kKeyDisableMotion, 0);
        // The value was read through OrEmpty because a feature may have no attributes yet; writing
        // needs a real array, so it is created first.
        f->CreateDataArray();
        f->attributes->SetBasicInt(kKeyDisableMotion, !disabled);
    }
}

// Works on every step of the program, whatever is selected or listed, and removes the attribute
// instead of storing 0. OnDisableMotion reads a missing attribute as 0, so the next switch sets it
// to 1.
void CFeatureSelection::OnClearAllDisableMotion() {
    if (const MainObject* program = m_host.SelectionProgram())
        program->ForEachStep([](ent_tp& step) {
            if (step.attributes) step.attributes->RemoveAttribs(kKeyDisableMotion);
            return true;
        });
}

void CFeatureSelection::OnUpdateSaveAsMacro(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

// Serves both motion entries, which are greyed unless the host reports that it is DCC capable.
void CFeatureSelection::OnUpdateDccCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(m_host.IsDccCapable()); }

