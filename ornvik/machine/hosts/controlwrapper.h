// The base of the host wrappers of hosted controls: creation by class identifier and calls by dispatch id
// that answer a status code; the hosting traces a call the control refuses.
#pragma once
#include "framework/gui/variant.h"
#include "framework/gui/wnd.h"

// What every call of a wrapper answers when its control was never created: nothing was called.
inline constexpr LONG kControlNotAvailable = CLASS_E_CLASSNOTAVAILABLE;

class CControlWrapper : public CWnd {
    DECLARE_DYNAMIC(CControlWrapper)
public:
    // The class name is not used: the control is created from the wrapper's own class identifier.
    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID) override;
    virtual const char* GetClsid() const = 0;
    // The wrapper's name in trace lines.
    virtual const char* GetWrapperName() const = 0;
    bool IsAvailable() const;
    // The control's verb (OLEIVERB_PROPERTIES: its own property pages) with the parent for what it shows.
    LONG DoVerb(LONG verb, CWnd* parent);

protected:
    // S_OK, kControlNotAvailable, or the control's failure code; result stays empty unless S_OK.
    LONG Call(DISPID dispid, std::initializer_list<COleVariant> args = {}, COleVariant* result = nullptr);
    LONG Get(DISPID dispid, COleVariant& result);
    LONG Put(DISPID dispid, const COleVariant& value);
    // Queries: zero, false or empty when the call fails.
    double CallDouble(DISPID dispid, std::initializer_list<COleVariant> args = {}) {
        return CallValue(dispid, args).ToDouble();
    }
    short CallShort(DISPID dispid, std::initializer_list<COleVariant> args = {}) {
        return CallValue(dispid, args).ToShort();
    }
    BOOL CallBool(DISPID dispid, std::initializer_list<COleVariant> args = {}) {
        return CallValue(dispid, args).ToBool();
    }
    double GetDouble(DISPID dispid) { return GetValue(dispid).ToDouble(); }
    short GetShort(DISPID dispid) { return GetValue(dispid).ToShort(); }
    BOOL GetBool(DISPID dispid) { return GetValue(dispid).ToBool(); }
    CString GetString(DISPID dispid) { return GetValue(dispid).ToString(); }
    LONG GetLong(DISPID dispid) { return GetValue(dispid).ToLong(); }

private:
    COleVariant CallValue(DISPID dispid, std::initializer_list<COleVariant> args);
    COleVariant GetValue(DISPID dispid);
    LONG Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant* result);
};
