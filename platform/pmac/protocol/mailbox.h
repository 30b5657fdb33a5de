// The controller's ASCII mailbox in its dual-ported memory window, held in POSIX shared memory:
// the host writes a command and sets the ready byte, the controller answers in the response area.
#pragma once
#include <cstddef>
#include <string_view>
#include "framework/core/cstring.h"
#include "framework/core/types.h"

// Offsets into the controller's memory window (the window sits at linear address 0xD4000 on the card).
inline constexpr size_t kDpramWindowSize = 0x1000;
inline constexpr size_t kDpramCommandReady = 0x62C;  // byte: 0 while writing, 1 when the command is complete
inline constexpr size_t kDpramCommandText = 0x630;   // zero-terminated text
inline constexpr size_t kDpramCommandArea = 0xA0;    // 160 bytes up to the response word
inline constexpr size_t kDpramResponseReady = 0x6D0; // 32-bit word: not zero while a response waits
inline constexpr size_t kDpramResponseCount = 0x6D2; // byte inside that word: characters in the response
inline constexpr size_t kDpramResponseText = 0x6D4;
inline constexpr size_t kDpramResponseArea = 0xFF;

class CDpramMailbox {
public:
    CDpramMailbox() = default;
    ~CDpramMailbox();
    CDpramMailbox(const CDpramMailbox&) = delete;
    CDpramMailbox& operator=(const CDpramMailbox&) = delete;

    // The host opens the controller's window; the controller creates it (and removes it on Close).
    bool Open(CString& error);
    bool Create(CString& error);
    void Close();
    bool IsOpen() const { return m_base != nullptr; }

    // Host side. False, with nothing written, when the text and its zero do not fit the command area.
    bool WriteCommand(std::string_view text);
    // False while no response waits; otherwise takes it and clears the response word.
    bool ReadResponse(CString& text);
    void ClearResponse();
    // Sleeps until a response waits, at most the time (real time); true when one does. A controller
    // that gives no signal is seen at the end of the time.
    bool WaitForResponse(DWORD milliseconds);
    // The same memory as the controller's now: false once a controller that started since has
    // made its memory anew.
    bool IsCurrent() const;

    // Controller side. A command without its zero inside the area is taken but refused.
    bool TakeCommand(CString& text, bool& refused);
    bool ResponsePending() const;
    void PostResponse(std::string_view text);
    // Sleeps until a command waits and the last response has been read, at most the time.
    void WaitForCommand(DWORD milliseconds);

private:
    unsigned char* m_base = nullptr;
    bool m_owner = false;
    CString m_name;
    unsigned long m_inode = 0;
};

// The shared-memory object of this user's runtime folder.
CString DpramSharedMemoryName();
