/*
 * Reads a whole sound file into memory and walks its RIFF chunks until it has met a usable format
 * chunk and, after it, a data chunk that fits in the file. Numbers are put together byte by byte
 * in little-endian order, so neither the host's byte order nor alignment matters. A refusal leaves
 * a short phrase in the problem text, and the format record is complete only when the result is
 * true.
 */
#include "wavefile.h"
#include <QFile>
#include <cstdint>
#include <cstring>

namespace {
uint32_t U32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
uint16_t U16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint16_t(b[0] | b[1] << 8);
}
constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
// Sound effects are short: a file larger than this is no probing sound.
constexpr qint64 kLargestFile = 64 << 20;
}  // namespace

bool AfxCheckWaveFile(const CString& path, WaveFormat& format, CString& problem) {
    QFile file(QString::fromUtf8(path.c_str()));
    if (path.empty() || !file.exists()) {
        problem = "is missing";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problem = "cannot be read";
        return false;
    }
    if (file.size() > kLargestFile) {
        problem = "is too large for a sound";
        return false;
    }
    const QByteArray bytes = file.readAll();
    const char* p = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        problem = "is no wave file";
        return false;
    }
    bool haveFormat = false;
    // A chunk header is a four-byte name and a four-byte length; the condition keeps both reads
    // inside the buffer.
    for (qint64 at = 12; at + 8 <= size;) {
        const uint32_t length = U32(p + at + 4);
        const qint64 body = at + 8;
        if (std::memcmp(p + at, "fmt ", 4) == 0) {
            if (length < 16 || body + 16 > size) break;
            const uint16_t tag = U16(p + body);
            format.channels = U16(p + body + 2);
            format.sampleRate = int(U32(p + body + 4));
            format.bitsPerSample = U16(p + body + 14);
            const bool known = tag == kPcm || tag == kFloat || tag == kExtensible;
            if (!known || format.channels < 1 || format.sampleRate < 1 || format.bitsPerSample < 8 ||
                format.bitsPerSample % 8 != 0) {
                problem = "has a sound format that cannot be played";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            // Sound data ahead of its format cannot be interpreted, so the walk ends as damaged.
            if (!haveFormat) break;
            if (length == 0 || body + qint64(length) > size) {
                problem = "is cut short";
                return false;
            }
            format.dataBytes = length;
            return true;
        }
        // Chunks start at even offsets, so an odd length is followed by a pad byte: 5 bytes from
        // offset 20 put the next header at 26. The 64-bit sum cannot wrap, whatever length the
        // file claims.
        at = body + qint64(length) + (length & 1);
    }
    problem = "is damaged";
    return false;
}
