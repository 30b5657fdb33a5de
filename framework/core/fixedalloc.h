// Blocks of one size for a class made in large numbers (hits, motion points, chart points): a free list of
// blocks carved from chunks, so making or deleting one costs a few instructions instead of a trip to the heap.
#pragma once
#include <atomic>
#include <cstddef>
#include <new>

// One allocator per class, safe between threads. Each thread keeps the blocks it deletes in a cache of its
// own and makes its next objects from them without a lock: a load of a file makes one object after another,
// and a lock an object cost as much as the rest of its making. Blocks pass between a thread and the
// allocator in batches, under the allocator's lock; a thread that ends hands its blocks back. Chunks stay
// with the allocator for the life of the program, as the blocks of a class deleted now are the blocks of the
// next file loaded; a block deleted is reused by the next object the same thread makes.
// Under AddressSanitizer every block is its own heap allocation, so leaks and reuse after delete are found.
class CFixedAlloc {
    struct Block;

public:
    // allocSize: the class's size; align: its alignment; blocksPerChunk: blocks taken from the heap at once.
    constexpr CFixedAlloc(std::size_t allocSize, std::size_t align, std::size_t blocksPerChunk)
        : m_allocSize(allocSize),
          m_blockSize(RoundUp(allocSize < sizeof(Block) ? sizeof(Block) : allocSize,
                              align < alignof(Block) ? alignof(Block) : align)),
          m_blocksPerChunk(blocksPerChunk ? blocksPerChunk : 1) {}
    CFixedAlloc(const CFixedAlloc&) = delete;
    CFixedAlloc& operator=(const CFixedAlloc&) = delete;

    std::size_t GetAllocSize() const { return m_allocSize; }

    // One thread's blocks of one allocator: a thread_local beside the allocator.
    class Cache {
    public:
        constexpr explicit Cache(CFixedAlloc& owner) : m_owner(&owner) {}
        Cache(const Cache&) = delete;
        Cache& operator=(const Cache&) = delete;
        ~Cache();

        void* Alloc() {
#if defined(__SANITIZE_ADDRESS__)
            return ::operator new(m_owner->m_allocSize);
#else
            Block* b = m_list;
            if (!b) return Refill();
            m_list = b->next;
            --m_count;
            return b;
#endif
        }

        void Free(void* p) {
            if (!p) return;
#if defined(__SANITIZE_ADDRESS__)
            ::operator delete(p);
#else
            auto* b = static_cast<Block*>(p);
            b->next = m_list;
            m_list = b;
            if (++m_count == kBatch) Spill();
#endif
        }

    private:
        // Takes the spare batch or one from the allocator and hands out its first block.
        void* Refill();
        // A full list becomes the spare batch; the spare it replaces goes to the allocator.
        void Spill();

        CFixedAlloc* m_owner;
        Block* m_list = nullptr;
        std::size_t m_count = 0;
        // One full batch held back, so a thread that makes and deletes around a batch's edge takes no lock.
        Block* m_spare = nullptr;
    };

private:
    // Blocks a thread takes or hands back at once.
    static constexpr std::size_t kBatch = 64;

    // A free block; the first of a batch held by the allocator also links the next batch and counts its own.
    struct Block {
        Block* next;
        Block* nextBatch;
        std::size_t count;
    };
    struct Chunk {
        Chunk* next;
    };

    static constexpr std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }
    void Lock() {
        if (m_lock.test_and_set(std::memory_order_acquire)) WaitForLock();
    }
    // The lock is held for a handful of instructions, so a thread that finds it taken only yields.
    void WaitForLock();
    void Unlock() { m_lock.clear(std::memory_order_release); }
    // Under the lock: a batch of blocks made free or carved from the newest chunk, with its count; nullptr
    // when both are spent.
    Block* TakeBatch(std::size_t& count);
    // Under the lock: up to a batch of blocks from the newest chunk, linked in address order.
    Block* Carve(std::size_t& count);
    void PutBatch(Block* first, std::size_t count);
    // Takes a new chunk from the heap (outside the lock, so a failure leaves the allocator as it was) and
    // makes it the newest.
    void NewChunk();

    const std::size_t m_allocSize;
    const std::size_t m_blockSize;
    const std::size_t m_blocksPerChunk;
    std::atomic_flag m_lock;
    Block* m_batches = nullptr;
    // The part of the newest chunk never handed out.
    std::byte* m_fresh = nullptr;
    std::byte* m_freshEnd = nullptr;
    Chunk* m_chunks = nullptr;
};

// In the class's declaration: its objects come from the class's own CFixedAlloc. An object of a larger
// derived class that does not declare its own goes to the heap: new and delete both go by its size.
#define DECLARE_FIXED_ALLOC(cls)                                                                          \
private:                                                                                                  \
    static CFixedAlloc s_alloc;                                                                           \
    static thread_local CFixedAlloc::Cache s_allocCache;                                                  \
                                                                                                          \
public:                                                                                                   \
    static void* operator new(std::size_t size) {                                                         \
        return size == s_alloc.GetAllocSize() ? s_allocCache.Alloc() : ::operator new(size);               \
    }                                                                                                     \
    static void operator delete(void* p, std::size_t size) {                                              \
        if (size == s_alloc.GetAllocSize())                                                               \
            s_allocCache.Free(p);                                                                         \
        else                                                                                              \
            ::operator delete(p);                                                                         \
    }                                                                                                     \
    static void* operator new(std::size_t, void* where) noexcept { return where; }                         \
    static void operator delete(void*, void*) noexcept {}

// In one source file: blocksPerChunk objects of the class are taken from the heap at a time.
#define IMPLEMENT_FIXED_ALLOC(cls, blocksPerChunk)                                                        \
    static_assert(alignof(cls) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, #cls " needs a stricter alignment"); \
    constinit CFixedAlloc cls::s_alloc(sizeof(cls), alignof(cls), (blocksPerChunk));                     \
    constinit thread_local CFixedAlloc::Cache cls::s_allocCache(cls::s_alloc);
