#include "offlineip.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/machine/records/pmacarray.h"

IMPLEMENT_DYNAMIC(COfflineIp, CDialog)

namespace {
const CDialogTemplateRegistration kTemplate({COfflineIp::IDD,
                                             "Offline IP Generation",
                                             240,
                                             150,
                                             {
                                                 {DlgItemKind::ListBox, COfflineIp::IDC_POINTS, "", 7, 7, 226, 112},
                                                 {DlgItemKind::DefPushButton, IDOK, "OK", 60, 128, 50, 14},
                                                 {DlgItemKind::PushButton, IDCANCEL, "Cancel", 130, 128, 50, 14},
                                             }});
}  // namespace

COfflineIp::COfflineIp(CWnd* pParent) : CDialog(IDD, pParent) {}

COfflineIp::~COfflineIp() = default;

void COfflineIp::SetPath(const CPmacArray& path) {
    m_pPath = std::make_unique<CPmacArray>();
    *m_pPath = path;
}

void COfflineIp::FreePath() { m_pPath.reset(); }

void COfflineIp::SetContext(std::int16_t slot, int stylusId, double unitFactor) {
    m_nSlot = slot;
    m_nStylusId = stylusId;
    m_dUnitFactor = unitFactor;
}

std::vector<CString> COfflineIp::GetLines() const {
    std::vector<CString> lines;
    if (m_pPath)
        for (int i = 0; i < m_pPath->GetSize(); ++i) lines.push_back(m_pPath->FormatText(i));
    return lines;
}

BOOL COfflineIp::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_POINTS)))
        for (const CString& line : GetLines()) list->AddString(line.c_str());
    return result;
}
