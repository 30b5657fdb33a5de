// The production cell's control panel: the digital lines as the poller last saw them, lit green while
// on, with buttons that turn the three outputs by hand.
#pragma once
#include "framework/core/sync.h"
#include "ornvik/ui/cdialogdefault.h"

class DigitalIOFlags;

class CPmdControlPanel : public CDialogDefault {
    DECLARE_DYNAMIC(CPmdControlPanel)
public:
    enum {
        IDD = 3599,
        IDC_PROG_ID = 2039,
        IDC_HEARTBEAT = 2213,
        IDC_FIRST_INPUT = 2739,  // inputs 0 to 6: 2739 to 2745
        IDC_FIRST_OUTPUT = 2747,  // channels 8 to 10: 2747 to 2749
        IDC_TOGGLE_8 = 1000,  // 1000 to 1002 toggle channels 8 to 10
        ID_REFRESH = 3599,
    };
    static constexpr int kInputs = 7, kOutputs = 3, kFirstChannel = 8;
    static constexpr COLORREF kLit = RGB(0, 215, 0);

    // Creates the panel and shows it without taking the focus; closeCommand goes to the main window
    // when the operator closes the panel. The lock is the poller's: the buttons change the word under it.
    CPmdControlPanel(CWnd* mainWnd, UINT closeCommand, CCriticalSection* lock, DigitalIOFlags& word);
    // Shows the lines of the digital word and advances the heartbeat.
    void Refresh();
    bool IsLit(int controlId) const;
    void SavePlacement();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    void OnToggle(UINT nID);
    bool LineOn(int controlId) const;
    void Paint();

    CWnd* m_pMainWnd;
    UINT m_nCloseCommand;
    CCriticalSection* m_pLock;
    DigitalIOFlags& m_word;
    DWORD m_dwShown = 0;
    int m_nBeat = 0;
};
