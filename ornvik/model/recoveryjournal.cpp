// A record: "ORVJ", the payload's length and checksum, then the payload, an archive of its own: the number of
// the copy's steps it keeps, the kept steps it rewrites (position, step), the steps that follow them, and the
// coordinate-system table.
#include "ornvik/model/recoveryjournal.h"
#include <algorithm>
#include <cerrno>
#include <memory>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"

namespace {
constexpr DWORD kRecordMagic = 0x4A56524F;  // "ORVJ"
constexpr std::uint64_t kFrameSize = 4 + 4 + 8;

// What the copy on disk holds, as this program last wrote it.
struct CopyState {
    const MainObject* program = nullptr;
    const CObList* steps = nullptr;
    CString path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::unordered_map<const CObject*, std::int32_t> positions;  // the steps the copy holds
    const CObject* last = nullptr;
    std::int32_t count = 0;
    // The steps from here on were new in the last record and may have been completed since.
    std::int32_t openFrom = 0;
    // The size the program would take written whole, followed step by step, and the bytes of its open steps.
    off_t wholeSize = 0;
    off_t openBytes = 0;
};
CopyState g_copy;
std::vector<const ent_tp*> g_changed;

// Past this many times the program's size the copy is written whole again. It stays below twice the size,
// as the records' own class names make the followed size a little larger than the file's.
constexpr double kCompactionRatio = 1.8;

// The copy written whole on a thread of its own: the image is taken on the caller's thread, only the write,
// its sync and the rename run beside it. Every other use of the copy waits for it first, so nothing is
// appended to the copy that the rename replaces.
struct Compaction {
    std::thread writer;
    CopyState next;
    bool written = false;
    ~Compaction() { Finish(); }
    void Finish() {
        if (!writer.joinable()) return;
        writer.join();
        struct stat st {};
        if (written && ::stat(next.path.c_str(), &st) == 0) {
            next.device = st.st_dev;
            next.inode = st.st_ino;
            next.size = st.st_size;
            g_copy = std::move(next);
        } else if (written) {
            g_copy = CopyState{};
            g_changed.clear();
        }
        next = CopyState{};
    }
};
Compaction g_compaction;

std::uint64_t Checksum(const BYTE* data, std::size_t size) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 0x100000001b3ull;
    return h;
}

bool SameFile(const struct stat& st) {
    return st.st_dev == g_copy.device && st.st_ino == g_copy.inode && st.st_size == g_copy.size;
}

bool WriteAll(int fd, const BYTE* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// Appends the frame to the copy, when the copy is still the file last written; durable before it returns.
bool AppendFrame(const std::vector<BYTE>& frame) {
    const int fd = ::open(g_copy.path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool done = ::fstat(fd, &st) == 0 && SameFile(st) && WriteAll(fd, frame.data(), frame.size()) && ::fdatasync(fd) == 0;
    if (::close(fd) != 0) done = false;
    return done;
}

// The steps from position `from` to the end, found from the tail.
std::vector<CObject*> StepsFrom(CObList& steps, std::int32_t from) {
    std::vector<CObject*> tail(std::size_t(steps.GetCount() - from));
    POSITION pos = steps.GetTailPosition();
    for (std::size_t i = tail.size(); i-- > 0;) tail[i] = steps.GetPrev(pos);
    return tail;
}

struct Record {
    std::int32_t keep = 0;
    std::vector<std::pair<std::int32_t, std::unique_ptr<ent_tp>>> rewritten;
    std::vector<std::unique_ptr<ent_tp>> following;
};

// Reads the payload whole before anything changes; the coordinate-system table is taken last, at once.
bool ReadRecord(std::vector<BYTE> payload, std::int32_t stepCount, Record& record) {
    try {
        CMemFile file(std::move(payload));
        CArchive ar(&file, CArchive::load);
        ar >> record.keep;
        if (record.keep < 0 || record.keep > stepCount) return false;
        for (std::uint64_t n = ar.ReadCount(); n > 0; --n) {
            std::int32_t at = 0;
            ent_tp* step = nullptr;
            ar >> at >> step;
            record.rewritten.emplace_back(at, step);
            if (!step || at < 0 || at >= record.keep) return false;
        }
        for (std::uint64_t n = ar.ReadCount(); n > 0; --n) {
            ent_tp* step = nullptr;
            ar >> step;
            record.following.emplace_back(step);
            if (!step) return false;
        }
        LoadPcsTable(ar);
        return true;
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    }
    return false;
}

void ApplyRecord(Record& record, CObList& steps) {
    while (steps.GetCount() > record.keep) {
        auto* step = static_cast<ent_tp*>(steps.RemoveTail());
        DeleteFeatureRecord(nullptr, &step, nullptr);
    }
    for (auto& [at, step] : record.rewritten) {
        POSITION pos = steps.FindIndex(at);
        auto* old = static_cast<ent_tp*>(steps.GetAt(pos));
        steps.SetAt(pos, step.release());
        DeleteFeatureRecord(nullptr, &old, nullptr);
    }
    for (auto& step : record.following) steps.AddTail(step.release());
}
}  // namespace

namespace {
// The copy's state as it holds the program whole, at the given size on disk.
CopyState WholeCopy(const MainObject& program, const CString& path, off_t size) {
    CopyState copy;
    copy.program = &program;
    copy.steps = program.steps;
    copy.path = path;
    copy.size = copy.wholeSize = size;
    copy.positions.reserve(std::size_t(program.steps->GetCount()));
    for (POSITION pos = program.steps->GetHeadPosition(); pos;) {
        const CObject* step = program.steps->GetNext(pos);
        copy.positions.emplace(step, copy.count++);
        copy.last = step;
    }
    copy.openFrom = copy.count;
    return copy;
}
}  // namespace

void NoteRecoveryCopyWritten(const MainObject& program, const CString& path) {
    ForgetRecoveryCopy();
    struct stat st {};
    if (!program.steps || ::stat(path.c_str(), &st) != 0) return;
    g_copy = WholeCopy(program, path, st.st_size);
    g_copy.device = st.st_dev;
    g_copy.inode = st.st_ino;
}

bool AppendRecordedSteps(const MainObject& program, const CString& path) {
    WaitForRecoveryCompaction();
    CObList* steps = program.steps;
    if (!steps || g_copy.program != &program || g_copy.steps != steps || g_copy.path != path) return false;
    const std::int32_t count = std::int32_t(steps->GetCount());
    if (count < g_copy.count) return false;
    // The steps the copy holds are still where it holds them, and only new ones follow them.
    const std::int32_t held = g_copy.count;
    const std::int32_t from = held > 0 ? std::min(g_copy.openFrom, held - 1) : 0;
    std::vector<CObject*> walked = StepsFrom(*steps, from);
    if (held > 0 && walked[std::size_t(held - 1 - from)] != g_copy.last) return false;
    for (std::size_t i = std::size_t(held - from); i < walked.size(); ++i)
        if (g_copy.positions.count(walked[i])) return false;
    const std::vector<CObject*> tail(walked.begin() + (g_copy.openFrom - from), walked.end());

    CMemFile payload;
    // The bytes of the steps sent again and of the new ones, for the size the program takes whole.
    off_t resentBytes = 0, newBytes = 0;
    {
        CArchive ar(&payload, CArchive::store);
        ar << g_copy.openFrom;
        std::vector<std::pair<std::int32_t, const ent_tp*>> rewritten;
        for (const ent_tp* step : g_changed) {
            auto it = g_copy.positions.find(step);
            if (it == g_copy.positions.end() || it->second >= g_copy.openFrom) continue;
            bool listed = false;
            for (const auto& r : rewritten) listed = listed || r.second == step;
            if (!listed) rewritten.emplace_back(it->second, step);
        }
        ar.WriteCount(rewritten.size());
        for (const auto& [at, step] : rewritten) ar << at << static_cast<const CObject*>(step);
        ar.WriteCount(tail.size());
        const std::size_t firstNew = std::size_t(held - g_copy.openFrom);
        ar.Flush();
        const off_t start = off_t(payload.GetLength());
        off_t middle = start;
        for (std::size_t i = 0; i < tail.size(); ++i) {
            if (i == firstNew) {
                ar.Flush();
                middle = off_t(payload.GetLength());
            }
            ar << tail[i];
        }
        ar.Flush();
        if (firstNew >= tail.size()) middle = off_t(payload.GetLength());
        resentBytes = middle - start;
        newBytes = off_t(payload.GetLength()) - middle;
        StorePcsTable(ar);
        ar.Close();
    }
    const std::vector<BYTE>& body = payload.Data();
    std::vector<BYTE> frame;
    frame.reserve(kFrameSize + body.size());
    auto put = [&frame](const auto& v) {
        const auto* p = reinterpret_cast<const BYTE*>(&v);
        frame.insert(frame.end(), p, p + sizeof v);
    };
    put(kRecordMagic);
    put(DWORD(body.size()));
    put(Checksum(body.data(), body.size()));
    frame.insert(frame.end(), body.begin(), body.end());
    if (!AppendFrame(frame)) return false;

    g_copy.size += off_t(frame.size());
    g_copy.wholeSize += resentBytes - g_copy.openBytes + newBytes;
    g_copy.openBytes = count > g_copy.count ? newBytes : resentBytes;
    for (std::int32_t i = g_copy.count; i < count; ++i)
        g_copy.positions.emplace(tail[std::size_t(i - g_copy.openFrom)], i);
    if (count > g_copy.count) g_copy.openFrom = g_copy.count;
    g_copy.count = count;
    g_copy.last = tail.empty() ? g_copy.last : tail.back();
    g_changed.clear();
    return true;
}

bool RecoveryCopyWantsCompaction(const MainObject& program) {
    return g_copy.program == &program && double(g_copy.size) > kCompactionRatio * double(g_copy.wholeSize);
}

void CompactRecoveryCopy(const MainObject& program, const CString& path, std::vector<BYTE> image) {
    WaitForRecoveryCompaction();
    if (!program.steps) return;
    g_compaction.next = WholeCopy(program, path, off_t(image.size()));
    // The steps still open stay open: a step just recorded may be completed after the image.
    if (g_copy.program == &program && g_copy.steps == program.steps) {
        g_compaction.next.openFrom = std::min(g_copy.openFrom, g_compaction.next.count);
        g_compaction.next.openBytes = g_copy.openBytes;
    }
    g_compaction.written = false;
    // The image holds every change so far: what changes from now on goes in the records after it.
    g_changed.clear();
    g_compaction.writer = std::thread([image = std::move(image), target = path] {
        try {
            WriteFileAtomically(target.c_str(), image.data(), image.size());
            g_compaction.written = true;
        } catch (const CFileException&) {
        }
    });
}

void WaitForRecoveryCompaction() { g_compaction.Finish(); }

bool RecoveryCopyCompacting() { return g_compaction.writer.joinable(); }

void ForgetRecoveryCopy() {
    WaitForRecoveryCompaction();
    g_copy = CopyState{};
    g_changed.clear();
}

void ForgetRecoveryCopy(const MainObject& program) {
    if (g_copy.program == &program) ForgetRecoveryCopy();
}

void NoteStepChanged(const ent_tp* step) {
    if (step && g_copy.program) g_changed.push_back(step);
}

void ReadRecoveryRecords(CArchive& ar, MainObject& program) {
    if (!program.steps) return;
    while (ar.Remaining() >= kFrameSize) {
        DWORD magic = 0, length = 0;
        std::uint64_t sum = 0;
        ar >> magic >> length >> sum;
        // A record cut short by the end of the session, or whatever follows the layout in another file.
        if (magic != kRecordMagic || length > ar.Remaining()) return;
        std::vector<BYTE> payload(length);
        if (length) ar.Read(payload.data(), length);
        if (Checksum(payload.data(), payload.size()) != sum) return;
        Record record;
        if (!ReadRecord(std::move(payload), std::int32_t(program.steps->GetCount()), record)) return;
        ApplyRecord(record, *program.steps);
    }
}
