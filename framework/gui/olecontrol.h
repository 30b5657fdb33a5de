// The base of a control in a control library: methods and properties by dispatch id, the stock
// colours and Enabled, events to the host from any thread, and an optional window for the host to
// place. A library lists its classes with ORNVIK_CONTROL_MODULE.
#pragma once
#include <functional>
#include <iterator>
#include <map>
#include <vector>
#include <QPointer>
#include <QWidget>
#include "controlabi.h"
#include "dispatchcall.h"
#include "variant.h"

class COleControl;

// The interface object of a control: the host holds the OrnControl, which leads to the C++ object.
struct COleControlAbi {
    OrnControl base;
    COleControl* self;
};

class COleControl {
public:
    explicit COleControl(const OrnControlSite* site);
    virtual ~COleControl();
    COleControl(const COleControl&) = delete;
    COleControl& operator=(const COleControl&) = delete;

    OrnControl* GetAbiObject() { return &m_abi.base; }
    // Any thread; the host hands the event to its user-interface thread.
    void FireEvent(DISPID dispid, const COleVariantArray& args = {});

    // On the host's user-interface thread: the tables, then the stock members.
    virtual LONG Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant& result);
    QWidget* GetControlWidget() const { return m_widget; }

protected:
    template <class T, class R, class... A>
    void DispMethod(DISPID dispid, R (T::*fn)(A...)) {
        m_methods[dispid] = [this, fn](const COleVariantArray& args, COleVariant& result) {
            return AfxInvokeWithVariants(static_cast<T*>(this), fn, args, &result);
        };
    }
    template <class T, class G, class S>
    void DispProperty(DISPID dispid, G (T::*get)(), void (T::*set)(S)) {
        m_getters[dispid] = [this, get](const COleVariantArray& args, COleVariant& result) {
            return AfxInvokeWithVariants(static_cast<T*>(this), get, args, &result);
        };
        m_setters[dispid] = [this, set](const COleVariantArray& args, COleVariant&) {
            return AfxInvokeWithVariants(static_cast<T*>(this), set, args, nullptr);
        };
    }
    // The control's window; deleted with the control unless the host's window took it first.
    void SetControlWidget(QWidget* widget) { m_widget = widget; }
    // The stock AboutBox method.
    virtual void OnAboutBox() {}
    // A verb the host invokes, with the window to parent what it shows; DISP_E_MEMBERNOTFOUND for a verb
    // the control does not have.
    virtual LONG OnDoVerb(LONG verb, QWidget* parent);

    COLORREF m_backColor = RGB(255, 255, 255);
    COLORREF m_foreColor = RGB(0, 0, 0);
    bool m_enabled = true;

private:
    using Entry = std::function<LONG(const COleVariantArray&, COleVariant&)>;
    COleControlAbi m_abi;
    const OrnControlSite* m_site;
    QPointer<QWidget> m_widget;
    std::map<DISPID, Entry> m_methods;
    std::map<DISPID, Entry> m_getters;
    std::map<DISPID, Entry> m_setters;
};

// One class a control library makes.
struct COleControlClass {
    const char* classId;
    COleControl* (*create)(const OrnControlSite* site);
};

// The create function of a control class T that makes its own window (T::CreateControlWindow); null when
// the window cannot be made.
template <class T>
COleControl* AfxNewWindowedControl(const OrnControlSite* site) {
    auto* control = new T(site);
    if (!control->CreateControlWindow()) {
        delete control;
        return nullptr;
    }
    return control;
}

// The work of a library's entry points, over its table of classes.
int32_t AfxCreateControlFromTable(const COleControlClass* classes, size_t count, const char* classId,
                                  const OrnControlSite* site, OrnControl** control);
std::vector<const char*> AfxControlClassIds(const COleControlClass* classes, size_t count);

#define ORNVIK_CONTROL_MODULE(classes)                                                              \
    namespace {                                                                                     \
    int32_t OrnvikCreateControl(const char* classId, const OrnControlSite* site, OrnControl** control) { \
        return AfxCreateControlFromTable(classes, std::size(classes), classId, site, control);      \
    }                                                                                               \
    }                                                                                               \
    extern "C" __attribute__((visibility("default"))) const OrnControlModule* OrnGetControlModule() { \
        static const std::vector<const char*> ids = AfxControlClassIds(classes, std::size(classes)); \
        static const OrnControlModule module = {ORN_CONTROL_ABI_VERSION, int32_t(ids.size()), ids.data(), \
                                                &OrnvikCreateControl};                              \
        return &module;                                                                             \
    }
