/*
 * Carries calls between a host, which knows a control only as an OrnControl with a table of
 * functions, and the C++ control behind it. A host call enters through a thunk, which finds the
 * COleControl, converts the variants and calls Invoke; events go the other way through the site's
 * FireEvent. Invoke asks the control's own tables first and the stock members after them.
 * AfxCreateControlFromTable makes controls by class id and hands out their interface objects.
 */
#include "olecontrol.h"
#include "controlregistry.h"

namespace {
// The cast holds only while base is the first member of COleControlAbi, so that both share one
// address.
COleControl* SelfOf(OrnControl* self) { return reinterpret_cast<COleControlAbi*>(self)->self; }

// No exception of a control crosses into its host.
int32_t InvokeThunk(OrnControl* self, int32_t dispid, int32_t kind, const OrnVariant* args, int32_t argc,
                    OrnVariant* result) {
    try {
        COleControl* control = SelfOf(self);
        COleVariantArray values;
        for (int32_t i = 0; i < argc; ++i) values.push_back(COleVariant::FromAbi(args[i]));
        COleVariant out;
        LONG status = control->Invoke(dispid, WORD(kind), values, out);
        // The host may pass a null result when it wants no value back.
        if (result) out.ToAbiResult(*result);
        return status;
    } catch (...) {
        return E_FAIL;
    }
}

void* WidgetThunk(OrnControl* self) { return SelfOf(self)->GetControlWidget(); }

void DestroyThunk(OrnControl* self) {
    try {
        delete SelfOf(self);
    } catch (...) {
    }
}

const OrnControlVtbl g_vtbl = {&InvokeThunk, &WidgetThunk, &DestroyThunk};
}  // namespace

COleControl::COleControl(const OrnControlSite* site) : m_site(site) {
    m_abi.base.vtbl = &g_vtbl;
    m_abi.self = this;
}

// The QPointer turns null if a parent window has already deleted the widget, so it is not deleted
// twice.
COleControl::~COleControl() { delete m_widget.data(); }

void COleControl::FireEvent(DISPID dispid, const COleVariantArray& args) {
    if (!m_site || !m_site->FireEvent) return;
    std::vector<OrnVariant> abi;
    abi.reserve(args.size());
    for (const COleVariant& a : args) abi.push_back(a.ToAbi());
    // The host gets a pointer into abi, which is gone once this method returns. Without a site or
    // its callback the event is dropped silently.
    m_site->FireEvent(m_site->context, dispid, abi.data(), int32_t(abi.size()));
}

LONG COleControl::OnDoVerb(LONG, QWidget*) { return DISP_E_MEMBERNOTFOUND; }

LONG COleControl::Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant& result) {
    auto call = [&](const std::map<DISPID, Entry>& table) -> LONG {
        auto it = table.find(dispid);
        return it == table.end() ? DISP_E_MEMBERNOTFOUND : it->second(args, result);
    };
    // For a verb, dispid carries the verb's number and the single argument the parent window's
    // pointer.
    if (kind == DISPATCH_VERB) {
        if (args.size() != 1) return DISP_E_BADPARAMCOUNT;
        return OnDoVerb(dispid, static_cast<QWidget*>(args[0].ToPointer()));
    }
    // The kind may combine flags, so the tables are tried in turn: method, getter, setter. Only
    // DISP_E_MEMBERNOTFOUND moves on; any other status, a wrong argument count included, is final.
    // An entry the control registers under a stock id therefore hides the stock member.
    LONG status = DISP_E_MEMBERNOTFOUND;
    if (kind & DISPATCH_METHOD) status = call(m_methods);
    if (status == DISP_E_MEMBERNOTFOUND && (kind & DISPATCH_PROPERTYGET)) status = call(m_getters);
    if (status == DISP_E_MEMBERNOTFOUND && (kind & DISPATCH_PROPERTYPUT)) status = call(m_setters);
    if (status != DISP_E_MEMBERNOTFOUND) return status;

    bool get = kind & DISPATCH_PROPERTYGET;
    bool put = kind & DISPATCH_PROPERTYPUT;
    auto colour = [&](COLORREF& value) -> LONG {
        // With both property flags set, the argument count decides: none reads, one writes.
        if (get && args.empty()) {
            result = COleVariant(LONG(value));
            return S_OK;
        }
        if (put && args.size() == 1) {
            LONG v = 0;
            if (!VariantTo(args[0], v)) return DISP_E_TYPEMISMATCH;
            value = COLORREF(v);
            return S_OK;
        }
        return DISP_E_BADPARAMCOUNT;
    };
    switch (dispid) {
    case DISPID_BACKCOLOR: return colour(m_backColor);
    case DISPID_FORECOLOR: return colour(m_foreColor);
    case DISPID_ENABLED:
        if (get && args.empty()) {
            result = COleVariant(m_enabled);
            return S_OK;
        }
        if (put && args.size() == 1) {
            if (!VariantTo(args[0], m_enabled)) return DISP_E_TYPEMISMATCH;
            if (m_widget) m_widget->setEnabled(m_enabled);
            return S_OK;
        }
        return DISP_E_BADPARAMCOUNT;
    case DISPID_ABOUTBOX:
        if (!(kind & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
        OnAboutBox();
        return S_OK;
    default: return DISP_E_MEMBERNOTFOUND;
    }
}

int32_t AfxCreateControlFromTable(const COleControlClass* classes, size_t count, const char* classId,
                                  const OrnControlSite* site, OrnControl** control) {
    if (!control) return E_FAIL;
    *control = nullptr;
    // Both sides are normalised, so ids are compared in one form. The first match settles the
    // call: if its create fails, later entries are not tried and the host's pointer stays null.
    CString wanted = AfxNormalizeClassId(classId ? classId : "");
    for (size_t i = 0; i < count; ++i) {
        if (AfxNormalizeClassId(classes[i].classId) != wanted) continue;
        try {
            COleControl* made = classes[i].create(site);
            if (!made) return E_FAIL;
            *control = made->GetAbiObject();
            return S_OK;
        } catch (...) {
            return E_FAIL;
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

std::vector<const char*> AfxControlClassIds(const COleControlClass* classes, size_t count) {
    std::vector<const char*> ids;
    // Only the pointers are copied, so the class id strings must outlive the list.
    for (size_t i = 0; i < count; ++i) ids.push_back(classes[i].classId);
    return ids;
}
