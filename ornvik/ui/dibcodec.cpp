/*
 * Converts bitmap rows between plain and run-length form and turns them into a QImage. DibRowBytes
 * gives the padded row length that the encoder, the decoder and DibToImage rely on to find a row,
 * while PixelAt and SetPixelAt reach single pixels within it. DibToImage checks the format,
 * decodes compressed bits into a local buffer first, and then reads both kinds through the same
 * loop. Bad input ends in an empty vector, false or a null image, and sizes are compared before
 * rows are read.
 */
#include "dibcodec.h"

// Rounds the bits up to whole 32-bit words: 10 pixels of 4 bits are 40 bits, (40 + 31) / 32 is 2
// words, so 8 bytes.
std::uint64_t DibRowBytes(std::uint64_t width, std::uint64_t bitCount) { return (width * bitCount + 31) / 32 * 4; }

namespace {
int PixelAt(const BYTE* row, int x, int bitCount) {
    if (bitCount == 8) return row[x];
    // The left pixel of a pair sits in the high half of the byte: x = 3 reads the low half of
    // row[1].
    if (bitCount == 4) return x % 2 ? row[x / 2] & 0x0F : row[x / 2] >> 4;
    return (row[x / 8] >> (7 - x % 8)) & 1;
}

void SetPixelAt(BYTE* row, int x, int bitCount, int value) {
    if (bitCount == 8) {
        row[x] = BYTE(value);
    } else if (x % 2) {
        row[x / 2] = BYTE((row[x / 2] & 0xF0) | (value & 0x0F));
    } else {
        row[x / 2] = BYTE((row[x / 2] & 0x0F) | ((value & 0x0F) << 4));
    }
}
}  // namespace

std::vector<BYTE> EncodeDibRle(const BYTE* bits, std::size_t size, int width, int height, int bitCount) {
    std::vector<BYTE> out;
    std::size_t stride = std::size_t(DibRowBytes(std::uint64_t(width), std::uint64_t(bitCount)));
    if ((bitCount != 4 && bitCount != 8) || width <= 0 || height <= 0 || stride * std::size_t(height) > size)
        return out;
    for (int y = 0; y < height; ++y) {
        const BYTE* row = bits + stride * std::size_t(y);
        for (int x = 0; x < width;) {
            int value = PixelAt(row, x, bitCount);
            // The count must fit one byte, so 300 equal pixels of value 7 in an 8-bit row become
            // 255 7 45 7.
            int run = 1;
            while (x + run < width && run < 255 && PixelAt(row, x + run, bitCount) == value) ++run;
            out.push_back(BYTE(run));
            out.push_back(BYTE(bitCount == 8 ? value : (value << 4) | value));
            x += run;
        }
        out.push_back(0);
        // 0 0 ends a row and 0 1 the bitmap, so the last row carries the second mark alone.
        out.push_back(y + 1 == height ? 1 : 0);
    }
    return out;
}

bool DecodeDibRle(const BYTE* code, std::size_t size, int width, int height, int bitCount, std::vector<BYTE>& bits) {
    if ((bitCount != 4 && bitCount != 8) || width <= 0 || height <= 0) return false;
    std::size_t stride = std::size_t(DibRowBytes(std::uint64_t(width), std::uint64_t(bitCount)));
    std::vector<BYTE> out(stride * std::size_t(height), 0);
    int x = 0, y = 0;
    std::size_t i = 0;
    auto put = [&](int value) {
        // Pixels outside the bitmap are dropped, but x still advances.
        if (x < width && y < height) SetPixelAt(out.data() + stride * std::size_t(y), x, bitCount, value);
        ++x;
    };
    while (i + 1 < size) {
        BYTE count = code[i], value = code[i + 1];
        i += 2;
        if (count) {
            for (int k = 0; k < count; ++k)
                put(bitCount == 8 ? value : (k % 2 ? value & 0x0F : value >> 4));
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            bits.swap(out);
            return true;
        } else if (value == 2) {  // delta
            if (i + 1 >= size) return false;
            x += code[i];
            y += code[i + 1];
            i += 2;
        } else {  // absolute run, padded to a word
            std::size_t bytes = bitCount == 8 ? value : (std::size_t(value) + 1) / 2;
            if (i + bytes > size) return false;
            for (int k = 0; k < value; ++k)
                put(bitCount == 8 ? code[i + std::size_t(k)]
                                  : (k % 2 ? code[i + std::size_t(k / 2)] & 0x0F : code[i + std::size_t(k / 2)] >> 4));
            // Skips the pad byte of an odd length: 3 bytes of pixels move i by 4.
            i += (bytes + 1) & ~std::size_t(1);
        }
        // y may equal height, because a code may close its last row with an end of line before the
        // end mark.
        if (y > height) return false;
    }
    // A code without its end mark still gives what it held.
    bits.swap(out);
    return true;
}

QImage DibToImage(const CDibPixels& dib) {
    if (dib.width <= 0 || dib.height <= 0 || !dib.bits) return {};
    const BYTE* bits = dib.bits;
    std::size_t size = dib.size;
    int bitCount = dib.bitCount;
    std::vector<BYTE> decoded;
    if (dib.compression == BI_RLE8 || dib.compression == BI_RLE4) {
        if (bitCount != (dib.compression == BI_RLE8 ? 8 : 4) ||
            !DecodeDibRle(bits, size, dib.width, dib.height, bitCount, decoded))
            return {};
        // decoded is declared outside this block because bits points into it until the image is
        // filled.
        bits = decoded.data();
        size = decoded.size();
    } else if (dib.compression != BI_RGB && dib.compression != BI_BITFIELDS) {
        return {};
    }
    std::size_t stride = std::size_t(DibRowBytes(std::uint64_t(dib.width), std::uint64_t(bitCount)));
    if (stride * std::size_t(dib.height) > size) return {};
    QImage image(dib.width, dib.height, QImage::Format_RGB32);
    auto color = [&](int index) -> QRgb {
        if (index >= dib.colorEntries || !dib.colors) return qRgb(0, 0, 0);
        const BYTE* e = dib.colors + 4 * index;
        return qRgb(e[2], e[1], e[0]);
    };
    for (int y = 0; y < dib.height; ++y) {
        const BYTE* row = bits + stride * std::size_t(dib.height - 1 - y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < dib.width; ++x) {
            switch (bitCount) {
            case 1:
            case 4:
            case 8: line[x] = color(PixelAt(row, x, bitCount)); break;
            case 16: {
                int v = row[2 * x] | (row[2 * x + 1] << 8);
                // Scales 5 bits to 8: 31 becomes 255 and 16 becomes 131.
                line[x] = qRgb(((v >> 10) & 0x1F) * 255 / 31, ((v >> 5) & 0x1F) * 255 / 31, (v & 0x1F) * 255 / 31);
                break;
            }
            case 24: line[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
            case 32: line[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]); break;
            default: return {};
            }
        }
    }
    return image;
}
