/*
 * Writes a database's records as text, characteristic by characteristic. Write walks the headers
 * and their records and either gathers values into subgroup lines or has RecordLine build one line
 * per record. The optional begin and step callbacks report progress, and step can end the export.
 * One line buffer is reused for all records to spare allocations.
 */
#include "ornstat/model/asciiexport.h"
#include <charconv>

namespace {
// A comma inside a text would shift every later column when the line is read back.
void AppendField(CString& line, const CString& text) {
    // Only the newly added part is changed; the separators already in the line must stay commas.
    const size_t start = line.size();
    line += text;
    for (size_t i = start; i < line.size(); ++i)
        if (line[i] == ',') line[i] = ';';
}

// Pads to two digits, so 7 becomes "07".
void AppendTwoDigits(CString& line, int n) {
    line += char('0' + n / 10 % 10);
    line += char('0' + n % 10);
}

// FormatDateTime's text, "%m/%d/%Y, %H:%M:%S", without the C library's formatter: an export writes it a
// million times.
void AppendDateTime(CString& line, const COrnStatData& record) {
    const COleDateTime& date = record.GetDateTime();
    const int year = date.GetStatus() == COleDateTime::valid ? date.GetYear() : 0;
    // to_chars does not pad, so only years that have four digits take the fast path. Invalid dates
    // and other years go through FormatDateTime.
    if (year < 1000 || year > 9999) {
        line += record.FormatDateTime();
        return;
    }
    AppendTwoDigits(line, date.GetMonth());
    line += '/';
    AppendTwoDigits(line, date.GetDay());
    line += '/';
    char digits[8];
    line.append(digits, size_t(std::to_chars(digits, digits + sizeof digits, year).ptr - digits));
    // The date text has a comma of its own and so fills two columns.
    line += ", ";
    AppendTwoDigits(line, date.GetHour());
    line += ':';
    AppendTwoDigits(line, date.GetMinute());
    line += ':';
    AppendTwoDigits(line, date.GetSecond());
}
}  // namespace

bool CAsciiExport::RecordLine(const COrnStatObject& header, const COrnStatData& record, int k, CString& line) const {
    line.clear();
    // Adds nothing to an empty line, so without the feature name the line starts directly with the
    // value.
    auto separate = [&line] {
        if (!line.empty()) line += ", ";
    };
    if (settings.featureId) line += header.GetName();
    separate();
    line += record.FormatValue(precision + 1);
    // The step sees the name and value only. Its answer is kept until the end, so the line is
    // completed and written even when the export stops here.
    const bool go = !step || step(k, line);
    if (settings.date) {
        separate();
        AppendDateTime(line, record);
    }
    // A null pointer marks a column switched off. An empty text still gets its separator, which
    // keeps the later columns in place.
    const CString* texts[] = {settings.serialNumber ? &record.GetSerialNumber() : nullptr,
                              settings.operatorName ? &record.GetOperator() : nullptr,
                              settings.fixtures ? &record.GetFixture1() : nullptr,
                              settings.fixtures ? &record.GetFixture2() : nullptr,
                              settings.fixtures ? &record.GetFixture3() : nullptr,
                              settings.codes ? &record.GetComment() : nullptr};
    for (const CString* text : texts) {
        if (!text) continue;
        separate();
        AppendField(line, *text);
    }
    line += "\r\n";
    return go;
}

bool CAsciiExport::Write(std::ostream& out, const COrnStatDb& db) const {
    if (!db.headers) return true;
    CString line;
    for (POSITION pos = db.headers->GetHeadPosition(); pos;) {
        const auto* header = static_cast<const COrnStatObject*>(db.headers->GetNext(pos));
        if (!restriction.empty() && header->GetName() != restriction) continue;
        const int n = header->GetRecordCount();
        if (begin) begin(n);
        CString subgroup;
        int inSubgroup = 0;
        int k = 0;
        // With no records the list is not touched; begin has still been called with 0, and the
        // empty line still follows.
        for (POSITION r = n ? header->GetRecords()->GetHeadPosition() : nullptr; r;) {
            const auto* record = static_cast<const COrnStatData*>(header->GetRecords()->GetNext(r));
            bool go = true;
            if (settings.subgroups) {
                const CString value = record->FormatValue(precision + 1);
                go = !step || step(++k, value);
                subgroup += (inSubgroup ? ", " : "") + value;
                // A subgroup size of 5 with 12 records gives lines of 5, 5 and 2 values; the last,
                // incomplete one is written after the loop.
                if (++inSubgroup >= header->subgroupSize) {
                    out << subgroup << "\r\n";
                    subgroup.clear();
                    inSubgroup = 0;
                }
            } else {
                go = RecordLine(*header, *record, ++k, line);
                out.write(line.data(), std::streamsize(line.size()));
            }
            if (!go) return false;
        }
        if (inSubgroup) out << subgroup << "\r\n";
        out << "\r\n";
    }
    return true;
}
