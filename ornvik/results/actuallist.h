// The captured-values list of feature averaging and targeting: a small modeless window that collects the
// sizes of the repeated runs of a step, with a valid mark each, and shows the run count, the tolerance
// target and the average.
#pragma once
#include <vector>
#include "framework/gui/dialog.h"

class CActualList : public CDialog {
    DECLARE_DYNAMIC(CActualList)
public:
    enum { IDD = 894, IDC_VALUES = 5230, IDC_STATUS = 5147 };
    static constexpr int kMinCount = 2, kMaxCount = 25, kDefaultCount = 5;

    CActualList();

    BOOL OnInitDialog() override;
    // n outside 2 to 25 gives 5; the entries start empty.
    void SetCount(int n);
    int GetCount() const { return int(m_entries.size()); }
    void ClearValues();
    // Entry run - 1 takes the value: 1 while entries remain, 0 when the last one is filled, -1 (nothing
    // stored, nothing shown) for a run beyond the entries or below the first.
    int AddValue(double value, int run);
    // False, with out = 0, for an index outside the entries or an empty entry.
    bool GetValue(int index, double& out) const;
    // Mean of the valid entries; 0 without one.
    double Average() const;
    void SetTolerance(double low, double high);
    // A free line of the list and the status text, as feature targeting uses them.
    void AddLine(const CString& text);
    void SetStatusText(const CString& text);
    int GetLineCount() const;
    CString GetLine(int index) const;
    CString GetStatusText() const;

private:
    struct Entry {
        double value = 0.0;
        int valid = -1;  // -1 empty, else the run that filled it
    };
    void ShowStatus();

    double m_dTolLow = 0.0;
    double m_dTolHigh = 0.0;
    int m_nCurrentRun = 0;
    std::vector<Entry> m_entries;
};

// The one list of the program; null while none is open.
extern CActualList* actualList;
