#include "cdib.h"
#include <QPainter>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include "framework/gui/msgbox.h"

IMPLEMENT_SERIAL(CDib, CObject, 0)

namespace {
constexpr const char* kDamaged = "Damaged bitmap file";

int EntriesForBitCount(int bitCount) {
    switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

bool KnownBitCount(int bitCount) {
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: return true;
    default: return false;
    }
}
}  // namespace

CDib::CDib() = default;

CDib::CDib(int width, int height, int bitCount) {
    if (!KnownBitCount(bitCount) || width <= 0 || height <= 0) return;
    int entries = EntriesForBitCount(bitCount);
    BITMAPINFOHEADER h;
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = WORD(bitCount);
    h.biCompression = BI_RGB;
    h.biClrUsed = h.biClrImportant = DWORD(entries);
    m_header.assign(sizeof h + 4 * std::size_t(entries), 0);
    std::memcpy(m_header.data(), &h, sizeof h);
    Layout layout;
    ParseLayout(m_header.data(), m_header.size(), layout);
    Adopt(m_header.data(), layout.tableEnd, nullptr, layout);
}

CDib::~CDib() { Clear(); }

CSize CDib::GetSize() const {
    if (!m_lpBMIH) return {0, 0};
    BITMAPINFOHEADER h = GetHeader();
    return {h.biWidth, h.biHeight};
}

BITMAPINFOHEADER CDib::GetHeader() const {
    BITMAPINFOHEADER h;
    if (m_lpBMIH) std::memcpy(&h, m_lpBMIH, sizeof h);
    return h;
}

void CDib::SetHeader(const BITMAPINFOHEADER& header) { std::memcpy(m_lpBMIH, &header, sizeof header); }

bool CDib::ParseLayout(const BYTE* block, std::size_t size, Layout& layout) {
    if (!block || size < sizeof(BITMAPINFOHEADER)) return false;
    BITMAPINFOHEADER& h = layout.header;
    std::memcpy(&h, block, sizeof h);
    // The header says how long it is; later header versions are longer, never shorter.
    if (h.biSize < sizeof h || h.biSize > size) return false;
    if (h.biWidth <= 0 || h.biHeight <= 0 || !KnownBitCount(h.biBitCount)) return false;
    if ((h.biCompression == BI_RLE8 && h.biBitCount != 8) || (h.biCompression == BI_RLE4 && h.biBitCount != 4) ||
        h.biCompression > BI_BITFIELDS)
        return false;
    std::uint64_t entries = h.biClrUsed ? h.biClrUsed : std::uint64_t(EntriesForBitCount(h.biBitCount));
    if (entries > 256) return false;
    std::uint64_t tableEnd = std::uint64_t(h.biSize) + 4 * entries;
    if (tableEnd > size) return false;
    std::uint64_t image = h.biSizeImage ? h.biSizeImage
                                        : DibRowBytes(std::uint64_t(h.biWidth), h.biBitCount) * std::uint64_t(h.biHeight);
    if (image > 0xFFFFFFFFu) return false;
    layout.colorEntries = int(entries);
    layout.tableEnd = DWORD(tableEnd);
    layout.imageSize = DWORD(image);
    return true;
}

void CDib::Adopt(BYTE* header, DWORD headerBlock, BYTE* image, const Layout& layout) {
    m_lpBMIH = header;
    m_dwHeaderBlock = headerBlock;
    m_lpvColorTable = header + layout.header.biSize;
    m_nColorTableEntries = layout.colorEntries;
    m_lpImage = image;
    m_dwSizeImage = layout.imageSize;
    BuildPalette();
}

BOOL CDib::AttachHeader(BYTE* memory, std::size_t size) {
    Clear();
    Layout layout;
    if (!ParseLayout(memory, size, layout) || std::uint64_t(layout.tableEnd) + layout.imageSize > size) return FALSE;
    Adopt(memory, layout.tableEnd, memory + layout.tableEnd, layout);
    return TRUE;
}

BOOL CDib::AttachHeader(std::vector<BYTE> memory) {
    Clear();
    Layout layout;
    if (!ParseLayout(memory.data(), memory.size(), layout) ||
        std::uint64_t(layout.tableEnd) + layout.imageSize > memory.size())
        return FALSE;
    m_header = std::move(memory);
    Adopt(m_header.data(), layout.tableEnd, m_header.data() + layout.tableEnd, layout);
    return TRUE;
}

bool CDib::MapFile(const char* path, void*& view, std::size_t& size) {
    int fd = path ? open(path, O_RDONLY | O_CLOEXEC) : -1;
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
        size = std::size_t(st.st_size);
        view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    } else {
        view = MAP_FAILED;
    }
    if (fd >= 0) close(fd);
    if (view == MAP_FAILED) {
        view = nullptr;
        AfxMessageBox("Empty bitmap file");
        return false;
    }
    return true;
}

bool CDib::AdoptFile(void* view, std::size_t size) {
    auto* bytes = static_cast<BYTE*>(view);
    BITMAPFILEHEADER file;
    if (size < sizeof file || (std::memcpy(&file, bytes, sizeof file), file.bfType != kBitmapFileType)) {
        AfxMessageBox("Invalid bitmap file");
        return false;
    }
    Layout layout;
    // The bits start where the file header says, behind the info header and its colour table.
    if (!ParseLayout(bytes + sizeof file, size - sizeof file, layout) ||
        file.bfOffBits < sizeof file + layout.tableEnd ||
        std::uint64_t(file.bfOffBits) + layout.imageSize > size) {
        AfxMessageBox(kDamaged);
        return false;
    }
    m_lpvFile = view;
    m_nFileSize = size;
    Adopt(bytes + sizeof file, file.bfOffBits - DWORD(sizeof file), bytes + file.bfOffBits, layout);
    return true;
}

BOOL CDib::OpenMappedFile(const char* path, BOOL) {
    Clear();
    void* view = nullptr;
    std::size_t size = 0;
    if (!MapFile(path, view, size)) return FALSE;
    if (!AdoptFile(view, size)) {
        munmap(view, size);
        return FALSE;
    }
    return TRUE;
}

BOOL CDib::SaveToMappedFile(const char* path) {
    if (!m_lpBMIH || !m_lpImage || !path) return FALSE;
    std::vector<BYTE> image = FileImage();
    try {
        WriteFileAtomically(path, image.data(), image.size());
    } catch (const CFileException&) {
        return FALSE;
    }
    void* view = nullptr;
    std::size_t size = 0;
    if (!MapFile(path, view, size)) return FALSE;
    Clear();
    if (!AdoptFile(view, size)) {
        munmap(view, size);
        return FALSE;
    }
    return TRUE;
}

std::vector<BYTE> CDib::FileImage() const {
    BITMAPFILEHEADER file;
    file.bfType = kBitmapFileType;
    file.bfOffBits = DWORD(sizeof file) + m_dwHeaderBlock;
    file.bfSize = file.bfOffBits + m_dwSizeImage;
    std::vector<BYTE> out(file.bfSize);
    std::memcpy(out.data(), &file, sizeof file);
    std::memcpy(out.data() + sizeof file, m_lpBMIH, m_dwHeaderBlock);
    if (m_lpImage) std::memcpy(out.data() + file.bfOffBits, m_lpImage, m_dwSizeImage);
    return out;
}

UINT CDib::SelectPaletteInto(CDC*, BOOL) { return UINT(m_palette.size()); }

CDibPixels CDib::Pixels() const {
    BITMAPINFOHEADER h = GetHeader();
    CDibPixels p;
    p.width = h.biWidth;
    p.height = h.biHeight;
    p.bitCount = h.biBitCount;
    p.compression = h.biCompression;
    p.colors = GetColorTable();
    p.colorEntries = m_nColorTableEntries;
    p.bits = m_lpImage;
    p.size = m_dwSizeImage;
    return p;
}

BOOL CDib::Draw(CDC* pDC, int x, int y, int width, int height) {
    if (!m_lpBMIH || !pDC) return FALSE;
    SelectPaletteInto(pDC, TRUE);
    QImage image = DibToImage(Pixels());
    QPainter* painter = pDC->GetPainter();
    if (image.isNull() || !painter || !painter->isActive()) return FALSE;
    CRect target(x, y, x + width, y + height);
    pDC->LPtoDP(&target);
    target.NormalizeRect();
    painter->drawImage(QRect(target.left, target.top, target.Width(), target.Height()), image);
    return TRUE;
}

BYTE* CDib::CreateDibSection(CDC*) {
    if (!m_lpBMIH || m_lpImage) return nullptr;
    m_image.assign(m_dwSizeImage, 0);
    m_bSection = true;
    m_lpImage = m_image.data();
    return m_lpImage;
}

BOOL CDib::BuildPalette() {
    m_palette.clear();
    const BYTE* table = GetColorTable();
    if (!table) return FALSE;
    for (int i = 0; i < m_nColorTableEntries; ++i) {
        const BYTE* e = table + 4 * i;
        m_palette.push_back(RGB(e[2], e[1], e[0]));
    }
    return TRUE;
}

QImage CDib::CreateDeviceBitmap(CDC*) const { return m_lpImage ? DibToImage(Pixels()) : QImage(); }

BOOL CDib::SetCompression(CDC* pDC, BOOL compress) {
    BITMAPINFOHEADER h = GetHeader();
    if (!m_lpBMIH || (h.biBitCount != 4 && h.biBitCount != 8) || m_bSection || !m_lpImage) return FALSE;
    SelectPaletteInto(pDC, FALSE);
    std::vector<BYTE> plain;
    if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4) {
        if (!DecodeDibRle(m_lpImage, m_dwSizeImage, h.biWidth, h.biHeight, h.biBitCount, plain)) return FALSE;
    } else {
        std::uint64_t need = DibRowBytes(std::uint64_t(h.biWidth), h.biBitCount) * std::uint64_t(h.biHeight);
        if (need > m_dwSizeImage) return FALSE;
        plain.assign(m_lpImage, m_lpImage + need);
    }
    std::vector<BYTE> bits;
    if (compress) {
        h.biCompression = h.biBitCount == 8 ? BI_RLE8 : BI_RLE4;
        bits = EncodeDibRle(plain.data(), plain.size(), h.biWidth, h.biHeight, h.biBitCount);
    } else {
        h.biCompression = BI_RGB;
        bits = std::move(plain);
    }
    h.biSizeImage = DWORD(bits.size());
    std::vector<BYTE> header(m_lpBMIH, m_lpBMIH + m_dwHeaderBlock);
    std::memcpy(header.data(), &h, sizeof h);
    Clear();
    m_header = std::move(header);
    m_image = std::move(bits);
    Layout layout;
    ParseLayout(m_header.data(), m_header.size(), layout);
    Adopt(m_header.data(), DWORD(m_header.size()), m_image.data(), layout);
    return TRUE;
}

void CDib::Serialize(CArchive& ar) {
    if (ar.IsStoring()) Write(ar);
    else Read(ar);
}

BOOL CDib::Write(CArchive& ar) {
    if (!m_lpBMIH) return FALSE;
    std::vector<BYTE> image = FileImage();
    try {
        ar.Write(image.data(), UINT(image.size()));
    } catch (const CFileException&) {
        AfxMessageBox("write error");
        return FALSE;
    } catch (const CArchiveException&) {
        AfxMessageBox("write error");
        return FALSE;
    }
    return TRUE;
}

BOOL CDib::Read(CArchive& ar) {
    Clear();
    try {
        BITMAPFILEHEADER file;
        if (ar.Remaining() < sizeof file) {
            AfxMessageBox("read error 1");
            return FALSE;
        }
        ar.Read(&file, sizeof file);
        if (file.bfType != kBitmapFileType) {
            AfxMessageBox("Invalid bitmap file");
            return FALSE;
        }
        // Nothing is read before the header's sizes are known to lie within the bytes left.
        if (file.bfOffBits < sizeof file + sizeof(BITMAPINFOHEADER) || file.bfOffBits - sizeof file > ar.Remaining()) {
            AfxMessageBox(kDamaged);
            return FALSE;
        }
        std::vector<BYTE> header(file.bfOffBits - sizeof file);
        ar.Read(header.data(), UINT(header.size()));
        Layout layout;
        if (!ParseLayout(header.data(), header.size(), layout) || layout.imageSize > ar.Remaining()) {
            AfxMessageBox(kDamaged);
            return FALSE;
        }
        std::vector<BYTE> image(layout.imageSize);
        ar.Read(image.data(), UINT(image.size()));
        m_header = std::move(header);
        m_image = std::move(image);
        Adopt(m_header.data(), DWORD(m_header.size()), m_image.data(), layout);
    } catch (const CFileException&) {
        Clear();
        AfxMessageBox("Read error 1");
        return FALSE;
    } catch (const CArchiveException&) {
        Clear();
        AfxMessageBox("Read error 1");
        return FALSE;
    }
    return TRUE;
}

void CDib::Clear() {
    if (m_lpvFile) munmap(m_lpvFile, m_nFileSize);
    m_lpvFile = nullptr;
    m_nFileSize = 0;
    m_header.clear();
    m_image.clear();
    m_palette.clear();
    m_lpvColorTable = nullptr;
    m_lpImage = nullptr;
    m_lpBMIH = nullptr;
    m_bSection = false;
    m_dwSizeImage = 0;
    m_dwHeaderBlock = 0;
    m_nColorTableEntries = 0;
}
