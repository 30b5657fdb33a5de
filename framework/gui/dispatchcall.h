// Calls a member function with automation values: each value is converted to the parameter's type
// and the result back to a value. Used by control method tables and by the hosts' event handlers.
#pragma once
#include <tuple>
#include <type_traits>
#include <utility>
#include "framework/core/trace.h"
#include "variant.h"

// Chooses what holds a converted argument during the call: the parameter type without reference
// and const, so a const T& parameter binds to a value in the tuple, not to a temporary.
template <class T>
struct AfxArgStorage {
    using type = std::remove_cvref_t<T>;
    static type& Get(type& v) { return v; }
};
// A bare pointer owns no text, so a CString in the tuple does. The pointer dies with the tuple
// when the call returns; a method that keeps the text must copy it.
template <>
struct AfxArgStorage<const char*> {
    using type = CString;
    static const char* Get(CString& s) { return s.c_str(); }
};
template <>
struct AfxArgStorage<const CString&> {
    using type = CString;
    static const CString& Get(CString& s) { return s; }
};

// Stops at the first value that does not convert. args[I] is not range-checked here, so the count
// must have been compared before.
template <class Tuple, std::size_t... I>
bool AfxConvertArgs(const COleVariantArray& args, Tuple& values, std::index_sequence<I...>) {
    return (VariantTo(args[I], std::get<I>(values)) && ...);
}

template <class R, class T, class Fn, class... A, std::size_t... I>
R AfxApplyArgs(T* obj, Fn fn, std::tuple<typename AfxArgStorage<A>::type...>& values, std::index_sequence<I...>) {
    return (obj->*fn)(AfxArgStorage<A>::Get(std::get<I>(values))...);
}

// S_OK, DISP_E_BADPARAMCOUNT or DISP_E_TYPEMISMATCH.
template <class T, class Fn, class R, class... A>
LONG AfxInvokeWith(T* obj, Fn fn, const COleVariantArray& args, COleVariant* result) {
    if (args.size() != sizeof...(A)) return DISP_E_BADPARAMCOUNT;
    std::tuple<typename AfxArgStorage<A>::type...> values;
    // Every value is converted before the call, so on a mismatch the method has not run and
    // *result is untouched.
    if (!AfxConvertArgs(args, values, std::index_sequence_for<A...>{})) return DISP_E_TYPEMISMATCH;
    if constexpr (std::is_void_v<R>) {
        AfxApplyArgs<R, T, Fn, A...>(obj, fn, values, std::index_sequence_for<A...>{});
        if (result) *result = COleVariant();
    } else {
        // Built even when result is null, so a non-void R must be convertible to COleVariant.
        COleVariant r(AfxApplyArgs<R, T, Fn, A...>(obj, fn, values, std::index_sequence_for<A...>{}));
        if (result) *result = r;
    }
    return S_OK;
}

template <class T, class R, class... A>
LONG AfxInvokeWithVariants(T* obj, R (T::*fn)(A...), const COleVariantArray& args, COleVariant* result) {
    return AfxInvokeWith<T, R (T::*)(A...), R, A...>(obj, fn, args, result);
}
template <class T, class R, class... A>
LONG AfxInvokeWithVariants(T* obj, R (T::*fn)(A...) const, const COleVariantArray& args, COleVariant* result) {
    return AfxInvokeWith<T, R (T::*)(A...) const, R, A...>(obj, fn, args, result);
}

// The thunk of ON_EVENT: extra is the event's const COleVariantArray*.
template <class T, class H, class... A>
LRESULT AfxCallEventHandler(T* obj, void (H::*fn)(A...), void* extra) {
    const auto& args = *static_cast<const COleVariantArray*>(extra);
    // H may be a base class of T; obj converts to it here.
    LONG status = AfxInvokeWithVariants<H, void, A...>(obj, fn, args, nullptr);
    if (status != S_OK) {
        TRACE("control event with %d arguments does not fit its handler (0x%08X)", int(args.size()), unsigned(status));
        return 0;
    }
    return 1;
}
