#include "featuresortlistctrl.h"
#include <QDateTime>
#include <QLocale>
#include <cstdlib>
#include <ctime>
#include <map>
#include <tuple>
#include "framework/core/stringtable.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CFeatureSortListCtrl, CFullSelListCtrl)

BEGIN_MESSAGE_MAP(CFeatureSortListCtrl, CFullSelListCtrl)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
END_MESSAGE_MAP()

namespace {
constexpr UINT kDateTimeDayFirst = 670;
constexpr UINT kDateTimeMonthFirst = 671;
constexpr UINT kDateDayFirst = 667;
constexpr UINT kDateMonthFirst = 668;

int Sign(long long v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// The decimal number the text starts with; 0 when it starts with none.
long long LeadingInteger(const CString& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// The instant as year, month, day, hour, minute, second; false for a text that is no date-time.
bool ParseDateTime(const CString& text, std::tuple<int, int, int, int, int, int>& when) {
    // The program's own formats first (as the lists show dates), then the user's locale.
    UINT formats[] = {dateOrder == 1 ? kDateTimeDayFirst : kDateTimeMonthFirst,
                      dateOrder == 1 ? kDateDayFirst : kDateMonthFirst};
    for (UINT id : formats) {
        std::tm tm{};
        CString format = AfxLoadString(id);
        const char* end = format.IsEmpty() ? nullptr : strptime(text.c_str(), format.c_str(), &tm);
        if (end && *end == 0) {
            when = {tm.tm_year, tm.tm_mon, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
            return true;
        }
    }
    QString s = QString::fromUtf8(text.c_str());
    for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        QDateTime dt = QLocale::system().toDateTime(s, type);
        if (!dt.isValid()) continue;
        QDate d = dt.date();
        QTime t = dt.time();
        when = {d.year() - 1900, d.month() - 1, d.day(), t.hour(), t.minute(), t.second()};
        return true;
    }
    return false;
}

struct Row {
    int image = 0;
    CString texts[3];
};

struct SortContext {
    const CFeatureSortListCtrl* list;
    std::map<LPARAM, Row> rows;
    int column;
    bool descending;
};

int CALLBACK CompareRows(LPARAM a, LPARAM b, LPARAM sortData) {
    auto* ctx = reinterpret_cast<const SortContext*>(sortData);
    if (ctx->descending) std::swap(a, b);
    auto ra = ctx->rows.find(a), rb = ctx->rows.find(b);
    if (ra == ctx->rows.end() || rb == ctx->rows.end() || ctx->column < 0 || ctx->column > 2) return 0;
    return ctx->list->CompareCells(ctx->column, ra->second.image, ra->second.texts[ctx->column], rb->second.image,
                                   rb->second.texts[ctx->column]);
}
}  // namespace

int CFeatureSortListCtrl::CompareCells(int column, int image1, const CString& text1, int image2,
                                       const CString& text2) const {
    if (m_nListKind == kHistoricalRecords) {
        switch (column) {
        case 0: return Sign(LeadingInteger(text1) - LeadingInteger(text2));
        case 1: {
            std::tuple<int, int, int, int, int, int> t1, t2;
            bool ok1 = ParseDateTime(text1, t1), ok2 = ParseDateTime(text2, t2);
            // Texts that are no date-time come first, among themselves in text order.
            if (ok1 != ok2) return ok1 ? 1 : -1;
            if (!ok1) return Sign(text1.Compare(text2.c_str()));
            return t1 < t2 ? -1 : t2 < t1 ? 1 : 0;
        }
        case 2: return Sign(text1.Compare(text2.c_str()));
        default: return 0;
        }
    }
    switch (column) {
    case 0: return Sign(image1 - image2);
    case 1: return Sign(LeadingInteger(text1) - LeadingInteger(text2));
    case 2: return Sign(text1.Compare(text2.c_str()));
    default: return 0;
    }
}

void CFeatureSortListCtrl::SortByColumn(int column) {
    if (m_bSortingDisabled) return;
    m_bSortDescending = column != m_nLastSortedColumn ? 1 : !m_bSortDescending;
    m_nLastSortedColumn = column;
    // The rows leave the list while it sorts, so their cells are read beforehand, by item data.
    SortContext ctx{this, {}, column, m_bSortDescending != 0};
    for (int i = 0; i < GetItemCount(); ++i) {
        Row& row = ctx.rows[LPARAM(GetItemData(i))];
        row.image = GetItemImage(i);
        for (int c = 0; c < 3; ++c) row.texts[c] = GetItemText(i, c);
    }
    SortItems(CompareRows, DWORD_PTR(&ctx));
}

void CFeatureSortListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    SortByColumn(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    *pResult = 0;
}
