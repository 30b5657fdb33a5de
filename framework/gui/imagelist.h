// A list of pictures of one size, chosen by index, that list and tree controls show beside their items.
// The pictures are painted through a device context on a transparent ground.
#pragma once
#include <functional>
#include <memory>
#include "wintypes.h"

class CDC;
class QIcon;

// Creation flags; every picture keeps full colour with transparency, whatever the flags say.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR32 = 0x0020;

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Pictures of cx by cy pixels; nInitial and nGrow only reserve room. FALSE when created already or
    // for an empty size.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    bool IsCreated() const;

    // paint draws in pixels, (0, 0) the top left corner of the picture. The index of the new picture, or -1
    // when the list was not created.
    using Painter = std::function<void(CDC& dc)>;
    int Add(const Painter& paint);
    BOOL Replace(int nImage, const Painter& paint);
    // -1 removes every picture; the later pictures move down one index.
    BOOL Remove(int nImage);
    int GetImageCount() const;
    CSize GetImageSize() const;

    // The picture as the controls show it; a null icon for an index outside the list.
    QIcon GetIcon(int nImage) const;
    // One pixel of a picture (alpha in the high byte, 0 where nothing was painted); 0 outside.
    DWORD GetPixel(int nImage, int x, int y) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
