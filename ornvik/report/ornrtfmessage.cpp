#include "ornvik/report/ornrtfmessage.h"
#include <cmath>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "framework/gui/richtext.h"

IMPLEMENT_DYNAMIC(COrnRtfMessage, CDialogDefault)

namespace {
constexpr const char* kPlacementSection = "Settings";
constexpr const char* kPlacementKey = "RtfMsg";

const CDialogTemplateRegistration kTemplate(
    {COrnRtfMessage::IDD,
     "Ornvik - Program Ready",
     260,
     170,
     {
         {DlgItemKind::Edit, COrnRtfMessage::IDC_MESSAGE, "", 7, 7, 246, 132, ES_MULTILINE | ES_READONLY},
         {DlgItemKind::DefPushButton, IDOK, "OK", 105, 146, 50, 16},
     }});

// A colour value the header stored as a double; one out of range is white.
COLORREF ColorOf(double value) {
    if (!(value >= 0.0 && value <= COrnRtfMessage::kWhite)) value = COrnRtfMessage::kWhite;
    return COLORREF(std::lround(value));
}
}  // namespace

BEGIN_MESSAGE_MAP(COrnRtfMessage, CDialogDefault)
END_MESSAGE_MAP()

COrnRtfMessage::COrnRtfMessage(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void COrnRtfMessage::ShowMessage(UINT messageId) {
    m_nMessageId = messageId;
    m_strFilePath.Empty();
    if (messageId == kOotMessage)
        m_strFilePath = AfxSystemFilePath(AfxGetProfile().GetProfileString("Msg IDs", "OOT_Msg", "OotToMon.rtf"));
}

BOOL COrnRtfMessage::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    CenterWindow();
    AfxSetRichTextBackground(GetDlgItem(IDC_MESSAGE), ColorOf(m_dBkColor));
    if (!LoadMessage()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    WINDOWPLACEMENT wp{};
    if (AfxReadWindowPlacement(kPlacementSection, kPlacementKey, wp)) SetWindowPlacement(&wp);
    return TRUE;
}

bool COrnRtfMessage::LoadMessage() {
    if (m_strFilePath.IsEmpty() || !FileExists(m_strFilePath)) return false;
    try {
        const std::vector<BYTE> bytes = ReadWholeFile(m_strFilePath.c_str());
        return AfxSetRichText(GetDlgItem(IDC_MESSAGE), AfxParseRichText(CString(std::string(bytes.begin(), bytes.end()))));
    } catch (const CFileException&) {
        return false;
    }
}

void COrnRtfMessage::OnDestroy() {
    WINDOWPLACEMENT wp{};
    if (GetWindowPlacement(&wp)) AfxWriteWindowPlacement(wp, kPlacementSection, kPlacementKey);
    CDialogDefault::OnDestroy();
}
