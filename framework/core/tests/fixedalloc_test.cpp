/*
 * Tests objects whose memory comes from per-class pools of fixed-size blocks. The tests look at
 * addresses to see that live objects never overlap and that deleted blocks are used again, and at
 * stored numbers to see that contents survive. They also cover a derived class too large for the
 * blocks, several threads at once, a thread that ends, and a round trip through an archive. Tests
 * that rely on a particular block coming back are skipped under AddressSanitizer, where blocks are
 * not pooled.
 */
#include <gtest/gtest.h>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <thread>
#include <vector>
#include "framework/core/archive.h"
#include "framework/core/coll.h"

namespace {
// Few blocks a chunk, so a test crosses many chunks.
class PooledPoint : public CObject {
    DECLARE_SERIAL(PooledPoint)
    DECLARE_FIXED_ALLOC(PooledPoint)
public:
    PooledPoint() = default;
    // All three fields derive from i, so a block written through another object shows up as a
    // mismatch.
    explicit PooledPoint(int i) : x(i), y(-i), id(i) {}
    void Serialize(CArchive& ar) override {
        // Loading must read the fields in the order in which storing wrote them.
        if (ar.IsStoring()) ar << x << y << id; else ar >> x >> y >> id;
    }
    double x = 0, y = 0;
    LONG id = 0;
};
// At 16 blocks a chunk, 1000 live objects need at least 63 chunks.
IMPLEMENT_SERIAL(PooledPoint, CObject, 1)
IMPLEMENT_FIXED_ALLOC(PooledPoint, 16)

// Larger than its base and without an allocator of its own.
class BigPooledPoint : public PooledPoint {
public:
    explicit BigPooledPoint(int i) : PooledPoint(i) { extra.fill(i); }
    std::array<std::int64_t, 8> extra{};
};

// Made only on a thread of its own in one test, so the blocks it finds are the ones that thread left.
class HandedPoint : public CObject {
    DECLARE_FIXED_ALLOC(HandedPoint)
public:
    double x = 0;
};
// The chunk size equals kMade in the test that uses this class, so the first thread uses up a full
// chunk and leaves no untouched blocks for the second.
IMPLEMENT_FIXED_ALLOC(HandedPoint, 1000)

bool Aligned(const void* p, std::size_t to) { return reinterpret_cast<std::uintptr_t>(p) % to == 0; }
}  // namespace

TEST(FixedAlloc, BlocksAreDistinctAlignedAndKeepTheirContentsAcrossChunks) {
    std::vector<std::unique_ptr<PooledPoint>> points;
    std::set<const void*> seen;
    for (int i = 0; i < 1000; ++i) {
        points.push_back(std::make_unique<PooledPoint>(i));
        EXPECT_TRUE(seen.insert(points.back().get()).second) << i;
        EXPECT_TRUE(Aligned(points.back().get(), alignof(PooledPoint))) << i;
    }
    // Every other one back and made again: the blocks handed back are handed out again, still apart.
    for (int i = 0; i < 1000; i += 2) points[size_t(i)] = std::make_unique<PooledPoint>(i + 5000);
    // A fresh set is needed because reused addresses are already in the first one.
    std::set<const void*> now;
    for (int i = 0; i < 1000; ++i) {
        const PooledPoint& p = *points[size_t(i)];
        const int id = i % 2 ? i : i + 5000;
        EXPECT_EQ(p.id, id);
        EXPECT_EQ(p.y, -id);
        EXPECT_TRUE(now.insert(&p).second) << i;
    }
}

TEST(FixedAlloc, ADeletedBlockIsTheNextOneMade) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "every block is its own heap allocation under AddressSanitizer";
#endif
    auto* first = new PooledPoint(1);
    void* where = first;
    delete first;
    std::unique_ptr<PooledPoint> second(new PooledPoint(2));
    EXPECT_EQ(static_cast<void*>(second.get()), where);
}

// Every third object, 34 of the 100, is the larger class. Clearing the vector deletes both kinds
// through CObject pointers, so each must find its way back to where it came from. The object made
// afterwards shows that the pool still works.
TEST(FixedAlloc, ALargerDerivedObjectGoesToTheHeapAndBackThroughItsBase) {
    std::vector<std::unique_ptr<CObject>> mixed;
    for (int i = 0; i < 100; ++i) {
        if (i % 3)
            mixed.emplace_back(new PooledPoint(i));
        else
            mixed.emplace_back(new BigPooledPoint(i));
    }
    for (int i = 0; i < 100; ++i) {
        auto* p = static_cast<PooledPoint*>(mixed[size_t(i)].get());
        EXPECT_EQ(p->id, i);
        if (i % 3 == 0) {
            EXPECT_EQ(static_cast<BigPooledPoint*>(p)->extra[7], i);
        }
    }
    mixed.clear();
    std::unique_ptr<PooledPoint> after(new PooledPoint(7));
    EXPECT_EQ(after->id, 7);
}

TEST(FixedAlloc, ThreadsNeverShareABlock) {
    constexpr int kThreads = 4, kRounds = 200, kHeld = 50;
    std::vector<std::thread> threads;
    // Each thread writes only its own element, and the main thread reads them after the joins, so
    // no lock is needed.
    std::vector<int> broken(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &broken] {
            std::vector<std::unique_ptr<PooledPoint>> held;
            for (int round = 0; round < kRounds; ++round) {
                // The number is unique to thread, round and slot: thread 3, round 199, slot 49
                // gives 3019949. That holds while kHeld stays within 100 and a thread's rounds
                // stay below 1000000.
                for (int i = 0; i < kHeld; ++i) held.push_back(std::make_unique<PooledPoint>(t * 1000000 + round * 100 + i));
                // A block another thread also holds would show that thread's numbers here.
                for (int i = 0; i < kHeld; ++i)
                    if (held[size_t(i)]->id != t * 1000000 + round * 100 + i) ++broken[size_t(t)];
                held.clear();
            }
        });
    }
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(broken[size_t(t)], 0) << t;
}

// A thread that ends must not keep the blocks it deleted: the next thread makes its objects from them and
// takes no new chunk.
TEST(FixedAlloc, BlocksDeletedOnAThreadThatEndedAreMadeAgainElsewhere) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "every block is its own heap allocation under AddressSanitizer";
#endif
    constexpr int kMade = 1000;
    std::set<const void*> left;
    std::thread([&left] {
        std::vector<std::unique_ptr<HandedPoint>> made;
        for (int i = 0; i < kMade; ++i) made.push_back(std::make_unique<HandedPoint>());
        // Only addresses outlive the thread. The objects are deleted when the lambda returns, and
        // the join makes sure the thread has ended before the next allocation.
        for (const auto& p : made) left.insert(p.get());
    }).join();
    ASSERT_EQ(left.size(), size_t(kMade));
    std::vector<std::unique_ptr<HandedPoint>> again;
    for (int i = 0; i < kMade; ++i) {
        // All the new objects stay alive together, so 1000 distinct blocks must come out of a set
        // of 1000, which means every block was recovered.
        again.push_back(std::make_unique<HandedPoint>());
        EXPECT_TRUE(left.count(again.back().get())) << i;
    }
}

TEST(FixedAlloc, AListOfPooledObjectsStoresAndLoadsBack) {
    CObList list;
    for (int i = 0; i < 1000; ++i) list.AddTail(new PooledPoint(i));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << &list;
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CObList* back = nullptr;
    ar >> back;
    // The loaded list belongs to the caller, and deleting it also deletes the points it owns.
    std::unique_ptr<CObList> own(back);
    ASSERT_EQ(back->GetCount(), 1000);
    int i = 0;
    for (POSITION pos = back->GetHeadPosition(); pos; ++i) {
        auto* p = static_cast<PooledPoint*>(back->GetNext(pos));
        ASSERT_TRUE(p->IsKindOf(RUNTIME_CLASS(PooledPoint)));
        EXPECT_EQ(p->id, i);
        EXPECT_EQ(p->x, i);
    }
}
