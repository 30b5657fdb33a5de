/*
 * Edits a feature's profile band and its whisker-plot options in a modal dialog. Run copies the
 * caller's edit into the dialog's members, OnInitDialog fills the gaps from the profile and turns
 * the numbers into texts, and the operator works on those texts until OnOK parses them back into
 * the members, from where Run returns them. While the dialog is open the control tolerance and the
 * clipping filter are percentages; OnOK makes them factors again. Band limits go to the profile
 * divided by the unit factor and are multiplied by it when read.
 */
#include "profileband.h"
#include <cmath>
#include <cstdlib>
#include <utility>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/measure/probesound.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/tolsheet.h"
#include "tolerancepage.h"

IMPLEMENT_DYNAMIC(CProfileBand, CDialogDefault)

namespace {
using D = CProfileBand;
constexpr const char* kSection = "TOLERANCE";
constexpr UINT IDS_UPPER = 462, IDS_LOWER = 463, IDS_CAPTION = 2597;
constexpr int kBeepHz = 8000, kBeepMs = 100;

// Pairs an edit field with the note shown while it has the focus. OnCommand searches this table on
// EN_SETFOCUS; a field without an entry leaves the note as it was.
const struct {
    int id;
    UINT note;
} kNotes[] = {{D::IDC_UPPER, 730}, {D::IDC_LOWER, 731}, {D::IDC_WHISKER, 728}, {D::IDC_CONTROL, 594},
              {D::IDC_CLIPPING, 2598}};

// The label texts are empty here because OnInitDialog fills them, two from the string table and
// three from literals.
const CDialogTemplateRegistration kTemplate(
    {CProfileBand::IDD,
     "WhiskerPlot - Profile Band",
     260,
     190,
     {
         {DlgItemKind::GroupBox, -1, "Profile Band Settings", 7, 7, 246, 90},
         {DlgItemKind::RText, D::IDC_UPPER_LABEL, "", 12, 22, 120, 10},
         {DlgItemKind::Edit, D::IDC_UPPER, "", 140, 20, 60, 12},
         {DlgItemKind::RText, D::IDC_LOWER_LABEL, "", 12, 36, 120, 10},
         {DlgItemKind::Edit, D::IDC_LOWER, "", 140, 34, 60, 12},
         {DlgItemKind::RText, D::IDC_WHISKER_LABEL, "", 12, 50, 120, 10},
         {DlgItemKind::Edit, D::IDC_WHISKER, "", 140, 48, 60, 12},
         {DlgItemKind::RText, D::IDC_CONTROL_LABEL, "", 12, 64, 120, 10},
         {DlgItemKind::Edit, D::IDC_CONTROL, "", 140, 62, 60, 12},
         {DlgItemKind::RText, D::IDC_CLIPPING_LABEL, "", 12, 78, 120, 10},
         {DlgItemKind::Edit, D::IDC_CLIPPING, "", 140, 76, 60, 12},
         {DlgItemKind::GroupBox, -1, "Reporting Controls", 7, 100, 246, 50},
         {DlgItemKind::CheckBox, D::IDC_ANALYSIS, "Display Analysis", 12, 112, 110, 10},
         {DlgItemKind::CheckBox, D::IDC_SHOW_DISKS, "Show as Disks", 12, 124, 110, 10},
         {DlgItemKind::CheckBox, D::IDC_SHOW_WHISKERS, "Show Whiskers", 12, 136, 110, 10},
         {DlgItemKind::CheckBox, D::IDC_REPORT, "Report Vector Points", 130, 112, 110, 10},
         {DlgItemKind::CheckBox, D::IDC_FILTERING, "Activate Filtering", 130, 124, 110, 10},
         {DlgItemKind::CheckBox, D::IDC_ONLY_OOT, "Display only OOT", 130, 136, 110, 10},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 154, 180, 30},
         {DlgItemKind::DefPushButton, IDOK, "OK", 196, 154, 57, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 196, 170, 57, 14},
     }});

// A number alone, or a percentage with its sign after it.
bool ReadNumber(const CString& text, double& value, bool percent) {
    // strtod stops at the first character it cannot use, so the rest of the text decides. "70 %"
    // leaves " %", which passes when percent is set and fails otherwise; "70x" fails either way.
    // Both the spaces before the sign and those after it are skipped.
    const char* begin = text.c_str();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    // Nothing was converted, as for an empty text; value is 0 then and must not be used.
    if (end == begin) return false;
    while (*end == ' ') ++end;
    if (percent && *end == '%') ++end;
    while (*end == ' ') ++end;
    return *end == 0;
}

// Rounds down to a whole percentage: 72.9 gives "72 %". ReadNumber accepts the result again when
// its percent argument is true.
CString Percent(double value) { return FormatString("%d %%", int(std::floor(value))); }

// Writes the number as text with 16 decimals, so that small band limits survive the trip through
// the profile.
void WriteDouble(const char* key, double value) {
    AfxGetProfile().WriteProfileString(kSection, key, FormatString("%.16lf", value).c_str());
}
}  // namespace

CProfileBand::CProfileBand(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

// The edit is written after OK alone; on Cancel the caller's values stay as they were. The members
// have to be set before DoModal, because OnInitDialog builds the texts from them.
bool CProfileBand::Run(ProfileBandEdit& edit, CWnd* parent, MainObject* program, CProbeSound* sound) {
    CProfileBand dlg(parent);
    dlg.SetBand(edit.band[0], edit.band[1], edit.band[2]);
    dlg.SetProgram(program);
    dlg.SetSound(sound);
    dlg.m_dControl = edit.control;
    dlg.m_dClipping = edit.filter;
    // One table of member pairs serves both directions, so a switch added here is copied in and
    // out together. The dialog side is an int because DDX_Check exchanges ints, hence the
    // conversions to 1 or 0 and back.
    const std::pair<int CProfileBand::*, bool ProfileBandEdit::*> switches[] = {
        {&CProfileBand::m_bAnalysis, &ProfileBandEdit::analysis}, {&CProfileBand::m_bShowDisks, &ProfileBandEdit::disks},
        {&CProfileBand::m_bFiltering, &ProfileBandEdit::filtering}, {&CProfileBand::m_bShowWhiskers, &ProfileBandEdit::whiskers},
        {&CProfileBand::m_bOnlyOot, &ProfileBandEdit::onlyOot},     {&CProfileBand::m_bReport, &ProfileBandEdit::report},
    };
    for (const auto& [shown, edited] : switches) dlg.*shown = edit.*edited ? 1 : 0;
    if (dlg.DoModal() != IDOK) return false;
    edit.band[0] = dlg.GetBandHigh();
    edit.band[1] = dlg.GetBandLow();
    edit.band[2] = dlg.GetWhisker();
    edit.control = dlg.m_dControl;
    edit.filter = dlg.m_dClipping;
    for (const auto& [shown, edited] : switches) edit.*edited = dlg.*shown != 0;
    return true;
}

void CProfileBand::SetBand(double upper, double lower, double whisker) {
    m_dUpperBand = upper;
    m_dLowerBand = lower;
    m_dWhisker = whisker;
}

// The numbers are exchanged as plain texts and parsed later by ReadNumbers, which can then name
// the bad field. The upper limit must come before the lower one: setting the upper edit can raise
// EN_CHANGE, whose handler in OnCommand writes the negated value into the lower edit, and the
// following exchange puts the real lower limit back.
void CProfileBand::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_UPPER, m_strUpper);
    DDX_Text(pDX, IDC_LOWER, m_strLower);
    DDX_Text(pDX, IDC_WHISKER, m_strWhisker);
    DDX_Check(pDX, IDC_REPORT, m_bReport);
    DDX_Check(pDX, IDC_SHOW_WHISKERS, m_bShowWhiskers);
    DDX_Text(pDX, IDC_CONTROL, m_strControl);
    DDX_Text(pDX, IDC_CLIPPING, m_strClipping);
    DDX_Check(pDX, IDC_SHOW_DISKS, m_bShowDisks);
    DDX_Check(pDX, IDC_FILTERING, m_bFiltering);
    DDX_Check(pDX, IDC_ANALYSIS, m_bAnalysis);
    DDX_Check(pDX, IDC_ONLY_OOT, m_bOnlyOot);
}

BOOL CProfileBand::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    const CProfile& profile = AfxGetProfile();
    const double factor = GetUnitFactor(nullptr);
    // An upper limit of 0 counts as "no band given": both limits are then replaced, the lower one
    // by the negated default. With the default 0.01 and a factor of 25.4 the band becomes 0.254
    // and -0.254.
    if (m_dUpperBand == 0.0) {
        m_dUpperBand = profile.GetProfileDouble(kSection, "Profile Band High", 0.01) * factor;
        m_dLowerBand = -m_dUpperBand;
    }
    m_strUpper = FormatString("%.6lf", m_dUpperBand);
    m_strLower = FormatString("%.6lf", m_dLowerBand);
    if (m_dWhisker == 0.0) m_dWhisker = profile.GetProfileDouble(kSection, "Whisker", 500.0);
    m_strWhisker = FormatString("%.1lf", m_dWhisker);
    // A negative value goes straight to 0.7, while 0 asks the profile first and uses 0.7 if the
    // key is missing.
    if (m_dControl < 0.0) m_dControl = 0.7;
    if (m_dControl == 0.0) m_dControl = profile.GetProfileDouble(kSection, "Ctrl Tol", 0.7);
    // Values up to 1 are taken as fractions and larger ones as percentages already: 0.7 becomes
    // 70, and 70 stays 70. This must follow the defaults above, which are fractions too.
    if (m_dControl <= 1.0) m_dControl *= 100.0;
    m_strControl = Percent(m_dControl);
    // The clipping filter arrives as a factor and 5.0 is its floor, the same limit as
    // kMinimumClipping in per cent. After the multiplication the member holds a percentage until
    // OnOK: 7.5 becomes 750.
    if (m_dClipping <= 5.0) m_dClipping = 5.0;
    m_dClipping *= 100.0;
    m_strClipping = Percent(m_dClipping);
    SetDlgItemText(IDC_UPPER_LABEL, AfxLoadString(IDS_UPPER).c_str());
    SetDlgItemText(IDC_LOWER_LABEL, AfxLoadString(IDS_LOWER).c_str());
    SetDlgItemText(IDC_WHISKER_LABEL, "Whisker Length in Percent :");
    SetDlgItemText(IDC_CONTROL_LABEL, "Percent of Control Tolerance :");
    SetDlgItemText(IDC_CLIPPING_LABEL, "Clipping Filter (%) :");
    ShowCaption(m_pProgram ? m_pProgram->GetFileNameText() : CString());
    // Moves the texts and switches prepared above to the controls, so it has to come after the
    // last of them is set.
    UpdateData(FALSE);
    EnableAnalysisOptions();
    return TRUE;
}

// The string-table text is itself the format and takes the path as its argument.
void CProfileBand::ShowCaption(const CString& path) {
    SetWindowText(FormatString(AfxLoadString(IDS_CAPTION).c_str(), path.c_str()).c_str());
}

// Works from m_bAnalysis, not from the check box, so a caller reacting to a click must run
// UpdateData(TRUE) first.
void CProfileBand::EnableAnalysisOptions() {
    for (int id : {int(IDC_SHOW_DISKS), int(IDC_SHOW_WHISKERS)})
        if (CWnd* box = GetDlgItem(id)) box->EnableWindow(m_bAnalysis != 0);
}

// Normalises the text when the field loses the focus: "0.8" counts as a fraction and becomes "80
// %", "85.6" becomes "85 %". A text that is no number is left alone; OnOK reports it.
void CProfileBand::ControlLeft() {
    CString text;
    GetDlgItemText(IDC_CONTROL, text);
    double value = 0.0;
    if (!ReadNumber(text, value, true)) return;
    if (value <= 1.0) value *= 100.0;
    SetDlgItemText(IDC_CONTROL, Percent(value).c_str());
}

// Rewrites an accepted value as a whole percentage. One below the minimum, such as 300, is
// replaced by "500 %", with a beep if a sound object was set, and the focus returns to the field
// so that the operator sees the change.
void CProfileBand::ClippingLeft() {
    CString text;
    GetDlgItemText(IDC_CLIPPING, text);
    double value = 0.0;
    if (!ReadNumber(text, value, true)) return;
    if (value >= kMinimumClipping) {
        SetDlgItemText(IDC_CLIPPING, Percent(value).c_str());
        return;
    }
    SetDlgItemText(IDC_CLIPPING, Percent(kMinimumClipping).c_str());
    if (m_pSound) m_pSound->Beep(kBeepHz, kBeepMs);
    FocusAndSelectAll(IDC_CLIPPING);
}

// The report path has a header field of its own: the program's "File Name" stays what the report prints.
void CProfileBand::ReportClicked() {
    // The click has changed the box but not m_bReport, so the controls are read first. Unticking
    // ends here and keeps the stored path.
    UpdateData(TRUE);
    if (!m_bReport) return;
    // The proposed name is the report path from the header, else the program's own file name, else
    // the bare pattern.
    CString proposed = m_pProgram ? m_pProgram->GetHeaderString(kKeyVectorReportFile, "") : CString();
    if (proposed.IsEmpty() && m_pProgram) proposed = m_pProgram->GetFileNameText();
    if (proposed.IsEmpty()) proposed = "*.txt";
    CFileDialog dialog(FALSE, "txt", proposed.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "ASCII text (*.txt)|*.txt|", this);
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    if (m_pProgram) m_pProgram->SetHeaderString(kKeyVectorReportFile, path);
    ShowCaption(path);
}

// Branches that handle a control completely return TRUE; the focus branches go on to the base
// class so that it sees the notification as well.
BOOL CProfileBand::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == EN_SETFOCUS) {
        for (const auto& n : kNotes)
            if (n.id == id) SetNoteText(n.note);
    } else if (code == EN_CHANGE && id == IDC_UPPER) {
        // The lower limit follows the upper one at every keystroke: "0.25" gives "-0.250000". An
        // unsymmetrical band therefore needs the lower limit typed last. atof reads a half-typed
        // text as far as it goes.
        CString upper;
        GetDlgItemText(IDC_UPPER, upper);
        SetDlgItemText(IDC_LOWER, FormatString("%.6lf", -std::atof(upper.c_str())).c_str());
        return TRUE;
    } else if (code == EN_KILLFOCUS && id == IDC_CONTROL) {
        ControlLeft();
    } else if (code == EN_KILLFOCUS && id == IDC_CLIPPING) {
        ClippingLeft();
    } else if (code == BN_CLICKED && id == IDC_ANALYSIS) {
        UpdateData(TRUE);
        EnableAnalysisOptions();
        return TRUE;
    } else if (code == BN_CLICKED && id == IDC_REPORT) {
        ReportClicked();
        return TRUE;
    }
    return CDialogDefault::OnCommand(wParam, lParam);
}

// The order of the table is the order of the results, and OnOK picks them by index. The first bad
// text stops the loop, so the values are complete only when true is returned.
bool CProfileBand::ReadNumbers(double values[5]) {
    const struct {
        const CString* text;
        int id;
        const char* name;
        bool percent;
    } fields[] = {{&m_strUpper, IDC_UPPER, "upper limit", false},
                  {&m_strLower, IDC_LOWER, "lower limit", false},
                  {&m_strWhisker, IDC_WHISKER, "whisker length", false},
                  {&m_strControl, IDC_CONTROL, "control tolerance", true},
                  {&m_strClipping, IDC_CLIPPING, "clipping filter", true}};
    for (int i = 0; i < 5; ++i) {
        if (ReadNumber(*fields[i].text, values[i], fields[i].percent)) continue;
        AfxMessageBox(AfxFormatStringId(CTolerancePage::kNotANumber, fields[i].name, "Profile Band").c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
        FocusAndSelectAll(fields[i].id);
        return false;
    }
    return true;
}

// Returning before the base class's OnOK keeps the dialog open. The numeric members are assigned
// after all five texts have parsed, so a bad one leaves them untouched.
void CProfileBand::OnOK() {
    UpdateData(TRUE);
    double v[5];
    if (!ReadNumbers(v)) return;
    m_dUpperBand = v[0];
    m_dLowerBand = v[1];
    m_dWhisker = v[2];
    // Both percentages go back to factors, the form Run hands to the caller. The filter loses its
    // fraction first: 750.8 becomes 7.5.
    m_dControl = v[3] / 100.0;
    m_dClipping = std::floor(v[4]) / 100.0;
    const double factor = GetUnitFactor(nullptr);
    CProfile& profile = AfxGetProfile();
    WriteDouble("ProfileBand1", m_dUpperBand / factor);
    WriteDouble("ProfileBand2", m_dLowerBand / factor);
    WriteDouble("WhiskerLength", m_dWhisker);
    WriteDouble("Ctrl Tol", m_dControl);
    profile.WriteProfileInt(kSection, "BuildVec", m_bAnalysis ? 1 : 0);
    WriteDouble("TolBandPercent", m_dControl);
    WriteDouble("Clipping", m_dClipping);
    profile.WriteProfileInt(kSection, "ShowDisks", m_bShowDisks ? 1 : 0);
    profile.WriteProfileInt(kSection, "UseClipping", m_bFiltering ? 1 : 0);
    profile.WriteProfileInt(kSection, "ShowWhiskers", m_bShowWhiskers ? 1 : 0);
    profile.WriteProfileInt(kSection, "Display OOT", m_bOnlyOot ? 1 : 0);
    profile.WriteProfileInt(kSection, "Rprt", m_bReport ? 1 : 0);
    CDialogDefault::OnOK();
}

// Runs after Cancel too. The three keys written here are the ones OnInitDialog takes its defaults
// from, so the last values in the members are offered the next time a caller passes zeros.
void CProfileBand::OnDestroy() {
    CDialogDefault::OnDestroy();
    const double factor = GetUnitFactor(nullptr);
    WriteDouble("Profile Band High", m_dUpperBand / factor);
    WriteDouble("Whisker", m_dWhisker);
    WriteDouble("Ctrl Tol", m_dControl);
}
