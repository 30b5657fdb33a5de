#include "ornstat/model/asciiexport.h"

namespace {
// A comma inside a text would shift every later column when the line is read back.
CString Field(const CString& text) {
    CString field = text;
    for (char& c : field)
        if (c == ',') c = ';';
    return field;
}
}  // namespace

CString CAsciiExport::RecordLine(const COrnStatObject& header, const COrnStatData& record, int k, bool& stop) const {
    CString line;
    auto add = [&line](const CString& field) {
        if (!line.empty()) line += ", ";
        line += field;
    };
    if (settings.featureId) add(header.GetName());
    add(record.FormatValue(precision + 1));
    if (step && !step(k, line)) stop = true;
    if (settings.date) add(record.FormatDateTime());
    if (settings.serialNumber) add(Field(record.GetSerialNumber()));
    if (settings.operatorName) add(Field(record.GetOperator()));
    if (settings.fixtures) {
        add(Field(record.GetFixture1()));
        add(Field(record.GetFixture2()));
        add(Field(record.GetFixture3()));
    }
    if (settings.codes) add(Field(record.GetComment()));
    return line;
}

bool CAsciiExport::Write(std::ostream& out, const COrnStatDb& db) const {
    if (!db.headers) return true;
    for (POSITION pos = db.headers->GetHeadPosition(); pos;) {
        const auto* header = static_cast<const COrnStatObject*>(db.headers->GetNext(pos));
        if (!restriction.empty() && header->GetName() != restriction) continue;
        const int n = header->GetRecordCount();
        if (begin) begin(n);
        CString subgroup;
        int inSubgroup = 0;
        int k = 0;
        for (POSITION r = n ? header->GetRecords()->GetHeadPosition() : nullptr; r;) {
            const auto* record = static_cast<const COrnStatData*>(header->GetRecords()->GetNext(r));
            bool stop = false;
            if (settings.subgroups) {
                const CString value = record->FormatValue(precision + 1);
                if (step && !step(++k, value)) stop = true;
                subgroup += (inSubgroup ? ", " : "") + value;
                if (++inSubgroup >= header->subgroupSize) {
                    out << subgroup << "\r\n";
                    subgroup.clear();
                    inSubgroup = 0;
                }
            } else {
                out << RecordLine(*header, *record, ++k, stop) << "\r\n";
            }
            if (stop) return false;
        }
        if (inSubgroup) out << subgroup << "\r\n";
        out << "\r\n";
    }
    return true;
}
