// The date picker: an edit of the date as month/day/year with a drop-down calendar. A date typed or
// picked reaches the parent as DTN_DATETIMECHANGE; a typed text that is no date is refused with a message
// and the last date stays.
#pragma once
#include "framework/core/datetime.h"
#include "wnd.h"

constexpr int DTN_DATETIMECHANGE = -759;
constexpr DWORD GDT_VALID = 0;
// DTS_SHORTDATEFORMAT is the only format: month/day/year.
constexpr DWORD DTS_SHORTDATEFORMAT = 0x0000;

struct NMDATETIMECHANGE {
    NMHDR hdr;
    DWORD dwFlags = GDT_VALID;
};

class CDateTimeCtrl : public CWnd {
    DECLARE_DYNAMIC(CDateTimeCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);
    // An invalid or null date is refused and changes nothing. The time of day is kept with the date.
    BOOL SetTime(const COleDateTime& time);
    BOOL GetTime(COleDateTime& time) const;
    // The calendar drops down on the current date; a click on a day takes it and closes the calendar.
    void ShowCalendar();
    BOOL IsCalendarShown() const;
};
