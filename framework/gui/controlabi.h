/* The binary interface between a host and a control library: plain C, so that a control library
   built apart from its host keeps working with it. A control library exports one function,
   OrnGetControlModule, that names its classes and creates their controls. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ORN_CONTROL_ABI_VERSION 1
#define ORN_CONTROL_ENTRY "OrnGetControlModule"

/* Automation value types, numbered as automation numbers them. */
enum {
    ORN_VT_EMPTY = 0,
    ORN_VT_I2 = 2,
    ORN_VT_I4 = 3,
    ORN_VT_R8 = 5,
    ORN_VT_DATE = 7,
    ORN_VT_BSTR = 8,
    ORN_VT_BOOL = 11,
    /* An address in the caller's process, which the control uses directly: it runs in that process. */
    ORN_VT_INT_PTR = 37
};

/* One value. A string is UTF-8. Strings of arguments and events belong to the caller and are valid
   during the call only; the string of a result is allocated with malloc by the control and freed
   with free by the host. */
typedef struct OrnVariant {
    uint16_t vt;
    union {
        int16_t iVal;
        int32_t lVal;
        double dblVal;
        double date; /* days since 30 December 1899 */
        int16_t boolVal; /* 0 false, nonzero true */
        intptr_t ptrVal;
    } u;
    char* str;
} OrnVariant;

/* Invoke kinds. A verb passes its number as the dispid and the parent window's QWidget* as its one
   argument (ORN_VT_INT_PTR); a control without the verb answers ORN_E_MEMBERNOTFOUND. */
enum { ORN_INVOKE_METHOD = 1, ORN_INVOKE_PROPERTYGET = 2, ORN_INVOKE_PROPERTYPUT = 4, ORN_INVOKE_VERB = 8 };

/* Status codes of Invoke and CreateControl. */
#define ORN_S_OK 0
#define ORN_E_FAIL ((int32_t)0x80004005)
#define ORN_E_MEMBERNOTFOUND ((int32_t)0x80020003)
#define ORN_E_TYPEMISMATCH ((int32_t)0x80020005)
#define ORN_E_BADPARAMCOUNT ((int32_t)0x8002000E)
#define ORN_E_CLASSNOTAVAILABLE ((int32_t)0x80040111)

/* What the host gives a control; valid until the control is destroyed. */
typedef struct OrnControlSite {
    void* context;
    /* Callable from any thread: the host delivers the event on its user-interface thread. */
    void (*FireEvent)(void* context, int32_t dispid, const OrnVariant* args, int32_t argc);
} OrnControlSite;

typedef struct OrnControl OrnControl;

typedef struct OrnControlVtbl {
    /* Called on the host's user-interface thread. Arguments in declaration order; a property put
       passes the new value as the last argument. result may be null. */
    int32_t (*Invoke)(OrnControl* self, int32_t dispid, int32_t kind, const OrnVariant* args, int32_t argc,
                      OrnVariant* result);
    /* The control's QWidget* for the host to place as a child, or null for a control without a window. */
    void* (*GetWidget)(OrnControl* self);
    /* Stops the control's threads first: no event may be fired once it has returned. */
    void (*Destroy)(OrnControl* self);
} OrnControlVtbl;

struct OrnControl {
    const OrnControlVtbl* vtbl;
};

typedef struct OrnControlModule {
    int32_t abiVersion; /* ORN_CONTROL_ABI_VERSION */
    int32_t classCount;
    const char* const* classIds; /* "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" */
    int32_t (*CreateControl)(const char* classId, const OrnControlSite* site, OrnControl** control);
} OrnControlModule;

typedef const OrnControlModule* (*OrnGetControlModuleFn)(void);

#ifdef __cplusplus
}
#endif
