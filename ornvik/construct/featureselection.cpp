#include "featureselection.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "constructids.h"

IMPLEMENT_DYNAMIC(CFeatureSelection, CDialogDefault)
IMPLEMENT_DYNAMIC(CSelectMathFunction, CDialogDefault)

namespace {
constexpr UINT kIdsJumpNote = 813;
constexpr UINT kIdsOnlyOneFeature = 814;

const CDialogTemplateRegistration kSelectionTemplate(
    {CFeatureSelection::IDD,
     "Feature Selection",
     260,
     200,
     {
         {DlgItemKind::LText, CFeatureSelection::IDC_PCS, "", 7, 7, 246, 9},
         {DlgItemKind::ListBox, CFeatureSelection::IDC_FEATURES, "", 7, 20, 246, 110, LBS_MULTIPLESEL},
         {DlgItemKind::ComboBox, CFeatureSelection::IDC_CONSTRUCTION, "", 7, 136, 150, 100, CBS_DROPDOWNLIST},
         {DlgItemKind::PushButton, CFeatureSelection::IDC_MATH_FUNCTION, "Math Function", 163, 135, 90, 14},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 155, 246, 18},
         {DlgItemKind::DefPushButton, IDOK, "OK", 60, 178, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 150, 178, 50, 14},
     }});

const CDialogTemplateRegistration kMathTemplate(
    {CSelectMathFunction::IDD,
     "Select Math Function",
     160,
     120,
     {
         {DlgItemKind::ListBox, CSelectMathFunction::IDC_FUNCTIONS, "", 7, 7, 146, 80},
         {DlgItemKind::DefPushButton, IDOK, "OK", 20, 98, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 90, 98, 50, 14},
     }});

const char* ConstructionName(UINT command) {
    switch (command) {
    case ID_CONSTRUCT_CYLINDER: return "Cylinder";
    case ID_FIT_CYLINDER_FROM_ARCS: return "Cylinder from Arcs";
    case ID_CONSTRUCT_BISECTOR: return "Bisector";
    case ID_CONSTRUCT_DISTANCE: return "Distance";
    case ID_CONSTRUCT_INTERSECT: return "Intersect";
    case ID_CONSTRUCT_ANGLE: return "Angle";
    case ID_CONSTRUCT_LINE: return "Line";
    case ID_CONSTRUCT_CIRCLE: return "Circle";
    default: return "Plane";
    }
}
}  // namespace

bool IsMathFunctionCommand(UINT command) {
    return (command >= ID_MATH_AVERAGE && command <= ID_MATH_SPREAD) || command == ID_MATH_DIAMETER_AVERAGING;
}

BEGIN_MESSAGE_MAP(CFeatureSelection, CDialogDefault)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_MATH_FUNCTION, IDC_MATH_FUNCTION, OnMathFunction)
END_MESSAGE_MAP()

CFeatureSelection::CFeatureSelection(const MainObject& program, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_program(program) {}

const std::vector<UINT>& CFeatureSelection::Constructions() {
    static const std::vector<UINT> kCommands = {
        ID_CONSTRUCT_LINE,     ID_CONSTRUCT_CIRCLE,    ID_CONSTRUCT_PLANE, ID_CONSTRUCT_CYLINDER,
        ID_FIT_CYLINDER_FROM_ARCS, ID_CONSTRUCT_DISTANCE, ID_CONSTRUCT_ANGLE, ID_CONSTRUCT_INTERSECT,
        ID_CONSTRUCT_BISECTOR};
    return kCommands;
}

void CFeatureSelection::SetPcsNumbers(int counter, int current) {
    m_nPcsCounter = counter;
    m_nPcsNumber = current;
}

void CFeatureSelection::SetChoice(UINT command, std::vector<int> uniqueIds) {
    m_nCommand = command;
    m_picked = std::move(uniqueIds);
}

BOOL CFeatureSelection::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    SetDlgItemText(IDC_PCS, FormatString("PCS %d of %d", m_nPcsNumber, m_nPcsCounter).c_str());
    m_ids.clear();
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_FEATURES));
    m_program.ForEachStep([&](ent_tp& step) {
        if (step.featureNumber > 0 && step.kind != kKindStep && step.kind != kKindHeader) {
            m_ids.push_back(step.GetUniqueId());
            if (list) list->AddString(step.GetDescription(true, false, false, 80, false, true).c_str());
        }
        return true;
    });
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CONSTRUCTION))) {
        for (UINT command : Constructions()) combo->AddString(ConstructionName(command));
        combo->SetCurSel(0);
    }
    if (m_bJumpMode) {
        for (int id : {IDC_CONSTRUCTION, IDC_MATH_FUNCTION})
            if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
        SetDlgItemText(IDC_NOTE, AfxLoadString(kIdsJumpNote).c_str());
    }
    return TRUE;
}

bool CFeatureSelection::ReadPicks() {
    m_picked.clear();
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_FEATURES)))
        for (int n = 0; n < list->GetCount() && n < int(m_ids.size()); ++n)
            if (list->GetSel(n) > 0) m_picked.push_back(m_ids[size_t(n)]);
    return !m_picked.empty();
}

void CFeatureSelection::OnOK() {
    if (m_bJumpMode) {
        if (!ReadPicks() || m_picked.size() != 1) {
            AfxMessageBox(AfxLoadString(kIdsOnlyOneFeature).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsOnlyOneFeature);
            return;
        }
        m_nJumpFeatureId = m_picked.front();
        EndDialog(IDOK);
        return;
    }
    if (!ReadPicks()) {
        SetDlgItemText(IDC_NOTE, "Select the features first.");
        return;
    }
    const auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CONSTRUCTION));
    const int chosen = combo ? combo->GetCurSel() : -1;
    if (chosen < 0 || chosen >= int(Constructions().size())) return;
    m_nCommand = Constructions()[size_t(chosen)];
    EndDialog(IDOK);
}

void CFeatureSelection::OnMathFunction(UINT) {
    if (!ReadPicks() || m_picked.size() < 2) {
        SetDlgItemText(IDC_NOTE, "Select at least two features for a math function.");
        return;
    }
    CSelectMathFunction functions(this);
    if (functions.DoModal() != IDOK || !IsMathFunctionCommand(functions.GetCommand())) return;
    m_nCommand = functions.GetCommand();
    EndDialog(IDOK);
}

BEGIN_MESSAGE_MAP(CSelectMathFunction, CDialogDefault)
END_MESSAGE_MAP()

CSelectMathFunction::CSelectMathFunction(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

const std::vector<UINT>& CSelectMathFunction::Functions() {
    static const std::vector<UINT> kCommands = {ID_MATH_AVERAGE, ID_MATH_MINIMUM, ID_MATH_MAXIMUM, ID_MATH_SPREAD,
                                                ID_MATH_DIAMETER_AVERAGING};
    return kCommands;
}

const char* CSelectMathFunction::FunctionName(UINT command) {
    switch (command) {
    case ID_MATH_AVERAGE: return "Average";
    case ID_MATH_MINIMUM: return "Min";
    case ID_MATH_MAXIMUM: return "Max";
    case ID_MATH_SPREAD: return "Spread";
    default: return "Diameter Averaging";
    }
}

BOOL CSelectMathFunction::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_FUNCTIONS))) {
        for (UINT command : Functions()) list->AddString(FunctionName(command));
        list->SetCurSel(0);
    }
    return TRUE;
}

void CSelectMathFunction::OnOK() {
    const auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_FUNCTIONS));
    const int chosen = list ? list->GetCurSel() : -1;
    if (chosen >= 0 && chosen < int(Functions().size())) m_nCommand = Functions()[size_t(chosen)];
    EndDialog(IDOK);
}
