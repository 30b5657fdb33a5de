// The modeless count of the records being written by the ASCII export; its Cancel ends the export
// after the current line.
#pragma once
#include "framework/gui/controls.h"
#include "framework/gui/dialog.h"

class CProcessProgress : public CDialog {
public:
    static constexpr UINT IDD = 131;
    static constexpr int kShownSteps = 1000;

    CProcessProgress() = default;

    BOOL OnInitDialog() override;
    void Reset();
    // Counts one record and shows its text; lets the window answer its user meanwhile (on a long count at
    // a thousandth of it).
    void Step(const CString& text);
    bool IsCancelled() const { return m_cancelled; }

    int m_lower = 1, m_position = 0, m_upper = 1;
    CString m_caption;
    CString m_line;

protected:
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()

private:
    CProgressCtrl m_bar;
    bool m_cancelled = false;
};
