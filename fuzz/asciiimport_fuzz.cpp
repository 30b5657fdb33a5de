// Arbitrary bytes through OrnStat's text import, plain and by subgroups, into a characteristic of a
// database. Every value stored must be a finite number, and the database must store and open again with
// the same records.
// Run: fuzz_asciiimport NEW_CORPUS_DIR fuzz/corpus/asciiimport
#include <cmath>
#include <sstream>
#include "framework/core/trace.h"
#include "fuzzfile.h"
#include "ornstat/model/asciiimport.h"

namespace {
const COleDateTime kNow(2007, 1, 2, 8, 9, 10);

std::vector<double> Values(const COrnStatObject& header) {
    std::vector<double> values;
    if (!header.GetRecords()) return values;
    for (POSITION pos = header.GetRecords()->GetHeadPosition(); pos;)
        values.push_back(static_cast<COrnStatData*>(header.GetRecords()->GetNext(pos))->GetValue());
    return values;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzScratchFile scratch(".OZQ");
    static const bool quiet = (AfxSetTraceSink([](const char*, int, const std::string&) {}), true);
    (void)quiet;
    const CString& path = scratch.path;
    for (bool subgroups : {false, true}) {
        COrnStatDb db;
        auto* header = new COrnStatObject;
        header->name = "PIN";
        db.Headers().AddTail(header);
        std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
        CAsciiImport import;
        import.subgroups = subgroups;
        import.now = [] { return kNow; };
        import.Read(in, *header);
        const std::vector<double> values = Values(*header);
        for (double v : values)
            if (!std::isfinite(v)) std::abort();
        db.report = [](const CString&) { std::abort(); };
        if (!db.LoadStore(true, false, path)) std::abort();
        COrnStatDb back;
        back.report = [](const CString&) { std::abort(); };
        if (!back.LoadStore(false, false, path)) std::abort();
        const COrnStatObject* read = back.FindHeaderObject("PIN");
        if (!read || Values(*read) != values) std::abort();
    }
    return 0;
}
