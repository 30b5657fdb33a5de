// The digital input/output image and its options, shared by the user-interface thread and the poller.
#pragma once
#include <atomic>
#include "framework/core/archive.h"

// Every change is one atomic operation on the word, so neither thread loses the other's bits.
class DigitalIOFlags : public CObject {
    DECLARE_SERIAL(DigitalIOFlags)
public:
    enum : DWORD {
        InputImage = 0xFFFF,
        Installed = 0x10000,          // 9800
        Active = 0x20000,             // 9801
        IndexedFileList = 0x40000,    // 9803
        SkipReportHeader = 0x80000,   // 9804
        Output8 = 0x100000,
        Output9 = 0x200000,
        Output10 = 0x400000,
        Watchdog = 0x800000,          // 9805
        SafeStage = 0x1000000,        // 9808
        FastPolling = 0x2000000,      // 9802
        OotMessage = 0x8000000,       // 9807
        StandbyScreen = 0x10000000,   // 9806
        StartLatch = 0x20000000,
        StopLatch = 0x40000000,
        FixtureLatch = 0x80000000,
        Latches = StartLatch | StopLatch | FixtureLatch,
    };

    DigitalIOFlags() = default;
    DigitalIOFlags(const DigitalIOFlags& other) : CObject(other), m_word(other.GetValue()) {}
    DigitalIOFlags& operator=(const DigitalIOFlags& other) {
        DWORD w = other.GetValue();
        if (GetValue() != w) SetValue(w);
        return *this;
    }
    bool operator==(const DigitalIOFlags& other) const { return GetValue() == other.GetValue(); }

    DWORD GetValue() const { return m_word.load(); }
    void SetValue(DWORD word) { m_word.store(word); }

    DWORD IsEnabled() const { return Bit(Installed); }
    void SetEnabled(bool on) { SetBits(Installed, on); }
    // Bits 17 and 18 read as 0 unless the board is installed.
    DWORD GetOption17() const { return IsEnabled() ? Bit(Active) : 0; }
    DWORD GetOption18() const { return IsEnabled() ? Bit(IndexedFileList) : 0; }
    DWORD GetOption19() const { return Bit(SkipReportHeader); }
    DWORD GetOption23() const { return GetOption17() ? Bit(Watchdog) : 0; }
    DWORD GetOption24() const { return Bit(SafeStage); }
    DWORD GetOption25() const { return Bit(FastPolling); }
    DWORD GetOption27() const { return GetOption17() ? Bit(OotMessage) : 0; }
    DWORD GetOption28() const { return GetOption17() ? Bit(StandbyScreen) : 0; }
    void SetOption17(bool on) { SetBits(Active, on); }
    void SetOption18(bool on) { SetBits(IndexedFileList, on); }
    void SetOption19(bool on) { SetBits(SkipReportHeader, on); }
    void SetOption23(bool on) { SetBits(Watchdog, on); }
    void SetOption25(bool on) { SetBits(FastPolling, on); }
    void SetOption27(bool on) { SetBits(OotMessage, on); }
    void SetOption28(bool on) { SetBits(StandbyScreen, on); }
    void SetOption29(bool on) { SetBits(StartLatch, on); }
    void SetOption30(bool on) { SetBits(StopLatch, on); }
    void SetOption31(bool on) { SetBits(FixtureLatch, on); }
    // Options in the order of the option list 9800 to 9808; 0 for any other index.
    DWORD GetOptionByIndex(int i) const;

    // Channels 0 to 7 are bits 0 to 7, 8 to 10 bits 20 to 22; 24, 27 and 28 address those bits.
    void SetChannel(int channel, bool on);
    // As SetChannel's bits, except that channel 8 reads 1 while no safe stage is required.
    DWORD GetChannel(int channel) const;
    DWORD GetLowChannels() const { return GetValue() & 0xF; }
    void SetInputImage(WORD image);
    void ClearTopBits() { m_word.fetch_and(~DWORD(Latches)); }
    // The poller's thread priority.
    int PollingPriority() const { return TestBits(FastPolling) ? 0 : -15; }
    // Latches a start request of the inputs: 6, 5, 4 or 8 for the start action, 0 for none (always during a
    // run).
    int TakeStartRequest(bool runActive);

    bool TestBits(DWORD mask) const { return (GetValue() & mask) != 0; }
    void SetBits(DWORD mask, bool on) {
        if (on)
            m_word.fetch_or(mask);
        else
            m_word.fetch_and(~mask);
    }

    // The low 16 bits only; loading keeps the option bits.
    void Serialize(CArchive& ar) override;

private:
    DWORD Bit(DWORD mask) const { return TestBits(mask) ? 1 : 0; }
    static DWORD ChannelMask(int channel);

    std::atomic<DWORD> m_word{0};
};
