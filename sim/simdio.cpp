/*
 * Models the board with a direction for each port and one word of output lines, port A in bits 0
 * to 7 and port B in bits 8 to 15.
 */
#include "simdio.h"
#include "platform/dio/dio.h"

namespace {
constexpr int kBoard = 1;
}

int CSimDio::ConfigPort(int board, int port, int direction) {
    if (board != kBoard) return BADBOARD;
    if ((port != FIRSTPORTA && port != FIRSTPORTB) || (direction != DIGITALIN && direction != DIGITALOUT)) return BADPORTNUM;
    // Indexing by the difference relies on the library numbering the two ports one after the
    // other.
    m_output[port - FIRSTPORTA] = direction == DIGITALOUT;
    return NOERRORS;
}

int CSimDio::In(int board, int port, unsigned& value) const {
    value = 0;
    if (board != kBoard) return BADBOARD;
    if (port != FIRSTPORTA && port != FIRSTPORTB) return BADPORTNUM;
    const int index = port - FIRSTPORTA;
    // An output port reads back what was written; port B has no input lines of its own.
    value = m_output[index] ? (m_outputs >> (8 * index)) & 0xFF : index == 0 ? m_inputs : 0;
    return NOERRORS;
}

int CSimDio::BitOut(int board, int portType, int bit, unsigned value) {
    if (board != kBoard) return BADBOARD;
    if (portType != FIRSTPORTA && portType != FIRSTPORTB) return BADPORTNUM;
    const int line = bit + (portType == FIRSTPORTB ? 8 : 0);
    if (bit < 0 || line > 15) return BADBITNUMBER;
    if (!m_output[line / 8]) return WRONGDIRECTION;
    if (value) m_outputs |= 1u << line;
    else m_outputs &= ~(1u << line);
    return NOERRORS;
}

int CSimDio::FlashLed(int board) {
    if (board != kBoard) return BADBOARD;
    ++m_flashes;
    return NOERRORS;
}
