// The shape every flag word shares: one 32-bit word of switches, copied and compared whole.
#pragma once
#include "framework/core/archive.h"

// Bits no caller names are kept as they are.
template <class Derived>
class CFlagBits {
public:
    bool operator==(const Derived& other) const { return m_word == other.GetWord(); }
    DWORD GetWord() const { return m_word; }
    void SetWord(DWORD word) { m_word = word; }
    bool TestBits(DWORD mask) const { return (m_word & mask) != 0; }
    void SetBits(DWORD mask, bool on) { m_word = on ? m_word | mask : m_word & ~mask; }

protected:
    explicit CFlagBits(DWORD word) : m_word(word) {}
    CFlagBits(const CFlagBits&) = default;
    CFlagBits& operator=(const CFlagBits& other) {
        if (m_word != other.m_word) m_word = other.m_word;
        return *this;
    }
    ~CFlagBits() = default;

    DWORD m_word;
};

// A serialisable flag word. One stored in 2 bytes keeps its high half on loading.
template <class Derived, DWORD Default, int StoredBytes = 4>
class CFlagWord : public CObject, public CFlagBits<Derived> {
    static_assert(StoredBytes == 2 || StoredBytes == 4);

public:
    CFlagWord() : CFlagBits<Derived>(Default) {}
    CFlagWord(const CFlagWord&) = default;
    CFlagWord& operator=(const CFlagWord&) = default;

    void Serialize(CArchive& ar) override {
        CObject::Serialize(ar);
        DWORD& word = this->m_word;
        if constexpr (StoredBytes == 4) {
            if (ar.IsStoring())
                ar << word;
            else
                ar >> word;
        } else if (ar.IsStoring()) {
            ar << WORD(word);
        } else {
            WORD low;
            ar >> low;
            word = (word & 0xFFFF0000u) | low;
        }
    }
};

// The flag words that are never archived: a word and a virtual destructor.
template <class Derived>
class CPlainFlagWord : public CFlagBits<Derived> {
public:
    CPlainFlagWord() : CFlagBits<Derived>(0) {}
    CPlainFlagWord(const CPlainFlagWord&) = default;
    CPlainFlagWord& operator=(const CPlainFlagWord&) = default;
    virtual ~CPlainFlagWord() = default;
};
