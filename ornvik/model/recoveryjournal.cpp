// A record: "ORVJ", the payload's length and checksum, then the payload, an archive of its own: the number of
// the copy's steps it keeps, the kept steps it rewrites (position, step), the steps that follow them, and the
// coordinate-system table.
#include "ornvik/model/recoveryjournal.h"
#include <algorithm>
#include <cerrno>
#include <memory>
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
};
CopyState g_copy;
std::vector<const ent_tp*> g_changed;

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

void NoteRecoveryCopyWritten(const MainObject& program, const CString& path) {
    ForgetRecoveryCopy();
    struct stat st {};
    if (!program.steps || ::stat(path.c_str(), &st) != 0) return;
    g_copy.program = &program;
    g_copy.steps = program.steps;
    g_copy.path = path;
    g_copy.device = st.st_dev;
    g_copy.inode = st.st_ino;
    g_copy.size = st.st_size;
    g_copy.positions.reserve(std::size_t(program.steps->GetCount()));
    for (POSITION pos = program.steps->GetHeadPosition(); pos;) {
        const CObject* step = program.steps->GetNext(pos);
        g_copy.positions.emplace(step, g_copy.count++);
        g_copy.last = step;
    }
    g_copy.openFrom = g_copy.count;
}

bool AppendRecordedSteps(const MainObject& program, const CString& path) {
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
        for (const CObject* step : tail) ar << step;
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
    for (std::int32_t i = g_copy.count; i < count; ++i)
        g_copy.positions.emplace(tail[std::size_t(i - g_copy.openFrom)], i);
    if (count > g_copy.count) g_copy.openFrom = g_copy.count;
    g_copy.count = count;
    g_copy.last = tail.empty() ? g_copy.last : tail.back();
    g_changed.clear();
    return true;
}

void ForgetRecoveryCopy() {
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
