// Arbitrary bytes as a vector-point file, read as the viewer and the import read it: the blocks, their
// names, records and header values, the unit, and every line's rows and measure and intermediate points.
// Run: fuzz_vpfile NEW_CORPUS_DIR fuzz/corpus/vpfile
#include "fuzzfile.h"
#include "ornvik/measure/vpfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzScratchFile file(".txt");
    WriteFuzzInput(file.path, data, size);
    CVectorPointFile points;
    if (!points.Load(file.path.c_str())) return 0;
    bool mismatch = false;
    const int blocks = points.CountBlockLabels(&mismatch);
    for (int n = 1; n <= blocks; ++n) {
        VectorPointRecord last;
        points.CountBlockRecords(n, &last);
        points.BlockName(n);
        points.SeekBlock(n);
    }
    for (const char* key : {"H:", "L:", "E:", "S:", "O:", "PROBE:"}) points.FindHeaderValue(key);
    bool metric = false;
    points.FindUnit(metric);
    for (const CString& line : points.Lines()) {
        VectorPointRows(line, 4);
        const CString upper = VectorPointUpper(line);
        if (ClassifyVectorPointLine(upper) == VectorPointLine::Probe) {
            int stylus = 0;
            VectorPointStylusNumber(ValueAfterKey(upper, "PROBE:"), stylus);
        }
        VectorPointRecord record;
        if (ParseMeasurePoint(NormalizeVectorPointLine(upper), record))
            for (const CString& n : record.xyz) VectorPointNumber(n);
        CString ip[3];
        ParseIntermediatePoint(NormalizeVectorPointLine(upper), ip);
    }
    return 0;
}
