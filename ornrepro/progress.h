// The one small modeless progress window of the program's long operations, and the pointer to it.
#pragma once
#include <cstdint>
#include "framework/gui/dialog.h"

namespace ornrepro {

class CProgress : public CDialog {
public:
    enum { IDD = 2011, IDC_TEXT = 1003 };

    // Creates the window at once, not yet shown; without a window system the object lives on alone.
    CProgress();
    ~CProgress() override;

    BOOL OnInitDialog() override;
    // The format filled with x (truncated), and in percent mode with x of the total in percent too.
    void SetProgress(double x);
    void SetCounts(int a, int b);
    // A text of the caller's own in place of the format.
    void SetText(const CString& text);
    // Sets the format, shows it filled with 0 and puts the window on the screen.
    void Begin(UINT formatId, bool showPercent = false, double total = 0.0);
    // Runs the window's pending input; true once the user pressed Esc in it.
    bool PollCancel();
    bool IsCancelled() const { return m_bCancelled; }

    UINT m_nFormatId = 0;
    BYTE m_bShowPercent = 0;
    CString m_strPercent;
    double m_dTotal = 0.0;
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

private:
    void ShowText();

    bool m_bCancelled = false;
    std::int64_t m_lastPaintMs = 0;
    std::int64_t m_lastPollMs = 0;
};

extern CProgress* g_pProgress;

// A long operation's use of the shared window: the one in g_pProgress, else a new one, which it
// removes again at the end. A window it did not create stays for its owner.
class CProgressUse {
public:
    CProgressUse(UINT formatId, bool showPercent = false, double total = 0.0);
    ~CProgressUse();
    CProgressUse(const CProgressUse&) = delete;
    CProgressUse& operator=(const CProgressUse&) = delete;
    CProgress* operator->() const { return m_pProgress; }

private:
    CProgress* m_pProgress;
    bool m_bOwned;
};

}  // namespace ornrepro
