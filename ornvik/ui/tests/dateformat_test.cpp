/*
 * Tests the texts that FormatDate makes from a given time and FormatNow from the current one. Both
 * follow the global dateOrder, which the tests set and then return to 0.
 */
#include <gtest/gtest.h>
#include <cctype>
#include <cstring>
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dateformat.h"

TEST(DateFormat, DayMonthOrderFollowsTheSetting) {
    COleDateTime when(2024, 3, 7, 14, 5, 9);
    // The date is 7 March: order 1 puts the day first, while 0 and 2 put the month first.
    struct Case {
        int order, mode;
        const char* text;
    } cases[] = {
        {1, kDateOnly, "07/03/2024"}, {0, kDateOnly, "03/07/2024"},         {2, kDateOnly, "03/07/2024"},
        {1, kTimeOnly, "14:05:09"},   {0, kTimeOnly, "14:05:09"},           {1, kDateTime, "07/03/2024, 14:05:09"},
        {0, kDateTime, "03/07/2024, 14:05:09"}, {0, kNowUsFormat, "03/07/2024, 14:05:09"},
    };
    for (const Case& c : cases) {
        dateOrder = c.order;
        EXPECT_EQ(FormatDate(when, c.mode), c.text) << c.order << " " << c.mode;
    }
    dateOrder = 0;
}

TEST(DateFormat, InvalidDate) {
    COleDateTime bad;
    bad.m_status = COleDateTime::invalid;
    EXPECT_EQ(FormatDate(bad, kDateTime), "Invalid DateTime");
}

namespace {
// '9' in the pattern stands for any digit.
bool HasLayout(const CString& text, const char* pattern) {
    // Equal lengths are settled first, so the loop can index both texts.
    if (text.size() != std::strlen(pattern)) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i]) return false;
    return true;
}
}  // namespace

TEST(DateFormat, NowKeepsItsLayout) {
    dateOrder = 1;
    // FormatNow leaves out the comma in this mode, whereas FormatDate writes it. Only the layout
    // can be checked, since the time keeps moving.
    EXPECT_TRUE(HasLayout(FormatNow(kNowUsFormat), "99/99/9999 99:99:99"));
    EXPECT_TRUE(HasLayout(FormatNow(kDateTime), "99/99/9999, 99:99:99"));
    EXPECT_TRUE(HasLayout(FormatNow(kTimeOnly), "99:99:99"));
    dateOrder = 0;
}
