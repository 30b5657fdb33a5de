/*
 * Keeps a list of equally sized images, each drawn by a caller's painter into a fresh bitmap, and
 * hands them out as icons. Whether m_impl exists is the created state, and GetImageCount returns 0
 * without it, so the index checks also cover a list that was not created. The functions at the end
 * turn a list into icons for an item view.
 */
#include "imagelist.h"
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <vector>
#include "controlwidgets.h"
#include "dc.h"

struct CImageList::Impl {
    CSize size;
    std::vector<QImage> images;
};

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT, int nInitial, int) {
    // A list that exists must be deleted before it can be created again.
    if (m_impl || cx <= 0 || cy <= 0) return FALSE;
    m_impl = std::make_unique<Impl>();
    m_impl->size = CSize(cx, cy);
    // Only reserves memory; the count still starts at 0.
    if (nInitial > 0) m_impl->images.reserve(size_t(nInitial));
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    if (!m_impl) return FALSE;
    m_impl.reset();
    return TRUE;
}

bool CImageList::IsCreated() const { return m_impl != nullptr; }

namespace {
QImage Paint(const CSize& size, const CImageList::Painter& paint) {
    QImage image(size.cx, size.cy, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared first; an empty painter thus yields a
    // fully transparent image.
    image.fill(Qt::transparent);
    if (paint) {
        CDC dc;
        dc.AttachDevice(&image);
        paint(dc);
        // The context was given the address of this local image, so it is released before the
        // image is returned.
        dc.DeleteDC();
    }
    return image;
}
}  // namespace

int CImageList::Add(const Painter& paint) {
    if (!m_impl) return -1;
    m_impl->images.push_back(Paint(m_impl->size, paint));
    return int(m_impl->images.size()) - 1;
}

BOOL CImageList::Replace(int nImage, const Painter& paint) {
    if (!m_impl || nImage < 0 || nImage >= GetImageCount()) return FALSE;
    m_impl->images[size_t(nImage)] = Paint(m_impl->size, paint);
    return TRUE;
}

BOOL CImageList::Remove(int nImage) {
    if (!m_impl) return FALSE;
    // -1 empties the list but keeps it created, with its image size.
    if (nImage == -1) {
        m_impl->images.clear();
        return TRUE;
    }
    if (nImage < 0 || nImage >= GetImageCount()) return FALSE;
    // Later images move down by one, so indices held by callers shift.
    m_impl->images.erase(m_impl->images.begin() + nImage);
    return TRUE;
}

int CImageList::GetImageCount() const { return m_impl ? int(m_impl->images.size()) : 0; }

CSize CImageList::GetImageSize() const { return m_impl ? m_impl->size : CSize(0, 0); }

QIcon CImageList::GetIcon(int nImage) const {
    if (nImage < 0 || nImage >= GetImageCount()) return QIcon();
    return QIcon(QPixmap::fromImage(m_impl->images[size_t(nImage)]));
}

DWORD CImageList::GetPixel(int nImage, int x, int y) const {
    if (nImage < 0 || nImage >= GetImageCount()) return 0;
    const QImage& image = m_impl->images[size_t(nImage)];
    // 0 is also the value of a fully transparent pixel, so callers cannot tell the two apart.
    if (!image.valid(x, y)) return 0;
    return DWORD(image.pixel(x, y));
}

QIcon AfxIconAt(const std::vector<QIcon>& icons, int index) {
    // An index out of range, such as -1, gives an empty icon.
    return index >= 0 && index < int(icons.size()) ? icons[size_t(index)] : QIcon();
}

std::vector<QIcon> AfxIconsOf(const CImageList* list, QAbstractItemView* view) {
    std::vector<QIcon> icons;
    // Without a list the view keeps its icon size.
    if (!list) return icons;
    // The icons are a snapshot; later changes to the list do not reach them.
    for (int i = 0; i < list->GetImageCount(); ++i) icons.push_back(list->GetIcon(i));
    const CSize size = list->GetImageSize();
    view->setIconSize(QSize(size.cx, size.cy));
    return icons;
}
