// The "Target" window: the distance still to go from the machine to a target while the operator drives
// there, and the message it posts to its owner once the machine has arrived. One is open at a time; its
// users create it with new and end it with DestroyActive.
#pragma once
#include <functional>
#include "ornvik/ui/cdialogdefault.h"

class CDccTargetDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CDccTargetDlg)
public:
    enum {
        IDD = 375,
        IDC_CONTINUE = 1003,
        IDC_CANCEL = 5794,
        IDC_DX = 5383,
        IDC_DY = 5384,
        IDC_DZ = 5385,
        IDC_DR = 5386,
        IDC_R_LABEL = 5395,
    };
    static constexpr double kDefaultZone = 1.0;

    // Creates the window, hidden; the owner receives the arrival message.
    explicit CDccTargetDlg(CWnd* owner);
    ~CDccTargetDlg() override;
    // The open one, or nullptr.
    static CDccTargetDlg* s_pActive;
    // Destroys the open one's window and deletes it.
    static void DestroyActive();
    // Continue runs it before it posts the arrival: the main window refreshes what it last commanded.
    static void SetContinueHook(std::function<void()> hook);

    // Machine coordinates in inches, r in degrees; the message is a string-table id.
    void SetTarget(double x, double y, double z, double r, UINT messageId, bool showR);
    void SetZone(double radius) { m_dZone = radius; }
    // A window message id; 0 posts nothing.
    void SetArrivalMessage(UINT message) { m_nArrivalMessage = message; }
    // Every position report while the window exists: machine coordinates, inches and degrees.
    void UpdatePosition(double x, double y, double z, double r);
    bool IsWithinZone(double x, double y, double z) const;

    const double* GetTarget() const { return m_dTarget; }
    double GetTargetR() const { return m_dTargetR; }
    double GetZone() const { return m_dZone; }
    UINT GetArrivalMessage() const { return m_nArrivalMessage; }
    bool ShowsR() const { return m_bShowR; }
    const CString& GetMessageText() const { return m_strMessage; }
    // The texts of the X, Y, Z and R rows (0 to 3).
    const CString& GetValueText(int axis) const { return m_strValue[axis]; }

    void OnContinue();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override { OnContinue(); }
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowTexts();

    CWnd* m_pOwner;
    double m_dTarget[3] = {0.0, 0.0, 0.0};
    double m_dTargetR = 0.0;
    bool m_bShowR = false;
    CString m_strValue[4];
    CString m_strMessage;
    UINT m_nArrivalMessage = 0;
    double m_dZone = kDefaultZone;
};
