/*
 * Chooses a string-table format from the mode and the dateOrder setting and lets COleDateTime fill
 * it in; FormatNow does the same for the current time.
 */
#include "ornvik/ui/dateformat.h"
#include "framework/core/stringtable.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT kDayMonthDate = 667;
constexpr UINT kMonthDayDate = 668;
constexpr UINT kTime = 669;
constexpr UINT kDayMonthDateTime = 670;
constexpr UINT kMonthDayDateTime = 671;
}  // namespace

CString FormatDate(const COleDateTime& when, int mode) {
    if (when.GetStatus() != COleDateTime::valid) return "Invalid DateTime";
    bool dayFirst = dateOrder == 1;
    UINT format = mode == kDateOnly   ? (dayFirst ? kDayMonthDate : kMonthDayDate)
                  : mode == kTimeOnly ? kTime
                                      : (dayFirst ? kDayMonthDateTime : kMonthDayDateTime);
    return when.Format(AfxLoadString(format).c_str());
}

CString FormatNow(int mode) {
    COleDateTime now = COleDateTime::GetCurrentTime();
    // Handled before FormatDate, which would take mode 3 as date and time in the user's order.
    if (mode == kNowUsFormat) return now.Format("%m/%d/%Y %H:%M:%S");
    return FormatDate(now, mode);
}
