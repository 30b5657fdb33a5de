// One device-independent bitmap in the BMP layout (info header, colour table, pixel bits): taken
// from memory, a BMP file or an archive, drawn stretched with its palette, written back, and turned
// into its run-length-encoded form and back. Damaged or lying headers are refused.
#pragma once
#include <QImage>
#include <vector>
#include "framework/core/archive.h"
#include "framework/gui/dc.h"
#include "dibcodec.h"

#pragma pack(push, 1)
struct BITMAPFILEHEADER {
    WORD bfType = 0;
    DWORD bfSize = 0;
    WORD bfReserved1 = 0;
    WORD bfReserved2 = 0;
    DWORD bfOffBits = 0;
};
struct BITMAPINFOHEADER {
    DWORD biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    WORD biPlanes = 0;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14 && sizeof(BITMAPINFOHEADER) == 40);

constexpr WORD kBitmapFileType = 0x4D42;  // "BM"

class CDib : public CObject {
    DECLARE_SERIAL(CDib)
public:
    CDib();
    // A header and a zeroed colour table for the size and bit count; no bits (CreateDibSection).
    CDib(int width, int height, int bitCount);
    ~CDib() override;
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // 0 x 0 without a header.
    CSize GetSize() const;
    bool IsEmpty() const { return m_lpBMIH == nullptr; }
    BITMAPINFOHEADER GetHeader() const;
    int GetColorEntries() const { return m_nColorTableEntries; }
    // Blue, green, red, reserved per entry; nullptr without a table.
    const BYTE* GetColorTable() const { return m_nColorTableEntries ? m_lpvColorTable : nullptr; }
    BYTE* GetColorTable() { return m_nColorTableEntries ? m_lpvColorTable : nullptr; }
    const BYTE* GetBits() const { return m_lpImage; }
    BYTE* GetBits() { return m_lpImage; }
    DWORD GetImageSize() const { return m_dwSizeImage; }
    // Header and colour table as held (what a file keeps between its file header and its bits).
    DWORD GetHeaderBlockSize() const { return m_dwHeaderBlock; }
    const std::vector<COLORREF>& GetPalette() const { return m_palette; }

    // The memory holds the info header, the colour table and the bits. Not owned: it must outlive
    // the bitmap. False (and the bitmap empty) when the header does not fit the memory.
    BOOL AttachHeader(BYTE* memory, std::size_t size);
    // Owned.
    BOOL AttachHeader(std::vector<BYTE> memory);
    BOOL OpenMappedFile(const char* path, BOOL share = TRUE);
    // Writes the BMP file (whole or not at all) and switches the bitmap over to the file's copy.
    BOOL SaveToMappedFile(const char* path);
    // The entries realised; 0 without a palette.
    UINT SelectPaletteInto(CDC* pDC, BOOL background);
    // The whole bitmap stretched into the rectangle; false without a header.
    BOOL Draw(CDC* pDC, int x, int y, int width, int height);
    // Zeroed bits for a bitmap that has a header and no bits yet; nullptr otherwise.
    BYTE* CreateDibSection(CDC* pDC);
    // False without a colour table.
    BOOL BuildPalette();
    // The bits as the device shows them; a null image without bits.
    QImage CreateDeviceBitmap(CDC* pDC) const;
    // Only 4- and 8-bit bitmaps that are no section.
    BOOL SetCompression(CDC* pDC, BOOL compress);

    void Serialize(CArchive& ar) override;
    // The BMP file image at the archive's position; false (after telling the user) on failure.
    BOOL Read(CArchive& ar);
    BOOL Write(CArchive& ar);
    void Clear();

private:
    // The header fields that decide the layout, checked against the bytes that hold them.
    struct Layout {
        BITMAPINFOHEADER header;
        int colorEntries = 0;
        DWORD tableEnd = 0;  // bytes of header and colour table
        DWORD imageSize = 0;
    };
    static bool ParseLayout(const BYTE* block, std::size_t size, Layout& layout);
    // Points the members at a header block of headerBlock bytes and bits of imageSize bytes.
    void Adopt(BYTE* header, DWORD headerBlock, BYTE* image, const Layout& layout);
    void SetHeader(const BITMAPINFOHEADER& header);
    // A private copy-on-write view of the whole file; false (with the message) when it cannot be made.
    static bool MapFile(const char* path, void*& view, std::size_t& size);
    // Takes over a mapped BMP file image; false (with the message) when it is no valid bitmap.
    bool AdoptFile(void* view, std::size_t size);
    std::vector<BYTE> FileImage() const;
    CDibPixels Pixels() const;

    BYTE* m_lpvColorTable = nullptr;
    bool m_bSection = false;
    BYTE* m_lpImage = nullptr;
    BYTE* m_lpBMIH = nullptr;
    DWORD m_dwSizeImage = 0;
    DWORD m_dwHeaderBlock = 0;
    int m_nColorTableEntries = 0;
    void* m_lpvFile = nullptr;
    std::size_t m_nFileSize = 0;
    std::vector<COLORREF> m_palette;
    std::vector<BYTE> m_header;
    std::vector<BYTE> m_image;
};
