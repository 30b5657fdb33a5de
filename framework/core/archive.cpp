/*
 * Writes object graphs to a file as a tagged byte stream and reads them back, and converts text
 * between UTF-8 and Windows-1252 for the stored strings. Bytes pass through a window that is
 * either the file's own memory or a buffer of the archive, so a storing archive has to be flushed
 * or closed before its file is complete. Classes and objects draw their indexes from one running
 * sequence, and a later mention of either is stored as its index alone. Loading rebuilds that
 * sequence in the same order, so the two directions must number alike. The class met last is
 * remembered to shorten runs of like records.
 */
#include "archive.h"
#include <algorithm>
#include <bit>
#include <cstring>
#include "stringtable.h"

namespace {
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
// The high bit tells a class index from an object index. Because 0x8000 | 0x7FFF is 0xFFFF, the
// short form has to stop below kBigObjectTag, or a class tag would read as kNewClassTag.
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr std::size_t kBufferSize = 64 * 1024;
// A memory file's room is zeroed before it is written, so it is kept small enough to stay in the first cache.
constexpr std::size_t kRoomSize = 16 * 1024;
// Room for the indexes of a small file; a container's count makes room for more at once.
constexpr std::size_t kFirstIndexes = 256;
// The maps are kept at most half full, so 256 indexes take 512 slots. Both slot counts must be
// powers of two, as IndexMap derives its mask and shift from them.
constexpr std::size_t kFirstSlots = 2 * kFirstIndexes;
constexpr std::size_t kClassSlots = 64;
constexpr int kMaxClassName = 64;
// Deeper nesting than any stored file has.
constexpr int kMaxDepth = 2000;

// Windows-1252 0x80..0x9F; the five unassigned bytes map to the C1 controls, so every byte round-trips.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte carries the length and the top bits, the others six bits each: U+20AC gives E2 82
// AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// One code point from UTF-8 at i (advanced); U+FFFD for a malformed sequence.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // The continuation bytes that follow the lead byte, or -1 where it cannot start a sequence: C3
    // gives 1, E2 gives 2, F0 gives 3. Bytes from F8 up come out as 2 here and are turned away on
    // the next line.
    int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    if (extra < 0 || b >= 0xF8) return 0xFFFD;
    // The mask keeps the payload of the lead byte: 0x1F for one continuation byte, 0x0F for two,
    // 0x07 for three.
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call starts on it and a broken sequence
        // does not swallow the character after it.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}
}  // namespace

// Bytes from A0 up equal their code points, so only 80..9F need the table: E9 becomes C3 A9.
std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            AppendUtf8(out, b < 0xA0 ? kCp1252High[b - 0x80] : char32_t(b));
    }
    return out;
}

// The result has one byte for each decoded code point, so it can be shorter than the text. What
// Windows-1252 lacks becomes '?', and so does a malformed sequence, since U+FFFD is not in the
// table.
std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out += text[i++];
            continue;
        }
        char32_t c = DecodeUtf8(text, i);
        if (c >= 0xA0 && c <= 0xFF) {
            out += char(c);
            continue;
        }
        // The position in the table is the byte's distance from 0x80: U+20AC stands first and
        // gives 0x80, U+0192 stands fourth and gives 0x83.
        auto hit = std::find(std::begin(kCp1252High), std::end(kCp1252High), c);
        out += hit != std::end(kCp1252High) ? char(0x80 + (hit - std::begin(kCp1252High))) : '?';
    }
    return out;
}

CString CArchiveException::GetErrorMessage() const {
    // Indexed by cause, so the texts must stay in the order of the cause values, with badSchema
    // last. A cause outside that range takes the text of genericException.
    static const char* const texts[] = {
        "No error occurred.",
        "An unexpected error occurred while reading %s.",
        "An attempt was made to write to %s while it was open for reading.",
        "An unexpected end of file was reached while reading %s.",
        "An attempt was made to read from %s while it was open for writing.",
        "%s has an invalid format.",
        "%s contains an unexpected object.",
        "%s contains an incorrect schema.",
    };
    int cause = (m_cause >= 0 && m_cause <= badSchema) ? m_cause : genericException;
    CString msg;
    msg.Format(texts[cause], m_strFileName.empty() ? "the file" : m_strFileName.c_str());
    return msg;
}

// Any mode but load counts as store. Both maps look their keys up in m_storedKeys, because classes
// and objects share one numbering.
CArchive::CArchive(CFile* file, UINT mode)
    : m_file(file),
      m_mode(mode == load ? load : store),
      m_storeMap(kFirstSlots, m_storedKeys),
      m_classMap(kClassSlots, m_storedKeys) {
    if (IsLoading()) m_loadArray.reserve(kFirstIndexes);
}

CArchive::~CArchive() {
    // A storing archive that was not closed still writes what it holds; errors here cannot be reported.
    if (IsStoring() && (m_writeInPlace || m_writePos != m_writeBegin)) {
        // An exception leaving a destructor would end the program.
        try {
            Flush();
        } catch (...) {
        }
    }
}

void CArchive::Fail(int cause) const { throw CArchiveException(cause, m_file ? m_file->GetFilePath() : CString()); }

void CArchive::Flush() {
    if (!IsStoring()) return;
    if (m_writeInPlace) {
        // The window's bytes are the file's already: only its unwritten end goes back, and the next write
        // takes a new window where the file's position is then.
        const std::size_t unwritten = std::size_t(m_writeEnd - m_writePos);
        // With all three pointers null the window has no room, so the next Write of at least one
        // byte opens a new one.
        m_writeBegin = m_writePos = m_writeEnd = nullptr;
        m_writeInPlace = false;
        if (unwritten) m_file->UnwriteInPlace(unwritten);
    } else if (m_writePos != m_writeBegin) {
        m_file->Write(m_writeBegin, UINT(m_writePos - m_writeBegin));
        m_writePos = m_writeBegin;
    }
}

void CArchive::Close() { Flush(); }

// Makes a window for at least count bytes, preferring the file's own memory. False means that
// count exceeds the buffer and the caller must write straight to the file. The window held before
// must have been flushed, since its pointers are overwritten.
bool CArchive::OpenWriteWindow(std::size_t count) {
    std::span<BYTE> room = m_file->WriteInPlace(std::max(count, kRoomSize));
    if (!room.empty()) {
        m_writeInPlace = true;
        m_writeBegin = m_writePos = room.data();
        m_writeEnd = room.data() + room.size();
        return true;
    }
    if (count > kBufferSize) return false;
    if (m_buf.empty()) m_buf.resize(kBufferSize);
    m_writeBegin = m_writePos = m_buf.data();
    m_writeEnd = m_buf.data() + m_buf.size();
    return true;
}

void CArchive::Write(const void* buf, UINT count) {
    if (!IsStoring()) Fail(CArchiveException::readOnly);
    if (count > std::size_t(m_writeEnd - m_writePos)) {
        // What is already held has to reach the file first, or a large block written directly
        // would land ahead of earlier bytes.
        Flush();
        if (!OpenWriteWindow(count)) {
            m_file->Write(buf, count);
            return;
        }
    }
    // A window that has not been opened has null pointers, which memcpy must not be given even for
    // no bytes.
    if (count) std::memcpy(m_writePos, buf, count);
    m_writePos += count;
}

// Replaces the read window and may overwrite the buffer, so it is called only once the window is
// used up. False means that the file gave nothing more.
bool CArchive::Refill() {
    std::span<const BYTE> inPlace = m_file->ReadInPlace();
    if (!inPlace.empty()) {
        m_readPos = inPlace.data();
        m_readEnd = inPlace.data() + inPlace.size();
        return true;
    }
    // Only a file read in chunks needs the buffer.
    if (m_buf.empty()) m_buf.resize(kBufferSize);
    UINT got = m_file->Read(m_buf.data(), UINT(m_buf.size()));
    m_readPos = m_buf.data();
    m_readEnd = m_buf.data() + got;
    return got > 0;
}

void CArchive::Read(void* buf, UINT count) {
    if (!IsLoading()) Fail(CArchiveException::writeOnly);
    if (count == 0) return;
    if (std::size_t(m_readEnd - m_readPos) >= count) {
        std::memcpy(buf, m_readPos, count);
        m_readPos += count;
        return;
    }
    // A request larger than what is left fails before a byte is taken or the target is touched.
    if (count > Remaining()) Fail(CArchiveException::endOfFile);
    auto* out = static_cast<BYTE*>(buf);
    while (count > 0) {
        // A request can span windows: with 100 bytes wanted and 30 left, 30 are copied, the window
        // is refilled and the other 70 follow.
        if (m_readPos == m_readEnd && !Refill()) Fail(CArchiveException::endOfFile);
        std::size_t n = std::min<std::size_t>(count, m_readEnd - m_readPos);
        std::memcpy(out, m_readPos, n);
        m_readPos += n;
        out += n;
        count -= UINT(n);
    }
}

std::uint64_t CArchive::Remaining() const {
    // The smaller of length and position is subtracted so that a position past the end gives 0
    // rather than wrapping. The file's position must already lie behind the window's bytes, which
    // are added separately.
    std::uint64_t inFile = m_file->GetLength() - std::min(m_file->GetLength(), m_file->GetPosition());
    return inFile + std::size_t(m_readEnd - m_readPos);
}

// Each width gives up its highest value as the sign that a wider one follows: 65534 is the word
// FFFE, while 65535 is the word FFFF and then the double word 0000FFFF.
void CArchive::WriteCount(std::uint64_t count) {
    if (count < 0xFFFF) {
        *this << WORD(count);
        return;
    }
    *this << WORD(0xFFFF);
    if (count < 0xFFFFFFFFu) {
        *this << DWORD(count);
        return;
    }
    *this << DWORD(0xFFFFFFFFu) << std::uint64_t(count);
}

std::uint64_t CArchive::ReadCount() {
    WORD w;
    *this >> w;
    if (w != 0xFFFF) return w;
    DWORD d;
    *this >> d;
    if (d != 0xFFFFFFFFu) return d;
    std::uint64_t q;
    *this >> q;
    return q;
}

// The length counts the converted bytes, not those of the UTF-8 text. A length of 300 is stored as
// FF and the word 012C.
void CArchive::WriteString(const CString& s) {
    std::string bytes = Utf8ToCp1252(s);
    std::uint64_t n = bytes.size();
    if (n < 255) {
        *this << BYTE(n);
    } else {
        *this << BYTE(0xFF);
        // The limit is one lower than in WriteCount, because ReadString takes the word FFFE as the
        // mark of two-byte text. A length of 65534 therefore goes to the double word.
        if (n < 0xFFFE) {
            *this << WORD(n);
        } else {
            *this << WORD(0xFFFF);
            if (n < 0xFFFFFFFFu)
                *this << DWORD(n);
            else
                *this << DWORD(0xFFFFFFFFu) << std::uint64_t(n);
        }
    }
    Write(bytes.data(), UINT(bytes.size()));
}

void CArchive::ReadString(CString& s) {
    bool unicode = false;
    std::uint64_t n = 0;
    for (;;) {
        BYTE b;
        *this >> b;
        if (b < 0xFF) {
            n = b;
            break;
        }
        WORD w;
        *this >> w;
        if (w == 0xFFFE) {
            // The mark may come once; a second one would otherwise let a damaged file keep the
            // loop going.
            if (unicode) Fail(CArchiveException::badIndex);
            unicode = true;  // the length follows again in the same form
            continue;
        }
        if (w < 0xFFFF) {
            n = w;
            break;
        }
        DWORD d;
        *this >> d;
        if (d < 0xFFFFFFFFu) {
            n = d;
            break;
        }
        *this >> n;
        break;
    }
    // For marked text the length counts 16-bit units, not bytes.
    std::uint64_t bytes = unicode ? n * 2 : n;
    // Checked before the allocation, so a damaged length cannot ask for more memory than the file
    // could fill.
    if (bytes > Remaining()) Fail(CArchiveException::endOfFile);
    std::string raw(size_t(bytes), '\0');
    if (bytes) Read(raw.data(), UINT(bytes));
    if (!unicode) {
        s = Cp1252ToUtf8(raw);
        return;
    }
    std::string out;
    for (size_t i = 0; i + 1 < raw.size(); i += 2) {
        char32_t c = static_cast<unsigned char>(raw[i]) | (char32_t(static_cast<unsigned char>(raw[i + 1])) << 8);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < raw.size()) {
            char32_t lo = static_cast<unsigned char>(raw[i + 2]) | (char32_t(static_cast<unsigned char>(raw[i + 3])) << 8);
            // A surrogate pair makes one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200, which is U+1F600. The extra step of i passes over the second half.
            if (lo >= 0xDC00 && lo < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
                i += 2;
            }
        }
        // A surrogate without its partner has no UTF-8 form and becomes U+FFFD.
        if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
        AppendUtf8(out, c);
    }
    s = out;
}

// The slots hold indexes, not keys, and 0 marks a free slot. The shift leaves as many bits of a
// 64-bit value as number the slots: 512 slots give 55. The key table is held by address, so it
// must outlive the map.
CArchive::IndexMap::IndexMap(std::size_t firstSlots, const std::vector<const void*>& keys)
    : m_slots(firstSlots),
      m_keys(&keys),
      m_mask(firstSlots - 1),
      m_fillLimit(firstSlots / 2),
      m_shift(64 - std::countr_zero(firstSlots)) {}

// Doubling keeps the slot count a power of two: with 512 slots, 100 used and 300 expected, 800 are
// needed and 1024 are made.
void CArchive::IndexMap::Reserve(std::size_t count) {
    std::size_t slots = m_slots.size();
    while (slots < 2 * (m_used + count)) slots *= 2;
    if (slots > m_slots.size()) Grow(slots);
}

// Every index has to be placed anew, as its slot depends on the shift and mask set here first.
// Slot references taken earlier are invalid afterwards.
void CArchive::IndexMap::Grow(std::size_t slots) {
    std::vector<DWORD> old(slots);
    old.swap(m_slots);
    m_mask = slots - 1;
    m_fillLimit = slots / 2;
    m_shift = 64 - std::countr_zero(slots);
    for (DWORD index : old)
        if (index) m_slots[Probe((*m_keys)[index])] = index;
}

// Only makes room; nothing is read or written. When loading, the result is bounded by what the
// file can still hold: a count of a million with 100 bytes left gives 50, so a caller can size its
// own container by it.
std::size_t CArchive::ExpectObjects(std::uint64_t count) {
    if (IsStoring()) {
        m_storeMap.Reserve(std::size_t(count));
        if (m_storedKeys.size() + count > m_storedKeys.capacity())
            m_storedKeys.reserve(std::max(m_storedKeys.size() + std::size_t(count), 2 * m_storedKeys.capacity()));
        return std::size_t(count);
    }
    // Every element takes at least its two-byte tag.
    const auto room = std::size_t(std::min<std::uint64_t>(count, Remaining() / 2));
    // Doubling at least, so many small containers in a row do not copy the table each time.
    if (m_loadArray.size() + room > m_loadArray.capacity())
        m_loadArray.reserve(std::max(m_loadArray.size() + room, 2 * m_loadArray.capacity()));
    return room;
}

// Object 5 is stored as 0005 and class 5 as 8005. Index 40000 does not fit the short form and
// becomes 7FFF followed by 00009C40, or 80009C40 for a class.
void CArchive::WriteIndex(DWORD index, DWORD bigFlag) {
    if (index < kBigObjectTag)
        *this << WORD((bigFlag ? kClassTag : 0) | index);
    else
        *this << kBigObjectTag << DWORD(bigFlag | index);
}

// The first mention stores schema, name length and name, the name without a terminator; later ones
// store only the index.
void CArchive::WriteClass(const CRuntimeClass* cls) {
    if (!cls->IsSerializable()) Fail(CArchiveException::badClass);
    DWORD& slot = m_classMap.FindSlot(cls);
    DWORD index = slot;
    if (index) {
        WriteIndex(index, kBigClassTag);
    } else {
        WORD len = WORD(std::strlen(cls->m_lpszClassName));
        *this << kNewClassTag << cls->StoredSchema() << len;
        Write(cls->m_lpszClassName, len);
        // The key is stored before the slot is filled, because the map finds the key of an index
        // through m_storedKeys.
        index = DWORD(StoreKey(cls));
        m_classMap.Fill(slot, index);
    }
    RememberClass(cls, cls->StoredSchema(), index);
}

void CArchive::RememberClass(const CRuntimeClass* cls, UINT schema, DWORD index) {
    // Only the one-word form of the tag is kept.
    m_lastClass = index < kBigObjectTag ? cls : nullptr;
    m_lastType = nullptr;
    m_lastClassTag = WORD(kClassTag | index);
    m_lastSchema = schema;
}

std::size_t CArchive::StoreKey(const void* key) {
    m_storedKeys.push_back(key);
    return m_mapCount++;
}

void CArchive::WriteObject(const CObject* obj) {
    if (!IsStoring()) Fail(CArchiveException::readOnly);
    StoreObject(obj);
}

// No count is written, so the caller stores it separately for ReadObjects.
void CArchive::WriteObjects(std::span<CObject* const> objects) {
    if (!IsStoring()) Fail(CArchiveException::readOnly);
    for (const CObject* obj : objects) StoreObject(obj);
}

[[gnu::always_inline]] inline void CArchive::StoreObject(const CObject* obj) {
    if (!obj) {
        *this << kNullTag;
        return;
    }
    // The reference stays good up to the Fill below, since WriteClass changes only the class map.
    DWORD& slot = m_storeMap.FindSlot(obj);
    if (slot) {
        WriteIndex(slot, 0);
        return;
    }
    // A record of the type stored last, as most are, takes only the tag, without a call: its type's
    // identity is read, not asked for.
    const std::type_info* type = &typeid(*obj);
    if (type == m_lastType) {
        *this << m_lastClassTag;
    } else {
        const CRuntimeClass* cls = obj->GetRuntimeClass();
        if (cls == m_lastClass)
            *this << m_lastClassTag;
        else
            WriteClass(cls);
        // The type is kept only when its class has the one-word tag, as the test above writes
        // m_lastClassTag on the strength of the type alone.
        if (cls == m_lastClass) m_lastType = type;
    }
    // The object is numbered after its class and before its contents, the order in which loading
    // numbers them. A reference back to it from within its own Serialize thus finds the index
    // instead of recursing without end.
    m_storeMap.Fill(slot, DWORD(StoreKey(obj)));
    const_cast<CObject*>(obj)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected, bool allowShared) {
    if (!IsLoading()) Fail(CArchiveException::writeOnly);
    return LoadObject(expected, allowShared);
}

// Appends one entry for each record, null for a null tag. A reference to an object loaded before
// fails with badIndex, so no object is entered twice. After a failure the records already finished
// remain in the vector.
void CArchive::ReadObjects(std::uint64_t count, std::vector<CObject*>& into) {
    if (!IsLoading()) Fail(CArchiveException::writeOnly);
    while (count-- > 0) {
        WORD wTag;
        *this >> wTag;
        if (wTag == m_lastClassTag && m_lastClass)
            count -= LoadRun(wTag, count, into);
        else
            into.push_back(LoadTagged(wTag, nullptr, false));
    }
}

// Loads one record whose tag has been read, then up to more further ones, and returns the number
// of further ones so that the caller can lower its count.
std::uint64_t CArchive::LoadRun(WORD wTag, std::uint64_t more, std::vector<CObject*>& into) {
    // What LoadNew does for each record is done once for the run: the nesting is the same for all, and the
    // schema each nested load sets it puts back.
    if (m_depth >= kMaxDepth) Fail(CArchiveException::genericException);
    CObject* (*const create)() = m_lastClass->m_pfnCreateObject;
    const UINT outerSchema = m_objectSchema;
    m_objectSchema = m_lastSchema;
    ++m_depth;
    std::uint64_t taken = 0;
    CObject* obj = nullptr;
    std::size_t slot = 0;
    try {
        for (;;) {
            // The index is taken before the object exists, so a full table cannot leave it unowned.
            slot = m_loadArray.size();
            m_loadArray.push_back(0);
            ++m_mapCount;
            obj = create();
            m_loadArray[slot] = reinterpret_cast<std::uintptr_t>(obj);
            obj->Serialize(*this);
            into.push_back(obj);
            // From here the vector has the object, so a failure in a later record must not delete
            // it.
            obj = nullptr;
            // The next record continues the run when its tag is in the window and still names the class met
            // last; anything else goes the whole way.
            if (taken == more || m_readEnd - m_readPos < 2 || wTag != m_lastClassTag || !m_lastClass ||
                reinterpret_cast<const Unaligned<WORD>*>(m_readPos)->v != wTag)
                break;
            m_readPos += sizeof(WORD);
            ++taken;
        }
    } catch (...) {
        --m_depth;
        m_objectSchema = outerSchema;
        // Set only for the record in progress. Its entry goes back to 0, which LoadTagged refuses,
        // so no index leads to the deleted object.
        if (obj) {
            m_loadArray[slot] = 0;
            delete obj;
        }
        throw;
    }
    --m_depth;
    m_objectSchema = outerSchema;
    return taken;
}

[[gnu::always_inline]] inline CObject* CArchive::LoadObject(const CRuntimeClass* expected, bool allowShared) {
    WORD wTag;
    *this >> wTag;
    // A record of the class met last, as most are, needs neither the tag's long form nor a look-up.
    if (wTag == m_lastClassTag && m_lastClass) return LoadNew(m_lastClass, m_lastSchema, expected);
    return LoadTagged(wTag, expected, allowShared);
}

// Handles the four kinds of tag: a new class, a known class, null, and an object seen before. The
// first two go on to load a new object.
CObject* CArchive::LoadTagged(WORD wTag, const CRuntimeClass* expected, bool allowShared) {
    DWORD obTag;
    // The short form is widened to the long one, so that one test serves both: 8005 becomes
    // 80000005, and 0005 stays 5.
    if (wTag == kBigObjectTag)
        *this >> obTag;
    else
        obTag = (DWORD(wTag & kClassTag) << 16) | (wTag & ~kClassTag);
    const CRuntimeClass* cls;
    UINT schema;
    // Tested before the class bit, because FFFF widened has that bit set as well.
    if (wTag == kNewClassTag) {
        WORD storedSchema, len;
        *this >> storedSchema >> len;
        // A name can have at most 63 characters, which leaves room for the terminator.
        if (len == 0 || len >= kMaxClassName) Fail(CArchiveException::badClass);
        char name[kMaxClassName];
        Read(name, len);
        name[len] = '\0';
        cls = CRuntimeClass::FromName(name);
        if (!cls || !cls->m_pfnCreateObject) Fail(CArchiveException::badClass);
        // A class that is not versionable must match the stored schema exactly; a versionable one
        // gets the stored schema through m_objectSchema.
        if (!cls->IsVersionable() && cls->StoredSchema() != storedSchema) Fail(CArchiveException::badSchema);
        schema = storedSchema;
        // A class entry is its position in m_loadClasses shifted left with the low bit set, so the
        // second class gives 3. Object entries are addresses, whose low bit is clear through
        // alignment.
        m_loadClasses.push_back({cls, schema});
        m_loadArray.push_back(((m_loadClasses.size() - 1) << 1) | 1);
        RememberClass(cls, schema, m_mapCount++);
    } else if (obTag & kBigClassTag) {
        DWORD index = obTag & ~kBigClassTag;
        // Indexes start at 1 and the table at 0. An index of 0 is refused first, since index - 1
        // would wrap; the low bit refuses an object's index used as a class.
        if (index == 0 || index >= m_mapCount || !(m_loadArray[index - 1] & 1)) Fail(CArchiveException::badIndex);
        const LoadClass& known = m_loadClasses[m_loadArray[index - 1] >> 1];
        cls = known.cls;
        schema = known.schema;
        RememberClass(cls, schema, index);
    } else {
        if (obTag == kNullTag) return nullptr;
        // An entry of 0 belongs to an object that was not created or whose loading failed.
        if (obTag >= m_mapCount || (m_loadArray[obTag - 1] & 1) || !m_loadArray[obTag - 1])
            Fail(CArchiveException::badIndex);
        if (!allowShared) Fail(CArchiveException::badIndex);
        // The object may still be in the middle of its own Serialize when the reference comes from
        // something nested in it.
        auto* seen = reinterpret_cast<CObject*>(m_loadArray[obTag - 1]);
        if (expected && !seen->IsKindOf(expected)) Fail(CArchiveException::badClass);
        return seen;
    }
    return LoadNew(cls, schema, expected);
}

[[gnu::always_inline]] inline CObject* CArchive::LoadNew(const CRuntimeClass* cls, UINT schema,
                                                         const CRuntimeClass* expected) {
    if (expected && !cls->IsDerivedFrom(expected)) Fail(CArchiveException::badClass);
    if (m_depth >= kMaxDepth) Fail(CArchiveException::genericException);
    // The index is taken before the object exists, so a full table cannot leave it unowned.
    size_t slot = m_loadArray.size();
    m_loadArray.push_back(0);
    ++m_mapCount;
    CObject* obj = cls->m_pfnCreateObject();
    // Entered before Serialize, so that references back to the object from its own contents
    // resolve.
    m_loadArray[slot] = reinterpret_cast<std::uintptr_t>(obj);
    // Nested objects set their own schema, so the outer one is put back on both ways out.
    UINT outerSchema = m_objectSchema;
    m_objectSchema = schema;
    ++m_depth;
    try {
        obj->Serialize(*this);
    } catch (...) {
        --m_depth;
        m_loadArray[slot] = 0;
        m_objectSchema = outerSchema;
        delete obj;
        throw;
    }
    --m_depth;
    m_objectSchema = outerSchema;
    return obj;
}

// The object is serialized to memory in full before the path is touched, so an exception from
// Serialize leaves an existing file as it was.
void StoreObjectAtomically(CObject& object, const char* path) {
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    object.Serialize(ar);
    // Closing must come before Data is read: it hands back the unused end of the window, or writes
    // out what the buffer still holds.
    ar.Close();
    WriteFileAtomically(path, memory.Data().data(), memory.Data().size());
}
