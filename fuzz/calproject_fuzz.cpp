// Arbitrary bytes as a calibration project, opened as OrnCalibration opens a file: its limits fitted, the
// formatted values of the project window, the chart's date, and the export texts of both lists. A project
// that opens must store and load back to the same bytes.
// Run: fuzz_calproject NEW_CORPUS_DIR fuzz/corpus/calproject
#include "fuzzhome.h"
#include "orncalibration/orncalibrationdoc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzHome harness;
    static const CString path = harness.systemFolder + "Project.OCF";
    WriteFuzzInput(path, data, size);
    COrnCalibrationDoc doc;
    if (!doc.OnOpenDocument(path.c_str())) return 0;
    doc.FormatTotalRange();
    doc.FormatCalibrationSpread();
    doc.FormatValidationSpread();
    doc.FormatAirPressure();
    doc.FormatAirTemperature();
    doc.FormatMaterialTemperature();
    if (const CDocData* chart = doc.GetCurrentChart()) chart->m_Date.Format("%m/%d/%Y");
    doc.FormatResults(FALSE);
    doc.FormatResults(TRUE);
    const std::vector<BYTE> stored = StoredBytes(doc);
    COrnCalibrationDoc back;
    CMemFile file(stored);
    CArchive ar(&file, CArchive::load);
    back.Serialize(ar);
    if (StoredBytes(back) != stored) std::abort();
    return 0;
}
