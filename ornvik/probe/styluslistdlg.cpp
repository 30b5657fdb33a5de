#include "styluslistdlg.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "stylusdb.h"

IMPLEMENT_DYNAMIC(CStylusListDlg, CDialog)

namespace {
constexpr double kMillimetres = 25.4;

const CDialogTemplateRegistration kTemplate({CStylusListDlg::IDD,
                                             "Probes and Sensor Detailed List",
                                             300,
                                             160,
                                             {
                                                 {DlgItemKind::ListBox, CStylusListDlg::IDC_STYLI, "", 7, 7, 286, 124},
                                                 {DlgItemKind::DefPushButton, IDOK, "OK", 90, 138, 50, 14},
                                                 {DlgItemKind::PushButton, IDCANCEL, "Cancel", 160, 138, 50, 14},
                                             }});
}  // namespace

CStylusListDlg::CStylusListDlg(const StylusDb& db, bool metric, CWnd* pParent) : CDialog(IDD, pParent) {
    const double factor = metric ? kMillimetres : 1.0;
    const int decimals = metric ? 4 : 5;
    for (Stylus_tp* s : db.GetStyli()) {
        CString line = FormatString("%d\t%s\t%s", s->id, Stylus_tp::GetLabel(s).c_str(),
                                    Stylus_tp::FormatDiameter(s, metric).c_str());
        for (int axis = 0; axis < 3; ++axis) line += "\t" + Stylus_tp::FormatCoordinate(s, axis, decimals, factor);
        m_lines.push_back(line);
    }
}

BOOL CStylusListDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_STYLI)))
        for (const CString& line : m_lines) list->AddString(line.c_str());
    return result;
}
