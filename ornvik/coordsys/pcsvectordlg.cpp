/*
 * Shows the axis matrix of the PCS whose number is typed, in nine texts laid out and filled row by
 * row. SetNumber and SetHighest have to be called before the dialog opens, as OnInitDialog makes
 * the first matrix and the range text from them. Each change of the number refreshes the matrix
 * through ShowAxes, while the range check runs in the data exchange. The table is held by
 * reference and must outlive the dialog.
 */
#include "pcsvectordlg.h"
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CPcsVectorDlg, CDialog)

namespace {
std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {DlgItemKind::LText, CPcsVectorDlg::IDC_NOTE, "", 7, 7, 200, 18},
        {DlgItemKind::LText, -1, "PCS Number ->", 7, 30, 60, 9},
        {DlgItemKind::Edit, CPcsVectorDlg::IDC_NUMBER, "", 70, 28, 40, 12},
        {DlgItemKind::LText, CPcsVectorDlg::IDC_RANGE, "", 115, 30, 60, 9},
        {DlgItemKind::GroupBox, -1, "PCS Vectors", 7, 46, 200, 60},
    };
    static constexpr const char* kRows[3] = {"Normal X:", "Y:", "Z:"};
    // Row 1, column 2 gets id offset 5 and stands at x 152, y 72; DoDataExchange and ShowAxes rely
    // on this numbering.
    for (int row = 0; row < 3; ++row) {
        const short y = short(58 + 14 * row);
        items.push_back({DlgItemKind::RText, -1, kRows[row], 12, y, 36, 9});
        for (int column = 0; column < 3; ++column)
            items.push_back({DlgItemKind::LText, CPcsVectorDlg::IDC_FIRST_VALUE + row * 3 + column, "",
                             short(52 + 50 * column), y, 48, 9});
    }
    items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 50, 112, 50, 14});
    items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 110, 112, 50, 14});
    return items;
}

const CDialogTemplateRegistration kTemplate({CPcsVectorDlg::IDD, "Joystick PCS Vectoring", 214, 132, Items()});
}  // namespace

BEGIN_MESSAGE_MAP(CPcsVectorDlg, CDialog)
    ON_EN_CHANGE(IDC_NUMBER, OnNumberChange)
END_MESSAGE_MAP()

CPcsVectorDlg::CPcsVectorDlg(const CPcsTable& pcs, CWnd* pParent)
    : CDialog(IDD, pParent), m_strNote(AfxLoadString(IDS_NOTE)), m_pcs(pcs) {}

BOOL CPcsVectorDlg::OnInitDialog() {
    m_strRange = FormatString("<0..%d>", m_nHighest);
    ShowAxes(m_nNumber);
    return CDialog::OnInitDialog();
}

void CPcsVectorDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
    for (int i = 0; i < 9; ++i) DDX_Text(pDX, IDC_FIRST_VALUE + i, m_strValue[i]);
    DDX_Text(pDX, IDC_NUMBER, m_nNumber);
    // Must directly follow the exchange of IDC_NUMBER, because a DDV check applies to the control
    // exchanged last.
    DDV_MinMaxInt(pDX, m_nNumber, 0, m_nHighest);
    DDX_Text(pDX, IDC_RANGE, m_strRange);
}

void CPcsVectorDlg::OnNumberChange() {
    // Read without the range check, which belongs to OK: a number being typed may pass the highest.
    CString text;
    GetDlgItemText(IDC_NUMBER, text);
    // For an edit without digits atoi gives 0, so PCS 0 is looked up then.
    ShowAxes(std::atoi(text.c_str()));
    for (int i = 0; i < 9; ++i) SetDlgItemText(IDC_FIRST_VALUE + i, m_strValue[i].c_str());
}

void CPcsVectorDlg::ShowAxes(int number) {
    const std::int16_t slot = m_pcs.Find(number);
    if (slot < 0) return;
    const int decimals = ClampPrecision(displayPrecision);
    // Index 5 reads axes[1][2], matching the order of the control ids.
    for (int i = 0; i < 9; ++i) m_strValue[i] = FormatString("%.*lf", decimals, m_pcs.records[slot].axes[i / 3][i % 3]);
}
