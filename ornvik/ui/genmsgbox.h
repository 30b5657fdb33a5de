// The self-closing busy box: a small window without a caption that says what the program expects or is
// busy with. It never takes the focus and closes by itself after five seconds (with a progress bar
// running) or when its caller closes it. There is at most one at a time.
#pragma once
#include "framework/gui/controls.h"
#include "framework/gui/dialog.h"

class GenMsgBox : public CDialog {
    DECLARE_DYNAMIC(GenMsgBox)
public:
    // The template is known by the name "GenMsgBox"; this number stands for it in the registry.
    enum { IDD = 29001, IDC_MESSAGE = 2170, IDC_STATUS = 2171, IDC_PROGRESS = 5397 };
    static constexpr UINT_PTR kTimerId = 2;
    static constexpr int kFirstTickMs = 100;
    static constexpr int kTickMs = 50;
    static constexpr int kLifetimeMs = 5000;

    // Opens the box over the parent and makes it the current one; a box still open is closed first,
    // so none is left without an owner. String id 0 gives an empty text.
    static GenMsgBox* Open(CWnd* parent, UINT messageId, UINT statusId, BOOL beep, BOOL autoClose);
    static GenMsgBox* Current();
    // Destroys and deletes the current box; nothing when there is none.
    static void CloseCurrent();

    void Setup(UINT messageId, UINT statusId, BOOL beep, BOOL autoClose);
    // An empty message (or id 0) keeps the message shown; the status always changes.
    void SetText(const char* message, const char* status);
    void SetText(const char* message, UINT statusId);
    void SetText(UINT messageId, const char* status);
    // Stops the timer, then closes the current box (which may be this one: it is deleted).
    void Close();

    BOOL OnInitDialog() override;
    double GetElapsed() const { return m_elapsed; }
    CProgressCtrl& GetProgress() { return m_progress; }

protected:
    GenMsgBox() = default;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    CProgressCtrl m_progress;
    double m_elapsed = 0.0;  // milliseconds
};
