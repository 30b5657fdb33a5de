/*
 * Runs the report page of the settings sheet, moving values between the profile, the open document
 * and the controls. Showing the page loads the settings unless edits are waiting; an edit marks
 * the page modified; applying checks the symbols, writes the profile, then the document, and last
 * calls the owner's callback. The m_bShowing flag separates the page's own filling of its controls
 * from the operator's changes.
 */
#include "ornvik/report/reportconfig.h"
#include <utility>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/model/tagsymbols.h"

IMPLEMENT_DYNCREATE(CReportConfig, CPropertyPageDefault)

namespace {
using P = CReportConfig;
constexpr const char* kSystem = "SYSTEM SETTINGS";

// The order of the three radio buttons matters: DDX_Radio turns the choice into an index counted
// from IDC_VALUES, and that index is what the profile stores. WS_GROUP on the first one starts the
// group.
const CDialogTemplateRegistration kTemplate({P::IDD, "Report Config", 320, 200, {
    {DlgItemKind::LText, P::IDC_LABEL, "", 7, 7, 200, 9},
    {DlgItemKind::Edit, P::IDC_COMPANY, "", 7, 18, 200, 12},
    {DlgItemKind::CheckBox, P::IDC_BARS, "Background Shaded Bars", 7, 40, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_LINES, "Print Lines", 7, 54, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_SUMMARY, "Print Report Summary", 7, 68, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_WATERMARK, "Use OOT WaterMark", 7, 86, 140, 10},
    {DlgItemKind::Edit, P::IDC_WATERMARK_TEXT, "", 7, 98, 150, 12},
    {DlgItemKind::GroupBox, -1, "Deviation From Nominal Report Method", 165, 36, 148, 58},
    {DlgItemKind::RadioButton, P::IDC_VALUES, "Values", 173, 49, 130, 10, WS_GROUP},
    {DlgItemKind::RadioButton, P::IDC_TOL_BARS, "Tol Bar Graphs", 173, 63, 130, 10},
    {DlgItemKind::RadioButton, P::IDC_SIGNS, "\"+  -\" Symbols", 173, 77, 130, 10},
    {DlgItemKind::LText, -1, "PE Symbol", 7, 124, 50, 9},
    {DlgItemKind::Edit, P::IDC_PE_SYMBOL, "", 60, 122, 30, 12},
    {DlgItemKind::PushButton, P::IDC_RESET_PE, "Reset PE", 96, 121, 50, 14},
    {DlgItemKind::LText, -1, "SPC Symbol", 7, 142, 50, 9},
    {DlgItemKind::Edit, P::IDC_SPC_SYMBOL, "", 60, 140, 30, 12},
    {DlgItemKind::PushButton, P::IDC_RESET_SPC, "Reset SPC", 96, 139, 50, 14},
}});

// A key that is absent from the profile reads as on.
bool ReadBool(const char* key) { return AfxGetProfile().GetProfileInt(kSystem, key, 1) != 0; }

// Any nonzero value is stored as 1.
void WriteBool(const char* key, int value) { AfxGetProfile().WriteProfileInt(kSystem, key, value ? 1 : 0); }
}  // namespace

BEGIN_MESSAGE_MAP(CReportConfig, CPropertyPageDefault)
END_MESSAGE_MAP()

CReportConfig::CReportConfig(CInspectionDocument* document, std::function<void()> applied)
    : CPropertyPageDefault(IDD), m_pDocument(document), m_applied(std::move(applied)) {}

CReportConfig::~CReportConfig() = default;

// Used in both directions: UpdateData(FALSE) fills the controls from the members and
// UpdateData(TRUE) reads them back.
void CReportConfig::DoDataExchange(CDataExchange* pDX) {
    CPropertyPageDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_COMPANY, m_strCompany);
    DDX_Check(pDX, IDC_BARS, m_bBars);
    DDX_Check(pDX, IDC_LINES, m_bLines);
    DDX_Check(pDX, IDC_SUMMARY, m_bSummary);
    DDX_Check(pDX, IDC_WATERMARK, m_bWatermark);
    DDX_Text(pDX, IDC_WATERMARK_TEXT, m_strWatermark);
    DDX_Radio(pDX, IDC_VALUES, m_nDeviationStyle);
    DDX_Text(pDX, IDC_PE_SYMBOL, m_strPeSymbol);
    DDX_Text(pDX, IDC_SPC_SYMBOL, m_strSpcSymbol);
}

BOOL CReportConfig::OnInitDialog() {
    // The length limit applies to what the operator types into the two symbol fields.
    for (int id : {int(IDC_PE_SYMBOL), int(IDC_SPC_SYMBOL)})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) edit->LimitText(kSymbolLength);
    // The base class may fill controls here, and the change notices this causes must not mark the
    // page as modified.
    m_bShowing = true;
    const BOOL result = CPropertyPageDefault::OnInitDialog();
    m_bShowing = false;
    return result;
}

// The company name and the watermark switch come from the document, the rest from the profile.
// Without a document those two members keep the values they had.
void CReportConfig::LoadSettings() {
    const CProfile& profile = AfxGetProfile();
    if (m_pDocument) m_strCompany = m_pDocument->header.companyName;
    m_bBars = ReadBool("Rprt bars");
    m_bLines = ReadBool("Rprt Lines");
    m_bSummary = ReadBool("RprtSummary");
    m_nDeviationStyle = profile.GetProfileInt(kSystem, "Rprt dev nom", kTolBarGraphs);
    // A stored style outside the three known ones falls back to the tolerance bar graphs, so that
    // a radio button is selected.
    if (m_nDeviationStyle < kValues || m_nDeviationStyle > kSigns) m_nDeviationStyle = kTolBarGraphs;
    m_strPeSymbol = ReadTagSymbol(profile, tagsymbols::kPeKey, tagsymbols::kPeDefault);
    m_strSpcSymbol = ReadTagSymbol(profile, tagsymbols::kSpcKey, tagsymbols::kSpcDefault);
    if (m_pDocument) m_bWatermark = m_pDocument->reportState.ootMessageFlag != 0;
    m_strWatermark = profile.GetProfileString(kSystem, "OOT Msg Text", AfxLoadString(IDS_WATERMARK_DEFAULT).c_str());
}

// Values the operator changed and has not applied stay when the page is shown again.
BOOL CReportConfig::OnSetActive() {
    // Loading again after an apply or on a first showing picks up values changed elsewhere.
    if (!IsModified()) LoadSettings();
    // The flag stays set until UpdateData has filled the controls; cleared earlier, the filling
    // itself would mark the page modified, and the next showing would then skip LoadSettings.
    m_bShowing = true;
    CPropertyPageDefault::OnSetActive();
    SetDlgItemText(IDC_LABEL, AfxLoadString(IDS_COMPANY_LABEL).c_str());
    UpdateData(FALSE);
    m_bShowing = false;
    // Must follow UpdateData, because it reads the check box and not m_bWatermark.
    EnableWatermarkText();
    return TRUE;
}

void CReportConfig::EnableWatermarkText() {
    if (CWnd* edit = GetDlgItem(IDC_WATERMARK_TEXT)) edit->EnableWindow(IsDlgButtonChecked(IDC_WATERMARK) != 0);
}

// Notices that arrive while the page fills itself are passed to the base class without marking
// anything. Outside that time, a click or a text change marks the page modified.
BOOL CReportConfig::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (!m_bShowing) {
        // The reset buttons are tested before the general click branch, which would otherwise take
        // them. They change the text in the field alone; the profile and the document follow when
        // the page is applied.
        if (code == BN_CLICKED && (id == IDC_RESET_PE || id == IDC_RESET_SPC)) {
            SetDlgItemText(id == IDC_RESET_PE ? IDC_PE_SYMBOL : IDC_SPC_SYMBOL,
                           id == IDC_RESET_PE ? tagsymbols::kPeDefault : tagsymbols::kSpcDefault);
            SetModified();
        } else if (code == BN_CLICKED || code == EN_CHANGE) {
            if (id == IDC_WATERMARK) EnableWatermarkText();
            SetModified();
        }
    }
    return CPropertyPageDefault::OnCommand(wParam, lParam);
}

BOOL CReportConfig::OnApply() {
    if (!UpdateData(TRUE)) return FALSE;
    // Both symbols are checked before the first write, so a refused symbol leaves the profile and
    // the document as they were and the page open, with the focus on the field at fault.
    for (const CString* symbol : {&m_strPeSymbol, &m_strSpcSymbol})
        if (!FitsTagSymbolCodePage(*symbol)) {
            AfxMessageBox(AfxFormatStringId(IDS_SYMBOL_CODE_PAGE, symbol->c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
            // The loop holds pointers to the members, so comparing addresses tells which field to
            // go to even when both symbols have the same text.
            GotoDlgCtrl(GetDlgItem(symbol == &m_strPeSymbol ? IDC_PE_SYMBOL : IDC_SPC_SYMBOL));
            return FALSE;
        }
    CProfile& profile = AfxGetProfile();
    // Remembers which page of the sheet was active at the apply.
    if (CPropertySheet* sheet = GetParentSheet()) profile.WriteProfileInt(kSystem, "default page", sheet->GetActiveIndex());
    WriteBool("Rprt bars", m_bBars);
    profile.WriteProfileInt(kSystem, "Rprt dev nom", m_nDeviationStyle);
    WriteBool("Rprt Lines", m_bLines);
    WriteBool("RprtSummary", m_bSummary);
    profile.WriteProfileString(kSystem, "Rprt Comp Name", m_strCompany.c_str());
    profile.WriteProfileInt(kSystem, "OOT Msg Flag", m_bWatermark ? 1 : 0);
    profile.WriteProfileString(kSystem, "OOT Msg Text", m_strWatermark.c_str());
    WriteTagSymbol(profile, tagsymbols::kPeKey, m_strPeSymbol);
    WriteTagSymbol(profile, tagsymbols::kSpcKey, m_strSpcSymbol);
    // The document receives the company name, summary switch, symbols and watermark flag. Bars,
    // lines, deviation style and watermark text are written to the profile alone.
    if (m_pDocument) {
        m_pDocument->header.companyName = m_strCompany;
        CReportState& reporting = m_pDocument->reportState;
        reporting.summary = m_bSummary != 0;
        reporting.peSymbol = m_strPeSymbol;
        reporting.spcSymbol = m_strSpcSymbol;
        reporting.ootMessageFlag = m_bWatermark ? 1 : 0;
    }
    // Called after the profile and the document are both up to date, so the callback can read the
    // new settings from either.
    if (m_applied) m_applied();
    return CPropertyPageDefault::OnApply();
}
