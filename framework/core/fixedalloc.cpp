#include "fixedalloc.h"
#include <thread>

namespace {
// Blocks start past the chunk's link at the alignment every class here keeps.
constexpr std::size_t kChunkHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(kChunkHeader >= sizeof(void*));
}  // namespace

void* CFixedAlloc::NewChunk() {
    auto* raw = static_cast<std::byte*>(::operator new(kChunkHeader + m_blockSize * m_blocksPerChunk));
    std::byte* first = raw + kChunkHeader;
    Lock();
    auto* chunk = reinterpret_cast<Chunk*>(raw);
    chunk->next = m_chunks;
    m_chunks = chunk;
    // Another thread may have taken a chunk meanwhile: what is left of its fresh part goes to the free list.
    for (; m_fresh != m_freshEnd; m_fresh += m_blockSize) {
        auto* b = reinterpret_cast<Block*>(m_fresh);
        b->next = m_free;
        m_free = b;
    }
    m_fresh = first + m_blockSize;
    m_freshEnd = first + m_blockSize * m_blocksPerChunk;
    Unlock();
    return first;
}

void CFixedAlloc::WaitForLock() {
    while (m_lock.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}
