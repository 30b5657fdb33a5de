// A kernel context per test, and point comparisons.
#pragma once
#include "platform/kernel/iwocc.h"
#include <gtest/gtest.h>

class KernelTest : public ::testing::Test {
protected:
    // Declared before context, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the pool outlives the context.
    std::unique_ptr<IwMemPool> pool = IwMemPool::CreateMemPool(0, 0, 0);
    IwContext context{*pool, 1000, 200, 200, 200};
};

inline void ExpectNear(const IwPoint3d& a, const IwPoint3d& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
    EXPECT_NEAR(a.z(), b.z(), tolerance);
}
