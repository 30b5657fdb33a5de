// The port names of the settings ("COM1".."COM4") and the device paths they stand for.
#pragma once
#include "framework/core/cstring.h"

// The profile and section that map a port name to a device, e.g. COM1=/dev/ttyUSB0.
inline constexpr const char* kSerialPortsProfile = "Serial Ports";
inline constexpr const char* kSerialPortsSection = "Serial Ports";

// "COMn" maps through the setting, else to the simulator's link "<runtime folder>/COMn";
// any other name is taken as a device path.
CString SerialDevicePath(const CString& name);
// Where the simulated machine links its pseudo-terminal for the port name.
CString DefaultSerialDevicePath(const CString& comName);
