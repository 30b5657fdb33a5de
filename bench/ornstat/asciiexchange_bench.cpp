// The ASCII export of 100 characteristics of 10,000 records each (goal: under 1 s), and the plain import
// of 100,000 lines (goal: under 1 s).
#include <benchmark/benchmark.h>
#include <sstream>
#include <string>
#include "ornstat/model/asciiexport.h"
#include "ornstat/model/asciiimport.h"

namespace {
void FillDatabase(COrnStatDb& db, int characteristics, int records) {
    const COleDateTime start(2006, 1, 1, 8, 0, 0);
    for (int c = 0; c < characteristics; ++c) {
        auto* h = new COrnStatObject;
        h->name = "C" + std::to_string(c);
        h->subgroupSize = 5;
        // Values run from 10.000 to 10.999 without a random generator: i = 1 gives 7919 % 1000 =
        // 919, so 10.919. Since 7919 and 1000 share no factor, any 1,000 records in a row take
        // each thousandth once. Times are 0.01 day, or 14.4 minutes, apart.
        for (int i = 0; i < records; ++i)
            h->AddRecord(10.0 + (i * 7919 % 1000) / 1000.0, i % 50 == 0 ? "A1" : "", 0,
                         start + COleDateTimeSpan(i / 100.0), "Operator", "SN12345", "F1", "", "F3", i + 1);
        db.Headers().AddTail(h);
    }
}

void BM_ExportDatabase(benchmark::State& state) {
    COrnStatDb db;
    FillDatabase(db, 100, 10000);
    CAsciiExport writer;
    int steps = 0;
    writer.step = [&](int, const CString&) { return ++steps > 0; };
    for (auto _ : state) {
        // A new stream for each pass keeps the output of earlier passes from piling up; tellp()
        // then reads the length of this pass alone.
        std::ostringstream out;
        benchmark::DoNotOptimize(writer.Write(out, db));
        benchmark::DoNotOptimize(out.tellp());
    }
}

void BM_ImportLines(benchmark::State& state) {
    COrnStatDb db;
    FillDatabase(db, 1, 100000);
    CAsciiExport writer;
    writer.settings.featureId = false;
    std::ostringstream out;
    // The text is made once, before the loop, so only reading it counts. Each pass wraps it in a
    // new stream, because a stream that has been read stands at its end.
    writer.Write(out, db);
    const std::string text = out.str();
    for (auto _ : state) {
        COrnStatObject header;
        std::istringstream in(text);
        CAsciiImport import;
        benchmark::DoNotOptimize(import.Read(in, header));
    }
}
}  // namespace

BENCHMARK(BM_ExportDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportLines)->Unit(benchmark::kMillisecond);
