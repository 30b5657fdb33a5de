/*
 * Shows a rich text file in a resizable read-only dialog that remembers its placement. ShowMessage
 * turns a message id into a file path; if the window exists the file is loaded at once, otherwise
 * OnInitDialog loads it. A dialog that has nothing to load closes itself during initialisation.
 */
#include "ornvik/report/ornrtfmessage.h"
#include <algorithm>
#include <cmath>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/placement.h"
#include "framework/gui/richtext.h"

IMPLEMENT_DYNAMIC(COrnRtfMessage, CDialogDefault)

namespace {
constexpr const char* kPlacementSection = "Settings";
constexpr const char* kPlacementKey = "RtfMsg";
// The margin of the message around it, in dialog units.
constexpr int kMargin = 7;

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
    // The test is negated so that NaN, which fails every comparison, also becomes white instead of
    // reaching lround.
    if (!(value >= 0.0 && value <= COrnRtfMessage::kWhite)) value = COrnRtfMessage::kWhite;
    return COLORREF(std::lround(value));
}
}  // namespace

BEGIN_MESSAGE_MAP(COrnRtfMessage, CDialogDefault)
END_MESSAGE_MAP()

COrnRtfMessage::COrnRtfMessage(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void COrnRtfMessage::ShowMessage(UINT messageId) {
    m_nMessageId = messageId;
    // The path is emptied first, so an id other than kOotMessage leaves nothing to load and does
    // not keep the previous file.
    m_strFilePath.Empty();
    if (messageId == kOotMessage)
        m_strFilePath = AfxSystemFilePath(AfxGetProfile().GetProfileString("Msg IDs", "OOT_Msg", "OotToMon.rtf"));
    if (IsWindow()) LoadMessage(true);
}

BOOL COrnRtfMessage::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    CenterWindow();
    AfxSetRichTextBackground(GetDlgItem(IDC_MESSAGE), ColorOf(m_dBkColor));
    // A failed load is silent here and ends the dialog with IDCANCEL; ShowMessage on an open
    // window reports a file error instead.
    if (!LoadMessage(false)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    WINDOWPLACEMENT wp{};
    // A stored placement replaces the centring above, which remains in effect when none can be
    // read.
    if (AfxReadWindowPlacement(kPlacementSection, kPlacementKey, wp)) SetWindowPlacement(&wp);
    CaretToStart();
    return TRUE;
}

bool COrnRtfMessage::LoadMessage(bool report) {
    if (m_strFilePath.IsEmpty()) return false;
    try {
        AfxStreamRichTextFile(GetDlgItem(IDC_MESSAGE), m_strFilePath);
    } catch (const CFileException& e) {
        if (report) AfxReportError(e, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CaretToStart();
    return true;
}

void COrnRtfMessage::CaretToStart() {
    if (auto* message = static_cast<CEdit*>(GetDlgItem(IDC_MESSAGE))) message->SetSel(0, 0);
}

// The message keeps its margin to the dialog's sides and top, and above the OK button, which stays
// centred at the foot.
void COrnRtfMessage::OnSize(UINT nType, int cx, int cy) {
    CDialogDefault::OnSize(nType, cx, cy);
    CWnd* message = GetDlgItem(IDC_MESSAGE);
    CWnd* ok = GetDlgItem(IDOK);
    // Sizing can arrive before the controls are created, and minimising sends a size of zero;
    // neither can be laid out.
    if (!message || !ok || cx <= 0 || cy <= 0) return;
    CRect margin(0, 0, kMargin, kMargin);
    // Converts dialog units to pixels: right then holds the horizontal margin and bottom the
    // vertical one.
    MapDialogRect(&margin);
    CRect button;
    ok->GetWindowRect(&button);
    // With cy 300, a margin of 11 and a button 26 high, top is 263; the message starts at 11 and
    // is 263 - 22 = 241 high, so it ends 11 above the button.
    const int top = cy - margin.bottom - button.Height();
    ok->MoveWindow((cx - button.Width()) / 2, top, button.Width(), button.Height());
    message->MoveWindow(margin.right, margin.bottom, std::max(0, cx - 2 * margin.right),
                        std::max(0, top - 2 * margin.bottom));
    CaretToStart();
}

void COrnRtfMessage::OnDestroy() {
    // The placement is read from the window, so it is saved before the base class handles the
    // destruction.
    SaveWindowPlacement(kPlacementSection, kPlacementKey);
    CDialogDefault::OnDestroy();
}
