/*
 * Keeps the table from stored class names to their descriptors and answers kind tests by walking
 * the chain of base classes. Register fills the table as each class's source file is initialised,
 * and FromName reads it under the same mutex.
 */
#include "object.h"
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include "archive.h"

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, const CRuntimeClass*> byName;
};
Registry& TheRegistry() {
    // Built on first use, because Register runs during static initialisation, when a
    // namespace-scope registry in this file might not be constructed yet.
    static Registry registry;
    return registry;
}
}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFFu, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }
const CRuntimeClass* CObject::GetThisClass() { return &classCObject; }

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

void CObject::Serialize(CArchive&) {}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // A class counts as derived from itself; the walk ends at CObject, whose base is null.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base) return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

void CRuntimeClass::Register(const CRuntimeClass* cls) {
    if (!cls->IsSerializable()) return;
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // A second class with the same name replaces the first.
    r.byName[cls->m_lpszClassName] = cls;
}
