/*
 * Shows a number with its limits and closes with OK only once the entry passes. The caller sets
 * the range through SetValueAndRange or SetParams before the dialog opens; OnInitDialog formats
 * those numbers into the member strings, and UpdateData moves the strings to and from the controls
 * through DoDataExchange. OnOK reads the field and hands it to Validate, which stores the value
 * and returns 0 or a message id; OnOK shows that message in place of the prompt while the dialog
 * stays open.
 */
#include "dataentry.h"
#include <climits>
#include <cmath>
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/numparse.h"

IMPLEMENT_DYNAMIC(CDataEntry, CInlineMathDlg)

namespace {
constexpr int kMaxDecimals = 20;

const CDialogTemplateRegistration kTemplate(
    {CDataEntry::IDD,
     "Enter Values",
     234,
     167,
     {
         {DlgItemKind::GroupBox, -1, "", 7, 7, 220, 47},
         {DlgItemKind::RText, CDataEntry::IDC_LABEL, "", 13, 19, 124, 30, SS_NOPREFIX},
         {DlgItemKind::Edit, CDataEntry::IDC_VALUE, "", 144, 18, 58, 14},
         {DlgItemKind::Picture, CDataEntry::IDC_ARITHMETIC_ICON, "", 204, 15, 20, 20},
         {DlgItemKind::GroupBox, -1, "Valid Range", 7, 56, 220, 32},
         {DlgItemKind::CText, CDataEntry::IDC_MINIMUM, "", 29, 67, 65, 14, SS_SUNKEN},
         {DlgItemKind::LText, -1, "to", 108, 67, 18, 14},
         {DlgItemKind::CText, CDataEntry::IDC_MAXIMUM, "", 140, 67, 65, 14, SS_SUNKEN},
         {DlgItemKind::CText, CDataEntry::IDC_PROMPT, "", 7, 92, 220, 45, SS_NOPREFIX},
         {DlgItemKind::DefPushButton, IDOK, "OK", 7, 146, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 177, 146, 50, 14},
     }});

// Numbers beyond the 32-bit range end at its limits rather than in an undefined conversion.
int ToInt32(double value) {
    // Not-a-number fails both comparisons below and would reach the cast.
    if (std::isnan(value)) return 0;
    if (value <= double(INT_MIN)) return INT_MIN;
    if (value >= double(INT_MAX)) return INT_MAX;
    return int(value);
}

// The entry as a 32-bit integer; false when it lies beyond that range.
bool ReadInteger(const CString& text, int& value) {
    // strtoll stops at its own limits on overflow, so a huge entry still compares as too wide:
    // 3000000000 gives INT_MAX and false.
    long long wide = std::strtoll(text.c_str(), nullptr, 10);
    value = wide < INT_MIN ? INT_MIN : wide > INT_MAX ? INT_MAX : int(wide);
    return value == wide;
}
}  // namespace

BEGIN_MESSAGE_MAP(CDataEntry, CInlineMathDlg)
END_MESSAGE_MAP()

CDataEntry::CDataEntry(CWnd* pParent) : CInlineMathDlg(IDD, pParent) {}

CDataEntry::~CDataEntry() = default;

void CDataEntry::SetValueAndRange(double minimum, double value, double maximum, int decimals, UINT promptId,
                                  UINT labelId, BOOL oddOnly) {
    m_dMinimum = minimum;
    m_dValue = value;
    m_dMaximum = maximum;
    m_nDecimals = decimals;
    m_nPromptId = promptId;
    m_nLabelId = labelId;
    m_bOddOnly = oddOnly ? 1 : 0;
}

void CDataEntry::SetParams(double minimum, double value, double maximum, int decimals, const char* prompt,
                           UINT labelId, BOOL oddOnly) {
    SetValueAndRange(minimum, value, maximum, decimals, 0, labelId, oddOnly);
    m_strPrompt = prompt ? prompt : "";
    // Keeps OnInitDialog from replacing this text with the string of prompt id 0.
    m_bPromptIsText = 1;
}

void CDataEntry::DoDataExchange(CDataExchange* pDX) {
    CInlineMathDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LABEL, m_strLabel);
    DDX_Text(pDX, IDC_MAXIMUM, m_strMaximum);
    DDX_Text(pDX, IDC_MINIMUM, m_strMinimum);
    DDX_Text(pDX, IDC_PROMPT, m_strPrompt);
    DDX_Text(pDX, IDC_VALUE, m_strValue);
}

CString CDataEntry::FormatNumber(double value) const {
    // Without decimals the fraction is cut, not rounded: 2.9 shows as 2.
    if (m_nDecimals < 1) return FormatString("%d", ToInt32(value));
    return FormatString("%.*lf", m_nDecimals > kMaxDecimals ? 1 : m_nDecimals, value);
}

BOOL CDataEntry::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    m_strMaximum = FormatNumber(m_dMaximum);
    m_strMinimum = FormatNumber(m_dMinimum);
    m_strValue = FormatNumber(m_dValue);
    if (!m_bPromptIsText) m_strPrompt = AfxLoadString(m_nPromptId);
    m_strLabel = AfxLoadString(m_nLabelId);
    if (CWnd* icon = GetDlgItem(IDC_ARITHMETIC_ICON)) icon->ShowWindow(IsEvaluationSuspended() ? SW_HIDE : SW_SHOW);
    // The strings must be complete by now, since this call copies them into the controls.
    UpdateData(FALSE);
    return TRUE;
}

UINT CDataEntry::Validate(const CString& text) {
    int integer = 0;
    bool fits = ReadInteger(text, integer);
    // An odd-only entry is judged by its leading integer, so 7.9 counts as 7. The member is
    // overwritten even when the entry is then refused.
    m_dValue = m_bOddOnly ? double(integer) : std::strtod(text.c_str(), nullptr);
    UINT message = 0;
    // A calculator result of infinity or not-a-number lies in no range, nor an odd count beyond 32 bits.
    if (!std::isfinite(m_dValue) || m_dValue < m_dMinimum || m_dValue > m_dMaximum || (m_bOddOnly && !fits))
        message = IDS_OUT_OF_RANGE;
    // Later tests overwrite earlier messages, so a text that is no number wins over an even one,
    // and that over the range. Comparing with 0 also suits negatives: -3 % 2 is -1.
    if (m_bOddOnly && integer % 2 == 0) message = IDS_NOT_ODD;
    // Read as 0, a mistyped value would be taken in silence.
    if (!AfxIsNumberOrBlank(text)) message = IDS_NOT_A_NUMBER;
    // Rounds down, so 2.7 gives 2 and -2.5 gives -3; a refused entry leaves the earlier result.
    if (message == 0) m_nResult = ToInt32(std::floor(m_dValue));
    return message;
}

void CDataEntry::OnOK() {
    UpdateData(TRUE);
    UINT message = Validate(m_strValue);
    if (message == 0) {
        EndDialog(IDOK);
        return;
    }
    m_strPrompt = AfxLoadString(message);
    SetDlgItemText(IDC_PROMPT, m_strPrompt.c_str());
    FocusAndSelectAll(IDC_VALUE);
}
