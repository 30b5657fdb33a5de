/*
 * Checks how a COleVariant converts between types, survives a round trip through its interface
 * form and supplies the arguments of a member call. The call tests go through
 * AfxInvokeWithVariants to a small local class, so a conversion shows up in the returned variant,
 * in the stored text or in the caller's RECT. Failures are expected as return codes or as FALSE,
 * not as exceptions.
 */
#include <gtest/gtest.h>
#include "framework/gui/dispatchcall.h"
#include "framework/gui/variant.h"

namespace {
// Its parameters cover number, flag, text and address. Two members return nothing, so their effect
// is read from last and from the caller's RECT.
struct Target {
    double Scale(double v, short times, bool flag) { return flag ? v * times : -v; }
    void Name(const char* text, CString other) { last = CString(text) + other; }
    void Fill(RECT* rect, LONG value) { rect->left = rect->right = value; }
    CString last;
};
}  // namespace

TEST(VariantTest, ValuesConvertAsAutomationConvertsThem) {
    EXPECT_TRUE(COleVariant(LONG(2)).ToBool());
    EXPECT_FALSE(COleVariant(0.0).ToBool());
    EXPECT_EQ(COleVariant(true).ToLong(), 1);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding half up would
    // give 3 and 4.
    EXPECT_EQ(COleVariant(2.5).ToShort(), 2);
    EXPECT_EQ(COleVariant(3.5).ToShort(), 4);
    EXPECT_EQ(COleVariant(" 1.25 ").ToDouble(), 1.25);
    EXPECT_EQ(COleVariant(short(-7)).ToString(), "-7");
    EXPECT_EQ(COleVariant(false).ToString(), "False");
    EXPECT_EQ(COleVariant().ToDouble(), 0.0);
    COleVariant out;
    // 70000 is above 32767, the largest short, so the conversion fails instead of wrapping to
    // 4464.
    EXPECT_FALSE(COleVariant(70000.0).ChangeType(VT_I2, out));
    // A number followed by other text fails as a whole; the leading 12 is not taken.
    EXPECT_FALSE(COleVariant("12 mm").ChangeType(VT_R8, out));
    EXPECT_TRUE(COleVariant("TRUE").ChangeType(VT_BOOL, out));
    EXPECT_TRUE(out.ToBool());
    COleDateTime date(2024, 2, 29, 8, 30, 0);
    EXPECT_EQ(COleVariant(date).ToString(), "02/29/2024 08:30:00");
    EXPECT_DOUBLE_EQ(COleVariant(date).ToDouble(), date.m_dt);
}

TEST(VariantTest, TheInterfaceFormKeepsEveryType) {
    const COleDateTime date;
    for (const COleVariant& v : {COleVariant(), COleVariant(1.5), COleVariant(short(3)), COleVariant(LONG(-9)),
                                 COleVariant(true), COleVariant("Stagera"), COleVariant::FromDate(45000.25),
                                 COleVariant::FromPointer(&date)}) {
        OrnVariant result{};
        v.ToAbiResult(result);
        EXPECT_EQ(COleVariant::FromAbi(v.ToAbi()), v);
        EXPECT_EQ(COleVariant::TakeAbi(result), v);
        // TakeAbi leaves no string pointer behind in the struct, for the text case as for the
        // others.
        EXPECT_EQ(result.str, nullptr);
    }
}

TEST(VariantTest, AMemberIsCalledWithConvertedArguments) {
    Target t;
    COleVariant result;
    // The arguments become 2.0, 3 and true, so Scale returns 2.0 * 3 = 6.0 as a double.
    EXPECT_EQ(AfxInvokeWithVariants(&t, &Target::Scale, {COleVariant(LONG(2)), COleVariant(3.0), COleVariant(LONG(5))},
                                    &result),
              S_OK);
    EXPECT_EQ(result.vt, VT_R8);
    EXPECT_DOUBLE_EQ(result.ToDouble(), 6.0);
    EXPECT_EQ(AfxInvokeWithVariants(&t, &Target::Scale, {COleVariant(1.0)}, &result), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(
        AfxInvokeWithVariants(&t, &Target::Scale, {COleVariant("x"), COleVariant(1.0), COleVariant(true)}, &result),
        DISP_E_TYPEMISMATCH);
    EXPECT_EQ(AfxInvokeWithVariants(&t, &Target::Name, {COleVariant("CMM "), COleVariant("1")}, nullptr), S_OK);
    EXPECT_EQ(t.last, "CMM 1");
}

// An address passes to a control in the same process; no number becomes one, nor it a number.
TEST(VariantTest, AnAddressIsAValueOfItsOwnKind) {
    RECT rect{};
    Target t;
    EXPECT_EQ(AfxInvokeWithVariants(&t, &Target::Fill, {COleVariant::FromPointer(&rect), COleVariant(LONG(7))},
                                    nullptr),
              S_OK);
    EXPECT_EQ(rect.left, 7);
    EXPECT_EQ(rect.right, 7);
    // If the number were taken as an address, Fill would write to memory at 4096.
    EXPECT_EQ(AfxInvokeWithVariants(&t, &Target::Fill, {COleVariant(LONG(4096)), COleVariant(LONG(7))}, nullptr),
              DISP_E_TYPEMISMATCH);
    const COleVariant address = COleVariant::FromPointer(&rect);
    COleVariant out;
    for (VARTYPE to : {VT_I4, VT_R8, VT_BOOL, VT_BSTR}) EXPECT_FALSE(address.ChangeType(to, out)) << to;
    // The direct getters have no way to report failure and give 0 or null instead.
    EXPECT_EQ(address.ToLong(), 0);
    EXPECT_EQ(COleVariant(LONG(4096)).ToPointer(), nullptr);
}
