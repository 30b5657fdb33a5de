/*
 * Passes commands and responses between two processes through one shared memory window, with a
 * ready flag for each direction. A command goes through WriteCommand, WaitForCommand and
 * TakeCommand; its answer goes through PostResponse, WaitForResponse and ReadResponse, which
 * clears the response word and wakes the controller. Text is written before its flag is raised and
 * copied out before the flag is lowered. The waits sleep on the same flags and may end early or by
 * timeout, so the flag has to be looked at again afterwards.
 */
#include "mailbox.h"
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <climits>
#include <ctime>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include "framework/core/paths.h"

namespace {
// Both sides run on other processors; the flags publish the text written before them.
std::uint8_t LoadByte(const unsigned char* p) { return __atomic_load_n(p, __ATOMIC_ACQUIRE); }
void StoreByte(unsigned char* p, std::uint8_t v) { __atomic_store_n(p, v, __ATOMIC_RELEASE); }
std::uint32_t LoadWord(const unsigned char* p) {
    return __atomic_load_n(reinterpret_cast<const std::uint32_t*>(p), __ATOMIC_ACQUIRE);
}
void StoreWord(unsigned char* p, std::uint32_t v) {
    __atomic_store_n(reinterpret_cast<std::uint32_t*>(p), v, __ATOMIC_RELEASE);
}

// Each flag's 32-bit word is a futex shared by both processes, so that a side waiting for the other
// sleeps until it is signalled instead of looking again and again.
void WaitWord(const unsigned char* p, std::uint32_t unchanged, DWORD milliseconds) {
    // The limit is a duration, not a clock time: 1500 ms becomes 1 s and 500000000 ns.
    timespec limit{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1000000L};
    ::syscall(SYS_futex, reinterpret_cast<const std::uint32_t*>(p), FUTEX_WAIT, unchanged, &limit, nullptr, 0);
}
void WakeWord(unsigned char* p) {
    ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(p), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

// The inode number tells apart two memory objects that had the same name one after the other.
unsigned long InodeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? static_cast<unsigned long>(st.st_ino) : 0;
}
}  // namespace

// Both processes must arrive at the same name, so they have to run as the same user and with the
// same runtime folder.
CString DpramSharedMemoryName() {
    return FormatString("/ornvik-dpram-%u-%zx", unsigned(::getuid()), std::hash<std::string>{}(AfxGetRuntimeFolder()));
}

CDpramMailbox::~CDpramMailbox() { Close(); }

bool CDpramMailbox::Open(CString& error) {
    Close();
    m_name = DpramSharedMemoryName();
    int fd = ::shm_open(m_name.c_str(), O_RDWR, 0600);
    if (fd < 0) {
        error.Format("The controller's dual-ported memory %s cannot be opened: %s", m_name.c_str(), std::strerror(errno));
        return false;
    }
    void* p = ::mmap(nullptr, kDpramWindowSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // Taken while the descriptor is still open. The mapping itself outlasts the close that
    // follows.
    m_inode = InodeOf(fd);
    ::close(fd);
    if (p == MAP_FAILED) {
        error.Format("The controller's dual-ported memory cannot be mapped: %s", std::strerror(errno));
        return false;
    }
    m_base = static_cast<unsigned char*>(p);
    return true;
}

bool CDpramMailbox::Create(CString& error) {
    Close();
    m_name = DpramSharedMemoryName();
    // The window a controller left behind when it was killed is not this one's: a host still holding
    // it sees that it is no longer current.
    ::shm_unlink(m_name.c_str());
    // O_EXCL makes this fail if another process has made the name again since the unlink, so two
    // controllers never share a window.
    int fd = ::shm_open(m_name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0 || ::ftruncate(fd, kDpramWindowSize) != 0) {
        error.Format("The dual-ported memory %s cannot be created: %s", m_name.c_str(), std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return false;
    }
    void* p = ::mmap(nullptr, kDpramWindowSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    m_inode = InodeOf(fd);
    ::close(fd);
    if (p == MAP_FAILED) {
        error.Format("The dual-ported memory cannot be mapped: %s", std::strerror(errno));
        ::shm_unlink(m_name.c_str());
        return false;
    }
    m_base = static_cast<unsigned char*>(p);
    std::memset(m_base, 0, kDpramWindowSize);
    m_owner = true;
    return true;
}

void CDpramMailbox::Close() {
    // The ownership check below needs the mapping, because IsCurrent answers false without it; the
    // unmapping therefore comes last.
    if (!m_base) return;
    // A window made since by another controller stays.
    if (m_owner && IsCurrent()) ::shm_unlink(m_name.c_str());
    ::munmap(m_base, kDpramWindowSize);
    m_base = nullptr;
    m_owner = false;
}

bool CDpramMailbox::WriteCommand(std::string_view text) {
    // The area is 160 bytes with the zero, so 159 characters is the longest command.
    if (!m_base || text.size() + 1 > kDpramCommandArea) return false;
    StoreByte(m_base + kDpramCommandReady, 0);
    std::memcpy(m_base + kDpramCommandText, text.data(), text.size());
    m_base[kDpramCommandText + text.size()] = 0;
    StoreByte(m_base + kDpramCommandReady, 1);
    WakeWord(m_base + kDpramCommandReady);
    return true;
}

bool CDpramMailbox::ReadResponse(CString& text) {
    if (!m_base || LoadWord(m_base + kDpramResponseReady) == 0) return false;
    size_t count = m_base[kDpramResponseCount];
    text.assign(reinterpret_cast<const char*>(m_base + kDpramResponseText), count);
    // Only after the copy, because clearing the word lets the controller write the next response
    // over this text.
    ClearResponse();
    return true;
}

void CDpramMailbox::ClearResponse() {
    if (!m_base) return;
    // Clears the whole word and not just its flag byte: the count lies inside the word, and a
    // leftover count would still look like a waiting response.
    StoreWord(m_base + kDpramResponseReady, 0);
    WakeWord(m_base + kDpramResponseReady);
}

bool CDpramMailbox::WaitForResponse(DWORD milliseconds) {
    if (!m_base) return false;
    // The kernel sleeps only if the word is still 0, so a response posted between the check and
    // the call is not slept through.
    if (LoadWord(m_base + kDpramResponseReady) == 0) WaitWord(m_base + kDpramResponseReady, 0, milliseconds);
    return LoadWord(m_base + kDpramResponseReady) != 0;
}

bool CDpramMailbox::IsCurrent() const {
    if (!m_base) return false;
    // Opens the name afresh to see which object it stands for now; the mapping alone would go on
    // showing the old memory.
    const int fd = ::shm_open(m_name.c_str(), O_RDONLY, 0600);
    if (fd < 0) return false;
    const bool same = InodeOf(fd) == m_inode;
    ::close(fd);
    return same;
}

bool CDpramMailbox::TakeCommand(CString& text, bool& refused) {
    if (!m_base || LoadByte(m_base + kDpramCommandReady) != 1) return false;
    const char* area = reinterpret_cast<const char*>(m_base + kDpramCommandText);
    // The search stops at the end of the area, so a command without its zero cannot run on into
    // the response word.
    const void* end = std::memchr(area, 0, kDpramCommandArea);
    refused = end == nullptr;
    text = refused ? CString() : CString(area, size_t(static_cast<const char*>(end) - area));
    // Lowered for a refused command too, otherwise the same text would be taken again on the next
    // call.
    StoreByte(m_base + kDpramCommandReady, 0);
    return true;
}

bool CDpramMailbox::ResponsePending() const {
    return m_base && LoadWord(m_base + kDpramResponseReady) != 0;
}

void CDpramMailbox::PostResponse(std::string_view text) {
    if (!m_base) return;
    // Anything past 255 characters is cut off; 255 is also the most that the count byte can hold.
    size_t count = std::min(text.size(), kDpramResponseArea);
    // The text goes in before the count, because the count is part of the response word and
    // already makes it non-zero. For "HELLO" the word's bytes end up as 1, 0, 5, 0.
    std::memcpy(m_base + kDpramResponseText, text.data(), count);
    m_base[kDpramResponseCount] = static_cast<unsigned char>(count);
    // The flag byte keeps the word non-zero for an empty response too.
    StoreByte(m_base + kDpramResponseReady, 1);
    WakeWord(m_base + kDpramResponseReady);
}

void CDpramMailbox::WaitForCommand(DWORD milliseconds) {
    if (!m_base) return;
    // The host reads the last response before it writes the next command.
    if (const std::uint32_t response = LoadWord(m_base + kDpramResponseReady)) {
        // Returns once the response is cleared or the time is up, without looking for a command;
        // the caller has to call again for that.
        WaitWord(m_base + kDpramResponseReady, response, milliseconds);
        return;
    }
    // Read before the flag is checked: a command arriving in between changes the word, and the
    // wait then returns at once.
    const std::uint32_t command = LoadWord(m_base + kDpramCommandReady);
    if (LoadByte(m_base + kDpramCommandReady) != 1) WaitWord(m_base + kDpramCommandReady, command, milliseconds);
}
