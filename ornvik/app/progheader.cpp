#include "progheader.h"
#include <utility>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "ornvik/model/programheader.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/report/programstatdb.h"
#include "ornvik/ui/dateformat.h"

IMPLEMENT_DYNAMIC(CProgHeader, CDialog)

namespace {
constexpr UINT kCaption = 10012, kVersion = 1;
constexpr int kDateMode = 3;
constexpr const char* kSettings = "SYSTEM SETTINGS";
constexpr const char* kPlacementSection = "Settings";
constexpr const char* kPlacementKey = "ProgHdr";
constexpr UINT kDrawingTip = 1176, kPartTip = 1177, kSerialTip = 1178, kOperatorTip = 1179, kNoteTip = 1209,
               kAcceptTip = 1210;

CDialogTemplate ProgHeaderTemplate() {
    CDialogTemplate tpl{CProgHeader::IDD, "Inspection Report Header", 260, 186, RunHeaderItems()};
    tpl.items.push_back({DlgItemKind::DefPushButton, IDOK, "Continue", 70, 165, 60, 14});
    tpl.items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 140, 165, 60, 14});
    return tpl;
}
const CDialogTemplateRegistration kTemplate(ProgHeaderTemplate());
}  // namespace

std::vector<CDialogItem> RunHeaderItems() {
    return {
        {DlgItemKind::LText, 0, "Drawing #", 7, 9, 60, 8},
        {DlgItemKind::Edit, CProgHeader::IDC_DRAWING, "", 70, 7, 183, 12},
        {DlgItemKind::LText, 0, "Part Name", 7, 25, 60, 8},
        {DlgItemKind::Edit, CProgHeader::IDC_PART, "", 70, 23, 183, 12},
        {DlgItemKind::LText, 0, "Serial #", 7, 41, 60, 8},
        {DlgItemKind::Edit, CProgHeader::IDC_SERIAL, "", 70, 39, 183, 12},
        {DlgItemKind::LText, 0, "Operator", 7, 57, 60, 8},
        {DlgItemKind::Edit, CProgHeader::IDC_OPERATOR, "", 70, 55, 183, 12},
        {DlgItemKind::LText, 0, "Date", 7, 73, 60, 8},
        {DlgItemKind::Edit, CProgHeader::IDC_DATE, "", 70, 71, 130, 12},
        {DlgItemKind::PushButton, CProgHeader::IDC_UPDATE, "&Update", 203, 71, 50, 12},
        {DlgItemKind::LText, 0, "Notes", 7, 89, 60, 8},
        {DlgItemKind::Edit, CProgHeader::IDC_NOTE, "", 70, 87, 183, 12},
        {DlgItemKind::GroupBox, CProgHeader::IDC_FIXTURE_GROUP, "Fixture Usage", 7, 104, 246, 54},
        {DlgItemKind::Edit, CProgHeader::IDC_FIXTURE1, "", 14, 116, 232, 12},
        {DlgItemKind::Edit, CProgHeader::IDC_FIXTURE2, "", 14, 129, 232, 12},
        {DlgItemKind::Edit, CProgHeader::IDC_FIXTURE3, "", 14, 142, 232, 12},
    };
}

BEGIN_MESSAGE_MAP(CProgHeader, CDialog)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdateDate)
END_MESSAGE_MAP()

CProgHeader::CProgHeader(CWnd* pParent) : CDialog(IDD, pParent) {}

void ExchangeRunHeader(CDataExchange* pDX, CRunHeaderTexts& texts) {
    DDX_Text(pDX, CProgHeader::IDC_DRAWING, texts.drawingNumber);
    DDX_Text(pDX, CProgHeader::IDC_PART, texts.partName);
    DDX_Text(pDX, CProgHeader::IDC_SERIAL, texts.serialNumber);
    DDX_Text(pDX, CProgHeader::IDC_OPERATOR, texts.operatorName);
    DDX_Text(pDX, CProgHeader::IDC_DATE, texts.date);
    DDX_Text(pDX, CProgHeader::IDC_NOTE, texts.note);
    DDX_Text(pDX, CProgHeader::IDC_FIXTURE1, texts.fixture1);
    DDX_Text(pDX, CProgHeader::IDC_FIXTURE2, texts.fixture2);
    DDX_Text(pDX, CProgHeader::IDC_FIXTURE3, texts.fixture3);
}

void ShowFixtureUsage(CWnd& dialog) {
    const bool fixtures = AfxGetProfile().GetProfileInt(kSettings, "Fixture Reporting", 0) == 1;
    for (int id : {int(CProgHeader::IDC_FIXTURE_GROUP), int(CProgHeader::IDC_FIXTURE1), int(CProgHeader::IDC_FIXTURE2),
                   int(CProgHeader::IDC_FIXTURE3)})
        if (CWnd* w = dialog.GetDlgItem(id)) w->ShowWindow(fixtures ? SW_SHOW : SW_HIDE);
}

void SetHeaderCaption(CWnd& dialog) {
    dialog.SetWindowText(
        FormatString(AfxLoadString(kCaption).c_str(), ("Ornvik " + AfxLoadString(kVersion)).c_str()).c_str());
}

void UpdateHeaderDate(CWnd& dialog) {
    dialog.SetDlgItemText(CProgHeader::IDC_DATE, FormatNow(kDateMode).c_str());
    if (CWnd* ok = dialog.GetDlgItem(IDOK)) ok->SetFocus();
}

CRunHeaderTexts CurrentRunHeader(const CProgramHeader& s) {
    return {s.drawingNumber, s.partName, s.serialNumber, s.operatorName, s.inspectionDate,
            s.note,          s.headerText1, s.headerText2, s.headerText3};
}

void StoreRunHeader(const CRunHeaderTexts& texts, CProgramHeader& s) {
    s.drawingNumber = texts.drawingNumber;
    s.partName = texts.partName;
    s.serialNumber = texts.serialNumber;
    s.operatorName = texts.operatorName;
    s.inspectionDate = texts.date;
    s.note = texts.note;
    s.headerText1 = texts.fixture1;
    s.headerText2 = texts.fixture2;
    s.headerText3 = texts.fixture3;
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileString(kSettings, "Drawing Number", texts.drawingNumber.c_str());
    profile.WriteProfileString(kSettings, "Part Name", texts.partName.c_str());
    profile.WriteProfileString(kSettings, "Serial Number", texts.serialNumber.c_str());
    profile.WriteProfileString(kSettings, "Operator", texts.operatorName.c_str());
    profile.WriteProfileString(kSettings, "Note", texts.note.c_str());
}

void ProposeSerialNumber(CRunHeaderTexts& texts, const CString& programPath) {
    if (!texts.serialNumber.IsEmpty()) return;
    CProgramStatDb db;
    if (db.LoadStoreProgramFile(false, true, programPath, false)) texts.serialNumber = db.GetSerialNumber();
}

void TakeGaugeStudyRun(CRunHeaderTexts& texts) {
    CString operatorName;
    int trial = 0, part = 0;
    if (!GaugeStudyNextRun(operatorName, trial, part, false)) return;
    texts.operatorName = operatorName;
    texts.note = FormatString("Trial %d of Part %d", trial, part);
}

void AddHeaderToolTips(CWnd& dialog, CToolTipCtrl& tips) {
    const std::pair<int, UINT> tools[] = {
        {CProgHeader::IDC_DRAWING, kDrawingTip},   {CProgHeader::IDC_PART, kPartTip},
        {CProgHeader::IDC_SERIAL, kSerialTip},     {CProgHeader::IDC_OPERATOR, kOperatorTip},
        {CProgHeader::IDC_NOTE, kNoteTip},         {IDOK, kAcceptTip},
    };
    for (const auto& [id, text] : tools)
        if (CWnd* control = dialog.GetDlgItem(id)) tips.AddTool(control, text);
    tips.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
}

void CProgHeader::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    ExchangeRunHeader(pDX, m_texts);
}

BOOL CProgHeader::OnInitDialog() {
    ProposeSerialNumber(m_texts, m_strProgramPath);
    bool finished = false;
    if (GaugeStudyIsRunning(PathFileName(m_strProgramPath), finished)) TakeGaugeStudyRun(m_texts);
    CDialog::OnInitDialog();
    m_toolTip.Create(this);
    AddHeaderToolTips(*this, m_toolTip);
    SetHeaderCaption(*this);
    ShowFixtureUsage(*this);
    WINDOWPLACEMENT wp{};
    if (AfxReadWindowPlacement(kPlacementSection, kPlacementKey, wp)) SetWindowPlacement(&wp);
    auto* serial = static_cast<CEdit*>(GetDlgItem(IDC_SERIAL));
    if (serial) serial->SetReadOnly(m_bSerialReadOnly);
    if (CWnd* focus = GetDlgItem(m_bSerialReadOnly ? IDC_OPERATOR : IDC_SERIAL)) focus->SetFocus();
    return FALSE;
}

void CProgHeader::OnUpdateDate() { UpdateHeaderDate(*this); }

void CProgHeader::OnCancel() {
    // With the fast-start menus a given-up run goes back to a new inspection.
    m_bNewInspection = systemState.machineFlags.TestBits(CMMflags::FastStartMenus);
    CDialog::OnCancel();
}

void CProgHeader::OnDestroy() {
    WINDOWPLACEMENT wp{};
    if (GetWindowPlacement(&wp)) {
        // The dialog has ended and is hidden by now; it opens again as it was shown.
        if (wp.showCmd == SW_HIDE) wp.showCmd = SW_SHOWNORMAL;
        AfxWriteWindowPlacement(wp, kPlacementSection, kPlacementKey);
    }
    CDialog::OnDestroy();
}
