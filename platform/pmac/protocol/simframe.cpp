/*
 * Encodes single frames and decodes them from a byte stream that may arrive in pieces of any size.
 * The decoder collects and checks the four header bytes, then fills the payload, keeping its state
 * between Feed calls.
 */
#include "simframe.h"
#include <algorithm>

namespace {
bool KnownKind(char kind) {
    return kind == SIM_FRAME_CONTROLLER || kind == SIM_FRAME_COMMAND || kind == SIM_FRAME_CHAR || kind == SIM_FRAME_ERROR;
}
}  // namespace

CString EncodeSimFrame(char kind, std::string_view payload) {
    // A longer payload is cut without notice, so the length passes the decoder's limit.
    payload = payload.substr(0, kSimFrameMaxPayload);
    CString frame;
    frame += char(kSimFrameSync);
    frame += kind;
    // Low byte first: 300 characters give 0x2C, then 0x01.
    frame += char(payload.size() & 0xFF);
    frame += char(payload.size() >> 8);
    frame.append(payload);
    return frame;
}

CSimFrameDecoder::EResult CSimFrameDecoder::Feed(std::string_view& data) {
    if (m_bad) return Bad;
    while (m_header.size() < 4) {
        if (data.empty()) return NeedMore;
        m_header += data.front();
        data.remove_prefix(1);
        if (m_header.size() == 4) {
            m_kind = m_header[1];
            m_length = size_t(static_cast<unsigned char>(m_header[2])) | size_t(static_cast<unsigned char>(m_header[3])) << 8;
            if (static_cast<unsigned char>(m_header[0]) != kSimFrameSync || !KnownKind(m_kind) ||
                m_length > kSimFrameMaxPayload) {
                m_bad = true;
                return Bad;
            }
            m_payload.clear();
        }
    }
    size_t take = std::min(data.size(), m_length - m_payload.size());
    m_payload.append(data.substr(0, take));
    data.remove_prefix(take);
    if (m_payload.size() < m_length) return NeedMore;
    // An empty header starts the next frame; kind and payload stay readable until that header is
    // complete.
    m_header.clear();
    return Frame;
}
