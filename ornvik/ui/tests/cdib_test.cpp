/*
 * Tests CDib as a holder of Windows bitmaps: what it writes, what it reads back and what it
 * refuses. MakeDib fills a bitmap with a fixed pattern, Store turns it into the bytes of a bitmap
 * file, and Load reads such bytes into a new CDib; several tests edit the bytes in between with
 * Put. The offsets follow the format: a 14-byte file header and a 40-byte info header, so the
 * colour table starts at 54 and the pixels come after it. The remaining tests cover mapped files,
 * attached memory, drawing and run-length compression.
 */
#include <QImage>
#include <cstring>
#include <fstream>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "ornvik/ui/cdib.h"
#include "testhome.h"
#include "uitest.h"

namespace {
class DibTest : public GuiTest {};

// A bitmap whose bits are the numbers 0, 1, 2 ... (indexes for the table sizes that have one).
std::unique_ptr<CDib> MakeDib(int width, int height, int bitCount) {
    auto dib = std::make_unique<CDib>(width, height, bitCount);
    BYTE* bits = dib->CreateDibSection(nullptr);
    // At 8 bits the pattern stays within indexes 0 to 3, so it remains valid when a test cuts the
    // table to 16 entries; other depths use the full byte range. Byte 5 is 35 % 4 = 3 at 8 bits
    // and 35 elsewhere. The loop also fills the row padding, and it is skipped when no section
    // could be made.
    for (DWORD i = 0; bits && i < dib->GetImageSize(); ++i) bits[i] = BYTE(i * 7 % (bitCount == 8 ? 4 : 256));
    if (BYTE* table = dib->GetColorTable())
        for (int i = 0; i < dib->GetColorEntries(); ++i) {
            // Each entry takes four bytes, and the fourth is left as it was. Entry 1 becomes 1,
            // 254, 3, which is RGB(3, 254, 1) in a palette. The red value wraps from entry 86 on:
            // 86 * 3 = 258 is stored as 2.
            table[4 * i] = BYTE(i);            // blue
            table[4 * i + 1] = BYTE(255 - i);  // green
            table[4 * i + 2] = BYTE(i * 3);    // red
        }
    // Comes after the table is filled, so that the palette is built from the final colours.
    dib->BuildPalette();
    return dib;
}

std::vector<BYTE> Store(CDib& dib) {
    CMemFile file;
    {
        // The archive lives in its own scope and is closed there, so everything it buffered has
        // reached the file before Detach takes the bytes out.
        CArchive ar(&file, CArchive::store);
        EXPECT_TRUE(dib.Write(ar));
        ar.Close();
    }
    return file.Detach();
}

// Copies the bytes instead of casting the pointer, because header fields such as the one at offset
// 10 are not aligned for a DWORD. There is no bounds check: offset + sizeof(T) must lie within the
// vector.
template <class T>
T At(const std::vector<BYTE>& bytes, std::size_t offset) {
    T v{};
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

template <class T>
void Put(std::vector<BYTE>& bytes, std::size_t offset, T v) {
    std::memcpy(bytes.data() + offset, &v, sizeof v);
}

// Returns the bitmap even when Read fails, so that callers can check that a refused bitmap is left
// empty. The result of Read goes to ok when a pointer is given. The file and the archive end with
// this call, while the bitmap lives on.
std::unique_ptr<CDib> Load(const std::vector<BYTE>& bytes, BOOL* ok = nullptr) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    auto dib = std::make_unique<CDib>();
    BOOL result = dib->Read(ar);
    if (ok) *ok = result;
    return dib;
}

TEST_F(DibTest, LayoutOfTheWrittenFile) {
    auto rgb = MakeDib(5, 3, 24);
    std::vector<BYTE> file = Store(*rgb);
    EXPECT_EQ(At<WORD>(file, 0), 0x4D42);
    EXPECT_EQ(At<DWORD>(file, 10), 54u);
    EXPECT_EQ(rgb->GetColorTable(), nullptr);
    EXPECT_TRUE(rgb->GetPalette().empty());
    // The total is 54 + 48 = 102 bytes, as there is no colour table at 24 bits.
    EXPECT_EQ(At<DWORD>(file, 2), 54u + 16u * 3u);  // rows of 15 bytes padded to 16
    EXPECT_EQ(file.size(), At<DWORD>(file, 2));

    // 33 pixels of one bit need 5 bytes, which round up to 8 because rows end on a 4-byte
    // boundary.
    EXPECT_EQ(CDib(33, 2, 1).GetImageSize(), 16u);  // 8 bytes a row

    auto indexed = MakeDib(4, 4, 8);
    EXPECT_EQ(indexed->GetColorEntries() * 4, 1024);
    EXPECT_EQ(At<DWORD>(Store(*indexed), 10), 54u + 1024u);
    EXPECT_EQ(indexed->GetPalette().size(), 256u);
}

TEST_F(DibTest, ColoursUsedSetsTheTableSize) {
    std::vector<BYTE> file = Store(*MakeDib(4, 4, 8));
    Put<DWORD>(file, 14 + 32, 16);  // colours used
    // Keeps the headers and the first 16 entries (64 bytes), then drops the rest of the table and
    // appends the pixels from their old place at 54 + 1024. The pixel offset becomes 118 and the
    // file size 118 + 16 = 134; both fields have to agree with the new layout.
    std::vector<BYTE> shortened(file.begin(), file.begin() + 54 + 64);
    shortened.insert(shortened.end(), file.begin() + 54 + 1024, file.end());
    Put<DWORD>(shortened, 10, 54 + 64);
    Put<DWORD>(shortened, 2, DWORD(shortened.size()));
    BOOL ok = FALSE;
    auto dib = Load(shortened, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(dib->GetColorEntries() * 4, 64);
    // Writing must keep the short table and its count, not expand it to 256 entries.
    EXPECT_EQ(Store(*dib), shortened);
}

TEST_F(DibTest, WrittenAndReadBackIsEqual) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(bits);
        // A width of 13 leaves padding in the rows at each of these depths except 32 bits: 39
        // bytes become 40 at 24 bits, and 7 become 8 at 4 bits.
        auto dib = MakeDib(13, 7, bits);
        std::vector<BYTE> file = Store(*dib);
        BOOL ok = FALSE;
        auto back = Load(file, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(back->GetSize(), CSize(13, 7));
        // Stops the test on a mismatch, because memcmp reads this many bytes from both bitmaps.
        ASSERT_EQ(back->GetImageSize(), dib->GetImageSize());
        EXPECT_EQ(std::memcmp(back->GetBits(), dib->GetBits(), dib->GetImageSize()), 0);
        EXPECT_EQ(back->GetPalette(), dib->GetPalette());
        EXPECT_EQ(Store(*back), file);
    }
}

TEST_F(DibTest, MappedFileRoundTrip) {
    auto dib = MakeDib(9, 5, 8);
    std::vector<BYTE> expected = Store(*dib);
    CString path = CString(TestHome()) + "/picture.bmp";
    ASSERT_TRUE(dib->SaveToMappedFile(path.c_str()));
    // Saving must leave the bitmap itself usable and with the same content.
    EXPECT_EQ(Store(*dib), expected);
    EXPECT_EQ(ReadWholeFile(path.c_str()), expected);
    CDib opened;
    ASSERT_TRUE(opened.OpenMappedFile(path.c_str()));
    EXPECT_EQ(Store(opened), expected);
}

TEST_F(DibTest, TheColourTableStartsWhereTheHeaderSaysItEnds) {
    // A 108-byte header, as later versions of the format write.
    std::vector<BYTE> file = Store(*MakeDib(2, 2, 8));
    // Grows the info header from 40 to 108 bytes. The filler 0xEE would turn up in the palette if
    // the table were read from the fixed offset 54.
    file.insert(file.begin() + 54, 68, BYTE(0xEE));
    Put<DWORD>(file, 14, 108);
    Put<DWORD>(file, 10, 14 + 108 + 1024);
    Put<DWORD>(file, 2, DWORD(file.size()));
    BOOL ok = FALSE;
    auto dib = Load(file, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(dib->GetPalette().size(), 256u);
    EXPECT_EQ(dib->GetPalette()[1], RGB(3, 254, 1));
}

TEST_F(DibTest, TruncatedOrLyingHeadersAreRefused) {
    const std::vector<BYTE> good = Store(*MakeDib(8, 8, 8));
    // Each case damages one thing in a sound file of 54 + 1024 + 64 = 1142 bytes. Offsets written
    // as 14 + n are fields of the info header; 14 + 32, for example, is the number of colours
    // used, and 300 is more than an 8-bit bitmap can index.
    struct Case {
        const char* what;
        std::function<void(std::vector<BYTE>&)> damage;
        const char* message;
    } cases[] = {
        {"fewer than 14 bytes", [](auto& f) { f.resize(10); }, "read error 1"},
        {"not BM", [](auto& f) { f[0] = 'X'; }, "Invalid bitmap file"},
        {"bits cut short", [](auto& f) { f.resize(f.size() - 1); }, "Damaged bitmap file"},
        {"table cut short", [](auto& f) { f.resize(54 + 100); }, "Damaged bitmap file"},
        {"pixel offset past the end", [](auto& f) { Put<DWORD>(f, 10, 0x7FFFFFF0); }, "Damaged bitmap file"},
        {"pixel offset inside the header", [](auto& f) { Put<DWORD>(f, 10, 20); }, "Damaged bitmap file"},
        {"header longer than its block", [](auto& f) { Put<DWORD>(f, 14, 5000); }, "Damaged bitmap file"},
        {"header size below 40", [](auto& f) { Put<DWORD>(f, 14, 12); }, "Damaged bitmap file"},
        {"too many colours", [](auto& f) { Put<DWORD>(f, 14 + 32, 300); }, "Damaged bitmap file"},
        {"unknown bit count", [](auto& f) { Put<WORD>(f, 14 + 14, 7); }, "Damaged bitmap file"},
        {"huge image size", [](auto& f) { Put<DWORD>(f, 14 + 20, 0xFFFFFF00); }, "Damaged bitmap file"},
        {"huge width", [](auto& f) { Put<std::int32_t>(f, 14 + 4, 0x7FFFFFFF); }, "Damaged bitmap file"},
        {"top-down rows", [](auto& f) { Put<std::int32_t>(f, 14 + 8, -8); }, "Damaged bitmap file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that damage does not add up.
        std::vector<BYTE> file = good;
        c.damage(file);
        {
            MessageBoxLog boxes;
            // Starts as TRUE, so the FALSE expected below has to come from Load.
            BOOL ok = TRUE;
            auto dib = Load(file, &ok);
            EXPECT_FALSE(ok);
            EXPECT_TRUE(dib->IsEmpty());
            EXPECT_EQ(boxes.texts, std::vector<CString>{c.message});
        }
        // The 10-byte case is checked through the archive only; all others are also opened as a
        // mapped file.
        if (file.size() < 14) continue;
        CString path = CString(TestHome()) + "/damaged.bmp";
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before it is mapped. Opening it also truncates what the previous case left under
        // the same name.
        std::ofstream(path.c_str(), std::ios::binary).write(reinterpret_cast<const char*>(file.data()), long(file.size()));
        MessageBoxLog boxes;
        CDib mapped;
        EXPECT_FALSE(mapped.OpenMappedFile(path.c_str()));
        EXPECT_TRUE(mapped.IsEmpty());
        // Here only the number of messages is checked, not their wording.
        EXPECT_EQ(boxes.texts.size(), 1u);
    }
}

TEST_F(DibTest, OpeningAMissingFileSaysItIsEmpty) {
    MessageBoxLog boxes;
    CDib dib;
    EXPECT_FALSE(dib.OpenMappedFile((CString(TestHome()) + "/none.bmp").c_str()));
    EXPECT_EQ(boxes.texts, std::vector<CString>{"Empty bitmap file"});
}

TEST_F(DibTest, AttachedMemoryMustHoldWhatTheHeaderClaims) {
    std::vector<BYTE> file = Store(*MakeDib(4, 2, 24));
    // Memory bitmaps have no file header, so the block starts at the info header: 40 bytes plus
    // two rows of 12, 64 in all.
    std::vector<BYTE> memory(file.begin() + 14, file.end());
    CDib dib;
    EXPECT_TRUE(dib.AttachHeader(memory.data(), memory.size()));
    // The pointer overload uses the caller's block in place, so that block must outlive the
    // attachment.
    EXPECT_EQ(dib.GetBits(), memory.data() + 40);
    // One byte too few is refused, and the failed call also drops the block attached before.
    EXPECT_FALSE(dib.AttachHeader(memory.data(), memory.size() - 1));
    EXPECT_TRUE(dib.IsEmpty());
    // This overload is handed the vector itself, so memory is not used after this point.
    EXPECT_TRUE(dib.AttachHeader(std::move(memory)));
    EXPECT_EQ(dib.GetSize(), CSize(4, 2));
}

TEST_F(DibTest, DrawStretchesTheBitmap) {
    CDib dib(2, 1, 24);
    BYTE* bits = dib.CreateDibSection(nullptr);
    const BYTE pixels[] = {0, 0, 255, 255, 0, 0};  // red, then blue
    std::memcpy(bits, pixels, sizeof pixels);
    QImage target(8, 4, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        CDC dc;
        ASSERT_TRUE(dc.AttachDevice(&target));
        // Stretches 2 x 1 pixels to 8 x 4, so each source pixel covers a 4 x 4 square: (1, 1) lies
        // in the red one and (6, 3) in the blue one.
        EXPECT_TRUE(dib.Draw(&dc, 0, 0, 8, 4));
        CDib empty;
        // The target's colours are checked after this call, so the failed draw must not have
        // painted over them.
        EXPECT_FALSE(empty.Draw(&dc, 0, 0, 8, 4));
    }
    EXPECT_EQ(QColor(target.pixel(1, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(target.pixel(6, 3)), QColor(0, 0, 255));
}

TEST_F(DibTest, CompressionRoundTripsIndexedBitmaps) {
    for (int bits : {4, 8}) {
        SCOPED_TRACE(bits);
        auto dib = MakeDib(37, 9, bits);
        QImage before = dib->CreateDeviceBitmap(nullptr);
        // A section keeps its format; a bitmap read from a file can change.
        EXPECT_FALSE(dib->SetCompression(nullptr, TRUE));
        auto loaded = Load(Store(*dib));
        ASSERT_TRUE(loaded->SetCompression(nullptr, TRUE));
        EXPECT_EQ(loaded->GetHeader().biCompression, bits == 8 ? BI_RLE8 : BI_RLE4);
        // The length of run-length data depends on the picture, so the header has to state it; it
        // cannot be worked out from width and height.
        EXPECT_EQ(loaded->GetHeader().biSizeImage, loaded->GetImageSize());
        EXPECT_EQ(loaded->CreateDeviceBitmap(nullptr), before);
        auto reread = Load(Store(*loaded));
        ASSERT_TRUE(reread->SetCompression(nullptr, FALSE));
        EXPECT_EQ(reread->GetHeader().biCompression, BI_RGB);
        // Unpacked rows have their fixed length again: 37 pixels take 40 bytes at 8 bits and 20 at
        // 4 bits, times 9 rows.
        EXPECT_EQ(reread->GetImageSize(), dib->GetImageSize());
        EXPECT_EQ(reread->CreateDeviceBitmap(nullptr), before);
    }
    auto rgb = Load(Store(*MakeDib(4, 4, 24)));
    std::vector<BYTE> unchanged = Store(*rgb);
    // Run-length coding is defined for 4 and 8 bits only. The refusal must leave a 24-bit bitmap
    // byte for byte as it was.
    EXPECT_FALSE(rgb->SetCompression(nullptr, TRUE));
    EXPECT_EQ(Store(*rgb), unchanged);
}

TEST(DibRle, DamagedCodeIsRefusedWithinItsBytes) {
    std::vector<BYTE> bits;
    // The pair 0, 40 announces 40 literal pixels, but only three bytes follow.
    const BYTE absoluteRunPastTheEnd[] = {0, 40, 1, 2, 3};
    EXPECT_FALSE(DecodeDibRle(absoluteRunPastTheEnd, sizeof absoluteRunPastTheEnd, 8, 2, 8, bits));
    // A delta needs two bytes after 0, 2, and only the first is there.
    const BYTE deltaCut[] = {0, 2, 1};
    EXPECT_FALSE(DecodeDibRle(deltaCut, sizeof deltaCut, 8, 2, 8, bits));
    // A run that is too long for its row is cut, not refused: 255 pixels of value 9 fill the four
    // of the row, and 0, 1 ends the bitmap.
    const BYTE runPastTheRow[] = {255, 9, 0, 1};
    ASSERT_TRUE(DecodeDibRle(runPastTheRow, sizeof runPastTheRow, 4, 1, 8, bits));
    EXPECT_EQ(bits, (std::vector<BYTE>{9, 9, 9, 9}));
}
}  // namespace
