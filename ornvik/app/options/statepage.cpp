/*
 * Edits the report states kept in the profile: six two-way choices and the display font size. One
 * table of radio pairs drives the template, the data exchange and the click handling, so the three
 * agree on which button is 0 and which is 1. Activation reads the profile and leaving the page
 * writes it. "Update" instead puts the choices into the running program and writes no profile
 * entry itself.
 */
#include "statepage.h"
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/mainwndsystem.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNCREATE(DefaultStatePage, CSystemOptionsPage)

namespace {
using P = DefaultStatePage;
constexpr const char* kSection = "SYSTEM SETTINGS";

// One row of two radios. The member behind value holds 0 for the first button and 1 for the
// second, so the order within a row fixes what the stored number means: "DRO Off" comes first to
// make 1 mean on.
struct RadioPair {
    int first, second;
    const char* firstText;
    const char* secondText;
    int P::*value;
};
// A new pair added here gets its buttons, exchange and modified mark from the loops below, but its
// profile entry must still be read in OnSetActive and written in OnKillActive.
constexpr RadioPair kPairs[] = {
    {P::IDC_INCH, P::IDC_METRIC, "Inch", "Metric", &P::m_nUom},
    {P::IDC_DEG_DEC, P::IDC_DMS, "Deg.Dec", "D-M-S", &P::m_nDms},
    {P::IDC_CARTESIAN, P::IDC_POLAR, "Cart.", "Polar", &P::m_nPolar},
    {P::IDC_MMDDYY, P::IDC_DDMMYY, "mm/dd/yy", "dd/mm/yy", &P::m_nDateFormat},
    {P::IDC_CAD_ON, P::IDC_CAD_OFF, "CAD On", "CAD Off", &P::m_nResultsOnly},
    {P::IDC_DRO_OFF, P::IDC_DRO_ON, "DRO Off", "DRO On", &P::m_nDro},
};

CDialogTemplate StateTemplate() {
    CDialogTemplate tpl{P::IDD, "Report States", 320, 200, {}};
    for (int i = 0; i < int(std::size(kPairs)); ++i) {
        // Rows are 16 units apart, from 10 for the first to 90 for the sixth, which leaves room
        // for the "Update" line at 110.
        const short y = short(10 + i * 16);
        // WS_GROUP on the first button alone starts a new group for each pair; without it,
        // choosing "Metric" could clear a button of another pair.
        tpl.items.push_back({DlgItemKind::RadioButton, kPairs[i].first, kPairs[i].firstText, 10, y, 60, 10, WS_GROUP});
        tpl.items.push_back({DlgItemKind::RadioButton, kPairs[i].second, kPairs[i].secondText, 75, y, 60, 10});
    }
    tpl.items.push_back({DlgItemKind::GroupBox, -1, "Display Font Size", 160, 7, 150, 45});
    tpl.items.push_back({DlgItemKind::RText, -1, "Pt Size 1/10:", 165, 22, 55, 10});
    tpl.items.push_back({DlgItemKind::Edit, P::IDC_FONT_SIZE, "", 224, 20, 40, 12});
    tpl.items.push_back({DlgItemKind::LText, -1, "( Default 120 )", 224, 36, 80, 10});
    tpl.items.push_back({DlgItemKind::LText, -1, "Activate these changes for current inspection:", 10, 112, 170, 10});
    tpl.items.push_back({DlgItemKind::PushButton, P::IDC_UPDATE, "Update", 185, 110, 50, 14});
    return tpl;
}
const CDialogTemplateRegistration kTemplate(StateTemplate());
}  // namespace

BEGIN_MESSAGE_MAP(DefaultStatePage, CSystemOptionsPage)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdate)
END_MESSAGE_MAP()

void DefaultStatePage::DoDataExchange(CDataExchange* pDX) {
    CSystemOptionsPage::DoDataExchange(pDX);
    for (const RadioPair& pair : kPairs) DDX_Radio(pDX, pair.first, this->*pair.value);
    DDX_Text(pDX, IDC_FONT_SIZE, m_nFontSize);
}

BOOL DefaultStatePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED)
        for (const RadioPair& pair : kPairs)
            if (id == pair.first || id == pair.second) SetModified();
    return CSystemOptionsPage::OnCommand(wParam, lParam);
}

BOOL DefaultStatePage::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    // The page can be activated many times, but its tips are made once.
    if (!m_bTipsCreated) {
        m_bTipsCreated = true;
        CreateToolTips({IDC_INCH, IDC_METRIC, IDC_DEG_DEC, IDC_DMS, IDC_CARTESIAN, IDC_POLAR, IDC_CAD_ON, IDC_CAD_OFF,
                        IDC_DRO_ON, IDC_DRO_OFF},
                       {IDC_INCH, IDC_METRIC, IDC_DEG_DEC, IDC_DMS, IDC_CARTESIAN, IDC_POLAR, 230, IDC_CAD_OFF, 2101, 5227});
    }
    CProfile& profile = AfxGetProfile();
    m_nUom = COrnvikApp::GetProfileBool(kSection, "uom", 0) ? 1 : 0;
    m_nDms = COrnvikApp::GetProfileBool(kSection, "dms", 0) ? 1 : 0;
    m_nPolar = COrnvikApp::GetProfileBool(kSection, "pol", 0) ? 1 : 0;
    // Read as a number, so any value other than 0 selects the second button, dd/mm/yy.
    m_nDateFormat = profile.GetProfileInt(kSection, "date format", 0) ? 1 : 0;
    m_nResultsOnly = COrnvikApp::GetProfileBool(kSection, "Display", false) ? 1 : 0;
    m_nDro = COrnvikApp::GetProfileBool(kSection, "DRO On", false) ? 1 : 0;
    // In tenths of a point: 120 is 12 pt.
    m_nFontSize = profile.GetProfileInt(kSection, "Dspl font size", 120);
    UpdateData(FALSE);
    return TRUE;
}

// Compares the page with the stored size, so it has to run before that size is written. With 120
// stored and 100 entered it shows the message; after the write both would be 100 and it would stay
// silent.
void DefaultStatePage::WarnOfFontChange() const {
    if (m_nFontSize != AfxGetProfile().GetProfileInt(kSection, "Dspl font size", 120))
        AfxMessageBox(CMainWndSystemCommands::kFontRestartText, MB_OKCANCEL | MB_ICONEXCLAMATION);
}

BOOL DefaultStatePage::OnKillActive() {
    // If the base class refuses to let the page go, nothing is stored and no warning appears.
    if (!CSystemOptionsPage::OnKillActive()) return FALSE;
    WarnOfFontChange();
    CProfile& profile = AfxGetProfile();
    COrnvikApp::WriteProfileBool(kSection, "DRO On", m_nDro != 0);
    COrnvikApp::WriteProfileBool(kSection, "Display", m_nResultsOnly != 0);
    // The running program's modes, which only "Update" changes here.
    profile.WriteProfileInt(kSection, "default settings", int(systemState.generalFlags.GetWord()));
    COrnvikApp::WriteProfileBool(kSection, "dms", m_nDms);
    COrnvikApp::WriteProfileBool(kSection, "pol", m_nPolar);
    COrnvikApp::WriteProfileBool(kSection, "uom", m_nUom);
    profile.WriteProfileInt(kSection, "date format", m_nDateFormat);
    profile.WriteProfileInt(kSection, "Dspl font size", m_nFontSize);
    if (MainWnd* frame = Frame()) frame->Invalidate();
    return TRUE;
}

// Applies the page without leaving it. The font size is only compared and warned about, so the
// warning comes again on leaving while the stored size still differs. The flags set here are the
// ones OnKillActive later stores as "default settings".
void DefaultStatePage::OnUpdate() {
    // Text that fails the exchange stops the update before any running state has changed.
    if (!UpdateData(TRUE)) return;
    dateOrder = m_nDateFormat;
    systemState.generalFlags.SetBits(Bitflags::Metric, m_nUom != 0);
    systemState.generalFlags.SetBits(Bitflags::DMS, m_nDms != 0);
    systemState.generalFlags.SetBits(Bitflags::Polar, m_nPolar != 0);
    systemState.displayOn = m_nResultsOnly;
    // The flags and date order are set even without a main window. They are set before the
    // announcement, so whoever reads them in response finds the new values.
    if (MainWnd* frame = Frame()) {
        frame->Machine().SetDroOn(m_nDro != 0);
        frame->Document().Announce(DocumentChange::ModesChanged);
        frame->ArrangeViews();
        frame->Machine().ShowDro();
        frame->ShowPrompt("");
    }
    WarnOfFontChange();
}
