// Run-time classes: class names, schemas, factories and kind tests for framework objects.
#pragma once
#include "fixedalloc.h"
#include "types.h"

// Gives each framework class one static descriptor that links to its base's, so kinds can be
// compared by address and objects made from a stored name. A class puts a DECLARE macro in its
// body and the matching IMPLEMENT macro in one source file. The IMPLEMENT macro defines the
// descriptor and registers it before main or with the file's other dynamic initialisation.
class CObject;
class CArchive;

// Set in a class's schema when it loads every stored schema itself.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

struct CRuntimeClass {
    const char* m_lpszClassName;
    UINT m_wSchema;  // schema number, VERSIONABLE_SCHEMA bit included; 0xFFFF when not serialisable
    // Null for a class that cannot be made by name, such as one under IMPLEMENT_DYNAMIC;
    // CreateObject then returns null.
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    bool IsSerializable() const { return m_wSchema != 0xFFFFu; }
    // Drops the flag bit: 0x80000003 is stored as 3.
    WORD StoredSchema() const { return WORD(m_wSchema & ~VERSIONABLE_SCHEMA); }
    bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

    // The serialisable class registered under a stored name, or nullptr.
    static const CRuntimeClass* FromName(const char* name);
    static void Register(const CRuntimeClass* cls);
};

class CObject {
public:
    // Virtual because CreateObject hands out CObject pointers; deleting through one must reach the
    // real class's destructor and its own operator delete.
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    static const CRuntimeClass* GetThisClass();
    bool IsKindOf(const CRuntimeClass* cls) const;
    bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }
    // Writes and reads nothing: every record calls it first.
    virtual void Serialize(CArchive& ar);

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(cls) (cls::GetThisClass())

// Leaves the access at public, so members declared after it need their own specifier. A class
// without it inherits its base's GetThisClass, and RUNTIME_CLASS then names the base.
#define DECLARE_DYNAMIC(cls)                                      \
public:                                                           \
    static const CRuntimeClass class##cls;                        \
    static const CRuntimeClass* GetThisClass() { return &class##cls; } \
    const CRuntimeClass* GetRuntimeClass() const override { return &class##cls; }

#define DECLARE_DYNCREATE(cls) \
    DECLARE_DYNAMIC(cls)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(cls) DECLARE_DYNCREATE(cls)

// The descriptor must stand before the registration, since Register reads its schema and name. Of
// the base only the address is taken, so the order in which source files are initialised does not
// matter.
#define IMPLEMENT_RUNTIMECLASS_(cls, base, schema, create)                               \
    const CRuntimeClass cls::class##cls = {#cls, (schema), (create), RUNTIME_CLASS(base)}; \
    namespace {                                                                           \
    [[maybe_unused]] const bool registered_##cls = (CRuntimeClass::Register(&cls::class##cls), true); \
    }

#define IMPLEMENT_DYNAMIC(cls, base) IMPLEMENT_RUNTIMECLASS_(cls, base, 0xFFFFu, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)                   \
    CObject* cls::CreateObject() { return new cls; }     \
    IMPLEMENT_RUNTIMECLASS_(cls, base, 0xFFFFu, cls::CreateObject)

#define IMPLEMENT_SERIAL(cls, base, schema)              \
    CObject* cls::CreateObject() { return new cls; }     \
    IMPLEMENT_RUNTIMECLASS_(cls, base, (schema), cls::CreateObject)
