/*
 * Stores a date as status and day count and reads it back, so both functions must keep the same
 * order and widths.
 */
#include "ornvik/program/records/archivedate.h"

void StoreDate(CArchive& ar, const COleDateTime& date) { ar << std::int32_t(date.GetStatus()) << date.m_dt; }

void LoadDate(CArchive& ar, COleDateTime& date) {
    std::int32_t status;
    ar >> status >> date.m_dt;
    date.m_status = status == COleDateTime::valid || status == COleDateTime::null
                        ? COleDateTime::DateTimeStatus(status)
                        : COleDateTime::invalid;
}
