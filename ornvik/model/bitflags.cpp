/*
 * Copies one tolerance format between flag words, preferring Bilateral, then MMC, then LMC, with
 * RFS when none of these is set.
 */
#include "ornvik/model/bitflags.h"

IMPLEMENT_SERIAL(Bitflags, CObject, 0)

void Bitflags::CopyToleranceFormat(const Bitflags& other) {
    DWORD format = other.TestBits(Bilateral) ? Bilateral
                   : other.TestBits(MMC)     ? MMC
                   : other.TestBits(LMC)     ? LMC
                                             : RFS;
    // The other modes survive: 0x101 taking LMC becomes 0x201.
    m_word = (m_word & ~ToleranceFormats) | format;
}
