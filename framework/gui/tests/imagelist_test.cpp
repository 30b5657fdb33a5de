/*
 * Checks that pictures in an image list are painted, replaced and removed by index, and that list
 * rows and tree items show them. The fixture fills one list with three half-painted squares in
 * red, green and blue, so a single sampled pixel tells which picture is on view and the empty half
 * shows transparency. The widget tests attach that list to a control and read the colour back from
 * the Qt icon.
 */
#include <gtest/gtest.h>
#include <QIcon>
#include <QImage>
#include <QTreeWidget>
#include <initializer_list>
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/imagelist.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/treectrl.h"
#include "framework/gui/wnd.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

// One picture per colour: a square filled with it, leaving the right half of the picture empty.
void AddSwatches(CImageList& images, std::initializer_list<COLORREF> colours) {
    const CSize size = images.GetImageSize();
    // Colour and size are captured by value, so the painter does not depend on the loop variable.
    // For a picture of 32 by 16 it fills the left 16 columns.
    for (COLORREF c : colours) images.Add([c, size](CDC& dc) { dc.FillSolidRect(0, 0, size.cx / 2, size.cy, c); });
}

// The colour in the middle of the left half of the icon, as the widget shows it; 0 for no icon.
DWORD ShownColour(const QIcon& icon, const QSize& size, QIcon::Mode mode = QIcon::Normal) {
    // Zero cannot be confused with a swatch, because Argb sets the alpha byte to 0xFF.
    if (icon.isNull()) return 0;
    // The pixel ratio of 1.0 keeps image pixels equal to the units of size; a denser pixmap would
    // put the sample in another place. For 32 by 16 the sample is at 8, 8.
    const QImage image = icon.pixmap(size, 1.0, mode).toImage();
    return DWORD(image.pixel(size.width() / 4, size.height() / 2));
}

// A COLORREF has red in its lowest byte, while QImage::pixel gives alpha, red, green, blue from
// the top. Red, 0x000000FF, therefore becomes 0xFFFF0000.
DWORD Argb(COLORREF c) { return 0xFF000000u | (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c); }

class ImageListTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), nullptr, 0));
        // The sizes at the end make no pictures: the count is 3 only because three swatches are
        // added next.
        ASSERT_TRUE(images.Create(32, 16, ILC_COLOR8 | ILC_MASK, 3, 3));
        AddSwatches(images, {kRed, kGreen, kBlue});
    }
    CWnd host;
    CImageList images;
};
}  // namespace

TEST_F(ImageListTest, PicturesArePaintedByIndexOnATransparentGround) {
    EXPECT_FALSE(images.Create(8, 8, ILC_COLOR32, 0, 1)) << "created already";
    EXPECT_EQ(images.GetImageCount(), 3);
    EXPECT_EQ(images.GetImageSize().cx, 32);
    // The arguments are index, x and y. Column 3 lies in the painted left half, column 24 in the
    // empty right one.
    EXPECT_EQ(images.GetPixel(1, 3, 8), Argb(kGreen));
    EXPECT_EQ(images.GetPixel(1, 24, 8), 0u) << "unpainted pixels stay transparent";
    // Index 3 is one past the last picture, and column 32 below is one past the width; both read
    // as 0.
    EXPECT_EQ(images.GetPixel(3, 3, 8), 0u);
    EXPECT_EQ(images.GetPixel(0, 32, 0), 0u);
    EXPECT_TRUE(images.GetIcon(3).isNull());
    EXPECT_TRUE(images.GetIcon(-1).isNull());

    // This painter fills all 32 columns, so column 24, transparent before, must now be blue.
    ASSERT_TRUE(images.Replace(0, [](CDC& dc) { dc.FillSolidRect(0, 0, 32, 16, kBlue); }));
    EXPECT_EQ(images.GetPixel(0, 24, 8), Argb(kBlue));
    EXPECT_FALSE(images.Replace(3, nullptr));
    ASSERT_TRUE(images.Remove(0));
    // Green was picture 1 and becomes picture 0.
    EXPECT_EQ(images.GetPixel(0, 3, 8), Argb(kGreen)) << "later pictures move down";
    // An index of -1 removes all the pictures.
    ASSERT_TRUE(images.Remove(-1));
    EXPECT_EQ(images.GetImageCount(), 0);

    CImageList unmade;
    // Before a successful Create there is no list to add to, so Add answers -1 in place of an
    // index.
    EXPECT_EQ(unmade.Add(nullptr), -1);
    EXPECT_FALSE(unmade.Create(0, 16, ILC_COLOR8, 0, 1));
}

TEST_F(ImageListTest, ListRowsShowThePictureOfTheirImageIndex) {
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 280, 280), &host, 5101));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    // The row is given index 2 while the control has no image list yet; the index must be kept
    // until one is attached.
    list.InsertItem(0, "before the list", 2);
    EXPECT_EQ(list.SetImageList(&images, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), &images);
    EXPECT_EQ(list.GetImageList(LVSIL_NORMAL), nullptr);
    list.InsertItem(1, "green", 1);
    list.InsertItem(2, "past the end", 7);
    LVITEM lv;
    // The mask limits the change to the picture. The structure is filled here but applied only
    // after the first pictures have been checked.
    lv.mask = LVIF_IMAGE;
    lv.iItem = 1;
    lv.iImage = 0;
    auto* w = static_cast<QTreeWidget*>(list.GetSafeHwnd());
    const QSize size = w->iconSize();
    EXPECT_EQ(size, QSize(32, 16));
    EXPECT_EQ(ShownColour(w->topLevelItem(0)->icon(0), size), Argb(kBlue)) << "rows made before the list get theirs";
    EXPECT_EQ(ShownColour(w->topLevelItem(1)->icon(0), size), Argb(kGreen));
    // Index 7 has no picture, so the row is accepted and simply shows no icon.
    EXPECT_TRUE(w->topLevelItem(2)->icon(0).isNull());
    ASSERT_TRUE(list.SetItem(&lv));
    EXPECT_EQ(list.GetItemImage(1), 0);
    EXPECT_EQ(ShownColour(w->topLevelItem(1)->icon(0), size), Argb(kRed));
    // SetImageList returns the list that was attached before, here the fixture's.
    EXPECT_EQ(list.SetImageList(nullptr, LVSIL_SMALL), &images);
    EXPECT_TRUE(w->topLevelItem(1)->icon(0).isNull());
    EXPECT_EQ(list.GetItemImage(1), 0) << "the index stays with the row";
}

TEST_F(ImageListTest, TreeItemsShowTheirImageAndTheSelectedImageWhileSelected) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 280, 280), &host, 5201));
    EXPECT_EQ(tree.SetImageList(&images, TVSIL_NORMAL), nullptr);
    // The mask names both picture fields, so 0 is the normal picture and 2 the one shown while
    // selected.
    HTREEITEM parent = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, "parent", 0, 2, 0, 0, 0,
                                       TVI_ROOT, TVI_LAST);
    HTREEITEM child = tree.InsertItem("child", parent);
    int image = -1, selected = -1;
    ASSERT_TRUE(tree.GetItemImage(parent, image, selected));
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selected, 2);
    auto* w = static_cast<QTreeWidget*>(tree.GetSafeHwnd());
    const QSize size = w->iconSize();
    const QIcon icon = w->topLevelItem(0)->icon(0);
    // One icon carries both pictures: its normal mode gives picture 0 and its selected mode
    // picture 2, so no item has to be selected for the check.
    EXPECT_EQ(ShownColour(icon, size), Argb(kRed));
    EXPECT_EQ(ShownColour(icon, size, QIcon::Selected), Argb(kBlue));
    EXPECT_EQ(ShownColour(w->topLevelItem(0)->child(0)->icon(0), size), Argb(kRed)) << "image 0 unless given";

    ASSERT_TRUE(tree.SetItemImage(child, 1, 1));
    ASSERT_TRUE(tree.GetItemImage(child, image, selected));
    EXPECT_EQ(image, 1);
    // The new picture appears on the child without reattaching the image list.
    EXPECT_EQ(ShownColour(w->topLevelItem(0)->child(0)->icon(0), size), Argb(kGreen));
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), &images);
    EXPECT_EQ(tree.SetImageList(nullptr, TVSIL_NORMAL), &images);
    EXPECT_TRUE(w->topLevelItem(0)->child(0)->icon(0).isNull());
}
