/*
 * Loads the settings from the profile into indexes and writes them back as the values those
 * indexes stand for: a baud index as its rate, a port index as its number. Baud, port and type
 * values out of range are replaced by defaults on both ways. The single writers store their
 * argument and leave the members alone; WriteAll stores the members.
 */
#include "pivotrasettings.h"
#include <cstdlib>
#include <iterator>
#include "controls/pivotra/pivotraids.h"

namespace {
constexpr const char* kProfileName = "pivotra";
constexpr const char* kSection = "Pivotra";
// The position in this table is the index the property holds, so a new order would change the
// meaning of indexes already in use.
constexpr int kBaudRates[] = {38400, 19200, 9600, 4800, 2400};
constexpr short kDefaultBaudIndex = 2;
constexpr short kDefaultPortIndex = 1;

// Text that does not begin with a number reads as 0.0.
double ReadDouble(const CProfile& profile, const char* key) {
    return std::strtod(profile.GetProfileString(kSection, key, "0.0").c_str(), nullptr);
}
}  // namespace

short PivotraValidBaudIndex(short index) {
    return index >= 0 && index < short(std::size(kBaudRates)) ? index : kDefaultBaudIndex;
}

DWORD PivotraBaudRate(short index) { return DWORD(kBaudRates[PivotraValidBaudIndex(index)]); }

short PivotraBaudIndex(int baudRate) {
    for (short i = 0; i < short(std::size(kBaudRates)); ++i)
        if (kBaudRates[i] == baudRate) return i;
    return kDefaultBaudIndex;
}

short PivotraValidPortIndex(short index) { return index >= 0 && index <= 3 ? index : kDefaultPortIndex; }

CString PivotraPortName(short index) { return FormatString("COM%d", PivotraValidPortIndex(index) + 1); }

short PivotraValidHeadType(short type) { return type >= kHeadPH9 && type <= kHeadManual ? type : kHeadManual; }

bool IsMotorisedHead(short type) { return type >= kHeadPH9 && type < kHeadManual; }

CSerialConfig PivotraLineSettings(short baudIndex) {
    CSerialConfig config;
    config.baudRate = PivotraBaudRate(baudIndex);
    config.dataBits = 8;
    config.parity = EParity::None;
    config.parityCheck = true;
    config.stopBits = 1;
    config.rtsCts = false;
    // Flow control runs in the data stream, by the XON and XOFF characters set below, so RTS/CTS
    // stays off.
    config.xonXoff = true;
    config.xonChar = 0x11;
    config.xoffChar = 0x13;
    return config;
}

CPivotraSettings::CPivotraSettings() : m_profile(kOrnvikRegistryRoot, kProfileName) {
    // A missing entry reads as 2, which matches no rate in the table, so PivotraBaudIndex answers
    // its default index, also 2: 9600 baud.
    baudIndex = PivotraBaudIndex(m_profile.GetProfileInt(kSection, "BaudRate", kDefaultBaudIndex));
    // The port is stored by its number; 0, the default, is no port and so stands for "COM2".
    portIndex = PivotraValidPortIndex(short(m_profile.GetProfileInt(kSection, "ComPort", 0) - 1));
    headType = PivotraValidHeadType(short(m_profile.GetProfileInt(kSection, "HeadType", kHeadManual)));
    parkA = ReadDouble(m_profile, "PH9 Park A");
    parkB = ReadDouble(m_profile, "PH9 Park B");
}

void CPivotraSettings::WriteBaudRate(short index) {
    m_profile.WriteProfileInt(kSection, "BaudRate", int(PivotraBaudRate(index)));
}

void CPivotraSettings::WriteComPort(short index) {
    // Index 0 is stored as 1 for "COM1"; the constructor takes the one off again.
    m_profile.WriteProfileInt(kSection, "ComPort", PivotraValidPortIndex(index) + 1);
}

void CPivotraSettings::WriteHeadType(short type) {
    m_profile.WriteProfileInt(kSection, "HeadType", PivotraValidHeadType(type));
}

void CPivotraSettings::WriteParkA(double a) {
    // Stored with six decimals: 12.5 becomes "12.500000".
    m_profile.WriteProfileString(kSection, "PH9 Park A", FormatString("%lf", a).c_str());
}

void CPivotraSettings::WriteParkB(double b) {
    m_profile.WriteProfileString(kSection, "PH9 Park B", FormatString("%lf", b).c_str());
}

void CPivotraSettings::WriteAll() {
    WriteBaudRate(baudIndex);
    WriteComPort(portIndex);
    WriteHeadType(headType);
    WriteParkA(parkA);
    WriteParkB(parkB);
}
