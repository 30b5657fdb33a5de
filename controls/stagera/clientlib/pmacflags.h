// The controller's 32-bit status word, bits as EPmacStatusBit numbers them.
#pragma once
#include "framework/core/object.h"

class CPmacFlags : public CObject {
    DECLARE_SERIAL(CPmacFlags)
public:
    CPmacFlags() = default;

    DWORD Get() const { return m_flags; }
    void Set(DWORD flags) { m_flags = flags; }
    bool Bit(int bit) const { return (m_flags >> bit) & 1u; }
    void ClearBit(int bit) { m_flags &= ~(1u << bit); }

    void Serialize(CArchive& ar) override;

private:
    DWORD m_flags = 0;
};
