// A started application whose test may change the display mode; the full display is back after it.
#pragma once
#include "ornvik/app/displaymode.h"
#include "apptest.h"

class StartedAppTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    void TearDown() override {
        displayMode = DisplayMode::Full;
        AppTest::TearDown();
    }
};
