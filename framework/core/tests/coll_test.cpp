/*
 * Checks the order, positions and ownership of the object list and array. Both delete the elements
 * they still hold, while an element taken out of the list belongs to the caller. The tests measure
 * this through TestLeaf::alive, a count they share, so a leaf left undeleted in one test upsets
 * the counts in the next.
 */
#include <gtest/gtest.h>
#include "framework/core/coll.h"
#include "graph.h"

TEST(ObList, PositionsWalkInsertAndRemove) {
    CObList list;
    auto* a = new TestLeaf(1);
    auto* c = new TestLeaf(3);
    list.AddTail(a);
    POSITION pc = list.AddTail(c);
    list.InsertBefore(pc, new TestLeaf(2));
    list.AddHead(new TestLeaf(0));
    std::vector<int> seen;
    for (POSITION p = list.GetHeadPosition(); p;) seen.push_back(static_cast<TestLeaf*>(list.GetNext(p))->value);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.GetAt(list.FindIndex(2)), list.GetAt(list.Find(list.GetAt(list.FindIndex(2)))));
    EXPECT_EQ(list.FindIndex(4), nullptr);
    list.RemoveAt(list.Find(a));  // no longer owned
    delete a;
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(static_cast<TestLeaf*>(list.RemoveTail())->value, 3);
    delete c;
    // Four leaves were made, and the two removed ones were deleted by hand, which leaves 0 and 2
    // in the list.
    EXPECT_EQ(TestLeaf::alive, 2);
    list.DeleteAll();
    EXPECT_EQ(TestLeaf::alive, 0);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(ObList, DeletesWhatItOwnsOnlyWhenOwning) {
    {
        CObList owning;
        owning.AddTail(new TestLeaf);
        CObArray array;
        array.Add(new TestLeaf);
        array.Add(nullptr);
        EXPECT_EQ(TestLeaf::alive, 2);
    }
    EXPECT_EQ(TestLeaf::alive, 0);
    TestLeaf kept;
    {
        CObList borrowing;
        borrowing.SetOwnsElements(false);
        borrowing.AddTail(&kept);
    }
    EXPECT_EQ(TestLeaf::alive, 1);
}

TEST(ObArray, SizeInsertRemove) {
    CObArray array;
    array.SetSize(2);
    EXPECT_EQ(array[0], nullptr);
    array.SetAt(1, new TestLeaf(1));
    // Turns [null, 1] into [0, null, 1], so the last valid index becomes 2.
    array.InsertAt(0, new TestLeaf(0));
    EXPECT_EQ(static_cast<TestLeaf*>(array[0])->value, 0);
    EXPECT_EQ(array.GetUpperBound(), 2);
    array.SetSize(1);  // deletes the cut-off element
    EXPECT_EQ(TestLeaf::alive, 1);
}
