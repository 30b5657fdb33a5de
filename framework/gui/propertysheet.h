// A property sheet: pages under tabs with OK, Cancel and Apply, or a wizard with Back, Next and
// Finish. Run modally through the modal seam or modeless.
#pragma once
#include <vector>
#include "propertypage.h"
#include "wnd.h"

constexpr int ID_APPLY_NOW = 0x3021;
constexpr int ID_WIZBACK = 0x3023;
constexpr int ID_WIZNEXT = 0x3024;
constexpr int ID_WIZFINISH = 0x3025;

constexpr DWORD PSWIZB_BACK = 0x1;
constexpr DWORD PSWIZB_NEXT = 0x2;
constexpr DWORD PSWIZB_FINISH = 0x4;
constexpr DWORD PSWIZB_DISABLEDFINISH = 0x8;

constexpr int PSBTN_BACK = 0;
constexpr int PSBTN_NEXT = 1;
constexpr int PSBTN_FINISH = 2;
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;

constexpr DWORD PSH_NOAPPLYNOW = 0x0080;

struct PROPSHEETHEADER {
    DWORD dwFlags = 0;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(const char* pszCaption = "", CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Pages belong to the caller; they are added in order.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Leaves the active page (OnKillActive) and activates that one; FALSE when either refuses.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);

    void SetWizardMode() { m_bWizard = true; }
    bool IsWizard() const { return m_bWizard; }
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(const char* text);
    void SetTitle(const char* text);
    // Acts as a click on the button would (PSBTN_...).
    BOOL PressButton(int nButton);
    // Disables Cancel and renames OK "Close".
    void CancelToClose();
    // Enables Apply.
    void SetModified(BOOL bChanged);

    // IDOK, IDCANCEL, or ID_WIZFINISH for a finished wizard; -1 when it cannot be created.
    virtual INT_PTR DoModal();
    BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = 0);
    virtual BOOL OnInitDialog();
    void EndDialog(int nEndID);

    PROPSHEETHEADER m_psh;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool BuildSheet(CWnd* pParentWnd, bool asChild = false);
    // Activates the page without asking the active one; a wizard passes over a page that refuses
    // in the direction it moves.
    bool Activate(int nPage, int direction);
    bool ApplyPages();
    void OnOK();
    void OnApplyNow();
    void OnCancel();
    // Back (-1) or Next (+1): the page's answer decides where the wizard goes.
    void OnWizardStep(int direction);
    void OnWizardFinish();
    int IndexOfTemplate(UINT nIDTemplate) const;
    void UpdateTabs();

    std::vector<CPropertyPage*> m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    UINT m_nStartPage = 0;
    int m_nActive = -1;
    bool m_bWizard = false;
    int m_nModalResult = -1;
    bool m_bEnded = false;
    CString m_strFinishText;
};
