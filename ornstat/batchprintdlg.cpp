#include "batchprintdlg.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "ornstatstrings.h"

namespace {
using K = DlgItemKind;
constexpr DWORD kFirstBit = 0x004;

CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CBatchPrintDlg::IDD;
    t.caption = "OrnStat\xC2\xA9 - Batch Print";
    t.cx = 187;
    t.cy = 162;
    t.items = {
        {K::GroupBox, 1076, "", 7, 7, 173, 86},
        {K::CheckBox, 1015, "Histogram", 19, 21, 47, 10, WS_TABSTOP},
        {K::CheckBox, 1016, "Moving Average", 19, 35, 68, 10, WS_TABSTOP},
        {K::CheckBox, 1017, "Moving Range", 19, 49, 63, 10, WS_TABSTOP},
        {K::CheckBox, 1018, "Raw Data", 19, 63, 48, 10, WS_TABSTOP},
        {K::CheckBox, 1019, "Range", 99, 21, 37, 10, WS_TABSTOP},
        {K::CheckBox, 1020, "X-Bar (R)", 99, 35, 45, 10, WS_TABSTOP},
        {K::CheckBox, 1021, "X-Bar (Sigma)", 99, 49, 59, 10, WS_TABSTOP | WS_DISABLED},
        {K::CheckBox, 1022, "X-Bar and Range", 99, 63, 71, 10, WS_TABSTOP},
        {K::CText, 1002, "", 7, 98, 173, 20, SS_SUNKEN},
        {K::CText, 1010, "", 7, 123, 173, 14},
        {K::PushButton, IDCANCEL, "Cancel", 7, 141, 50, 14, WS_TABSTOP},
        {K::PushButton, 1080, "Apply to All", 69, 141, 50, 14, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 130, 141, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

BEGIN_MESSAGE_MAP(CBatchPrintDlg, CDialog)
    ON_BN_CLICKED(1080, OnApplyToAll)
END_MESSAGE_MAP()

CBatchPrintDlg::CBatchPrintDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CBatchPrintDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 8; ++i) DDX_Check(pDX, kBoxes[i], m_check[i]);
    DDX_Text(pDX, 1002, m_help);
    DDX_Text(pDX, 1076, m_feature);
    DDX_Text(pDX, 1010, m_note);
}

BOOL CBatchPrintDlg::OnInitDialog() {
    m_help = OrnStatString(229);
    m_note.clear();
    CDialog::OnInitDialog();
    return TRUE;
}

void CBatchPrintDlg::OnApplyToAll() {
    m_applyToAll = !m_applyToAll;
    m_note = m_applyToAll ? OrnStatString(231) : CString();
    SetDlgItemText(1010, m_note.c_str());
}

void CBatchPrintDlg::SetBits(DWORD word) {
    for (int i = 0; i < 8; ++i) m_check[i] = (word & (kFirstBit << i)) ? 1 : 0;
}

DWORD CBatchPrintDlg::ApplyBits(DWORD word) const {
    for (int i = 0; i < 8; ++i) {
        const DWORD bit = kFirstBit << i;
        word = m_check[i] ? (word | bit) : (word & ~bit);
    }
    return word;
}
