/*
 * Converts values by way of a double: ChangeType reduces the source to a number and builds the
 * target type from that, with shortcuts for pointers, text to text and the words true and false.
 * The To... getters and the VariantTo overloads rest on ChangeType and differ in how a failure
 * shows: the getters give a zero value, VariantTo gives false. The remaining methods carry values
 * over the interface form, where the point to watch is who owns the string.
 */
#include "variant.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "numparse.h"

namespace {
bool IsNumeric(VARTYPE vt) { return vt == VT_I2 || vt == VT_I4 || vt == VT_R8 || vt == VT_DATE || vt == VT_BOOL; }
}  // namespace

bool COleVariant::ChangeType(VARTYPE to, COleVariant& out) const {
    double num = 0.0;
    if (vt == VT_EMPTY) {
        num = 0.0;
    } else if (IsNumeric(vt)) {
        num = m_num;
    } else if (vt == VT_INT_PTR) {
        // A pointer leaves before the numeric path, so an address is never turned into a number or
        // text.
        if (to != VT_INT_PTR) return false;
        out = *this;
        return true;
    } else if (vt == VT_BSTR) {
        if (to == VT_BSTR) {
            out = *this;
            return true;
        }
        // Only a boolean target accepts these words, in either case. Other text must parse as a
        // number, even for a boolean or date target, so "0" gives false and "2" gives true.
        if (to == VT_BOOL && (m_str.CompareNoCase("true") == 0 || m_str.CompareNoCase("false") == 0)) {
            out = COleVariant(m_str.CompareNoCase("true") == 0);
            return true;
        }
        if (!AfxParseWholeDouble(m_str, num)) return false;
    } else {
        return false;
    }
    switch (to) {
    case VT_EMPTY: out = COleVariant(); return true;
    case VT_R8: out = COleVariant(num); return true;
    case VT_DATE: out = COleVariant::FromDate(num); return true;
    case VT_BOOL: out = COleVariant(num != 0.0); return true;
    case VT_I2: {
        // The range is checked after rounding and before the cast, so 32767.4 still fits as 32767
        // while 40000 is refused rather than wrapped. With the default rounding mode halves go to
        // the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        double r = std::nearbyint(num);
        if (r < -32768.0 || r > 32767.0) return false;
        out = COleVariant(short(r));
        return true;
    }
    case VT_I4: {
        double r = std::nearbyint(num);
        if (r < -2147483648.0 || r > 2147483647.0) return false;
        out = COleVariant(LONG(r));
        return true;
    }
    // An empty value becomes empty text, not "0", though its num is 0. Fifteen digits keep binary
    // noise out of the text: 0.1 prints as "0.1", where 17 digits would show 0.10000000000000001.
    case VT_BSTR:
        if (vt == VT_EMPTY) out = COleVariant(CString());
        else if (vt == VT_BOOL) out = COleVariant(CString(num != 0.0 ? "True" : "False"));
        else if (vt == VT_DATE) out = COleVariant(COleDateTime(num).Format());
        else out = COleVariant(FormatString("%.15g", num));
        return true;
    default: return false;
    }
}

double COleVariant::ToDouble() const {
    COleVariant v;
    return ChangeType(VT_R8, v) ? v.m_num : 0.0;
}

// A value of 40000 gives 0 here, which looks the same as a real 0. Use ChangeType or VariantTo
// where the difference matters.
short COleVariant::ToShort() const {
    COleVariant v;
    return ChangeType(VT_I2, v) ? short(v.m_num) : short(0);
}

LONG COleVariant::ToLong() const {
    COleVariant v;
    return ChangeType(VT_I4, v) ? LONG(v.m_num) : 0;
}

bool COleVariant::ToBool() const {
    COleVariant v;
    return ChangeType(VT_BOOL, v) && v.m_num != 0.0;
}

CString COleVariant::ToString() const {
    COleVariant v;
    return ChangeType(VT_BSTR, v) ? v.m_str : CString();
}

DATE COleVariant::ToDate() const {
    COleVariant v;
    return ChangeType(VT_DATE, v) ? v.m_num : 0.0;
}

OrnVariant COleVariant::ToAbi() const {
    OrnVariant out{};
    out.vt = vt;
    switch (vt) {
    case VT_I2: out.u.iVal = std::int16_t(m_num); break;
    case VT_I4: out.u.lVal = std::int32_t(m_num); break;
    case VT_R8: out.u.dblVal = m_num; break;
    case VT_DATE: out.u.date = m_num; break;
    case VT_BOOL: out.u.boolVal = m_num != 0.0 ? 1 : 0; break;
    // The const_cast only fits the field type: the receiver must neither write to nor free this
    // string, and it lasts only while m_str is alive and unchanged.
    case VT_BSTR: out.str = const_cast<char*>(m_str.c_str()); break;
    case VT_INT_PTR: out.u.ptrVal = reinterpret_cast<intptr_t>(m_ptr); break;
    default: break;
    }
    return out;
}

COleVariant COleVariant::FromAbi(const OrnVariant& v) {
    switch (v.vt) {
    case VT_I2: return COleVariant(short(v.u.iVal));
    case VT_I4: return COleVariant(LONG(v.u.lVal));
    case VT_R8: return COleVariant(v.u.dblVal);
    case VT_DATE: return FromDate(v.u.date);
    case VT_BOOL: return COleVariant(v.u.boolVal != 0);
    // A null string is read as empty text, and the value keeps the type VT_BSTR.
    case VT_BSTR: return COleVariant(CString(v.str ? v.str : ""));
    case VT_INT_PTR: return FromPointer(reinterpret_cast<void*>(v.u.ptrVal));
    default: return {};
    }
}

COleVariant COleVariant::TakeAbi(OrnVariant& v) {
    // The copy has to be made before the free. Resetting v afterwards leaves no freed pointer
    // behind in the caller's struct.
    COleVariant out = FromAbi(v);
    if (v.vt == VT_BSTR) std::free(v.str);
    v = OrnVariant{};
    return out;
}

void COleVariant::ToAbiResult(OrnVariant& out) const {
    out = ToAbi();
    if (vt == VT_BSTR) {
        // Replaces the string borrowed by ToAbi with a copy the receiver owns, terminator
        // included; malloc matches the free in TakeAbi. If the allocation fails, str is null and
        // the type stays VT_BSTR, which FromAbi reads as empty text.
        out.str = static_cast<char*>(std::malloc(m_str.size() + 1));
        if (out.str) std::memcpy(out.str, m_str.c_str(), m_str.size() + 1);
    }
}

namespace {
// The getter runs on c, which already has type VT, so its zero fallback can't hide a failure. On
// false, out keeps its old value.
template <class T, VARTYPE VT>
bool Convert(const COleVariant& v, T& out, T (COleVariant::*get)() const) {
    COleVariant c;
    if (!v.ChangeType(VT, c)) return false;
    out = (c.*get)();
    return true;
}
}  // namespace

bool VariantTo(const COleVariant& v, double& out) { return Convert<double, VT_R8>(v, out, &COleVariant::ToDouble); }
bool VariantTo(const COleVariant& v, float& out) {
    double d = 0.0;
    if (!VariantTo(v, d)) return false;
    out = float(d);
    return true;
}
bool VariantTo(const COleVariant& v, short& out) { return Convert<short, VT_I2>(v, out, &COleVariant::ToShort); }
bool VariantTo(const COleVariant& v, LONG& out) { return Convert<LONG, VT_I4>(v, out, &COleVariant::ToLong); }
bool VariantTo(const COleVariant& v, bool& out) { return Convert<bool, VT_BOOL>(v, out, &COleVariant::ToBool); }
bool VariantTo(const COleVariant& v, CString& out) {
    return Convert<CString, VT_BSTR>(v, out, &COleVariant::ToString);
}
bool VariantTo(const COleVariant& v, COleDateTime& out) {
    COleVariant c;
    if (!v.ChangeType(VT_DATE, c)) return false;
    out = COleDateTime(c.ToDate());
    return true;
}
bool VariantTo(const COleVariant& v, COleVariant& out) {
    out = v;
    return true;
}
