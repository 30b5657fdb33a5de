// The controller's side of the dual-ported memory, read and written at the raw offsets of its memory
// window: each command is answered by the simulated controller's own logic, unless the test's script
// answers it otherwise (silence, or a response of its own).
#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <vector>
#include "framework/core/workerthread.h"
#include "platform/pmac/protocol/mailbox.h"
#include "sim/simcore.h"

class CRawController : public CWorkerThread {
public:
    // The response to a command, given the simulator's; nullopt: no response at all.
    using Script = std::function<std::optional<CString>(const CString& command, const CString& simResponse)>;

    CRawController();
    ~CRawController() override;

    bool Open(CString& error);
    void SetScript(Script script);
    std::vector<CString> Commands() const;
    size_t Count(const CString& command) const;
    // The response word as the host left it.
    std::uint32_t ResponseWord() const;

protected:
    void ThreadFunc() override;

private:
    void Respond(const CString& text);

    CSimCore m_core;
    CDpramMailbox m_owner;  // creates the memory and removes it at the end
    unsigned char* m_base = nullptr;
    mutable std::mutex m_mutex;
    Script m_script;
    std::vector<CString> m_commands;
};
