// Arbitrary bytes as OrnClean's fast-start backup, checked and restored as the restore does. The backup
// written from the restored pages is a backup itself, and restoring it writes it again unchanged.
// Run: fuzz_faststart NEW_CORPUS_DIR fuzz/corpus/faststart
#include "framework/core/file.h"
#include "fuzzhome.h"
#include "ornclean/faststartfile.h"
#include "ornclean/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ornclean;
    static FuzzHome harness;
    static const CString path = harness.systemFolder + "faststart.TXT";
    WriteFuzzInput(path, data, size);
    std::vector<CString> lines;
    try {
        lines = ReadTextLines(path);
    } catch (const CFileException&) {
        return 0;
    }
    if (!IsFastStartBackup(lines)) return 0;
    RestoreFastStart(lines);
    const std::vector<CString> backup = FastStartBackupLines();
    if (!IsFastStartBackup(backup)) std::abort();
    RestoreFastStart(backup);
    if (FastStartBackupLines() != backup) std::abort();
    return 0;
}
