/*
 * Maps option and channel numbers to bits of one atomic word. Changes that depend on the word's
 * present value run as compare-exchange loops, so a bit set meanwhile by another thread is not
 * lost. Once a start request is taken, further ones give 0 until StartLatch is cleared.
 */
#include "ornvik/model/digitalioflags.h"
#include <iterator>
#include "ornvik/model/systemstate.h"

IMPLEMENT_SERIAL(DigitalIOFlags, CObject, 0)

DWORD DigitalIOFlags::GetOptionByIndex(int i) const {
    static constexpr DWORD kOptions[] = {Installed, Active, FastPolling, IndexedFileList, SkipReportHeader,
                                         Watchdog, StandbyScreen, OotMessage, SafeStage};
    if (i < 0 || i >= int(std::size(kOptions))) return 0;
    return Bit(kOptions[i]);
}

DWORD DigitalIOFlags::ChannelMask(int channel) {
    if (channel >= 0 && channel <= 7) return DWORD(1) << channel;
    // The added 12 lifts channel 8 to bit 20; channel 9 gives 1 << 21, which is Output9.
    if (channel >= 8 && channel <= 10) return DWORD(1) << (channel + 12);
    if (channel == 24 || channel == 27 || channel == 28) return DWORD(1) << channel;
    return 0;
}

void DigitalIOFlags::SetChannel(int channel, bool on) {
    if (DWORD mask = ChannelMask(channel)) SetBits(mask, on);
}

DWORD DigitalIOFlags::GetChannel(int channel) const {
    DWORD word = GetValue();
    if (channel == 8 && !(word & SafeStage)) return 1;
    DWORD mask = ChannelMask(channel);
    return (word & mask) ? 1 : 0;
}

void DigitalIOFlags::SetInputImage(WORD image) {
    DWORD old = m_word.load();
    // A failed exchange reloads old, so the next try merges the image with the newest option bits.
    while (!m_word.compare_exchange_weak(old, (old & ~DWORD(InputImage)) | image)) {
    }
}

int DigitalIOFlags::TakeStartRequest(bool runActive) {
    DWORD old = m_word.load();
    for (;;) {
        if ((old & StartLatch) || runActive || !(old & (1u << 4))) return 0;
        if (m_word.compare_exchange_weak(old, old | StartLatch)) break;
    }
    // The channels as they stood when the request was latched.
    if (old & (1u << 6)) return 6;
    if (!(old & (1u << 5))) return 5;
    if (!(old & SafeStage) || (old & Output8)) return 4;
    // Reached, for example, with bits 4 and 5 and SafeStage set, and bit 6 and Output8 clear.
    return 8;
}

void DigitalIOFlags::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << WORD(GetValue());
    } else {
        WORD low;
        ar >> low;
        SetInputImage(low);
    }
}
