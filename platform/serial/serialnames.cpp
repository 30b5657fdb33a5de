/*
 * Maps a port name from the settings to a device path, trying the profile first and the runtime
 * folder second.
 */
#include "serialnames.h"
#include <cctype>
#include "framework/core/paths.h"
#include "framework/core/profile.h"

namespace {
// Needs at least one digit and nothing after the digits: com12 passes in either case, while COM
// and COM1a are taken as device paths.
bool IsComName(const CString& name) {
    if (name.size() < 4 || CString(name.Left(3)).CompareNoCase("COM") != 0) return false;
    for (size_t i = 3; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}
}  // namespace

CString DefaultSerialDevicePath(const CString& comName) {
    CString upper = comName;
    return PathJoin(AfxGetRuntimeFolder(), upper.MakeUpper());
}

CString SerialDevicePath(const CString& name) {
    if (!IsComName(name)) return name;
    CString key = name;
    key.MakeUpper();
    CProfile profile(kOrnvikRegistryRoot, kSerialPortsProfile);
    CString path = profile.GetProfileString(kSerialPortsSection, key.c_str());
    path.Trim();
    return path.empty() ? DefaultSerialDevicePath(key) : path;
}
