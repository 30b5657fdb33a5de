// Small controls for the hosting tests: one with a method, two properties, a window, and events raised
// on a worker thread of its own; one that is its own framework window and tells its host when that
// window is destroyed.
#include <QLabel>
#include "framework/core/workerthread.h"
#include "framework/gui/olecontrol.h"
#include "framework/gui/wnd.h"

namespace {
constexpr const char* kClassId = "{5A1E0C41-7B2D-4C6E-9F10-2B3C4D5E6F70}";
constexpr const char* kWindowClassId = "{5A1E0C41-7B2D-4C6E-9F10-2B3C4D5E6F71}";

class CTestCtrl : public COleControl {
public:
    explicit CTestCtrl(const OrnControlSite* site) : COleControl(site) {
        DispMethod(1, &CTestCtrl::Add);
        DispProperty(2, &CTestCtrl::GetLabel, &CTestCtrl::SetLabel);
        DispMethod(3, &CTestCtrl::StartTicks);
        DispProperty(4, &CTestCtrl::GetCount, &CTestCtrl::SetCount);
        DispMethod(5, &CTestCtrl::Stamp);
        auto* label = new QLabel("test control");
        label->setObjectName("testcontrol-face");
        SetControlWidget(label);
    }
    ~CTestCtrl() override { m_worker.reset(); }

private:
    double Add(double a, double b) { return a + b; }
    CString GetLabel() { return m_label; }
    void SetLabel(CString label) {
        m_label = label;
        if (auto* l = qobject_cast<QLabel*>(GetControlWidget())) l->setText(QString::fromUtf8(label.c_str()));
    }
    LONG GetCount() { return m_count; }
    void SetCount(LONG count) { m_count = count; }
    COleDateTime Stamp(COleDateTime when, bool shift) { return COleDateTime(when.m_dt + (shift ? 1.0 : 0.0)); }
    // Event 1 Tick(short n, double value) n times from the worker, then event 2 Done(string).
    void StartTicks(short n) {
        m_worker = std::make_unique<CFunctionThread>([this, n](CWorkerThread&) {
            for (short i = 0; i < n; ++i) FireEvent(1, {COleVariant(i), COleVariant(i * 0.5)});
            FireEvent(2, {COleVariant("done")});
        });
        m_worker->Start();
    }

    CString m_label = "none";
    LONG m_count = 0;
    std::unique_ptr<CFunctionThread> m_worker;
};

// Event 1 Destroyed(long count): its window's destroy handler ran, count times in all.
class CWindowTestCtrl : public COleControl, public CWnd {
public:
    explicit CWindowTestCtrl(const OrnControlSite* site) : COleControl(site) {
        Create(nullptr, "window test control", WS_CHILD, CRect(0, 0, 10, 10), nullptr, 0);
        SetControlWidget(GetSafeHwnd());
    }
    ~CWindowTestCtrl() override {
        if (IsWindow()) DestroyWindow();
    }

protected:
    void OnDestroy() override {
        FireEvent(1, {COleVariant(LONG(++m_destroyed))});
        CWnd::OnDestroy();
    }

private:
    LONG m_destroyed = 0;
};

COleControl* CreateTestCtrl(const OrnControlSite* site) { return new CTestCtrl(site); }
COleControl* CreateWindowTestCtrl(const OrnControlSite* site) { return new CWindowTestCtrl(site); }

const COleControlClass kClasses[] = {{kClassId, &CreateTestCtrl}, {kWindowClassId, &CreateWindowTestCtrl}};
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
