/*
 * Translates between the format bits of a flag word, a radio index and a step message through one
 * table indexed by the Format values. The dialog takes its starting index from the global flags,
 * and data exchange carries the index to and from the radios.
 */
#include "tolformatdlg.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CTolFormatDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CTolFormatDlg::IDD,
     "Tolerance Format",
     170,
     100,
     {
         {DlgItemKind::LText, -1, "Select the Tolerancing Method of Choice.", 7, 7, 156, 10},
         {DlgItemKind::RadioButton, CTolFormatDlg::IDC_BILATERAL, "&Bilateral", 15, 22, 80, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CTolFormatDlg::IDC_MMC, "&MMC", 15, 35, 80, 10},
         {DlgItemKind::RadioButton, CTolFormatDlg::IDC_LMC, "&LMC", 15, 48, 80, 10},
         {DlgItemKind::RadioButton, CTolFormatDlg::IDC_RFS, "&RFS", 15, 61, 80, 10},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 113, 22, 50, 14},
         {DlgItemKind::PushButton, CDialogDefault::IDC_WEBHELP, "WebHelp", 113, 40, 50, 14},
         // Enter confirms through it; it is not meant to be seen.
         {DlgItemKind::DefPushButton, IDOK, "OK", 0, 0, 1, 1},
     }});

// A Format value is the index of its row, so the table, the enum and the radios must keep the same
// order.
struct FormatRow {
    DWORD flag;
    UINT message;
};
// In radio order.
constexpr FormatRow kFormats[] = {
    {Bitflags::Bilateral, 1234}, {Bitflags::MMC, 1231}, {Bitflags::LMC, 1232}, {Bitflags::RFS, 1230}};
constexpr int kHelpTopic = 158;
}  // namespace

CTolFormatDlg::CTolFormatDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

int CTolFormatDlg::FormatOfFlags(DWORD flags) {
    int format = kBilateral;
    // There is no break, so MMC and RFS together give 3; with no bit set the result stays
    // kBilateral.
    for (int f : {kBilateral, kMMC, kLMC, kRFS})
        if (flags & kFormats[f].flag) format = f;
    return format;
}

DWORD CTolFormatDlg::FlagOfFormat(int format) {
    // The range test keeps -1, the index of a group with no radio chosen, and values above 3 out
    // of the table; they count as bilateral.
    return format >= kMMC && format <= kRFS ? kFormats[format].flag : DWORD(Bitflags::Bilateral);
}

UINT CTolFormatDlg::MessageOfFormat(int format) {
    return format >= kMMC && format <= kRFS ? kFormats[format].message : kFormats[kBilateral].message;
}

BOOL CTolFormatDlg::OnInitDialog() {
    SetHelpTopic(kHelpTopic);
    // Must be set before the base call, so that the first data exchange selects this radio.
    m_nFormat = FormatOfFlags(systemState.generalFlags.GetWord());
    return CDialogDefault::OnInitDialog();
}

void CTolFormatDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_BILATERAL, m_nFormat);
}
