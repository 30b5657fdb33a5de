#include "controlsite.h"
#include <QCoreApplication>
#include <QEvent>
#include "framework/core/trace.h"
#include "controlregistry.h"
#include "wndimpl.h"

namespace {
class ControlEvent : public QEvent {
public:
    ControlEvent(DISPID dispid, COleVariantArray args) : QEvent(Type()), m_dispid(dispid), m_args(std::move(args)) {}
    static QEvent::Type Type() {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    DISPID m_dispid;
    COleVariantArray m_args;
};

// Receives on the user-interface thread the events a control raised on its own threads.
class EventReceiver : public QObject {
public:
    explicit EventReceiver(std::function<void(DISPID, const COleVariantArray&)> deliver)
        : m_deliver(std::move(deliver)) {}
    bool event(QEvent* e) override {
        if (e->type() != ControlEvent::Type()) return QObject::event(e);
        auto* ce = static_cast<ControlEvent*>(e);
        m_deliver(ce->m_dispid, ce->m_args);
        return true;
    }

private:
    std::function<void(DISPID, const COleVariantArray&)> m_deliver;
};
}  // namespace

COleControlSite::COleControlSite(CWnd* container, UINT nID)
    : m_container(container), m_nID(nID), m_uiThread(std::this_thread::get_id()) {
    m_abiSite.context = this;
    m_abiSite.FireEvent = &COleControlSite::FireEventThunk;
}

COleControlSite::~COleControlSite() { Close(); }

int COleControlSite::CreateControl(const CString& classId, CString& errorText) {
    Close();
    CString id = AfxNormalizeClassId(classId);
    CString library = AfxGetRegisteredControlLibrary(id);
    if (library.IsEmpty()) {
        errorText = AfxFormatControlError(CTL_E_NOTREGISTERED, id, {});
        return CTL_E_NOTREGISTERED;
    }
    const OrnControlModule* module = nullptr;
    if (int error = AfxLoadControlModule(library, &module, &errorText); error != CTL_OK) return error;
    const char* moduleId = nullptr;
    for (int i = 0; i < module->classCount; ++i)
        if (AfxNormalizeClassId(module->classIds[i]) == id) moduleId = module->classIds[i];
    if (!moduleId) {
        errorText = AfxFormatControlError(CTL_E_CLASSNOTAVAILABLE, id, library);
        return CTL_E_CLASSNOTAVAILABLE;
    }
    m_receiver = new EventReceiver([this](DISPID dispid, const COleVariantArray& args) { DeliverEvent(dispid, args); });
    OrnControl* control = nullptr;
    int32_t status = module->CreateControl(moduleId, &m_abiSite, &control);
    if (status != ORN_S_OK || !control) {
        if (control) control->vtbl->Destroy(control);
        delete m_receiver;
        m_receiver = nullptr;
        errorText =
            AfxFormatControlError(CTL_E_CREATEFAILED, id, library, FormatString("error 0x%08X", unsigned(status)));
        return CTL_E_CREATEFAILED;
    }
    m_control = control;
    return CTL_OK;
}

LONG COleControlSite::Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant* result) {
    if (result) *result = COleVariant();
    if (!m_control) return E_FAIL;
    std::vector<OrnVariant> abiArgs;
    abiArgs.reserve(args.size());
    for (const COleVariant& a : args) abiArgs.push_back(a.ToAbi());
    OrnVariant out{};
    LONG status = m_control->vtbl->Invoke(m_control, dispid, kind, abiArgs.data(), int32_t(abiArgs.size()), &out);
    COleVariant value = COleVariant::TakeAbi(out);
    if (status != S_OK) {
        TRACE("control %u: call %d failed (0x%08X)", m_nID, int(dispid), unsigned(status));
        return status;
    }
    if (result) *result = value;
    return S_OK;
}

QWidget* COleControlSite::GetControlWidget() const {
    return m_control ? static_cast<QWidget*>(m_control->vtbl->GetWidget(m_control)) : nullptr;
}

void COleControlSite::SetControlWindow(CWnd* window) { m_controlWindow = window ? window->Impl() : nullptr; }

void COleControlSite::Close() {
    if (OrnControl* control = m_control) {
        m_control = nullptr;
        // The control's window closes as it does alone (a machine control stops the machine there); the
        // widget now answers to the host's window, so the window object gets its destroy from here.
        if (CWndImpl* own = m_controlWindow; own && own->m_widget) {
            own->m_owner->WindowProc(WM_DESTROY, 0, 0);
            own->Unbind();
        }
        m_controlWindow = nullptr;
        // The control stops its threads here, so that no event follows.
        control->vtbl->Destroy(control);
    }
    delete m_receiver;
    m_receiver = nullptr;
}

void COleControlSite::FireEventThunk(void* context, int32_t dispid, const OrnVariant* args, int32_t argc) {
    auto* site = static_cast<COleControlSite*>(context);
    COleVariantArray values;
    for (int32_t i = 0; i < argc; ++i) values.push_back(COleVariant::FromAbi(args[i]));
    if (std::this_thread::get_id() == site->m_uiThread) {
        site->DeliverEvent(dispid, values);
        return;
    }
    if (site->m_receiver) QCoreApplication::postEvent(site->m_receiver, new ControlEvent(dispid, std::move(values)));
}

void COleControlSite::DeliverEvent(DISPID dispid, const COleVariantArray& args) {
    if (!m_container || !m_container->IsWindow()) return;
    AfxNoteActivity();
    if (!m_container->OnControlEvent(m_nID, dispid, args))
        TRACE("control %u: event %d has no handler", m_nID, int(dispid));
    if (CWnd* top = m_container->GetTopLevelParent()) top->Impl()->ScheduleIdleUpdate(false);
}

// CWnd's hosting calls

BOOL CWnd::CreateControl(const char* classId, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                         CWnd* pParentWnd, UINT nID) {
    m_impl->m_controlError = CTL_OK;
    m_impl->m_controlErrorText.Empty();
    if (IsWindow() || !pParentWnd || !pParentWnd->GetClientWidget()) {
        m_impl->m_controlError = CTL_E_CREATEFAILED;
        m_impl->m_controlErrorText =
            AfxFormatControlError(CTL_E_CREATEFAILED, classId ? classId : "", {}, "no parent window");
        return FALSE;
    }
    auto site = std::make_unique<COleControlSite>(pParentWnd, nID);
    CString error;
    int code = site->CreateControl(classId ? classId : "", error);
    if (code != CTL_OK) {
        m_impl->m_controlError = code;
        m_impl->m_controlErrorText = error;
        return FALSE;
    }
    QWidget* parent = pParentWnd->GetClientWidget();
    QWidget* w = site->GetControlWidget();
    site->SetControlWindow(FromHandlePermanent(w));
    bool owned = !w;
    if (!w) w = new CWndWidget(this, parent);
    else w->setParent(parent);
    w->setObjectName(QString::number(nID));
    w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (lpszWindowName) w->setWindowTitle(ToQt(lpszWindowName));
    m_impl->m_site = std::move(site);
    m_impl->Bind(w, owned, false);
    w->setVisible(dwStyle & WS_VISIBLE);
    return TRUE;
}

COleControlSite* CWnd::GetControlSite() const { return m_impl->m_site.get(); }

int CWnd::GetControlError() const { return m_impl->m_controlError; }

CString CWnd::GetControlErrorText() const { return m_impl->m_controlErrorText; }

LONG CWnd::InvokeHelper(DISPID dispid, WORD wFlags, const COleVariantArray& args, COleVariant* pResult) {
    if (!m_impl->m_site || !m_impl->m_site->HasControl()) {
        if (pResult) *pResult = COleVariant();
        return E_FAIL;
    }
    return m_impl->m_site->Invoke(dispid, wFlags, args, pResult);
}

COleVariant CWnd::InvokeMethod(DISPID dispid, std::initializer_list<COleVariant> args) {
    COleVariant result;
    InvokeHelper(dispid, DISPATCH_METHOD, COleVariantArray(args), &result);
    return result;
}

COleVariant CWnd::GetProperty(DISPID dispid) {
    COleVariant result;
    InvokeHelper(dispid, DISPATCH_PROPERTYGET, {}, &result);
    return result;
}

LONG CWnd::SetProperty(DISPID dispid, const COleVariant& value) {
    return InvokeHelper(dispid, DISPATCH_PROPERTYPUT, {value}, nullptr);
}

BOOL CWnd::OnControlEvent(UINT nID, DISPID dispid, const COleVariantArray& args) {
    AfxCallArgs call;
    call.id = nID;
    call.extra = const_cast<COleVariantArray*>(&args);
    return DispatchToMap(WM_CONTROLEVENT, dispid, call);
}
