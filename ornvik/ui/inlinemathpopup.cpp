/*
 * Runs a small calculator as a modal dialog, working on an accumulator, a pending operation, an
 * entry and a memory. Typing reaches EntryTyped through OnEntryChange; an operator typed there or
 * clicked as a button applies the pending operation to accumulator and entry, then becomes the
 * pending one itself. Button handlers call the action methods and, where typing goes on, put the
 * focus back in the entry. The actions keep their values in members and touch controls only while
 * the window exists, so a start value can be set before DoModal.
 */
#include "inlinemathpopup.h"
#include <cmath>
#include <cstdlib>
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/messages.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CInlineMathPopup, CDialogDefault)

namespace {
constexpr double kMillimetresPerInch = 25.4;

const CDialogTemplateRegistration kTemplate(
    {CInlineMathPopup::IDD,
     "OrnCalc",
     173,
     92,
     {
         {DlgItemKind::RText, CInlineMathPopup::IDC_ACCUMULATOR, "", 34, 7, 64, 14, SS_SUNKEN},
         {DlgItemKind::RText, CInlineMathPopup::IDC_OPERATION, "", 7, 30, 19, 14},
         {DlgItemKind::Edit, CInlineMathPopup::IDC_ENTRY, "", 34, 30, 64, 14, ES_RIGHT},
         {DlgItemKind::RText, CInlineMathPopup::IDC_MEMORY, "", 34, 52, 64, 14, SS_SUNKEN},
         {DlgItemKind::LText, -1, "Mem", 7, 52, 19, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_DIVIDE, "/", 108, 7, 16, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_MULTIPLY, "*", 108, 23, 16, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_SUBTRACT, "-", 108, 39, 16, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_ADD, "+", 108, 55, 16, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_EQUALS, "=", 108, 71, 16, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_MM, "mm", 128, 7, 16, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_INCH, "Inch", 128, 23, 16, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_SQRT, "Sqrt", 128, 39, 16, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_SIGN, "-/+", 128, 55, 16, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_CLEAR, "C", 128, 71, 16, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_MEMORY_CLEAR, "MC", 148, 7, 18, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_MEMORY_RECALL, "MR", 148, 23, 18, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_MEMORY_STORE, "MS", 148, 39, 18, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_MEMORY_ADD, "M+", 148, 55, 18, 14},
         {DlgItemKind::PushButton, CInlineMathPopup::IDC_CLEAR_ENTRY, "CE", 148, 71, 18, 14},
         {DlgItemKind::PushButton, CDialogDefault::IDC_WEBHELP, "WebHelp", 42, 71, 50, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 7, 7, 6, 14, 0, true},
     }});

// Accumulator and start value show one decimal more than the display, the memory two.
int Decimals(int extra) { return ClampPrecision(displayPrecision + extra); }

// The decimals are displayPrecision plus extra, limited by ClampPrecision: precision 3 with extra
// 1 asks for 4 decimals.
CString FormatNumber(double value, int extra) { return FormatString("%.*lf", Decimals(extra), value); }

// The operand as typed: its leading signs, digits and points.
double ReadOperand(const CString& text) { return std::strtod(text.SpanIncluding("+-.0123456789").c_str(), nullptr); }
}  // namespace

BEGIN_MESSAGE_MAP(CInlineMathPopup, CDialogDefault)
    ON_EN_CHANGE(IDC_ENTRY, OnEntryChange)
    ON_BN_CLICKED(IDC_DIVIDE, OnDivide)
    ON_BN_CLICKED(IDC_MULTIPLY, OnMultiply)
    ON_BN_CLICKED(IDC_SUBTRACT, OnSubtract)
    ON_BN_CLICKED(IDC_ADD, OnAdd)
    ON_BN_CLICKED(IDC_EQUALS, OnEquals)
    ON_BN_CLICKED(IDC_MM, OnMillimetres)
    ON_BN_CLICKED(IDC_INCH, OnInches)
    ON_BN_CLICKED(IDC_SQRT, OnSquareRoot)
    ON_BN_CLICKED(IDC_SIGN, OnSign)
    ON_BN_CLICKED(IDC_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_CLEAR_ENTRY, OnClearEntry)
    ON_BN_CLICKED(IDC_MEMORY_CLEAR, OnMemoryClear)
    ON_BN_CLICKED(IDC_MEMORY_RECALL, OnMemoryRecall)
    ON_BN_CLICKED(IDC_MEMORY_STORE, OnMemoryStore)
    ON_BN_CLICKED(IDC_MEMORY_ADD, OnMemoryAdd)
END_MESSAGE_MAP()

CInlineMathPopup::CInlineMathPopup(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

CInlineMathPopup::~CInlineMathPopup() = default;

void CInlineMathPopup::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    // These bind both texts to their controls; this is how a start value set before the window
    // existed gets on screen.
    DDX_Text(pDX, IDC_ACCUMULATOR, m_strAccumulator);
    DDX_Text(pDX, IDC_ENTRY, m_strEntry);
}

BOOL CInlineMathPopup::OnInitDialog() {
    // The entry's first text is ours, not the operator's typing.
    m_bSkipUpdate = TRUE;
    CDialogDefault::OnInitDialog();
    m_bSkipUpdate = FALSE;
    SetHelpTopic(IDD);
    ShowPendingOperation();
    ShowMemory();
    return TRUE;
}

void CInlineMathPopup::OnOK() {
    PressEquals();
    CDialogDefault::OnOK();
}

// Enter goes to the hidden OK button, as a dialog's default button takes it however it is shown.
BOOL CInlineMathPopup::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        OnOK();
        return TRUE;
    }
    return CDialogDefault::PreTranslateMessage(pMsg);
}

void CInlineMathPopup::SetStartValue(const CString& text) {
    CString number = text;
    number.TrimLeft();
    // strtod reads only as far as the text forms a number, so "-5-" from the dialog gives -5 and
    // an empty text gives 0.
    SetAccumulator(std::strtod(number.c_str(), nullptr));
}

// The accumulator is kept only as its formatted text, so each step goes on from the rounded value
// shown: at 3 decimals 2 / 3 is stored as 0.667.
double CInlineMathPopup::AccumulatorValue() const { return std::strtod(m_strAccumulator.c_str(), nullptr); }

double CInlineMathPopup::ApplyOperation() const {
    double accumulator = AccumulatorValue();
    // The operator just typed may still be in the entry: "3*" is cut before the star, and in "3+"
    // strtod ends the number before the plus, so both give 3.
    double operand = ReadOperand(m_strEntry);
    switch (m_nOperation) {
    case kAdd: return accumulator + operand;
    case kSubtract: return accumulator - operand;
    case kMultiply: return accumulator * operand;
    case kDivide: return accumulator / operand;
    default: return 0.0;
    }
}

void CInlineMathPopup::SetAccumulator(double value) {
    m_strAccumulator = FormatNumber(value, 1);
    if (IsWindow()) SetDlgItemText(IDC_ACCUMULATOR, m_strAccumulator.c_str());
}

void CInlineMathPopup::SetEntry(const CString& text) {
    m_strEntry = text;
    if (!IsWindow()) return;
    // The control tells of a change only when its text differs, so the flag must not outlive the call.
    m_bSkipUpdate = TRUE;
    SetDlgItemText(IDC_ENTRY, m_strEntry.c_str());
    m_bSkipUpdate = FALSE;
}

void CInlineMathPopup::TakeEntry() {
    if (IsWindow()) GetDlgItemText(IDC_ENTRY, m_strEntry);
}

void CInlineMathPopup::FocusEntry(bool selectAll) {
    auto* entry = dynamic_cast<CEdit*>(GetDlgItem(IDC_ENTRY));
    if (!entry) return;
    entry->SetFocus();
    // Selected text is replaced by the next key; with the caret at the end, typing goes on behind
    // the number instead.
    if (selectAll) entry->SetSel(0, -1);
    else entry->SetSel(m_strEntry.GetLength(), m_strEntry.GetLength());
}

void CInlineMathPopup::ShowPendingOperation() {
    if (!IsWindow()) return;
    const char* sign = "";
    switch (m_nOperation) {
    case kAdd: sign = "+"; break;
    case kSubtract: sign = "-"; break;
    case kMultiply: sign = "*"; break;
    case kDivide: sign = "/"; break;
    default: break;
    }
    SetDlgItemText(IDC_OPERATION, sign);
}

void CInlineMathPopup::ShowMemory() {
    if (!IsWindow()) return;
    SetDlgItemText(IDC_MEMORY, m_dMemory == 0.0 ? "" : FormatNumber(m_dMemory, 2).c_str());
}

// Applies the operation that was pending before and only then stores the new one: with 5 in the
// accumulator, + pending and 3 entered, pressing * gives 8 and leaves * pending. The entry isn't
// read from the control here, since EntryTyped and SetEntry keep m_strEntry current.
void CInlineMathPopup::PressOperator(int operation) {
    SetAccumulator(ApplyOperation());
    SetEntry("");
    m_nOperation = operation;
    ShowPendingOperation();
}

void CInlineMathPopup::PressEquals() {
    // Unlike an operator, this takes the text from the control first. m_nOperation is left as it
    // is, so the same sign stays on display.
    TakeEntry();
    SetAccumulator(ApplyOperation());
    SetEntry("");
    ShowPendingOperation();
}

// Units are converted in the accumulator alone, not in the entry: 2 becomes 50.8.
void CInlineMathPopup::ToMillimetres() { SetAccumulator(AccumulatorValue() * kMillimetresPerInch); }

void CInlineMathPopup::ToInches() { SetAccumulator(AccumulatorValue() / kMillimetresPerInch); }

void CInlineMathPopup::SquareRoot() {
    double value = AccumulatorValue();
    // Zero and negative values are left as they are, so sqrt gets no negative argument.
    if (value > 0.0) SetAccumulator(std::sqrt(value));
}

void CInlineMathPopup::ToggleSign() {
    TakeEntry();
    if (m_strEntry.IsEmpty()) return;
    double value = ReadOperand(m_strEntry);
    CString text = m_strEntry;
    // A leading minus is removed and a positive number gets one: "3" becomes "-3" and then "3"
    // again; an entry worth 0 stays as it is.
    if (value < 0.0 && text.GetAt(0) == '-') text.Delete(0);
    else if (value > 0.0) text.Insert(0, '-');
    SetEntry(text);
}

void CInlineMathPopup::Clear() {
    // The accumulator becomes an empty text, which AccumulatorValue reads as 0; the pending
    // operation and the memory stay.
    m_strAccumulator.Empty();
    if (IsWindow()) SetDlgItemText(IDC_ACCUMULATOR, "");
    SetEntry("");
}

void CInlineMathPopup::ClearEntry() { SetEntry(""); }

void CInlineMathPopup::MemoryClear() {
    m_dMemory = 0.0;
    ShowMemory();
}

// Going through SetEntry keeps the recalled text from being examined as typing.
void CInlineMathPopup::MemoryRecall() { SetEntry(FormatNumber(m_dMemory, 2)); }

void CInlineMathPopup::MemoryStore() {
    m_dMemory = AccumulatorValue();
    ShowMemory();
}

void CInlineMathPopup::MemoryAdd() {
    m_dMemory += AccumulatorValue();
    ShowMemory();
}

void CInlineMathPopup::EntryTyped(const CString& text) {
    m_strEntry = text;
    // The first match in this order wins. A plus counts anywhere, the others only when their first
    // occurrence is past the start, so a leading minus stays the sign of the entry.
    if (text.Find('+') >= 0) PressOperator(kAdd);
    else if (text.Find('-') > 0) PressOperator(kSubtract);
    else if (text.Find('*') > 0) PressOperator(kMultiply);
    else if (text.Find('/') > 0) PressOperator(kDivide);
    else if (text.Find('=') > 0) PressEquals();
}

void CInlineMathPopup::OnEntryChange() {
    // SetEntry and OnInitDialog raise this flag while they write, so the program's own texts
    // aren't taken for typing.
    if (m_bSkipUpdate) return;
    CString text;
    GetDlgItemText(IDC_ENTRY, text);
    EntryTyped(text);
}

void CInlineMathPopup::OnDivide() {
    PressOperator(kDivide);
    FocusEntry(true);
}

void CInlineMathPopup::OnMultiply() {
    PressOperator(kMultiply);
    FocusEntry(true);
}

void CInlineMathPopup::OnSubtract() {
    PressOperator(kSubtract);
    FocusEntry(true);
}

void CInlineMathPopup::OnAdd() {
    PressOperator(kAdd);
    FocusEntry(true);
}

void CInlineMathPopup::OnEquals() {
    PressEquals();
    FocusEntry(true);
}

void CInlineMathPopup::OnMillimetres() { ToMillimetres(); }

void CInlineMathPopup::OnInches() { ToInches(); }

void CInlineMathPopup::OnSquareRoot() {
    // The same test as in SquareRoot, made here too so that the focus stays where it is when
    // nothing is calculated.
    if (AccumulatorValue() <= 0.0) return;
    SquareRoot();
    FocusEntry(false);
}

void CInlineMathPopup::OnSign() {
    TakeEntry();
    if (m_strEntry.IsEmpty()) return;
    ToggleSign();
    FocusEntry(false);
}

void CInlineMathPopup::OnClear() {
    Clear();
    FocusEntry(true);
}

void CInlineMathPopup::OnClearEntry() {
    ClearEntry();
    FocusEntry(true);
}

void CInlineMathPopup::OnMemoryClear() {
    MemoryClear();
    FocusEntry(false);
}

void CInlineMathPopup::OnMemoryRecall() {
    MemoryRecall();
    FocusEntry(false);
}

void CInlineMathPopup::OnMemoryStore() {
    MemoryStore();
    FocusEntry(false);
}

// Does not move the focus, unlike the other memory buttons.
void CInlineMathPopup::OnMemoryAdd() { MemoryAdd(); }
