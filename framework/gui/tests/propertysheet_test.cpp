#include <gtest/gtest.h>
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
constexpr UINT IDD_PAGE_A = 9101, IDD_PAGE_B = 9102, IDD_PAGE_C = 9103;
constexpr int IDC_VALUE = 1100;

const CDialogTemplateRegistration kPageA(
    {IDD_PAGE_A, "Probes", 160, 80, {{DlgItemKind::Edit, IDC_VALUE, "", 7, 7, 60, 12}}});
const CDialogTemplateRegistration kPageB(
    {IDD_PAGE_B, "Tolerance", 160, 80, {{DlgItemKind::Edit, IDC_VALUE, "", 7, 7, 60, 12}}});
const CDialogTemplateRegistration kPageC(
    {IDD_PAGE_C, "Finish", 160, 80, {{DlgItemKind::Edit, IDC_VALUE, "", 7, 7, 60, 12}}});

class CValuePage : public CPropertyPage {
public:
    explicit CValuePage(UINT id) : CPropertyPage(id) {}
    double m_value = 1.0;
    std::vector<std::string> m_calls;
    LRESULT m_next = 0;
    LRESULT m_back = 0;
    DWORD m_buttons = PSWIZB_BACK | PSWIZB_NEXT;

    BOOL OnSetActive() override {
        m_calls.push_back("set");
        if (GetParentSheet()->IsWizard()) GetParentSheet()->SetWizardButtons(m_buttons);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        m_calls.push_back("kill");
        return CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override {
        m_calls.push_back("apply");
        return CPropertyPage::OnApply();
    }
    void OnReset() override { m_calls.push_back("reset"); }
    LRESULT OnWizardNext() override { return m_next; }
    LRESULT OnWizardBack() override { return m_back; }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_VALUE, m_value); }
};

class PropertySheetTest : public GuiTest {
protected:
    CValuePage a{IDD_PAGE_A}, b{IDD_PAGE_B}, c{IDD_PAGE_C};
};

CPropertySheet* SheetOf(CModalRequest& r) { return dynamic_cast<CPropertySheet*>(r.window); }
}  // namespace

TEST_F(PropertySheetTest, OkLeavesTheActivePageAndAppliesEveryPageThatWasShown) {
    CPropertySheet sheet("System Options", nullptr, 1);
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.AddPage(&c);
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        CPropertySheet* s = SheetOf(r);
        EXPECT_EQ(s->GetActiveIndex(), 1);
        b.SetDlgItemText(IDC_VALUE, "2.5");
        EXPECT_TRUE(s->SetActivePage(0));
        a.SetDlgItemText(IDC_VALUE, "7");
        PressButton(s, IDOK);
        return 0;
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(a.m_value, 7.0);
    EXPECT_DOUBLE_EQ(b.m_value, 2.5);
    EXPECT_EQ(b.m_calls, (std::vector<std::string>{"set", "kill", "apply"}));
    EXPECT_EQ(a.m_calls, (std::vector<std::string>{"set", "kill", "apply"}));
    // A page never shown is neither applied nor reset.
    EXPECT_TRUE(c.m_calls.empty());
}

TEST_F(PropertySheetTest, ABadValueKeepsThePageAndCancelResetsThePages) {
    CPropertySheet sheet("Options");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    int messages = 0;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            ++messages;
            return IDOK;
        }
        CPropertySheet* s = SheetOf(r);
        a.SetDlgItemText(IDC_VALUE, "x");
        EXPECT_FALSE(s->SetActivePage(1));
        EXPECT_EQ(s->GetActiveIndex(), 0);
        PressButton(s, IDOK);
        EXPECT_TRUE(s->IsWindow());
        // Apply is enabled only once a page says it changed.
        EXPECT_FALSE(s->GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
        a.SetModified();
        EXPECT_TRUE(s->GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
        s->PressButton(PSBTN_CANCEL);
        return 0;
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(messages, 2);
    EXPECT_DOUBLE_EQ(a.m_value, 1.0);
    EXPECT_EQ(a.m_calls.back(), "reset");
}

TEST_F(PropertySheetTest, AWizardFollowsThePagesAnswersToBackAndNext) {
    CPropertySheet sheet("Probes / Sensor Manager");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.AddPage(&c);
    sheet.SetWizardMode();
    a.m_next = IDD_PAGE_C;
    a.m_buttons = PSWIZB_NEXT;
    c.m_back = IDD_PAGE_A;
    c.m_buttons = PSWIZB_BACK | PSWIZB_FINISH;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        CPropertySheet* s = SheetOf(r);
        EXPECT_FALSE(s->GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
        s->PressButton(PSBTN_BACK);
        EXPECT_EQ(s->GetActiveIndex(), 0);
        s->PressButton(PSBTN_NEXT);
        EXPECT_EQ(s->GetActivePage(), &c);
        c.m_next = -1;
        s->PressButton(PSBTN_BACK);
        EXPECT_EQ(s->GetActivePage(), &a);
        a.m_next = -1;
        s->PressButton(PSBTN_NEXT);
        EXPECT_EQ(s->GetActivePage(), &a);
        a.m_next = 0;
        s->PressButton(PSBTN_NEXT);
        EXPECT_EQ(s->GetActivePage(), &b);
        b.m_next = 0;
        s->PressButton(PSBTN_NEXT);
        EXPECT_EQ(s->GetActivePage(), &c);
        EXPECT_TRUE(s->GetDlgItem(ID_WIZFINISH)->IsWindowEnabled());
        c.SetDlgItemText(IDC_VALUE, "3");
        s->PressButton(PSBTN_FINISH);
        return 0;
    });
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_TRUE(b.m_calls.size() >= 2);
    EXPECT_TRUE(std::find(c.m_calls.begin(), c.m_calls.end(), "apply") == c.m_calls.end());
}
