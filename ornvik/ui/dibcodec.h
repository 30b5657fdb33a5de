// The pixel formats of device-independent bitmaps: run-length encoding of 4- and 8-bit bits and
// back, and the conversion of any supported bitmap to an image that can be drawn. Every routine
// stays inside the bytes it is given.
#pragma once
#include <QImage>
#include <cstddef>
#include <vector>
#include "framework/core/types.h"

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;

// Bytes of one uncompressed row: whole 32-bit words.
std::uint64_t DibRowBytes(std::uint64_t width, std::uint64_t bitCount);

// Uncompressed bottom-up rows of 4- or 8-bit indexes to the BMP run-length code (RLE4 or RLE8).
std::vector<BYTE> EncodeDibRle(const BYTE* bits, std::size_t size, int width, int height, int bitCount);
// The run-length code back to uncompressed rows; false when the code is damaged or runs out.
bool DecodeDibRle(const BYTE* code, std::size_t size, int width, int height, int bitCount, std::vector<BYTE>& bits);

struct CDibPixels {
    int width = 0;
    int height = 0;  // bottom-up rows
    int bitCount = 0;
    DWORD compression = BI_RGB;
    const BYTE* colors = nullptr;  // blue, green, red, reserved per entry
    int colorEntries = 0;
    const BYTE* bits = nullptr;
    std::size_t size = 0;
};
// A null image when the bits are too few or the format is unknown.
QImage DibToImage(const CDibPixels& dib);
