/*
 * Edits the spline settings that features carry as two attribute vectors, kKeySpline1 and
 * kKeySpline2. Opening the dialog lists the candidate features and loads the settings from the one
 * feature picked in the graphics, or from the profile. OK writes one set of settings to all the
 * selected rows, and Remove Spline deletes both vectors from them. The rows hold feature ids,
 * which are looked up in the program again when a button acts on them.
 */
#include "splineparameters.h"
#include <cmath>
#include <cstdint>
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/listctrl.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"

IMPLEMENT_DYNAMIC(CSplineParameters, CDialogDefault)

namespace {
constexpr const char* kSection = "CAD";
constexpr int kScanLine = 521;
// Offset between the names returned by m_selection and feature ids: the name 1000042 stands for
// feature 42.
constexpr int kFeatureName = 1000000;
constexpr double kDefaultLocationFilter = 0.3;

using K = DlgItemKind;
using T = CSplineParameters;
// LVS_SHOWSELALWAYS keeps the selected rows visible while the focus is on another control, which
// matters because OK and Remove Spline act on that selection.
CDialogTemplate Template() {
    return {T::IDD,
            "Spline Parameters",
            320,
            214,
            {
                {K::ListView, T::IDC_FEATURES, "", 7, 7, 150, 176, LVS_SHOWSELALWAYS},
                {K::PushButton, T::IDC_SELECT_ALL, "Select &All", 7, 188, 72, 14},
                {K::PushButton, T::IDC_UNSELECT_ALL, "&UnSelect All", 85, 188, 72, 14},
                {K::LText, -1, "Tension Parameter :", 165, 9, 75, 8},
                {K::Edit, T::IDC_TENSION, "", 245, 7, 60, 12},
                {K::LText, -1, "Grid Distance :", 165, 25, 75, 8},
                {K::Edit, T::IDC_GRID, "", 245, 23, 60, 12},
                {K::LText, -1, "Location Filter :", 165, 41, 75, 8},
                {K::Edit, T::IDC_LOCATION_FILTER, "", 245, 39, 60, 12},
                {K::GroupBox, -1, "Spline Fitting and Display Options", 165, 56, 148, 40},
                {K::CheckBox, T::IDC_ROWS, "Rows", 171, 68, 40, 10},
                {K::CheckBox, T::IDC_COLUMNS, "Columns", 215, 68, 44, 10},
                {K::CheckBox, T::IDC_DATA_POINTS, "Data Points", 261, 68, 50, 10},
                {K::CheckBox, T::IDC_CLOSED_PATH, "Closed Path", 171, 82, 60, 10},
                {K::GroupBox, -1, "Export Options", 165, 100, 148, 28},
                {K::CheckBox, T::IDC_EXPORT_ROWS, "Rows", 171, 112, 40, 10},
                {K::CheckBox, T::IDC_EXPORT_COLUMNS, "Columns", 215, 112, 44, 10},
                {K::CheckBox, T::IDC_EXPORT_DATA_POINTS, "Data Points", 261, 112, 50, 10},
                {K::CheckBox, T::IDC_FORCE_FIT, "Force Fit", 171, 134, 60, 10},
                {K::CheckBox, T::IDC_SINGLE_CURVE, "Create Single Curve", 235, 134, 78, 10},
                {K::DefPushButton, IDOK, "OK", 165, 152, 45, 14},
                {K::PushButton, IDCANCEL, "Cancel", 215, 152, 45, 14},
                {K::PushButton, T::IDC_UPDATE_ALL, "&Update All", 265, 152, 48, 14},
                {K::PushButton, T::IDC_REMOVE, "&Remove Spline", 165, 170, 70, 14},
                {K::PushButton, CDialogDefault::IDC_WEBHELP, "WebHelp", 265, 188, 48, 14},
            }};
}
const CDialogTemplateRegistration kTemplate(Template());

// Ties a check box to its bit in the settings word. OnInitDialog sets the boxes from this table
// and OnOK rebuilds the word from it, starting at zero, so a bit without a row here is dropped on
// OK.
struct SettingBox {
    int id;
    DWORD bit;
};
constexpr SettingBox kBoxes[] = {
    {T::IDC_ROWS, T::kRows},
    {T::IDC_COLUMNS, T::kColumns},
    {T::IDC_DATA_POINTS, T::kDataPoints},
    {T::IDC_CLOSED_PATH, T::kClosedPath},
    {T::IDC_EXPORT_ROWS, T::kExportRows},
    {T::IDC_EXPORT_COLUMNS, T::kExportColumns},
    {T::IDC_EXPORT_DATA_POINTS, T::kExportDataPoints},
    {T::IDC_FORCE_FIT, T::kForceFit},
    {T::IDC_SINGLE_CURVE, T::kSingleCurve},
};
// What a change of the settings means to the curves drawn.
constexpr DWORD kCurveBits = T::kSingleCurve | T::kRows | T::kColumns | T::kDataPoints | T::kForceFit;

// Takes clouds, and lines only if they were made by method 521; deleted features are left out.
bool IsSplineCandidate(const ent_tp& f) {
    if (f.flags.TestBits(Bitflags::Deleted)) return false;
    return f.kind == kKindCloud || (f.kind == kKindLine && f.methodId == kScanLine);
}
}  // namespace

BEGIN_MESSAGE_MAP(CSplineParameters, CDialogDefault)
ON_BN_CLICKED(IDC_UPDATE_ALL, OnOK)
ON_BN_CLICKED(IDC_REMOVE, OnRemoveSpline)
ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
ON_BN_CLICKED(IDC_UNSELECT_ALL, OnUnSelectAll)
ON_BN_CLICKED(IDC_SINGLE_CURVE, OnSingleCurve)
END_MESSAGE_MAP()

CSplineParameters::CSplineParameters(CFeatureHost& features, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_features(features) {
    // The grid distance is multiplied by this for display and divided by it in OnOK, so the stored
    // value does not depend on the factor.
    m_dUnitFactor = 1.0;
}

// Each range check directly follows the exchange of its field, because a failed check returns the
// focus to the field exchanged last. The limits themselves are allowed values. The check boxes are
// not exchanged here but handled through kBoxes.
void CSplineParameters::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FEATURES, m_list);
    DDX_Text(pDX, IDC_TENSION, m_dTension);
    DDV_MinMaxDouble(pDX, m_dTension, 0.0, 1.0);
    DDX_Text(pDX, IDC_GRID, m_dGrid);
    DDV_MinMaxDouble(pDX, m_dGrid, 0.0005, 10.0);
    DDX_Text(pDX, IDC_LOCATION_FILTER, m_dLocationFilter);
    DDV_MinMaxDouble(pDX, m_dLocationFilter, 0.05, 1.0);
}

BOOL CSplineParameters::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    SetHelpTopic(int(kCommand));
    // Columns can be added only once DDX_Control has attached m_list to its window, so this comes
    // after the base class's initialisation.
    m_list.InsertColumn(0, "Num", LVCFMT_LEFT, 50);
    m_list.InsertColumn(1, "Description", LVCFMT_LEFT, 160);
    FillList();
    LoadFromGraphicsSelection();
    // The order counts from here on: the grid is scaled after loading, the boxes are set before
    // EnableForSingleCurve reads one of them, and UpdateData shows the loaded numbers last.
    m_dGrid *= m_dUnitFactor;
    for (const SettingBox& box : kBoxes) CheckDlgButton(box.id, (m_dwSettings & box.bit) ? BST_CHECKED : BST_UNCHECKED);
    EnableForSingleCurve();
    UpdateData(FALSE);
    return result;
}

void CSplineParameters::FillList() {
    m_list.DeleteAllItems();
    const MainObject* program = m_features.GetProgramObject(1);
    if (program) program->ForEachStep([&](ent_tp& f) {
        if (!IsSplineCandidate(f)) return true;
        const int row = m_list.InsertItem(m_list.GetItemCount(), f.GetNumberText().c_str());
        // The id is stored rather than the pointer, so SelectedFeatures can find the feature
        // afresh.
        m_list.SetItemData(row, DWORD_PTR(f.GetUniqueId()));
        m_list.SetItemText(row, 1, f.GetDescription(true, true, false, 0, false, false).c_str());
        return true;
    });
    const std::vector<int> picked = m_selection ? m_selection() : std::vector<int>();
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        // With nothing picked in the graphics, or no m_selection set, every row starts selected.
        // Otherwise only rows whose id matches a pick are, which may be none.
        bool selected = picked.empty();
        for (int name : picked) selected = selected || name - kFeatureName == int(m_list.GetItemData(row));
        m_list.SetItemState(row, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
}

void CSplineParameters::LoadFromGraphicsSelection() {
    const std::vector<int> picked = m_selection ? m_selection() : std::vector<int>();
    const MainObject* program = m_features.GetProgramObject(1);
    // Exactly one pick is needed, since several features could carry different settings. A pick
    // that is not found, or has no kKeySpline2, leads to the profile values instead.
    const ent_tp* f = picked.size() == 1 && program ? program->FindFeatureById(picked[0] - kFeatureName) : nullptr;
    m_bHasAttribute = f && f->attributes && f->attributes->HasAttrib(kKeySpline2) ? 1 : 0;
    if (m_bHasAttribute) {
        // Zeroed first, so a vector that is not filled in reads as zeros and the fallbacks below
        // apply.
        double second[3] = {0.0, 0.0, 0.0}, first[3] = {0.0, 0.0, 0.0};
        f->attributes->FindAttribVector(kKeySpline2, 0, second);
        f->attributes->FindAttribVector(kKeySpline1, 0, first);
        // These two components have no field in the dialog; they are kept so that OnOK can write
        // them back in their places.
        m_dCarried[0] = second[0];
        m_dCarried[1] = second[2];
        // Zero lies outside the field's range of 0.05 to 1.0, so it is read as not set and
        // replaced by 0.3.
        m_dLocationFilter = second[1] == 0.0 ? kDefaultLocationFilter : second[1];
        // The grid comes from the first vector and, if that holds zero, from the first component
        // of the second.
        m_dGrid = first[0] == 0.0 ? second[0] : first[0];
        m_dTension = first[1];
        // The settings word is stored as a double. The step through a 64-bit integer keeps bit 31,
        // which an int could not hold, and gives a negative value a defined result: -1 becomes all
        // bits set.
        m_dwSettings = DWORD(std::uint32_t(std::int64_t(first[2])));
    } else {
        const CProfile& profile = AfxGetProfile();
        m_dCarried[0] = m_dCarried[1] = 0.0;
        m_dwSettings = DWORD(profile.GetProfileInt(kSection, "Cardinal Spline Settings", 0));
        m_dLocationFilter = profile.GetProfileDouble(kSection, "Cardinal Spline Fit", kDefaultLocationFilter);
        m_dGrid = profile.GetProfileDouble(kSection, "Cardinal Spline Grid", 0.05);
        m_dTension = profile.GetProfileDouble(kSection, "Cardinal Spline Tension", 0.0);
    }
    // Starting values against which OnOK decides whether the curves have changed.
    m_dLoadedTension = m_dTension;
    m_dLoadedLocationFilter = m_dLocationFilter;
    m_dwLoadedSettings = m_dwSettings;
}

std::vector<ent_tp*> CSplineParameters::SelectedFeatures() const {
    std::vector<ent_tp*> out;
    const MainObject* program = m_features.GetProgramObject(1);
    if (!program) return out;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!(m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)) continue;
        // A row whose feature can no longer be found is skipped. The pointers returned belong to
        // the program, not to the caller.
        if (ent_tp* f = program->FindFeatureById(int(m_list.GetItemData(row)))) out.push_back(f);
    }
    return out;
}

// Also the handler of Update All. If a field fails its check the dialog stays open and nothing is
// written; with an empty list it closes without storing anything.
void CSplineParameters::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_list.GetItemCount() == 0) {
        EndDialog(IDOK);
        return;
    }
    // Back from the displayed to the stored unit, the reverse of the scaling in OnInitDialog.
    const double grid = m_dGrid / m_dUnitFactor;
    m_dwSettings = 0;
    for (const SettingBox& box : kBoxes)
        if (IsDlgButtonChecked(box.id)) m_dwSettings |= box.bit;
    for (ent_tp* f : SelectedFeatures()) {
        // A feature may have no attributes yet, so the array is created before the two vectors are
        // set.
        f->CreateDataArray();
        // The component order must match LoadFromGraphicsSelection: grid, tension and settings
        // here, then the filter between the two carried values. A grid of 0.05, tension 0.5 and
        // settings 3 are stored as (0.05, 0.5, 3.0). A double holds any 32-bit word exactly.
        f->attributes->SetAttribXYZ(kKeySpline1, grid, m_dTension, double(m_dwSettings));
        f->attributes->SetAttribXYZ(kKeySpline2, m_dCarried[0], m_dLocationFilter, m_dCarried[1]);
    }
    // The exclusive or leaves the bits that differ from those loaded, and the mask keeps those
    // that alter the curves. Going from 5 to 4 leaves 1, which counts only if that bit is in
    // kCurveBits.
    if (((m_dwSettings ^ m_dwLoadedSettings) & kCurveBits) || m_dTension != m_dLoadedTension ||
        m_dLocationFilter != m_dLoadedLocationFilter)
        m_bChanged = 1;
    if (m_bChanged) {
        // These become the starting values the next time the dialog opens without a single feature
        // that has its own settings.
        CProfile& profile = AfxGetProfile();
        profile.WriteProfileInt(kSection, "Cardinal Spline Settings", int(m_dwSettings));
        profile.WriteProfileDouble(kSection, "Cardinal Spline Fit", m_dLocationFilter);
        profile.WriteProfileDouble(kSection, "Cardinal Spline Grid", grid);
        profile.WriteProfileDouble(kSection, "Cardinal Spline Tension", m_dTension);
    }
    EndDialog(IDOK);
}

// Works on the selection alone: the fields are neither checked nor stored. Both vectors go
// together, as the presence of kKeySpline2 is what marks a feature as having settings of its own.
void CSplineParameters::OnRemoveSpline() {
    for (ent_tp* f : SelectedFeatures()) {
        if (!f->attributes) continue;
        f->attributes->RemoveAttribs(kKeySpline1);
        f->attributes->RemoveAttribs(kKeySpline2);
    }
    // Set even if no row was selected.
    m_bChanged = 1;
    EndDialog(IDOK);
}

void CSplineParameters::SelectRows(bool all) {
    for (int row = 0; row < m_list.GetItemCount(); ++row) m_list.SetItemState(row, all ? LVIS_SELECTED : 0, LVIS_SELECTED);
    // Puts the keyboard back on the list, so the operator can go on adjusting the selection.
    m_list.SetFocus();
}

void CSplineParameters::OnSelectAll() { SelectRows(true); }

void CSplineParameters::OnUnSelectAll() { SelectRows(false); }

void CSplineParameters::OnSingleCurve() { EnableForSingleCurve(); }

void CSplineParameters::EnableForSingleCurve() {
    const bool single = IsDlgButtonChecked(IDC_SINGLE_CURVE) != 0;
    // The boxes are only disabled, not cleared, so a checked Rows box still adds its bit in OnOK
    // and is usable again as soon as the single curve is switched off.
    for (int id : {int(IDC_ROWS), int(IDC_COLUMNS), int(IDC_FORCE_FIT)})
        if (CWnd* box = GetDlgItem(id)) box->EnableWindow(!single);
}
