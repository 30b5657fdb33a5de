#include <gtest/gtest.h>
#include "platform/dio/dio.h"

// The board's behaviour is the simulator's (sim/tests); without it every call reports a dead device.
TEST(DioLibraryTest, WithoutTheSimulatorTheBoardIsDead) {
    EXPECT_EQ(cbFlashLED(1), DEADDIGITALDEV);
    EXPECT_EQ(cbDConfigPort(1, FIRSTPORTA, DIGITALIN), DEADDIGITALDEV);
    USHORT value = 77;
    EXPECT_EQ(cbDIn(1, FIRSTPORTA, &value), DEADDIGITALDEV);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(cbDBitOut(1, FIRSTPORTA, 8, 1), DEADDIGITALDEV);
}
