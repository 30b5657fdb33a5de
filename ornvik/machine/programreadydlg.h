// The modeless "Program Ready" window of the production cell: the prepared rich-text message of the
// cell's state, by its message id, and the move to the stage position.
#pragma once
#include <functional>
#include "framework/gui/dialog.h"

class DigitalIOFlags;

class CProgramReadyDlg : public CDialog {
    DECLARE_DYNAMIC(CProgramReadyDlg)
public:
    enum { IDD = 3600, IDC_MESSAGE = 5778, IDC_STAGE_TEXT = 1487, IDC_MOVE_TO_STAGE = 1000 };
    enum : UINT { TIMER_UPDATE = 1 };

    // What the window reads of the main window: its single-step motion mode, and where it reports
    // whether the stage move is offered (false once the machine is at the stage).
    struct Host {
        std::function<bool()> singleStep;
        std::function<void(bool offered)> stageMoveOffered;
    };

    // Creates and shows the window without taking the focus.
    CProgramReadyDlg(CWnd* parent, UINT messageId, const DigitalIOFlags& lines, Host host = {});
    // Loads the message of another id; the same id leaves the window alone.
    void SetMessage(UINT messageId);
    void ReloadMessage(UINT messageId);
    UINT GetMessageId() const { return m_nMessage; }
    // The message file of an id: its "Digital Options" key, reduced to a file name, in the system folder.
    static CString MessageFile(UINT messageId);
    // The single-step mode, the stage-position input and the stage offer, as each timer tick shows them.
    void UpdateStage();

protected:
    DECLARE_MESSAGE_MAP()
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnMoveToStage();

private:
    const DigitalIOFlags& m_lines;
    Host m_host;
    UINT m_nMessage = 0;
    bool m_bNotAtStage = false;
    bool m_bUpdating = true;
};
