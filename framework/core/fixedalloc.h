// Blocks of one size for a class made in large numbers (hits, motion points, chart points): a free list of
// blocks carved from chunks, so making or deleting one costs a few instructions instead of a trip to the heap.
#pragma once
#include <atomic>
#include <cstddef>
#include <new>

// One allocator per class, safe between threads: each holds its own lock for the few instructions of a
// block handed out or back. Chunks stay with the allocator for the life of the program, as the blocks of a
// class deleted now are the blocks of the next file loaded; a block deleted is reused by the next object.
// Under AddressSanitizer every block is its own heap allocation, so leaks and reuse after delete are found.
class CFixedAlloc {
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

    void* Alloc() {
#if defined(__SANITIZE_ADDRESS__)
        return ::operator new(m_allocSize);
#else
        Lock();
        void* p = m_free;
        if (p) {
            m_free = m_free->next;
        } else if (m_fresh != m_freshEnd) {
            p = m_fresh;
            m_fresh += m_blockSize;
        }
        Unlock();
        return p ? p : NewChunk();
#endif
    }

    void Free(void* p) {
        if (!p) return;
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(p);
#else
        Lock();
        auto* b = static_cast<Block*>(p);
        b->next = m_free;
        m_free = b;
        Unlock();
#endif
    }

private:
    struct Block {
        Block* next;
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
    // Takes a new chunk from the heap (outside the lock, so a failure leaves the allocator as it was), hands
    // out its first block and keeps the rest fresh.
    void* NewChunk();

    const std::size_t m_allocSize;
    const std::size_t m_blockSize;
    const std::size_t m_blocksPerChunk;
    std::atomic_flag m_lock;
    Block* m_free = nullptr;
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
                                                                                                          \
public:                                                                                                   \
    static void* operator new(std::size_t size) {                                                         \
        return size == s_alloc.GetAllocSize() ? s_alloc.Alloc() : ::operator new(size);                    \
    }                                                                                                     \
    static void operator delete(void* p, std::size_t size) {                                              \
        if (size == s_alloc.GetAllocSize())                                                               \
            s_alloc.Free(p);                                                                              \
        else                                                                                              \
            ::operator delete(p);                                                                         \
    }                                                                                                     \
    static void* operator new(std::size_t, void* where) noexcept { return where; }                         \
    static void operator delete(void*, void*) noexcept {}

// In one source file: blocksPerChunk objects of the class are taken from the heap at a time.
#define IMPLEMENT_FIXED_ALLOC(cls, blocksPerChunk)                                                        \
    static_assert(alignof(cls) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, #cls " needs a stricter alignment"); \
    constinit CFixedAlloc cls::s_alloc(sizeof(cls), alignof(cls), (blocksPerChunk));
