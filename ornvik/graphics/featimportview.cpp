#include "featimportview.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/statementstore.h"

IMPLEMENT_DYNAMIC(CFeatImportDataView, CDialogDefault)

namespace {
using V = CFeatImportDataView;
const CDialogTemplateRegistration kTemplate({V::IDD, "Ornvik - Feature Import Data", 420, 230,
                                             {{DlgItemKind::ListView, V::IDC_LIST, "", 7, 7, 406, 194},
                                              {DlgItemKind::DefPushButton, IDOK, "OK", 300, 208, 50, 14},
                                              {DlgItemKind::PushButton, IDCANCEL, "Cancel", 363, 208, 50, 14}}});
}  // namespace

CFeatImportDataView::CFeatImportDataView(CStringArrayStorage* store, CWnd* parent)
    : CDialogDefault(IDD, parent), m_pStore(store) {}

void CFeatImportDataView::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
}

BOOL CFeatImportDataView::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    for (int c = 0; c < kColumns; ++c) m_list.InsertColumn(c, FormatString("Col %d", c).c_str(), LVCFMT_LEFT, 60);
    if (!m_pStore) return result;
    const int count = m_pStore->GetStatementCount();
    for (int n = 0; n < count; ++n) {
        if (m_pStore->TokenizeStatement(n, ",", false) < 1) continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), FormatString("%d", n).c_str());
        if (row < 0) continue;
        m_list.SetItemData(row, DWORD_PTR(n));
        const std::vector<CString>& tokens = m_pStore->tokens;
        for (int c = 1; c < kColumns && std::size_t(c) <= tokens.size(); ++c)
            m_list.SetItemText(row, c, tokens[std::size_t(c - 1)].c_str());
    }
    return result;
}
