/*
 * Puts Unix file descriptors and a growable memory buffer behind the same read, write and seek
 * calls, and turns errno values into causes and readable text. Failed reads, writes and seeks on a
 * CFile throw a CFileException with the cause, the errno and the path, while Open reports a failed
 * open by returning false. CMemFile keeps its bytes and position itself, and its WriteInPlace and
 * UnwriteInPlace work as a pair. WriteFileAtomically uses descriptors directly and replaces a file
 * by way of a temporary one.
 */
#include "file.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "stringtable.h"

int CFileException::OsErrorToCause(int err) {
    switch (err) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return badPath;
    case EMFILE: case ENFILE: return tooManyOpenFiles;
    case EACCES: case EPERM: case EROFS: return accessDenied;
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return sharingViolation;
    case ENOSPC: case EDQUOT: return diskFull;
    case ESPIPE: case EINVAL: return badSeek;
    case EIO: return hardIO;
    default: return genericException;
    }
}

UINT CFileException::MessageId(int cause) {
    if (cause == none) return 59182;
    // The ids run in the order of the causes, so a cause added between fileNotFound and endOfFile
    // shifts the ones after it.
    if (cause >= fileNotFound && cause <= endOfFile) return 59168 + UINT(cause - fileNotFound);
    return 59181;
}

CString CFileException::GetErrorMessage() const {
    // The system's own texts, where the program has its string table; else a text naming the file.
    UINT id = MessageId(m_cause);
    if (AfxHasString(id)) return AfxLoadString(id);
    static const char* const texts[] = {
        "No error occurred.",
        "An unspecified error occurred while accessing %s.",
        "%s was not found.",
        "%s contains an incorrect path.",
        "%s could not be opened because there are too many open files.",
        "Access to %s was denied.",
        "An incorrect file handle was associated with %s.",
        "%s could not be removed because it is the current directory.",
        "%s could not be created because the directory is full.",
        "Seek failed on %s.",
        "A hardware I/O error was reported while accessing %s.",
        "A sharing violation occurred while accessing %s.",
        "A locking violation occurred while accessing %s.",
        "Disk full while accessing %s.",
        "An attempt was made to access %s past its end.",
    };
    // texts is indexed by cause and must follow the enum's order; a value outside it falls back to
    // the general text.
    int cause = (m_cause >= 0 && m_cause <= endOfFile) ? m_cause : genericException;
    CString fmt = texts[cause];
    if (fmt.Find("%s") < 0) return fmt;
    return FormatString(fmt.c_str(), m_strFileName.empty() ? "an unnamed file" : m_strFileName.c_str());
}

CString CFileException::GetReportMessage() const {
    CString text = GetErrorMessage();
    if (m_strFileName.empty()) return text;
    text += "\n" + m_strFileName;
    if (m_lOsError != 0) text += ": " + FileErrorReason(m_lOsError, m_strFileName);
    return text;
}

CString FileErrorReason(int osError, const CString& path) {
    switch (osError) {
    case EACCES: case EPERM: return "permission denied";
    case EROFS: return "the file system is read-only";
    case EISDIR: return "is a folder";
    case ENOTDIR: return "a part of the path is not a folder";
    case ENOENT: {
        const size_t slash = path.find_last_of('/');
        const CString folder = slash == CString::npos || slash == 0 ? CString() : CString(path.substr(0, slash));
        struct stat st {};
        // ENOENT does not say which part is missing, so the folder is looked up now, after the
        // failure.
        if (!folder.empty() && ::stat(folder.c_str(), &st) != 0) return "no such folder: " + folder;
        return "no such file";
    }
    case ENOSPC: case EDQUOT: return "no space left on the device";
    default: return std::strerror(osError);
    }
}

CFile::CFile(const char* path, UINT flags) {
    CFileException e;
    if (!Open(path, flags, &e)) throw e;
}

CFile::~CFile() {
    // Calls ::close and not Close, which can throw; an exception leaving a destructor ends the
    // program. A failed close goes unreported here, so call Close first where that matters.
    if (m_fd >= 0) ::close(m_fd);
}

bool CFile::Open(const char* path, UINT flags, CFileException* error) {
    Close();
    int oflags = O_CLOEXEC;
    switch (flags & 3) {
    case modeWrite: oflags |= O_WRONLY; break;
    case modeReadWrite: oflags |= O_RDWR; break;
    default: oflags |= O_RDONLY; break;
    }
    if (flags & modeCreate) {
        oflags |= O_CREAT;
        // modeCreate empties an existing file unless modeNoTruncate is given.
        if (!(flags & modeNoTruncate)) oflags |= O_TRUNC;
    }
    m_path = path;
    int fd = ::open(path, oflags, 0666);
    if (fd < 0) {
        if (error) *error = CFileException(CFileException::OsErrorToCause(errno), errno, path);
        return false;
    }
    struct stat st {};
    // Opening a folder for reading succeeds on Unix, so folders are turned away here, with the
    // error that opening one for writing gives.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (error) *error = CFileException(CFileException::accessDenied, EISDIR, path);
        return false;
    }
    m_fd = fd;
    return true;
}

UINT CFile::Read(void* buf, UINT count) {
    auto* p = static_cast<char*>(buf);
    UINT done = 0;
    // read may deliver less than asked, so the loop goes on until count is reached or the file
    // ends. A call interrupted by a signal (EINTR) is repeated.
    while (done < count) {
        ssize_t n = ::read(m_fd, p + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw CFileException(CFileException::OsErrorToCause(errno), errno, m_path);
        if (n == 0) break;
        done += UINT(n);
    }
    return done;
}

void CFile::Write(const void* buf, UINT count) {
    auto* p = static_cast<const char*>(buf);
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::write(m_fd, p + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // Bytes from earlier rounds may already be in the file when this throws.
        if (n < 0) throw CFileException(CFileException::OsErrorToCause(errno), errno, m_path);
        done += UINT(n);
    }
}

// A file on disk gives no room in place, so there is none to give back.
void CFile::UnwriteInPlace(std::size_t) { throw CFileException(CFileException::genericException, 0, m_path); }

std::uint64_t CFile::Seek(std::int64_t offset, UINT from) {
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    off_t r = ::lseek(m_fd, offset, whence);
    if (r < 0) throw CFileException(CFileException::badSeek, errno, m_path);
    return std::uint64_t(r);
}

std::uint64_t CFile::GetPosition() const {
    off_t r = ::lseek(m_fd, 0, SEEK_CUR);
    return r < 0 ? 0 : std::uint64_t(r);
}

std::uint64_t CFile::GetLength() const {
    struct stat st {};
    return ::fstat(m_fd, &st) == 0 ? std::uint64_t(st.st_size) : 0;
}

void CFile::SetLength(std::uint64_t length) {
    // The file position stays where it was, unlike in CMemFile::SetLength, which pulls it back to
    // the new end.
    if (::ftruncate(m_fd, off_t(length)) != 0) throw CFileException(CFileException::OsErrorToCause(errno), errno, m_path);
}

void CFile::Flush() {
    // EINVAL means the descriptor is of a kind that cannot be synced, such as a pipe, and is let
    // pass.
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
        throw CFileException(CFileException::OsErrorToCause(errno), errno, m_path);
}

void CFile::Close() {
    if (m_fd >= 0) {
        int fd = m_fd;
        // Cleared before closing, so that if this throws the destructor does not close the number
        // again, which may by then belong to another file.
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR) throw CFileException(CFileException::hardIO, errno, m_path);
    }
}

void CFile::Remove(const char* path) {
    if (::unlink(path) != 0) throw CFileException(CFileException::OsErrorToCause(errno), errno, path);
}

void CFile::Rename(const char* from, const char* to) {
    // Replaces an existing file at the target. The exception names the source even when the target
    // is the cause.
    if (::rename(from, to) != 0) throw CFileException(CFileException::OsErrorToCause(errno), errno, from);
}

UINT CMemFile::Read(void* buf, UINT count) {
    // The position may lie past the end after a Seek; the inner min keeps the unsigned subtraction
    // from wrapping, so such a read returns 0.
    size_t n = std::min<size_t>(count, m_data.size() - std::min(m_pos, m_data.size()));
    if (n) std::memcpy(buf, m_data.data() + m_pos, n);
    m_pos += n;
    return UINT(n);
}

// The view points into m_data and must not be used once a write, SetLength or Detach has changed
// the buffer.
std::span<const BYTE> CMemFile::ReadInPlace() {
    std::size_t from = std::min(m_pos, m_data.size());
    m_pos = std::max(m_pos, m_data.size());
    return {m_data.data() + from, m_data.size() - from};
}
void CMemFile::Write(const void* buf, UINT count) {
    const auto* bytes = static_cast<const BYTE*>(buf);
    // Appending grows the bytes without first zeroing them, as most writes to a memory file do.
    if (m_pos == m_data.size()) {
        m_data.insert(m_data.end(), bytes, bytes + count);
        m_pos += count;
        return;
    }
    // Writing past the end fills the gap with zeros: length 4, position 6 and 2 bytes give length
    // 8, with bytes 4 and 5 zero.
    if (m_pos + count > m_data.size()) m_data.resize(m_pos + count);
    std::memcpy(m_data.data() + m_pos, buf, count);
    m_pos += count;
}

std::span<BYTE> CMemFile::WriteInPlace(std::size_t count) {
    // Remembered for UnwriteInPlace, which must come before any other write, as just the latest
    // room is known.
    m_lengthBeforeRoom = m_data.size();
    const std::size_t from = m_pos;
    if (from + count > m_data.size()) m_data.resize(from + count);
    m_pos = from + count;
    return {m_data.data() + from, count};
}

// Length 10, position 10 and a room of 100 give length 110; handing back 60 leaves position and
// length at 50. The length does not drop below what it was before the room.
void CMemFile::UnwriteInPlace(std::size_t count) {
    m_pos -= std::min(count, m_pos);
    // Bytes the room overwrote stay: they were the file's before.
    if (m_data.size() > m_lengthBeforeRoom) m_data.resize(std::max(m_pos, m_lengthBeforeRoom));
}

std::uint64_t CMemFile::Seek(std::int64_t offset, UINT from) {
    std::int64_t base = from == current ? std::int64_t(m_pos) : from == end ? std::int64_t(m_data.size()) : 0;
    // Going past the end is allowed and adds no bytes until a write.
    if (base + offset < 0) throw CFileException(CFileException::badSeek);
    m_pos = size_t(base + offset);
    return m_pos;
}

void CMemFile::SetLength(std::uint64_t length) {
    m_data.resize(size_t(length));
    m_pos = std::min(m_pos, m_data.size());
}

std::vector<BYTE> CMemFile::Detach() {
    m_pos = 0;
    return std::exchange(m_data, {});
}

std::vector<BYTE> ReadWholeFile(const char* path) {
    CFile f(path, CFile::modeRead);
    std::vector<BYTE> data(size_t(f.GetLength()));
    // Cut to what was really read, in case the file shrank after its length was taken.
    data.resize(f.Read(data.data(), UINT(data.size())));
    return data;
}

void WriteFileAtomically(const char* path, const void* data, std::size_t size) {
    // Placed beside the target because rename works only within one file system, where it swaps
    // old content for new in one step. The process id keeps two programs' files apart.
    std::string tmp = std::string(path) + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw CFileException(CFileException::OsErrorToCause(errno), errno, path);
    auto* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, p + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close and unlink, which can overwrite errno.
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            throw CFileException(CFileException::OsErrorToCause(err), err, path);
        }
        done += size_t(n);
    }
    // The content is synced before the rename, or a crash could leave the new name on missing
    // data. The first error is kept, and the rename happens only when sync and close went well.
    int err = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmp.c_str(), path) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        throw CFileException(CFileException::OsErrorToCause(err), err, path);
    }
    // Make the rename itself durable.
    std::string folder = path;
    size_t slash = folder.rfind('/');
    // The slash is kept so that "/b" gives "/" and not an empty name.
    folder = slash == std::string::npos ? "." : folder.substr(0, slash + 1);
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to open or sync the folder is not reported: the new file is already in place.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}
