/*
 * Stores and loads the two control records of a historical database through CArchive. Each
 * Serialize reads its fields in the order it writes them, and nothing in the stream marks a field,
 * so both branches must change together.
 */
#include "ornvik/report/records/archivedbrecords.h"
#include <algorithm>

IMPLEMENT_SERIAL(CArchiveDbHeader, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CArchiveDbColumnCtrl, CObject, VERSIONABLE_SCHEMA | 0)

void CArchiveDbHeader::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The status is written as 32 bits, which fixes its stored width.
        ar << mode << count << std::int32_t(age.GetStatus()) << age.m_span;
        return;
    }
    std::int32_t status = 0;
    ar >> mode >> count >> status >> age.m_span;
    // Checked before the cast, so no unknown status reaches the span. By then mode, count and
    // m_span are already overwritten.
    if (status < 0 || status > 2) throw CArchiveException(CArchiveException::genericException);
    age.SetStatus(COleDateTimeSpan::DateTimeSpanStatus(status));
}

CArchiveDbColumnCtrl::CArchiveDbColumnCtrl() { SetColumns(nullptr, nullptr, 0); }

// The arrays may be null when n is 0 or less; otherwise each needs min(n, 8) entries. Values are
// copied unchanged.
int CArchiveDbColumnCtrl::SetColumns(const std::int32_t* visibleFlags, const std::int32_t* mathFlags, int n) {
    std::fill(std::begin(math), std::end(math), 1);
    std::fill(std::begin(visible), std::end(visible), 1);
    n = std::clamp(n, 0, kColumns);
    for (int i = 0; i < n; ++i) {
        math[i] = mathFlags[i];
        visible[i] = visibleFlags[i];
    }
    return 1;
}

void CArchiveDbColumnCtrl::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        for (std::int32_t v : math) ar << v;
        for (std::int32_t v : visible) ar << v;
        ar << key;
        return;
    }
    for (std::int32_t& v : math) ar >> v;
    for (std::int32_t& v : visible) ar >> v;
    ar >> key;
}
