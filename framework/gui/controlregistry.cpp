/*
 * Keeps two records of control libraries: a registration file that maps class identifiers to
 * library paths, and a map, for the life of the process, of the modules already loaded.
 * Registering loads the library first and then writes one key for each class it lists;
 * unregistering works on the file alone. Failures come back as a code, with a text for callers
 * that pass errorText.
 */
#include "controlregistry.h"
#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <mutex>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"

namespace {
std::mutex g_modulesMutex;
// Callers hold g_modulesMutex while they use the map.
std::map<CString, const OrnControlModule*>& Modules() {
    static std::map<CString, const OrnControlModule*> modules;
    return modules;
}

// Gives different spellings of a path one form, since registrations are compared as text. If ec
// ends up set, the path comes back as given.
CString AbsolutePath(const CString& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path.c_str(), ec), ec);
    return ec ? path : CString(p.string());
}

void SetError(CString* errorText, const CString& text) {
    if (errorText) *errorText = text;
}
}  // namespace

// For example " ab-1 " becomes "{AB-1}". An empty identifier stays empty and gets no braces.
CString AfxNormalizeClassId(const CString& classId) {
    CString id = classId;
    id.Trim();
    id.MakeUpper();
    if (!id.IsEmpty() && id[0] != '{') id = "{" + id;
    if (!id.IsEmpty() && id.back() != '}') id += "}";
    return id;
}

CString AfxGetRegisteredControlLibrary(const CString& classId) {
    CProfile registration(AfxGetControlRegistrationFile());
    return registration.GetProfileString(kControlsSection, AfxNormalizeClassId(classId).c_str(), "");
}

int AfxLoadControlModule(const CString& libraryPath, const OrnControlModule** module, CString* errorText) {
    *module = nullptr;
    // Held across dlopen and the entry call, so two threads cannot load the same library twice.
    // The mutex is not recursive: the entry function must not come back here.
    std::lock_guard lock(g_modulesMutex);
    // The key is the path exactly as passed.
    auto it = Modules().find(libraryPath);
    if (it != Modules().end()) {
        *module = it->second;
        return CTL_OK;
    }
    // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a later call.
    void* handle = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        SetError(errorText, AfxFormatControlError(CTL_E_LOADFAILED, {}, libraryPath, why ? why : ""));
        return CTL_E_LOADFAILED;
    }
    auto entry = reinterpret_cast<OrnGetControlModuleFn>(::dlsym(handle, ORN_CONTROL_ENTRY));
    if (!entry) {
        ::dlclose(handle);
        SetError(errorText, AfxFormatControlError(CTL_E_NOTCONTROLLIBRARY, {}, libraryPath));
        return CTL_E_NOTCONTROLLIBRARY;
    }
    const OrnControlModule* found = entry();
    // The version is tested before CreateControl is read, because the rest of the structure is
    // only known for this version.
    if (!found || found->abiVersion != ORN_CONTROL_ABI_VERSION || !found->CreateControl) {
        ::dlclose(handle);
        SetError(errorText, AfxFormatControlError(CTL_E_WRONGVERSION, {}, libraryPath));
        return CTL_E_WRONGVERSION;
    }
    // Only a module that passed the checks is remembered; after a failure the next call tries
    // again.
    Modules().emplace(libraryPath, found);
    *module = found;
    return CTL_OK;
}

int AfxRegisterControlLibrary(const CString& libraryPath, CString* errorText) {
    CString path = AbsolutePath(libraryPath);
    const OrnControlModule* module = nullptr;
    int error = AfxLoadControlModule(path, &module, errorText);
    if (error != CTL_OK) return error;
    CProfile registration(AfxGetControlRegistrationFile());
    for (int i = 0; i < module->classCount; ++i) {
        CString id = AfxNormalizeClassId(module->classIds[i]);
        // A failed write ends the loop, and the classes written before it stay registered.
        if (!registration.WriteProfileString(kControlsSection, id.c_str(), path.c_str())) {
            SetError(errorText, AfxFormatControlError(CTL_E_REGISTRATION, {}, registration.GetPath()));
            return CTL_E_REGISTRATION;
        }
    }
    return CTL_OK;
}

int AfxUnregisterControlLibrary(const CString& libraryPath, CString* errorText) {
    CString path = AbsolutePath(libraryPath);
    CProfile registration(AfxGetControlRegistrationFile());
    for (const CString& id : registration.GetKeys(kControlsSection)) {
        // Compares path text, so the argument must resolve to the same path as when it was
        // registered.
        if (registration.GetProfileString(kControlsSection, id.c_str(), "") != path) continue;
        if (!registration.DeleteKey(kControlsSection, id.c_str())) {
            SetError(errorText, AfxFormatControlError(CTL_E_REGISTRATION, {}, registration.GetPath()));
            return CTL_E_REGISTRATION;
        }
    }
    return CTL_OK;
}

// Arguments that a code does not use are ignored, so callers may pass them empty. An unlisted code
// still gets a text with its number.
CString AfxFormatControlError(int code, const CString& classId, const CString& libraryPath, const CString& detail) {
    switch (code) {
    case CTL_OK: return {};
    case CTL_E_NOTREGISTERED: return AfxFormatStringId(61800, classId.c_str());
    case CTL_E_LOADFAILED: return AfxFormatStringId(61801, libraryPath.c_str(), detail.c_str());
    case CTL_E_NOTCONTROLLIBRARY: return AfxFormatStringId(61802, libraryPath.c_str());
    case CTL_E_WRONGVERSION: return AfxFormatStringId(61803, libraryPath.c_str());
    case CTL_E_CLASSNOTAVAILABLE: return AfxFormatStringId(61804, libraryPath.c_str(), classId.c_str());
    case CTL_E_CREATEFAILED: return AfxFormatStringId(61805, classId.c_str(), detail.c_str());
    case CTL_E_NOCONTROL: return AfxLoadString(61806);
    case CTL_E_REGISTRATION: return AfxFormatStringId(61807, libraryPath.c_str());
    default: return FormatString("control error %d", code);
    }
}
