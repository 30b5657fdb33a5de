#include "featuresortlistctrl.h"
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include "framework/core/stringtable.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CFeatureSortListCtrl, CFullSelListCtrl)

BEGIN_MESSAGE_MAP(CFeatureSortListCtrl, CFullSelListCtrl)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
END_MESSAGE_MAP()

namespace {
constexpr UINT kDateDayFirst = 667;
constexpr UINT kDateMonthFirst = 668;

template <class T>
int Order(const T& a, const T& b) { return a < b ? -1 : b < a ? 1 : 0; }

// The decimal number the text starts with, after blanks and a sign; 0 when it starts with none.
long long LeadingInteger(const CString& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// The date the text starts with in the user's date order, and an optional time after a blank or a comma;
// false unless the whole text is read.
bool ParseProgramDate(const CString& text, QDate& date, QTime& time) {
    std::tm tm{};
    const CString format = AfxLoadString(dateOrder == 1 ? kDateDayFirst : kDateMonthFirst);
    const char* rest = format.IsEmpty() ? nullptr : strptime(text.c_str(), format.c_str(), &tm);
    if (!rest) return false;
    while (*rest == ',' || *rest == ' ') ++rest;
    if (*rest) {
        const char* end = strptime(rest, "%H:%M:%S", &tm);
        if (!end) end = strptime(rest, "%H:%M", &tm);
        if (!end || *end) return false;
    }
    date = QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    time = QTime(tm.tm_hour, tm.tm_min, tm.tm_sec);
    return date.isValid();
}

// Days since 30 December 1899 with the time of day as the fraction; 0 for a text that is no date.
double DateValue(const CString& text) {
    QDate date;
    QTime time(0, 0);
    // The program's own form first (as the lists show dates), then the user's locale.
    if (!ParseProgramDate(text, date, time)) {
        const QString s = QString::fromUtf8(text.c_str());
        for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
            const QDateTime dt = QLocale::system().toDateTime(s, type);
            if (!dt.isValid()) continue;
            date = dt.date();
            time = dt.time();
            break;
        }
    }
    if (!date.isValid()) return 0.0;
    return double(QDate(1899, 12, 30).daysTo(date)) + time.msecsSinceStartOfDay() / 86400000.0;
}

// The two rows of the comparison, exchanged while the list sorts descending; false when one is missing.
bool FindRows(LPARAM a, LPARAM b, LPARAM context, const CFeatureSortListCtrl::SortContext*& ctx,
              const CFeatureSortListCtrl::SortContext::Row*& first, const CFeatureSortListCtrl::SortContext::Row*& second) {
    ctx = reinterpret_cast<const CFeatureSortListCtrl::SortContext*>(context);
    if (!ctx) return false;
    first = ctx->Find(a);
    second = ctx->Find(b);
    if (ctx->list.IsSortDescending()) std::swap(first, second);
    return first && second;
}
}  // namespace

CFeatureSortListCtrl::SortContext::SortContext(const CFeatureSortListCtrl& list, int column)
    : list(list), column(column) {
    for (int i = 0; i < list.GetItemCount(); ++i) {
        auto [row, added] = m_rows.try_emplace(LPARAM(list.GetItemData(i)));
        if (!added) continue;
        row->second.image = list.GetItemImage(i);
        for (int c = 0; c < 3; ++c) row->second.texts[c] = list.GetItemText(i, c);
    }
}

const CFeatureSortListCtrl::SortContext::Row* CFeatureSortListCtrl::SortContext::Find(LPARAM itemData) const {
    auto it = m_rows.find(itemData);
    return it == m_rows.end() ? nullptr : &it->second;
}

int CALLBACK CFeatureSortListCtrl::CompareFeatureRows(LPARAM itemData1, LPARAM itemData2, LPARAM context) {
    const SortContext* ctx = nullptr;
    const SortContext::Row *a = nullptr, *b = nullptr;
    if (!FindRows(itemData1, itemData2, context, ctx, a, b)) return 0;
    switch (ctx->column) {
    case 0: return Order(a->image, b->image);
    case 1: return Order(LeadingInteger(a->texts[1]), LeadingInteger(b->texts[1]));
    case 2: return Order(a->texts[2].Compare(b->texts[2].c_str()), 0);
    default: return 0;
    }
}

int CALLBACK CFeatureSortListCtrl::CompareInspectionRows(LPARAM itemData1, LPARAM itemData2, LPARAM context) {
    const SortContext* ctx = nullptr;
    const SortContext::Row *a = nullptr, *b = nullptr;
    if (!FindRows(itemData1, itemData2, context, ctx, a, b)) return 0;
    switch (ctx->column) {
    case 0: return Order(LeadingInteger(a->texts[0]), LeadingInteger(b->texts[0]));
    case 1: return Order(DateValue(a->texts[1]), DateValue(b->texts[1]));
    case 2: return std::strcmp(a->texts[2].c_str(), b->texts[2].c_str());
    default: return 0;
    }
}

void CFeatureSortListCtrl::SortByColumn(int column) {
    if (m_bSortingDisabled) return;
    m_bSortDescending = column != m_nLastSortedColumn ? 1 : !m_bSortDescending;
    m_nLastSortedColumn = column;
    const SortContext context(*this, column);
    SortItems(m_nOwnerCommand == kViewHistoricalDb ? CompareInspectionRows : CompareFeatureRows, DWORD_PTR(&context));
}

void CFeatureSortListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    SortByColumn(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    *pResult = 0;
}
