/*
 * Translates a feature's selected outputs into row bits 0 to 9, which both SetFromOutput methods
 * clear before setting, so that deselected rows drop out.
 */
#include "ornvik/model/rowflags.h"
#include <bit>
#include "ornvik/model/featoutput.h"

IMPLEMENT_SERIAL(SPCflags, CObject, 0)
IMPLEMENT_SERIAL(PEflags, CObject, 0)
IMPLEMENT_SERIAL(Offflags, CObject, 0)

namespace {
DWORD RowsOf(const CFeatOutput& o) {
    DWORD rows = 0;
    if (o.TestBits(CFeatOutput::X)) rows |= RowX;
    if (o.TestBits(CFeatOutput::Y)) rows |= RowY;
    if (o.TestBits(CFeatOutput::Z)) rows |= RowZ;
    if (o.HasRadiusOutput()) rows |= RowSize;
    if (o.TestBits(CFeatOutput::INC)) rows |= RowIncludedAngle;
    if (o.TestBits(CFeatOutput::ANGXY)) rows |= RowAngleXY;
    if (o.TestBits(CFeatOutput::ANGYZ)) rows |= RowAngleYZ;
    if (o.TestBits(CFeatOutput::ANGZX)) rows |= RowAngleZX;
    // One polar output fills two rows, so both bits go together.
    if (o.TestBits(CFeatOutput::POL)) rows |= RowPolarRadius | RowPolarAngle;
    return rows;
}
}  // namespace

void SPCflags::SetFromOutput(const CFeatOutput& output) { m_word = (m_word & ~DWORD(OutputRows)) | RowsOf(output); }

void PEflags::SetFromOutput(const CFeatOutput& output) { m_word = (m_word & ~DWORD(OutputRows)) | RowsOf(output); }

// The mask leaves out bit 10, AnyTag, which only summarises the others: 0x0403 counts as 2.
int PEflags::CountTags() const { return std::popcount(m_word & 0xFBFFu); }
