/*
 * Hosts a control from a separately built library inside an ordinary window and checks the way
 * there and back: the class id is looked up in the registration file, the library is loaded, calls
 * go out by dispatch id, and events return through the host's message map. The fixture supplies
 * the host window, whose handlers only record what they receive. Registration is a separate step
 * that each test takes when it needs it, because some tests first check what happens without it.
 * One test skips the host and drives the control table directly with a control class defined here;
 * the last one creates the control from a dialog template.
 */
#include <gtest/gtest.h>
#include "framework/gui/controlsite.h"
#include <QLabel>
#include <filesystem>
#include <thread>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/modal.h"
#include "framework/gui/dispatchcall.h"
#include "framework/gui/olecontrol.h"
#include "framework/gui/winapp.h"
#include "framework/gui/wnd.h"
#include "framework/gui/tests/support/guitest.h"
#include "testhome.h"

namespace {
constexpr const char* kTestClass = "{5A1E0C41-7B2D-4C6E-9F10-2B3C4D5E6F70}";
constexpr const char* kWindowTestClass = "{5A1E0C41-7B2D-4C6E-9F10-2B3C4D5E6F71}";
constexpr UINT IDC_TEST = 6;
constexpr UINT IDC_WINDOW_TEST = 7;

// The host's wrapper: typed members that call the control by dispatch id.
class CTestWrapper : public CWnd {
public:
    // The result says only whether a control was made. The reason for a failure stays with the
    // wrapper and is read through GetControlError and GetControlErrorText.
    BOOL Create(CWnd* parent, UINT id) {
        return CreateControl(kTestClass, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 99, 12), parent, id);
    }
    // On a wrapper that holds no control the result converts to 0.0, so the value alone does not
    // tell a failed call from a sum of zero.
    double Add(double a, double b) { return InvokeMethod(1, {a, b}).ToDouble(); }
    CString GetLabel() { return GetProperty(2).ToString(); }
    void SetLabel(const char* label) { SetProperty(2, label); }
    void StartTicks(short n) { InvokeMethod(3, {n}); }
    LONG GetCount() { return GetProperty(4).ToLong(); }
    void SetCount(LONG n) { SetProperty(4, n); }
};

class CHostWnd : public CWnd {
public:
    std::vector<std::pair<short, double>> m_ticks;
    std::vector<CString> m_done;
    std::vector<LONG> m_destroyed;
    // Latched by the first tick that arrives on a thread other than m_uiThread; nothing resets it.
    bool m_offThread = false;

protected:
    void OnTick(short n, double value) {
        m_ticks.emplace_back(n, value);
        if (std::this_thread::get_id() != m_uiThread) m_offThread = true;
    }
    void OnDone(CString text) { m_done.push_back(text); }
    void OnDestroyed(LONG count) { m_destroyed.push_back(count); }
    DECLARE_MESSAGE_MAP()

private:
    // Taken while the host is constructed, so the fixture has to be built on the user interface
    // thread for the comparison in OnTick to mean anything.
    std::thread::id m_uiThread = std::this_thread::get_id();
};
// Events are matched by control id and event id together: event 1 exists for both controls, and
// the control id decides between OnTick and OnDestroyed.
BEGIN_MESSAGE_MAP(CHostWnd, CWnd)
    ON_EVENT(IDC_TEST, 1, OnTick)
    ON_EVENT(IDC_TEST, 2, OnDone)
    ON_EVENT(IDC_WINDOW_TEST, 1, OnDestroyed)
END_MESSAGE_MAP()

// A control whose own window may fail; counts its ends.
class CWindowedCtrl : public COleControl {
public:
    explicit CWindowedCtrl(const OrnControlSite* site) : COleControl(site) {}
    ~CWindowedCtrl() override { ++ended; }
    // The answer decides the fate of the new object: when it is false, creation ends in E_FAIL and
    // the control is deleted again.
    BOOL CreateControlWindow() { return windowMade; }

    // Both members are static because the table function makes the object itself, so a test has no
    // instance to prepare or to ask after its end. They keep their values between tests and must
    // be set before use.
    static inline bool windowMade = true;
    static inline int ended = 0;
};

class HostingTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    }
    // ASSERT_EQ needs a function that returns void, and on failure it leaves only this helper, not
    // the calling test.
    void Register() {
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(ORNVIK_TEST_CONTROL, &error), CTL_OK) << error;
    }
    CHostWnd host;
};
}  // namespace

TEST_F(HostingTest, RegistrationWritesAndRemovesTheClassEntry) {
    Register();
    CProfile file(AfxGetControlRegistrationFile());
    CString path = file.GetProfileString(kControlsSection, kTestClass, "");
    // The entry holds the canonical path, with links and relative parts resolved, so the expected
    // value must be resolved the same way.
    EXPECT_EQ(path, std::filesystem::canonical(ORNVIK_TEST_CONTROL).string());
    // The lookup takes the class id in lower case and without braces and still finds the entry
    // written for kTestClass.
    EXPECT_EQ(AfxGetRegisteredControlLibrary("5a1e0c41-7b2d-4c6e-9f10-2b3c4d5e6f70"), path);
    // Unregistering goes by library path, not by class id; afterwards the class lookup answers
    // with an empty string.
    ASSERT_EQ(AfxUnregisterControlLibrary(ORNVIK_TEST_CONTROL), CTL_OK);
    EXPECT_TRUE(AfxGetRegisteredControlLibrary(kTestClass).IsEmpty());
}

TEST_F(HostingTest, AControlIsCreatedByClassAndCalledByDispatchId) {
    Register();
    CTestWrapper ctl;
    ASSERT_TRUE(ctl.Create(&host, IDC_TEST)) << ctl.GetControlErrorText();
    EXPECT_EQ(ctl.GetControlError(), CTL_OK);
    EXPECT_DOUBLE_EQ(ctl.Add(2.25, 0.5), 2.75);
    EXPECT_EQ(ctl.GetLabel(), "none");
    ctl.SetLabel("X-Axis");
    EXPECT_EQ(ctl.GetLabel(), "X-Axis");
    ctl.SetCount(41);
    EXPECT_EQ(ctl.GetCount(), 41);
    // Stock colour property kept by the control's base.
    EXPECT_EQ(ctl.SetProperty(DISPID_BACKCOLOR, LONG(RGB(1, 2, 3))), S_OK);
    EXPECT_EQ(ctl.GetProperty(DISPID_BACKCOLOR).ToLong(), LONG(RGB(1, 2, 3)));
    // A date and a flag passed as a long that the control takes as true.
    COleVariant stamped;
    EXPECT_EQ(ctl.InvokeHelper(5, DISPATCH_METHOD, {COleDateTime(2024, 3, 1, 12, 0, 0), LONG(2)}, &stamped), S_OK);
    // The date that went in is the 1st of March and the one that comes back falls on the 2nd,
    // which shows that the date survives as an argument and as a result.
    EXPECT_EQ(COleDateTime(stamped.ToDate()).GetDay(), 2);

    // Three calls that must fail, each with its own code: one argument where member 1 takes two, a
    // text where it takes a number, and a member id that does not exist. The result variant has to
    // stay empty through all of them.
    COleVariant out;
    EXPECT_EQ(ctl.InvokeHelper(1, DISPATCH_METHOD, {1.0}, &out), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(ctl.InvokeHelper(1, DISPATCH_METHOD, {"one", 2.0}, &out), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(ctl.InvokeHelper(99, DISPATCH_METHOD, {}, &out), DISP_E_MEMBERNOTFOUND);
    EXPECT_TRUE(out.IsEmpty());

    // The control's own window is placed as the host's child with the control id.
    QWidget* face = ctl.GetSafeHwnd();
    ASSERT_NE(face, nullptr);
    // The object name is the control id as text, here IDC_TEST, which is 6.
    EXPECT_EQ(face->objectName(), "6");
    EXPECT_EQ(face->parentWidget(), host.GetClientWidget());
    // The widget shows the text given to SetLabel above, so the property reached the control's
    // window and not just a stored value.
    EXPECT_EQ(qobject_cast<QLabel*>(face)->text(), "X-Axis");
    EXPECT_EQ(host.GetDlgItem(IDC_TEST), &ctl);
}

TEST_F(HostingTest, EventsRaisedOnAControlThreadArriveOnTheUserInterfaceThread) {
    Register();
    CTestWrapper ctl;
    ASSERT_TRUE(ctl.Create(&host, IDC_TEST)) << ctl.GetControlErrorText();
    // The loop below pumps messages until the Done text is in. The count of 50 checked straight
    // after it relies on Done arriving behind the last tick.
    ctl.StartTicks(50);
    while (host.m_done.empty()) AfxPumpUntilIdle();
    ASSERT_EQ(host.m_ticks.size(), 50u);
    // Tick i carries the value i * 0.5, so the last one is 49 with 24.5. Comparing by position
    // also proves that the order was kept.
    for (short i = 0; i < 50; ++i) {
        EXPECT_EQ(host.m_ticks[size_t(i)].first, i);
        EXPECT_DOUBLE_EQ(host.m_ticks[size_t(i)].second, i * 0.5);
    }
    EXPECT_FALSE(host.m_offThread);
    EXPECT_EQ(host.m_done, std::vector<CString>{"done"});
    // The site object outlives the window and can still be asked, but it no longer holds a
    // control.
    ctl.DestroyWindow();
    EXPECT_FALSE(ctl.GetControlSite()->HasControl());
}

TEST_F(HostingTest, AControlThatCannotBeHadGivesAClearErrorAndItsWrapperAnswersZero) {
    // Nothing is registered yet, so creation already ends at the class lookup.
    CTestWrapper unregistered;
    EXPECT_FALSE(unregistered.Create(&host, IDC_TEST));
    EXPECT_EQ(unregistered.GetControlError(), CTL_E_NOTREGISTERED);
    // Find gives -1 when the text is absent, so this requires the message to name the class.
    EXPECT_NE(unregistered.GetControlErrorText().Find(kTestClass), -1) << unregistered.GetControlErrorText();
    EXPECT_FALSE(unregistered.IsWindow());
    EXPECT_EQ(unregistered.Add(1, 2), 0.0);
    EXPECT_TRUE(unregistered.GetLabel().IsEmpty());
    // Setting a property reports the missing control through its result code, while the typed
    // reads above fall back to zero and an empty string.
    EXPECT_EQ(unregistered.SetProperty(4, LONG(3)), E_FAIL);

    CProfile file(AfxGetControlRegistrationFile());
    // The entry is written by hand and points to a file that is not there: the class now counts as
    // registered, and the failure moves on to loading, with a different code and the path in the
    // message.
    CString missing = TestHome() + "/gone/libstagera.so";
    file.WriteProfileString(kControlsSection, kTestClass, missing.c_str());
    CTestWrapper notLoaded;
    EXPECT_FALSE(notLoaded.Create(&host, IDC_TEST));
    EXPECT_EQ(notLoaded.GetControlError(), CTL_E_LOADFAILED);
    EXPECT_NE(notLoaded.GetControlErrorText().Find(missing.c_str()), -1) << notLoaded.GetControlErrorText();

    CString error;
    // The framework's own library exists but offers no controls, so registration refuses it with a
    // code of its own.
    EXPECT_EQ(AfxRegisterControlLibrary(ORNVIK_GUI_LIBRARY, &error), CTL_E_NOTCONTROLLIBRARY);
    EXPECT_NE(error.Find("is not a control library"), -1) << error;

    Register();
    CWnd other;
    EXPECT_FALSE(other.CreateControl("{00000000-0000-0000-0000-000000000001}", "", WS_CHILD, CRect(), &host, 7));
    EXPECT_EQ(other.GetControlError(), CTL_E_NOTREGISTERED);
}

TEST(ControlTable, AControlWhoseWindowFailsIsDeletedAndNotHandedOut) {
    const COleControlClass classes[] = {{kTestClass, &AfxNewWindowedControl<CWindowedCtrl>}};
    OrnControl* made = nullptr;
    // The counter is shared by all instances, so it is set back before the first control is made.
    CWindowedCtrl::ended = 0;
    CWindowedCtrl::windowMade = false;
    EXPECT_EQ(AfxCreateControlFromTable(classes, 1, kTestClass, nullptr, &made), E_FAIL);
    EXPECT_EQ(made, nullptr);
    // One end without any call to Destroy here: the table function deleted the control whose
    // window failed and left the out pointer null.
    EXPECT_EQ(CWindowedCtrl::ended, 1);

    CWindowedCtrl::windowMade = true;
    ASSERT_EQ(AfxCreateControlFromTable(classes, 1, kTestClass, nullptr, &made), S_OK);
    ASSERT_NE(made, nullptr);
    // Still 1, since the second control is alive and now belongs to the caller, who ends it
    // through its function table.
    EXPECT_EQ(CWindowedCtrl::ended, 1);
    made->vtbl->Destroy(made);
    EXPECT_EQ(CWindowedCtrl::ended, 2);
}

TEST_F(HostingTest, AHostedControlsOwnWindowIsDestroyedOnceHoweverItsHostLetsItGo) {
    Register();
    // The lambda returns nothing because ASSERT_TRUE may only be used where the function returns
    // void.
    auto create = [&](CWnd& wrapper) {
        ASSERT_TRUE(wrapper.CreateControl(kWindowTestClass, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &host,
                                          IDC_WINDOW_TEST))
            << wrapper.GetControlErrorText();
        EXPECT_EQ(host.GetDlgItem(IDC_WINDOW_TEST), &wrapper) << "the host's window answers for the widget";
    };
    // The wrapper destroyed, the wrapper deleted, the host destroyed with the wrapper in it.
    {
        CWnd wrapper;
        create(wrapper);
        wrapper.DestroyWindow();
        EXPECT_FALSE(wrapper.GetControlSite()->HasControl());
    }
    // One entry is the proof of a single destruction; a second one would raise the event again and
    // lengthen the list. The list is cleared afterwards so that the next way of ending starts from
    // empty.
    EXPECT_EQ(host.m_destroyed, std::vector<LONG>{1});
    host.m_destroyed.clear();
    {
        // Here no DestroyWindow is called; leaving the scope must end the control through the
        // wrapper's destructor.
        CWnd wrapper;
        create(wrapper);
    }
    EXPECT_EQ(host.m_destroyed, std::vector<LONG>{1});
    host.m_destroyed.clear();
    // Declared in the outer scope so that the wrapper still exists while its host is destroyed.
    CWnd wrapper;
    create(wrapper);
    host.DestroyWindow();
    // The host object is a member of the fixture, so its list can still be read after its window
    // is gone. The wrapper's destructor runs only after this check.
    EXPECT_EQ(host.m_destroyed, std::vector<LONG>{1});
}

namespace {
constexpr UINT IDD_HOSTING = 9611;
// The object is there for what its constructor does: it makes the template known, so that a
// CDialog can be built from the id alone. For the control item the text field carries the class
// id.
const CDialogTemplateRegistration kHostingDialog({IDD_HOSTING, "hosting", 160, 80, {
    {DlgItemKind::DefPushButton, IDOK, "OK", 10, 10, 50, 14},
    {DlgItemKind::OleControl, int(IDC_TEST), kTestClass, 10, 40, 140, 30},
}});
}  // namespace

TEST_F(HostingTest, ADialogTemplateHostsItsControlOrTheDialogIsNotCreated) {
    int shown = 0;
    // Stands in for the user: it is called while the dialog is open, and what it returns becomes
    // the result of DoModal.
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        ++shown;
        CWnd* item = r.window->GetDlgItem(IDC_TEST);
        EXPECT_NE(item, nullptr);
        // ASSERT_NE cannot be used in a lambda that returns a value, so a missing item is reported
        // above and the dialog is closed here before the pointer is used.
        if (!item) return IDCANCEL;
        EXPECT_TRUE(item->GetControlSite() && item->GetControlSite()->HasControl());
        EXPECT_EQ(item->GetSafeHwnd()->parentWidget(), r.window->GetSafeHwnd());
        EXPECT_TRUE(item->GetSafeHwnd()->isVisibleTo(r.window->GetSafeHwnd()));
        // The template gives position and size, 10, 40, 140, 30, while CRect takes corners: 10 +
        // 140 = 150 and 40 + 30 = 70.
        const CRect place = AfxMapDialogRect(CRect(10, 40, 150, 70));
        EXPECT_EQ(item->GetSafeHwnd()->geometry(), QRect(place.left, place.top, place.Width(), place.Height()));
        EXPECT_EQ(qobject_cast<QLabel*>(item->GetSafeHwnd())->text(), "test control");
        return IDOK;
    });
    // Without the registration the dialog is not created at all: DoModal gives -1 and the
    // responder is never called.
    CDialog unregistered(IDD_HOSTING);
    EXPECT_EQ(unregistered.DoModal(), -1);
    EXPECT_EQ(shown, 0);
    Register();
    // Two runs show that the template can give a second dialog its control after the first dialog
    // has been destroyed.
    for (int run = 0; run < 2; ++run) {
        CDialog dialog(IDD_HOSTING);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_FALSE(dialog.IsWindow());
    }
    EXPECT_EQ(shown, 2);
}
