#include "pimsysoption.h"
#include <algorithm>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "mainwnd.h"
#include "mydefaultsheet.h"
#include "options/enhpage.h"
#include "options/filelocpage.h"
#include "options/spcpage.h"
#include "ornvik.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNAMIC(PimSysOption, CDialogDefault)

namespace {
using P = PimSysOption;
constexpr const char* kSection = "SYSTEM SETTINGS";

struct MinPtsRow {
    int id;
    const char* label;
    const char* key;
    int lowest, highest;
};
constexpr MinPtsRow kMinPtsRows[P::kMinPts] = {
    {P::IDC_LINE, "Line:", "Min. Pts Line", 2, 999},         {P::IDC_CIRCLE, "Circle:", "Min. Pts Circle", 4, 999},
    {P::IDC_PLANE, "Plane:", "Min. Pts Plane", 4, 999},      {P::IDC_SPHERE, "Sphere:", "Min. Pts Sphere", 5, 999},
    {P::IDC_CYLINDER, "Cylinder:", "Min. Pts Cylinder", 6, 15}, {P::IDC_CONE, "Cone:", "Min. Pts Cone", 7, 999},
};
// The folders checked on opening, in their order.
constexpr int kCheckedFolders[] = {FileLocPage::kSystem,     FileLocPage::kInspection,  FileLocPage::kSpc,
                                   FileLocPage::kOrnStatData, FileLocPage::kOrnStatProg, FileLocPage::kCadImport,
                                   FileLocPage::kCadExport,   FileLocPage::kLibrary};
// The interfaces that sense the probing direction themselves.
constexpr int kAutoSensingInterfaces[] = {1, 4, 5, 6, 10, 11, 12, 14, 15, 16, 17, 35, 101};
constexpr int kTipped[] = {P::IDC_LINE,     P::IDC_CIRCLE,   P::IDC_PLANE,      P::IDC_SPHERE,       P::IDC_CYLINDER,
                           P::IDC_CONE,     P::IDC_MULTI_PT, P::IDC_SKIP_CHECK, P::IDC_INCH,         P::IDC_METRIC,
                           P::IDC_DEG_DEC,  P::IDC_DMS,      P::IDC_CART,       P::IDC_POLAR,        P::IDC_AUTO_SENSING,
                           P::IDC_ORNMAGIC, P::IDC_ORNMAGIC_LIMIT, P::IDC_NON_LINEAR};

CDialogTemplate Template() {
    CDialogTemplate tpl{P::IDD, "System Options ~ Ornvik\xC2\xAE Pimora", 234, 246, {}};
    tpl.items.push_back({DlgItemKind::GroupBox, -1, "Feature Characteristics", 7, 5, 106, 112});
    for (int i = 0; i < P::kMinPts; ++i) {
        const short y = short(18 + 16 * i);
        tpl.items.push_back({DlgItemKind::RText, -1, kMinPtsRows[i].label, 12, short(y + 2), 48, 10});
        tpl.items.push_back({DlgItemKind::Edit, kMinPtsRows[i].id, "", 64, y, 40, 13});
    }
    tpl.items.push_back({DlgItemKind::GroupBox, -1, "Form Limits", 121, 5, 106, 50});
    tpl.items.push_back({DlgItemKind::RText, -1, "Multi-Pt:", 126, 20, 40, 10});
    tpl.items.push_back({DlgItemKind::Edit, P::IDC_MULTI_PT, "", 170, 18, 50, 13});
    tpl.items.push_back({DlgItemKind::CheckBox, P::IDC_SKIP_CHECK, "Skip Multi-Pt Check", 126, 37, 96, 10});
    tpl.items.push_back({DlgItemKind::GroupBox, -1, "Default State Toggles", 121, 60, 106, 57});
    const struct {
        int first, second;
        const char *firstText, *secondText;
    } pairs[] = {{P::IDC_INCH, P::IDC_METRIC, "Inch", "Metric"},
                 {P::IDC_DEG_DEC, P::IDC_DMS, "Deg.Dec", "D-M-S"},
                 {P::IDC_CART, P::IDC_POLAR, "Cart.", "Polar"}};
    for (int i = 0; i < 3; ++i) {
        const short y = short(73 + 14 * i);
        tpl.items.push_back({DlgItemKind::RadioButton, pairs[i].first, pairs[i].firstText, 128, y, 45, 10, WS_GROUP});
        tpl.items.push_back({DlgItemKind::RadioButton, pairs[i].second, pairs[i].secondText, 176, y, 45, 10});
    }
    tpl.items.push_back({DlgItemKind::GroupBox, -1, "", 7, 122, 220, 66});
    tpl.items.push_back({DlgItemKind::CheckBox, P::IDC_AUTO_SENSING, "Enable Auto Sensing", 14, 134, 100, 10, WS_GROUP});
    tpl.items.push_back({DlgItemKind::CheckBox, P::IDC_NON_LINEAR, "Non-Linear Comp.", 14, 150, 100, 10});
    tpl.items.push_back({DlgItemKind::CheckBox, P::IDC_ORNMAGIC, "Enable OrnMagic", 120, 134, 100, 10, 0, true});
    tpl.items.push_back({DlgItemKind::LText, -1, "OrnMagic Fit:", 120, 152, 50, 10, 0, true});
    tpl.items.push_back({DlgItemKind::Edit, P::IDC_ORNMAGIC_LIMIT, "", 172, 150, 48, 13, 0, true});
    tpl.items.push_back({DlgItemKind::LText, -1, "Activate these changes for current inspection:", 7, 196, 160, 10});
    tpl.items.push_back({DlgItemKind::PushButton, P::IDC_UPDATE, "Update", 170, 194, 57, 14});
    tpl.items.push_back({DlgItemKind::PushButton, P::IDC_SET_SPC, "Set SPC", 7, 222, 57, 14});
    tpl.items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 110, 222, 55, 14});
    tpl.items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 172, 222, 55, 14});
    return tpl;
}
const CDialogTemplateRegistration kTemplate(Template());

// The display precision, or 4 decimals when it is not positive.
CString LimitText(double inches) {
    return FormatTrimmed(inches * GetUnitFactor(nullptr), displayPrecision > 0 ? displayPrecision : 4);
}
double LimitValue(const CString& text) { return std::strtod(text.c_str(), nullptr) / GetUnitFactor(nullptr); }
}  // namespace

BEGIN_MESSAGE_MAP(PimSysOption, CDialogDefault)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_SET_SPC, OnSetSpc)
    ON_BN_CLICKED(IDC_NON_LINEAR, OnNonLinearComp)
    ON_BN_CLICKED(IDC_ORNMAGIC, OnOrnMagic)
END_MESSAGE_MAP()

PimSysOption::PimSysOption(MainWnd* pParent) : CDialogDefault(IDD, pParent), m_pFrame(pParent) {}

void PimSysOption::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    for (int i = 0; i < kMinPts; ++i) {
        DDX_Text(pDX, kMinPtsRows[i].id, m_nMinPts[i]);
        DDV_MinMaxInt(pDX, m_nMinPts[i], kMinPtsRows[i].lowest, kMinPtsRows[i].highest);
    }
    DDX_Text(pDX, IDC_MULTI_PT, m_strMultiPt);
    DDX_Check(pDX, IDC_SKIP_CHECK, m_bSkipCheck);
    DDX_Radio(pDX, IDC_INCH, m_nMetric);
    DDX_Radio(pDX, IDC_DEG_DEC, m_nDms);
    DDX_Radio(pDX, IDC_CART, m_nPolar);
    DDX_Check(pDX, IDC_AUTO_SENSING, m_bAutoSensing);
    DDX_Check(pDX, IDC_ORNMAGIC, m_bOrnMagic);
    DDX_Text(pDX, IDC_ORNMAGIC_LIMIT, m_strOrnMagic);
    DDX_Check(pDX, IDC_NON_LINEAR, m_bNonLinear);
}

BOOL PimSysOption::OnInitDialog() {
    const CProfile& profile = AfxGetProfile();
    m_nMetric = COrnvikApp::GetProfileBool(kSection, "uom", false) ? 1 : 0;
    m_nDms = COrnvikApp::GetProfileBool(kSection, "dms", false) ? 1 : 0;
    m_nPolar = COrnvikApp::GetProfileBool(kSection, "pol", false) ? 1 : 0;
    for (int i = 0; i < kMinPts; ++i) m_nMinPts[i] = profile.GetProfileInt(kSection, kMinPtsRows[i].key, m_nMinPts[i]);
    CMainWndSettings& settings = m_pFrame->Settings();
    m_strMultiPt = LimitText(multipointErrorLimit);
    m_strOrnMagic = LimitText(ornMagicErrorLimit);
    const CMMflags& options = systemState.machineFlags;
    m_bSkipCheck = systemState.useOotError ? 1 : 0;
    m_bOrnMagic = options.TestBits(CMMflags::OrnMagic) ? 1 : 0;
    m_bAutoSensing = options.TestBits(CMMflags::AutoDirectionActive) ? 1 : 0;
    m_bNonLinear = settings.m_nCompMode == 1 ? 1 : 0;
    FileLocPage folders;
    for (int folder : kCheckedFolders) folders.VerifyStoredFolder(folder);

    CDialogDefault::OnInitDialog();
    UpdateData(FALSE);
    for (int id : kTipped)
        if (CWnd* control = GetDlgItem(id); control && AfxHasString(UINT(id)))
            m_toolTip.AddTool(control, AfxLoadString(UINT(id)).c_str());
    m_toolTip.Activate(options.TestBits(CMMflags::ToolTips));
    return TRUE;
}

void PimSysOption::OnOK() {
    if (!UpdateData(TRUE)) return;
    CProfile& profile = AfxGetProfile();
    for (int i = 0; i < kMinPts; ++i) profile.WriteProfileInt(kSection, kMinPtsRows[i].key, m_nMinPts[i]);
    CMainWndSettings& settings = m_pFrame->Settings();
    multipointErrorLimit = LimitValue(m_strMultiPt);
    ornMagicErrorLimit = LimitValue(m_strOrnMagic);
    systemState.useOotError = m_bSkipCheck;
    profile.WriteProfileInt(kSection, "Use OOT Error", m_bSkipCheck);
    profile.WriteProfileInt(kSection, "default settings", int(systemState.generalFlags.GetWord()));
    COrnvikApp::WriteProfileBool(kSection, "dms", m_nDms != 0);
    COrnvikApp::WriteProfileBool(kSection, "pol", m_nPolar != 0);
    COrnvikApp::WriteProfileBool(kSection, "uom", m_nMetric != 0);
    const int type = m_pFrame->m_Stagera.InterfaceType();
    if (m_bAutoSensing && std::find(std::begin(kAutoSensingInterfaces), std::end(kAutoSensingInterfaces), type) ==
                              std::end(kAutoSensingInterfaces))
        m_bAutoSensing = 0;
    CMMflags& options = systemState.machineFlags;
    options.SetBits(CMMflags::OrnMagic, m_bOrnMagic != 0);
    options.SetBits(CMMflags::AutoDirectionActive, m_bAutoSensing != 0);
    options.SetBits(CMMflags::AutoDirectionAvailable, m_bAutoSensing != 0);
    settings.m_nCompMode = m_bNonLinear ? 1 : 0;
    EndDialog(IDOK);
}

void PimSysOption::OnUpdate() {
    Bitflags& flags = systemState.generalFlags;
    flags.SetBits(Bitflags::Metric, IsDlgButtonChecked(IDC_METRIC) != 0);
    flags.SetBits(Bitflags::DMS, IsDlgButtonChecked(IDC_DMS) != 0);
    flags.SetBits(Bitflags::Polar, IsDlgButtonChecked(IDC_POLAR) != 0);
    m_pFrame->Document().Announce(DocumentChange::ModesChanged);
    m_pFrame->ShowPrompt("");
}

void PimSysOption::OnSetSpc() {
    DefaultSPCPage spcPage;
    spcPage.LoadSettings();
    MyDefaultSheet sheet("System Options", this);
    sheet.AddPage(&spcPage);
    sheet.DoModal();
}

void PimSysOption::OnNonLinearComp() {
    const bool ticked = IsDlgButtonChecked(IDC_NON_LINEAR) != 0;
    if (m_bNonLinear && !ticked && !DefaultEnhPage::ConfirmNonLinearOff(this)) CheckDlgButton(IDC_NON_LINEAR, 1);
    m_bNonLinear = IsDlgButtonChecked(IDC_NON_LINEAR) ? 1 : 0;
}

void PimSysOption::OnOrnMagic() {
    if (!IsDlgButtonChecked(IDC_AUTO_SENSING)) CheckDlgButton(IDC_ORNMAGIC, 0);
}
