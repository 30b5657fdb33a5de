/*
 * Moves blocks between the per-thread caches and the allocator they share. An empty cache takes
 * its spare batch first, then one from the allocator, which gets a new chunk when it has nothing
 * left; a cache that fills up sends its older batch back. The allocator's lists are touched only
 * under its lock, which does not nest, so NewChunk must be called with the lock released.
 */
#include "fixedalloc.h"
#include <algorithm>
#include <thread>

namespace {
// Blocks start past the chunk's link at the alignment every class here keeps.
constexpr std::size_t kChunkHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(kChunkHeader >= sizeof(void*));
}  // namespace

CFixedAlloc::Cache::~Cache() {
    if (!m_list && !m_spare) return;
    m_owner->Lock();
    if (m_list) m_owner->PutBatch(m_list, m_count);
    // The spare needs no count of its own: Spill sets a list aside only once it has reached
    // kBatch.
    if (m_spare) m_owner->PutBatch(m_spare, kBatch);
    m_owner->Unlock();
    m_list = m_spare = nullptr;
    m_count = 0;
}

void* CFixedAlloc::Cache::Refill() {
    if (m_spare) {
        m_list = m_spare;
        m_count = kBatch;
        m_spare = nullptr;
    } else {
        m_owner->Lock();
        Block* batch;
        // Other threads can use up the new chunk before this one has the lock again, so one retry
        // would not be enough.
        while (!(batch = m_owner->TakeBatch(m_count))) {
            m_owner->Unlock();
            m_owner->NewChunk();
            m_owner->Lock();
        }
        m_owner->Unlock();
        m_list = batch;
    }
    Block* b = m_list;
    m_list = b->next;
    --m_count;
    return b;
}

void CFixedAlloc::Cache::Spill() {
    Block* full = m_list;
    m_list = nullptr;
    m_count = 0;
    if (!m_spare) {
        m_spare = full;
        return;
    }
    Block* out = m_spare;
    m_spare = full;
    m_owner->Lock();
    m_owner->PutBatch(out, kBatch);
    m_owner->Unlock();
}

CFixedAlloc::Block* CFixedAlloc::TakeBatch(std::size_t& count) {
    if (Block* batch = m_batches) {
        m_batches = batch->nextBatch;
        count = batch->count;
        return batch;
    }
    return Carve(count);
}

CFixedAlloc::Block* CFixedAlloc::Carve(std::size_t& count) {
    // With 100 blocks in a chunk, successive calls give 64, 36 and 0; before the first chunk both
    // pointers are null, which also gives 0.
    count = std::min<std::size_t>(kBatch, std::size_t(m_freshEnd - m_fresh) / m_blockSize);
    if (!count) return nullptr;
    auto* first = reinterpret_cast<Block*>(m_fresh);
    for (std::size_t i = 1; i < count; ++i) {
        std::byte* next = m_fresh + m_blockSize;
        reinterpret_cast<Block*>(m_fresh)->next = reinterpret_cast<Block*>(next);
        m_fresh = next;
    }
    reinterpret_cast<Block*>(m_fresh)->next = nullptr;
    m_fresh += m_blockSize;
    return first;
}

void CFixedAlloc::PutBatch(Block* first, std::size_t count) {
    // The batch's count and link live in its first free block, so a block is never smaller than
    // Block.
    first->count = count;
    first->nextBatch = m_batches;
    m_batches = first;
}

void CFixedAlloc::NewChunk() {
    auto* raw = static_cast<std::byte*>(::operator new(kChunkHeader + m_blockSize * m_blocksPerChunk));
    Lock();
    auto* chunk = reinterpret_cast<Chunk*>(raw);
    chunk->next = m_chunks;
    m_chunks = chunk;
    // Another thread may have taken a chunk meanwhile: what is left of its fresh part goes out in batches.
    std::size_t count;
    while (Block* batch = Carve(count)) PutBatch(batch, count);
    m_fresh = raw + kChunkHeader;
    m_freshEnd = m_fresh + m_blockSize * m_blocksPerChunk;
    Unlock();
}

void CFixedAlloc::WaitForLock() {
    while (m_lock.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}
