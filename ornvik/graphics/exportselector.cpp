#include "exportselector.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/graphics/exporthost.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/exportkinds.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"

IMPLEMENT_DYNAMIC(CExportSelector, CDialogDefault)

namespace {
using E = CExportSelector;
constexpr char kSection[] = "SYSTEM SETTINGS";
constexpr UINT kPrecisionPrompt = 761, kNewValueLabel = 624;
constexpr int kScanLine = 521;

const CDialogTemplateRegistration kTemplate(
    {E::IDD, "Export Selector", 360, 250,
     {{DlgItemKind::TreeView, E::IDC_TREE, "", 7, 7, 200, 236, WS_BORDER | TVS_CHECKBOXES | TVS_HASBUTTONS | TVS_LINESATROOT},
      {DlgItemKind::GroupBox, -1, "Format", 214, 7, 140, 50},
      {DlgItemKind::RadioButton, E::IDC_ASCII, "ASCII", 220, 17, 120, 10, WS_GROUP},
      {DlgItemKind::RadioButton, E::IDC_IGES, "IGES", 220, 29, 120, 10},
      {DlgItemKind::RadioButton, E::IDC_DXF, "DXF (Data Points)", 220, 41, 120, 10},
      {DlgItemKind::GroupBox, -1, "Sort", 214, 60, 140, 38},
      {DlgItemKind::RadioButton, E::IDC_BY_NUMBER, "Part Number", 220, 70, 120, 10, WS_GROUP},
      {DlgItemKind::RadioButton, E::IDC_BY_TYPE, "Feature Type", 220, 82, 120, 10},
      {DlgItemKind::CheckBox, E::IDC_SPECIFY_TARGET, "&Specify Target PCS", 214, 102, 140, 10, WS_GROUP},
      {DlgItemKind::LText, -1, "Export PCS # :", 214, 116, 60, 10},
      {DlgItemKind::Edit, E::IDC_TARGET, "", 276, 114, 40, 12},
      {DlgItemKind::CheckBox, E::IDC_MERGE, "Merge into Target", 214, 130, 140, 10},
      {DlgItemKind::CheckBox, E::IDC_NO_CR, "No C/R", 214, 142, 140, 10},
      {DlgItemKind::CheckBox, E::IDC_METRIC, "Metric", 214, 154, 140, 10},
      {DlgItemKind::LText, E::IDC_STATUS, "", 214, 168, 140, 10},
      {DlgItemKind::PushButton, E::IDC_EXPORT_NOW, "&Export Now", 214, 182, 68, 14},
      {DlgItemKind::PushButton, E::IDC_CONFIGURE, "&Configure", 286, 182, 68, 14},
      {DlgItemKind::PushButton, E::IDC_SELECT_ALL, "Select &All", 214, 200, 68, 14},
      {DlgItemKind::PushButton, E::IDC_CLEAR_ALL, "&Clear All", 286, 200, 68, 14},
      {DlgItemKind::PushButton, IDCANCEL, "&Close", 286, 229, 68, 14}}});

bool HasFittedCurve(const ent_tp& f) { return CDataArray::OrEmpty(f.attributes).HasAttrib(kKeySpline1); }

// The type rows in their order, each with the features it lists.
struct TypeRow {
    const char* name;
    bool (*lists)(const ent_tp&);
};
const TypeRow kTypeRows[] = {
    {"Circles/Arcs", [](const ent_tp& f) { return f.kind == kKindCircle; }},
    {"Cones", [](const ent_tp& f) { return f.kind == kKindCone; }},
    {"Cylinders", [](const ent_tp& f) { return f.kind == kKindCylinder; }},
    {"Data Clouds",
     [](const ent_tp& f) {
         return (f.kind == kKindCloud || (f.kind == kKindLine && f.methodId == kScanLine)) && !HasFittedCurve(f);
     }},
    {"Lines", [](const ent_tp& f) { return f.kind == kKindLine && f.methodId != kScanLine; }},
    {"Planes", [](const ent_tp& f) { return f.kind == kKindPlane; }},
    {"Points", [](const ent_tp& f) { return f.kind == kKindPoint; }},
    {"Spheres", [](const ent_tp& f) { return f.kind == kKindSphere; }},
    {"Fitted BSpline Curves", HasFittedCurve},
    {"General", [](const ent_tp& f) { return !IsPointExportKind(f.kind); }},
};

template <class F>
void ForEachListed(const MainObject& program, F f) {
    program.ForEachStep([&](const ent_tp& step) {
        if (step.featureNumber >= 1) f(step);
        return true;
    });
}

// The typed number as a whole number; false for any other text.
bool ReadNumber(const CString& text, int& number) {
    CString t = text;
    t.Trim();
    char* end = nullptr;
    const long value = std::strtol(t.c_str(), &end, 10);
    if (t.IsEmpty() || *end != '\0' || value < -32768 || value > 32767) return false;
    number = int(value);
    return true;
}
}  // namespace

BEGIN_MESSAGE_MAP(CExportSelector, CDialogDefault)
    ON_BN_CLICKED(IDC_SPECIFY_TARGET, OnSpecifyTargetPcs)
    ON_BN_CLICKED(IDC_ASCII, OnFormatChanged)
    ON_BN_CLICKED(IDC_IGES, OnFormatChanged)
    ON_BN_CLICKED(IDC_DXF, OnFormatChanged)
    ON_BN_CLICKED(IDC_BY_NUMBER, FillTree)
    ON_BN_CLICKED(IDC_BY_TYPE, FillTree)
    ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_CLEAR_ALL, OnClearAll)
    ON_BN_CLICKED(IDC_CONFIGURE, OnConfigure)
    ON_BN_CLICKED(IDC_EXPORT_NOW, OnExportNow)
    ON_NOTIFY(NM_CLICK, IDC_TREE, OnTreeClick)
    ON_NOTIFY(TVN_KEYDOWN, IDC_TREE, OnTreeKeyDown)
END_MESSAGE_MAP()

CExportSelector::CExportSelector(CExportHost& host, const CInspectionDocument& document, const CPcsTable& pcs,
                                 CWnd* parent)
    : CDialogDefault(IDD, parent), m_host(host), m_document(document), m_pcs(pcs) {}

void CExportSelector::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, m_tree);
    DDX_Radio(pDX, IDC_ASCII, m_nFormat);
    DDX_Radio(pDX, IDC_BY_NUMBER, m_nSort);
    DDX_Text(pDX, IDC_TARGET, m_strTarget);
    DDX_Check(pDX, IDC_SPECIFY_TARGET, m_bSpecifyTarget);
    DDX_Check(pDX, IDC_MERGE, m_bMerge);
    DDX_Check(pDX, IDC_NO_CR, m_bNoLineBreak);
    DDX_Check(pDX, IDC_METRIC, m_bMetric);
    DDX_Text(pDX, IDC_STATUS, m_strStatus);
}

BOOL CExportSelector::OnInitDialog() {
    CProfile& profile = AfxGetProfile();
    m_nFormat = profile.GetProfileInt(kSection, "Last Exp Type", kAscii);
    m_nSort = profile.GetProfileInt(kSection, "Last Sort Type", kByNumber);
    m_nPrecision = profile.GetProfileInt(kSection, "Last Exp Prec", 5);
    m_bNoLineBreak = profile.GetProfileInt(kSection, "Last Exp CR", 0);
    if (m_nFormat < kAscii || m_nFormat > kDxf) m_nFormat = kAscii;
    if (m_nSort != kByType) m_nSort = kByNumber;
    m_selection.assign(uniqueIdCounter > 0 ? std::size_t(uniqueIdCounter) + 1 : 0, 0);
    m_strTarget = FormatString("%d", int(m_pcs.Record(m_pcs.current).number));
    m_bMetric = systemState.generalFlags.TestBits(Bitflags::Metric);
    const BOOL result = CDialogDefault::OnInitDialog();
    ShowTargetState();
    OnFormatChanged();
    FillTree();
    return result;
}

void CExportSelector::OnDestroy() {
    UpdateData(TRUE);
    CDialogDefault::OnDestroy();
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt(kSection, "Last Exp Type", m_nFormat);
    profile.WriteProfileInt(kSection, "Last Sort Type", m_nSort);
    profile.WriteProfileInt(kSection, "Last Exp Prec", m_nPrecision);
    profile.WriteProfileInt(kSection, "Last Exp CR", m_bNoLineBreak);
    m_selection.clear();
}

void CExportSelector::OnSpecifyTargetPcs() {
    UpdateData(TRUE);
    ShowTargetState();
}

void CExportSelector::ShowTargetState() {
    if (!m_bSpecifyTarget) {
        m_strTarget = FormatString("%d", int(m_pcs.Record(m_pcs.current).number));
        SetDlgItemText(IDC_TARGET, m_strTarget.c_str());
    }
    for (int id : {IDC_TARGET, IDC_MERGE})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(m_bSpecifyTarget);
}

void CExportSelector::OnFormatChanged() {
    UpdateData(TRUE);
    for (int id : {IDC_NO_CR, IDC_METRIC})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(m_nFormat == kAscii);
}

void CExportSelector::FillTree() {
    UpdateData(TRUE);
    m_tree.ShowWindow(SW_HIDE);
    m_tree.DeleteAllItems();
    m_typeRowChecks.clear();
    if (const MainObject* program = m_document.GetProgramObject(1)) {
        if (m_nSort == kByType)
            FillTreeByType(*program);
        else
            FillTreeByNumber(*program);
    }
    m_tree.ShowWindow(SW_SHOW);
}

HTREEITEM CExportSelector::AddFeatureRow(HTREEITEM parent, const ent_tp& feature) {
    const CString text = feature.GetDescription(true, true, false, -1, false, false);
    const int id = feature.GetUniqueId();
    HTREEITEM item = parent ? m_tree.InsertChildItem(parent, text.c_str(), DWORD_PTR(id))
                            : m_tree.InsertRootItem(text.c_str(), DWORD_PTR(id));
    if (item) m_tree.SetCheck(item, IsSelected(id));
    return item;
}

void CExportSelector::FillTreeByNumber(const MainObject& program) {
    ForEachListed(program, [&](const ent_tp& f) { AddFeatureRow(nullptr, f); });
}

void CExportSelector::FillTreeByType(const MainObject& program) {
    for (const TypeRow& type : kTypeRows) {
        HTREEITEM root = m_tree.InsertRootItem(type.name, 0);
        if (!root) continue;
        m_typeRowChecks[root] = false;
        m_tree.SetCheck(root, FALSE);
        ForEachListed(program, [&](const ent_tp& f) {
            if (type.lists(f)) AddFeatureRow(root, f);
        });
    }
}

bool CExportSelector::IsSelected(int uniqueId) const {
    return uniqueId >= 0 && std::size_t(uniqueId) < m_selection.size() && m_selection[std::size_t(uniqueId)] != 0;
}

void CExportSelector::SetSelected(int uniqueId, bool selected) {
    if (uniqueId >= 0 && std::size_t(uniqueId) < m_selection.size()) m_selection[std::size_t(uniqueId)] = selected;
}

void CExportSelector::ApplyCheck(HTREEITEM item, bool checked) {
    const auto typeRow = m_typeRowChecks.find(item);
    if (typeRow == m_typeRowChecks.end()) {
        SetSelected(int(m_tree.GetItemData(item)), checked);
        return;
    }
    if (typeRow->second == checked) return;
    typeRow->second = checked;
    for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child)) {
        m_tree.SetCheck(child, checked);
        SetSelected(int(m_tree.GetItemData(child)), checked);
    }
}

// The tree has toggled the box by the time the click arrives; a click beside the box leaves it as it was.
void CExportSelector::OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (!item) return;
    m_tree.SelectItem(item);
    ApplyCheck(item, m_tree.GetCheck(item));
}

// The space bar comes before the tree toggles the selected item's box.
void CExportSelector::OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (reinterpret_cast<NMTVKEYDOWN*>(pNMHDR)->wVKey != VK_SPACE) return;
    if (HTREEITEM item = m_tree.GetSelectedItem()) ApplyCheck(item, !m_tree.GetCheck(item));
}

void CExportSelector::SetAll(int value) {
    std::fill(m_selection.begin(), m_selection.end(), value);
    FillTree();
}

void CExportSelector::OnSelectAll() { SetAll(1); }

void CExportSelector::OnClearAll() { SetAll(0); }

void CExportSelector::OnConfigure() {
    CDataEntry entry(this);
    entry.SetValueAndRange(2, m_nPrecision, 8, 0, kPrecisionPrompt, kNewValueLabel);
    if (entry.DoModal() == IDOK) m_nPrecision = int(entry.GetValue());
}

void CExportSelector::OnExportNow() {
    UpdateData(TRUE);
    std::int16_t slot = 0;
    if (m_bSpecifyTarget) {
        int number = 0;
        if (!ReadNumber(m_strTarget, number))
            return Refuse(FormatString("\"%s\" is not the number of a coordinate system. Nothing was exported.",
                                       m_strTarget.c_str()));
        // A negative number exports the coordinates as they are stored.
        slot = number < 0 ? std::int16_t(number) : FindPcsSlot(number);
        if (slot == -1 && number >= 0)
            return Refuse(FormatString("There is no coordinate system number %d. Nothing was exported.", number));
    }
    if (std::find(m_selection.begin(), m_selection.end(), 1) == m_selection.end()) return;
    int result = -1;
    switch (m_nFormat) {
    case kAscii: result = m_host.ExportPointsAscii(m_selection, m_nPrecision, slot, m_bNoLineBreak, m_bMetric); break;
    case kIges: result = m_host.ExportFeaturesIges(m_selection, m_bMerge, slot); break;
    default: result = m_host.SaveDigitizedDxf(nullptr, m_selection, slot); break;
    }
    m_strStatus = result == 1 ? "Exporting of data was successful" : "Exporting failed";
    UpdateData(FALSE);
}

void CExportSelector::Refuse(const CString& message) {
    AfxMessageBox(message.c_str(), MB_ICONWARNING);
    m_strStatus = "Exporting failed";
    UpdateData(FALSE);
}
