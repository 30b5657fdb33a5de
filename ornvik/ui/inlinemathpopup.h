// The pop-up calculator of the numeric fields: an accumulator worked strictly from left to right,
// with a memory, a square root and inch/millimetre conversion; its result is the accumulator.
#pragma once
#include "cdialogdefault.h"

class CInlineMathPopup : public CDialogDefault {
    DECLARE_DYNAMIC(CInlineMathPopup)
public:
    enum {
        IDD = 3567,
        IDC_ACCUMULATOR = 5022,
        IDC_ENTRY = 5023,
        IDC_MEMORY = 5024,
        IDC_OPERATION = 5096,
        IDC_DIVIDE = 1000,
        IDC_MULTIPLY = 1001,
        IDC_SUBTRACT = 1002,
        IDC_ADD = 1003,
        IDC_EQUALS = 1004,
        IDC_MM = 1005,
        IDC_INCH = 1006,
        IDC_SQRT = 1007,
        IDC_MEMORY_CLEAR = 1008,
        IDC_MEMORY_RECALL = 1009,
        IDC_MEMORY_STORE = 1010,
        IDC_MEMORY_ADD = 1011,
        IDC_SIGN = 1012,
        IDC_CLEAR = 1013,
        IDC_CLEAR_ENTRY = 1014,
    };
    enum Operation { kNone = 0, kAdd = 1, kSubtract = 2, kMultiply = 4, kDivide = 8 };

    explicit CInlineMathPopup(CWnd* pParent = nullptr);
    ~CInlineMathPopup() override;

    // Reads the number the text starts with (blanks skipped) into the accumulator.
    void SetStartValue(const CString& text);
    void SetOperation(int operation) { m_nOperation = operation; }
    int GetOperation() const { return m_nOperation; }
    CString GetResult() const { return m_strAccumulator; }
    const CString& GetEntryText() const { return m_strEntry; }
    double GetMemory() const { return m_dMemory; }
    // The pending operation on the accumulator and the entry; 0 for an unknown operation.
    double ApplyOperation() const;

    // The keys; each also works before the window exists.
    void PressOperator(int operation);
    void PressEquals();
    void ToMillimetres();
    void ToInches();
    void SquareRoot();
    void ToggleSign();
    void Clear();
    void ClearEntry();
    void MemoryClear();
    void MemoryRecall();
    void MemoryStore();
    void MemoryAdd();
    // The entry as the operator typed it: an operator or "=" in it acts as its key.
    void EntryTyped(const CString& text);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnEntryChange();
    void OnDivide();
    void OnMultiply();
    void OnSubtract();
    void OnAdd();
    void OnEquals();
    void OnMillimetres();
    void OnInches();
    void OnSquareRoot();
    void OnSign();
    void OnClear();
    void OnClearEntry();
    void OnMemoryClear();
    void OnMemoryRecall();
    void OnMemoryStore();
    void OnMemoryAdd();

    double AccumulatorValue() const;
    void SetAccumulator(double value);
    // Rewrites the entry without the change being taken for typing.
    void SetEntry(const CString& text);
    // The entry as its control holds it.
    void TakeEntry();
    void FocusEntry(bool selectAll);
    void ShowPendingOperation();
    void ShowMemory();

    BOOL m_bSkipUpdate = FALSE;
    double m_dMemory = 0.0;
    int m_nOperation = kNone;
    CString m_strAccumulator;
    CString m_strEntry;
};
