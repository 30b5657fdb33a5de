// The automation value that crosses between a host and its controls: empty, double, short, long,
// boolean, string or date, with the conversions automation makes between them; and an address for a
// control in the caller's process, which converts to nothing else.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "framework/core/datetime.h"
#include "controlabi.h"
#include "wintypes.h"

constexpr VARTYPE VT_EMPTY = ORN_VT_EMPTY;
constexpr VARTYPE VT_I2 = ORN_VT_I2;
constexpr VARTYPE VT_I4 = ORN_VT_I4;
constexpr VARTYPE VT_R8 = ORN_VT_R8;
constexpr VARTYPE VT_DATE = ORN_VT_DATE;
constexpr VARTYPE VT_BSTR = ORN_VT_BSTR;
constexpr VARTYPE VT_BOOL = ORN_VT_BOOL;
constexpr VARTYPE VT_INT_PTR = ORN_VT_INT_PTR;

constexpr WORD DISPATCH_METHOD = ORN_INVOKE_METHOD;
constexpr WORD DISPATCH_PROPERTYGET = ORN_INVOKE_PROPERTYGET;
constexpr WORD DISPATCH_PROPERTYPUT = ORN_INVOKE_PROPERTYPUT;
constexpr WORD DISPATCH_VERB = ORN_INVOKE_VERB;
// The standard verb that shows a control's own property pages.
constexpr LONG OLEIVERB_PROPERTIES = -7;

constexpr LONG S_OK = ORN_S_OK;
constexpr LONG E_FAIL = ORN_E_FAIL;
constexpr LONG DISP_E_MEMBERNOTFOUND = ORN_E_MEMBERNOTFOUND;
constexpr LONG DISP_E_TYPEMISMATCH = ORN_E_TYPEMISMATCH;
constexpr LONG DISP_E_BADPARAMCOUNT = ORN_E_BADPARAMCOUNT;
constexpr LONG CLASS_E_CLASSNOTAVAILABLE = ORN_E_CLASSNOTAVAILABLE;

// Stock dispatch ids.
constexpr DISPID DISPID_BACKCOLOR = -501;
constexpr DISPID DISPID_FONT = -512;
constexpr DISPID DISPID_FORECOLOR = -513;
constexpr DISPID DISPID_ENABLED = -514;
constexpr DISPID DISPID_ABOUTBOX = -552;

class COleVariant {
public:
    COleVariant() = default;
    COleVariant(double v) : vt(VT_R8), m_num(v) {}
    COleVariant(short v) : vt(VT_I2), m_num(v) {}
    COleVariant(LONG v) : vt(VT_I4), m_num(v) {}
    COleVariant(UINT v) : vt(VT_I4), m_num(LONG(v)) {}
    COleVariant(bool v) : vt(VT_BOOL), m_num(v ? 1 : 0) {}
    COleVariant(const char* s) : vt(VT_BSTR), m_str(s) {}
    COleVariant(const CString& s) : vt(VT_BSTR), m_str(s) {}
    COleVariant(const COleDateTime& d) : vt(VT_DATE), m_num(d.m_dt) {}
    static COleVariant FromDate(DATE d) { return COleDateTime(d); }
    static COleVariant FromPointer(const void* p) {
        COleVariant v;
        v.vt = VT_INT_PTR;
        v.m_ptr = const_cast<void*>(p);
        return v;
    }

    bool IsEmpty() const { return vt == VT_EMPTY; }
    // The value as another type; false (and out untouched) when it does not convert.
    bool ChangeType(VARTYPE to, COleVariant& out) const;

    // Conversions that give 0, false or an empty text where ChangeType fails.
    double ToDouble() const;
    short ToShort() const;
    LONG ToLong() const;
    bool ToBool() const;
    CString ToString() const;
    DATE ToDate() const;
    // The address of a pointer value, else nullptr.
    void* ToPointer() const { return vt == VT_INT_PTR ? m_ptr : nullptr; }

    bool operator==(const COleVariant& o) const {
        return vt == o.vt && m_num == o.m_num && m_str == o.m_str && m_ptr == o.m_ptr;
    }

    // The interface form; the string is borrowed from this value.
    OrnVariant ToAbi() const;
    // A result of the interface form: takes the malloc'ed string and frees it.
    static COleVariant TakeAbi(OrnVariant& v);
    // An argument of the interface form: copies it.
    static COleVariant FromAbi(const OrnVariant& v);
    // A result for the host: the string is allocated with malloc.
    void ToAbiResult(OrnVariant& out) const;

    VARTYPE vt = VT_EMPTY;

private:
    double m_num = 0.0;
    CString m_str;
    void* m_ptr = nullptr;
};

using COleVariantArray = std::vector<COleVariant>;

// Converts to the C++ parameter types of methods and event handlers; false when it does not convert.
bool VariantTo(const COleVariant& v, double& out);
bool VariantTo(const COleVariant& v, float& out);
bool VariantTo(const COleVariant& v, short& out);
bool VariantTo(const COleVariant& v, LONG& out);
bool VariantTo(const COleVariant& v, bool& out);
bool VariantTo(const COleVariant& v, CString& out);
bool VariantTo(const COleVariant& v, COleDateTime& out);
bool VariantTo(const COleVariant& v, COleVariant& out);
// Only a pointer value gives a pointer: no number becomes an address.
template <class T>
bool VariantTo(const COleVariant& v, T*& out) {
    if (v.vt != VT_INT_PTR) return false;
    out = static_cast<T*>(v.ToPointer());
    return true;
}
