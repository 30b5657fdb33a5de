/*
 * Gives control wrappers one guarded path to the hosted control: Call, Get, Put and DoVerb all end
 * in Invoke, which checks that a control is there before it calls the hosting. The derived class
 * supplies the class id and the name used in the trace.
 */
#include "ornvik/machine/hosts/controlwrapper.h"
#include "framework/core/trace.h"
#include "framework/gui/controlsite.h"

IMPLEMENT_DYNAMIC(CControlWrapper, CWnd)

BOOL CControlWrapper::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                             CWnd* pParentWnd, UINT nID) {
    // The class name argument is ignored; GetClsid decides which control is created.
    if (CreateControl(GetClsid(), lpszWindowName, dwStyle, rect, pParentWnd, nID)) return TRUE;
    TRACE("%s: control not available: %s\n", GetWrapperName(), GetControlErrorText().c_str());
    return FALSE;
}

bool CControlWrapper::IsAvailable() const {
    const COleControlSite* site = GetControlSite();
    return site && site->HasControl();
}

LONG CControlWrapper::Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant* result) {
    // The result is cleared before anything can fail and filled only on S_OK, so a caller never
    // sees a stale value.
    if (result) *result = COleVariant();
    if (!IsAvailable()) return kControlNotAvailable;
    // The hosting writes the trace line of a failed call.
    COleVariant answer;
    const LONG status = InvokeHelper(dispid, kind, args, &answer);
    if (status == S_OK && result) *result = answer;
    return status;
}

LONG CControlWrapper::DoVerb(LONG verb, CWnd* parent) {
    // The verb number travels in the dispatch id's place, and the kind tells the two apart.
    return Invoke(verb, DISPATCH_VERB, {COleVariant::FromPointer(parent ? parent->GetSafeHwnd() : nullptr)}, nullptr);
}

LONG CControlWrapper::Call(DISPID dispid, std::initializer_list<COleVariant> args, COleVariant* result) {
    return Invoke(dispid, DISPATCH_METHOD, COleVariantArray(args), result);
}

LONG CControlWrapper::Get(DISPID dispid, COleVariant& result) {
    return Invoke(dispid, DISPATCH_PROPERTYGET, {}, &result);
}

LONG CControlWrapper::Put(DISPID dispid, const COleVariant& value) {
    return Invoke(dispid, DISPATCH_PROPERTYPUT, {value}, nullptr);
}

COleVariant CControlWrapper::CallValue(DISPID dispid, std::initializer_list<COleVariant> args) {
    COleVariant v;
    // The status is dropped, so an empty variant can mean a failed call or a method without a
    // result.
    Call(dispid, args, &v);
    return v;
}

COleVariant CControlWrapper::GetValue(DISPID dispid) {
    COleVariant v;
    Get(dispid, v);
    return v;
}
