#include <map>
#include "ornvik/ui/olefont.h"
#include <gtest/gtest.h>

namespace {
struct FontObject : COleDispatch {
    LONG Invoke(DISPID dispid, WORD flags, const COleVariantArray& args, COleVariant* result) override {
        // Recorded before the failure check, so refused calls are listed too.
        calls.push_back(dispid);
        if (failing) return E_FAIL;
        if (flags == DISPATCH_PROPERTYPUT) properties[dispid] = args.at(0);
        else if (result) *result = properties[dispid];
        return S_OK;
    }
    std::map<DISPID, COleVariant> properties;
    std::vector<DISPID> calls;
    bool failing = false;
};

TEST(OleFont, EachPropertyGoesToItsDispatchId) {
    auto object = std::make_shared<FontObject>();
    COleFont font(object);
    font.SetName("Arial");
    font.SetSize(CY{95000});
    font.SetBold(TRUE);
    font.SetItalic(FALSE);
    font.SetUnderline(TRUE);
    font.SetStrikethrough(TRUE);
    font.SetWeight(700);
    font.SetCharset(1);
    EXPECT_EQ(object->calls, (std::vector<DISPID>{0, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(font.GetName(), "Arial");
    // CY counts ten-thousandths, so 95000 stands for 9.5.
    EXPECT_EQ(font.GetSize(), CY{95000});
    EXPECT_TRUE(font.GetBold());
    EXPECT_FALSE(font.GetItalic());
    EXPECT_TRUE(font.GetUnderline());
    EXPECT_TRUE(font.GetStrikethrough());
    EXPECT_EQ(font.GetWeight(), 700);
    EXPECT_EQ(font.GetCharset(), 1);
    EXPECT_EQ(font.GetLastStatus(), S_OK);
    // Eight writes and eight reads: each getter asks the object again.
    EXPECT_EQ(object->calls.size(), 16u);  // nothing is cached
}

TEST(OleFont, AFailingCallIsReported) {
    auto object = std::make_shared<FontObject>();
    // A stored 400 makes the 0 below meaningful: a failed read gives the empty default, not the
    // object's value.
    object->properties[COleFont::DISPID_FONT_WEIGHT] = COleVariant(short(400));
    object->failing = true;
    COleFont font(object);
    EXPECT_EQ(font.GetWeight(), 0);
    EXPECT_EQ(font.GetLastStatus(), E_FAIL);
    // A font without an object acts like one whose calls fail.
    COleFont none;
    EXPECT_EQ(none.GetName(), "");
    EXPECT_EQ(none.GetLastStatus(), E_FAIL);
}
}  // namespace
