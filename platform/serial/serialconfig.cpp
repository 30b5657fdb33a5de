/*
 * Turns the port settings into termios flags. The settings are checked before tio is touched, so a
 * refused one leaves it as it was; after that, raw mode is set first and the chosen options are
 * added on top.
 */
#include "serialconfig.h"

namespace {
struct BaudEntry {
    DWORD rate;
    speed_t code;
};

constexpr BaudEntry kBauds[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};
}  // namespace

bool ApplySerialConfig(const CSerialConfig& config, termios& tio, CString& error) {
    const BaudEntry* baud = nullptr;
    for (const BaudEntry& e : kBauds)
        if (e.rate == config.baudRate) baud = &e;
    if (!baud) {
        error.Format("%u baud is not supported", unsigned(config.baudRate));
        return false;
    }
    if (config.dataBits < 5 || config.dataBits > 8) {
        error.Format("%d data bits are not supported", config.dataBits);
        return false;
    }
    if (config.stopBits != 1 && config.stopBits != 2) {
        error.Format("%d stop bits are not supported", config.stopBits);
        return false;
    }
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, baud->code);
    ::cfsetospeed(&tio, baud->code);
    // Clears the bits that are set again below, so nothing from the port's former settings
    // survives, such as a second stop bit.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    // Indexed from five data bits: 7 gives kSizes[2], which is CS7.
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    tio.c_cflag |= kSizes[config.dataBits - 5] | CLOCAL | CREAD;
    // CMSPAR makes the parity bit constant; PARODD then picks 1 (mark), and without it the bit is
    // 0 (space).
    switch (config.parity) {
    case EParity::None: break;
    case EParity::Odd: tio.c_cflag |= PARENB | PARODD; break;
    case EParity::Even: tio.c_cflag |= PARENB; break;
    case EParity::Mark: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case EParity::Space: tio.c_cflag |= PARENB | CMSPAR; break;
    }
    tio.c_iflag &= ~(INPCK | IXON | IXOFF | IXANY);
    if (config.parityCheck && config.parity != EParity::None) tio.c_iflag |= INPCK;
    if (config.stopBits == 2) tio.c_cflag |= CSTOPB;
    if (config.rtsCts) tio.c_cflag |= CRTSCTS;
    if (config.xonXoff) {
        tio.c_iflag |= IXON | IXOFF;
        tio.c_cc[VSTART] = static_cast<cc_t>(config.xonChar);
        tio.c_cc[VSTOP] = static_cast<cc_t>(config.xoffChar);
    }
    // A read returns at once with whatever is there, even nothing; the waiting is left to the
    // caller.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return true;
}
