#include "fcsselectiondlg.h"
#include "fcsdb.h"
#include "fcsstrings.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CFcsSelectionDlg, CDialogDefault)

namespace {
constexpr const char* kNoFixtures = "No Fixture Coordinate Systems avaiable";

const CDialogTemplateRegistration kTemplate(
    {CFcsSelectionDlg::IDD,
     "Select a Fixture Coordinate System",
     260,
     120,
     {
         {DlgItemKind::LText, CFcsSelectionDlg::IDC_TITLE, "Current Fixture Coordinate System", 7, 7, 246, 9},
         {DlgItemKind::LText, CFcsSelectionDlg::IDC_NUMBER_CAPTION, "", 7, 20, 50, 9},
         {DlgItemKind::LText, CFcsSelectionDlg::IDC_CURRENT_NUMBER, "", 60, 20, 40, 9},
         {DlgItemKind::LText, CFcsSelectionDlg::IDC_LABEL_CAPTION, "Description", 7, 32, 50, 9},
         {DlgItemKind::LText, CFcsSelectionDlg::IDC_CURRENT_LABEL, "", 60, 32, 193, 9, SS_NOPREFIX},
         {DlgItemKind::ComboBox, CFcsSelectionDlg::IDC_FCS, "", 7, 48, 246, 100, CBS_DROPDOWN | WS_VSCROLL},
         {DlgItemKind::LText, CFcsSelectionDlg::IDC_NOTE, "", 7, 68, 246, 18},
         {DlgItemKind::DefPushButton, IDOK, "OK", 140, 98, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 200, 98, 50, 14},
     }});
}  // namespace

CFcsSelectionDlg::CFcsSelectionDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

CFcsSelectionDlg::~CFcsSelectionDlg() = default;

int CFcsSelectionDlg::LoadFcsDb() {
    if (!m_db) m_db = std::make_unique<CFcsDb>();
    return m_db->LoadConverted();
}

int CFcsSelectionDlg::SaveFcsDb() { return m_db ? m_db->Save() : -1; }

BOOL CFcsSelectionDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    SetDlgItemText(IDC_NOTE, "");
    FillCombo(LoadFcsDb());
    SetDlgItemText(IDC_NUMBER_CAPTION, AfxLoadString(IDS_FCS_NUMBER).c_str());
    return result;
}

void CFcsSelectionDlg::FillCombo(int loaded) {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FCS));
    if (!combo) return;
    combo->ResetContent();
    m_listed = loaded != 0;
    if (m_listed) {
        for (int i = 0; i < m_db->GetSize(); ++i) {
            const CFcsData record = m_db->GetAt(i);
            CString text = FormatString("%d  -  %s", record.number, record.label.c_str());
            if (record.number == m_currentFcs) {
                text += "  <- Current Selection";
                SetDlgItemText(IDC_CURRENT_NUMBER, FormatString("%d", record.number).c_str());
                SetDlgItemText(IDC_CURRENT_LABEL, record.label.c_str());
            }
            combo->SetItemData(combo->AddString(text.c_str()), DWORD_PTR(std::uint32_t(record.number)));
        }
    } else {
        combo->AddString(kNoFixtures);
    }
    combo->SetCurSel(0);
}

void CFcsSelectionDlg::OnOK() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FCS));
    const int row = combo ? combo->GetCurSel() : -1;
    if (!m_listed || row < 0 || row >= m_db->GetSize()) {
        SetDlgItemText(IDC_NOTE, AfxLoadString(IDS_FCS_INVALID_SELECTION).c_str());
        return;
    }
    m_selectedFcs = std::int32_t(std::uint32_t(combo->GetItemData(row)));
    CDialogDefault::OnOK();
}

void CFcsSelectionDlg::OnDestroy() {
    SaveFcsDb();
    m_db.reset();
    CDialogDefault::OnDestroy();
}
