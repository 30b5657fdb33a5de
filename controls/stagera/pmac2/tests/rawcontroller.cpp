/*
 * Plays the controller in the mailbox tests. A worker thread polls the shared memory for a ready
 * command, runs it in the simulator core, records it and writes back what the script, or without
 * one the simulator, gives. Flags in the memory order the exchange with the host, while m_mutex
 * guards the script and the command list shared with the test's thread. Open has to succeed before
 * ResponseWord is used, since it maps the window.
 */
#include "rawcontroller.h"
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include "framework/core/clock.h"

namespace {
// The offsets of the controller's memory window, as the card lays them out.
constexpr size_t kCommandReady = 0x62C;
constexpr size_t kCommandText = 0x630;
constexpr size_t kResponseWord = 0x6D0;
constexpr size_t kResponseCount = 0x6D2;
constexpr size_t kResponseText = 0x6D4;
constexpr size_t kWindow = 0x1000;

CSimSettings HomedMachine() {
    CSimSettings settings;
    settings.startHomed = true;
    return settings;
}
}  // namespace

CRawController::CRawController() : m_core(HomedMachine()) {}

CRawController::~CRawController() {
    // The thread reads and writes through m_base, so it must end before the window is unmapped.
    Stop();
    if (m_base) ::munmap(m_base, kWindow);
}

bool CRawController::Open(CString& error) {
    // The segment must exist by now: shm_open below is called without O_CREAT and would fail.
    if (!m_owner.Create(error)) return false;
    const int fd = ::shm_open(DpramSharedMemoryName().c_str(), O_RDWR, 0600);
    if (fd < 0) return false;
    void* p = ::mmap(nullptr, kWindow, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (p == MAP_FAILED) return false;
    m_base = static_cast<unsigned char*>(p);
    return Start();
}

void CRawController::SetScript(Script script) {
    std::lock_guard lock(m_mutex);
    m_script = std::move(script);
}

std::vector<CString> CRawController::Commands() const {
    std::lock_guard lock(m_mutex);
    return m_commands;
}

size_t CRawController::Count(const CString& command) const {
    std::lock_guard lock(m_mutex);
    return size_t(std::count(m_commands.begin(), m_commands.end(), command));
}

std::uint32_t CRawController::ResponseWord() const {
    // Reads four bytes, 0x6D0 to 0x6D3, so the count at 0x6D2 is part of the value: it is 0 once
    // flag and count are both cleared.
    return __atomic_load_n(reinterpret_cast<const std::uint32_t*>(m_base + kResponseWord), __ATOMIC_ACQUIRE);
}

void CRawController::Respond(const CString& text) {
    std::memcpy(m_base + kResponseText, text.data(), text.size());
    m_base[kResponseCount] = static_cast<unsigned char>(text.size());
    // The flag is stored last, with release order, so a host that sees it set also sees the count
    // and text.
    __atomic_store_n(m_base + kResponseWord, static_cast<unsigned char>(1), __ATOMIC_RELEASE);
}

void CRawController::ThreadFunc() {
    while (!KillRequested()) {
        if (__atomic_load_n(m_base + kCommandReady, __ATOMIC_ACQUIRE) != 1 || ResponseWord() != 0) {
            KillEvent().Wait(1);
            continue;
        }
        const CString command(reinterpret_cast<const char*>(m_base + kCommandText));
        // Cleared after the text is copied, because the host may write its next line as soon as
        // this is 0.
        __atomic_store_n(m_base + kCommandReady, static_cast<unsigned char>(0), __ATOMIC_RELEASE);
        CString simResponse;
        {
            std::lock_guard lock(m_core.mutex);
            CSimController::CResult result = m_core.controller.Execute(command, CClock::NowMs());
            if (result.report && !result.refused) simResponse = result.reportLine;
        }
        std::unique_lock lock(m_mutex);
        m_commands.push_back(command);
        const Script script = m_script;
        // Scripts call Commands and Count, which lock this same mutex; holding it across the call
        // would deadlock.
        lock.unlock();
        const std::optional<CString> response = script ? script(command, simResponse) : simResponse;
        if (response) Respond(*response);
    }
}
