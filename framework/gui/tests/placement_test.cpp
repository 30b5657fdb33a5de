#include <gtest/gtest.h>
#include "framework/core/profile.h"
#include "framework/gui/placement.h"
#include "framework/gui/wnd.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
using PlacementTest = GuiTest;
}

TEST_F(PlacementTest, APlacementRoundTripsThroughItsProfileText) {
    WINDOWPLACEMENT wp;
    wp.flags = WPF_RESTORETOMAXIMIZED;
    wp.showCmd = SW_SHOWNORMAL;
    wp.ptMinPosition = POINT{-1, -1};
    wp.ptMaxPosition = POINT{-8, -31};
    wp.rcNormalPosition = RECT{10, 20, 410, 320};
    EXPECT_EQ(AfxFormatWindowPlacement(wp), "2,1,-1,-1,-8,-31,10,20,410,320");
    AfxWriteWindowPlacement(wp, "Settings", "CircleEdit");
    EXPECT_EQ(AfxGetProfile().GetProfileString("Settings", "CircleEdit"), "2,1,-1,-1,-8,-31,10,20,410,320");
    WINDOWPLACEMENT back;
    ASSERT_TRUE(AfxReadWindowPlacement("Settings", "CircleEdit", back));
    EXPECT_EQ(AfxFormatWindowPlacement(back), AfxFormatWindowPlacement(wp));
}

TEST_F(PlacementTest, AnIncompletePlacementLeavesTheRecordAlone) {
    for (const char* text : {"", "1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7,8,9,x", "a,1,2,3,4,5,6,7,8,9",
                             "-1,1,0,0,0,0,0,0,0,0", "1,1,0,0,0,0,0,0,0,99999999999"}) {
        WINDOWPLACEMENT wp;
        wp.showCmd = 77;
        EXPECT_FALSE(AfxParseWindowPlacement(text, wp)) << text;
        EXPECT_EQ(wp.showCmd, 77u);
    }
    WINDOWPLACEMENT wp;
    EXPECT_FALSE(AfxReadWindowPlacement("Settings", "Missing", wp));
}

TEST_F(PlacementTest, AWindowTakesBackTheNormalRectangleItGave) {
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "dro", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 40, 330, 240), nullptr, 0));
    WINDOWPLACEMENT wp;
    ASSERT_TRUE(wnd.GetWindowPlacement(&wp));
    EXPECT_EQ(wp.showCmd, UINT(SW_SHOWNORMAL));
    EXPECT_EQ(CRect(wp.rcNormalPosition), CRect(30, 40, 330, 240));
    wp.rcNormalPosition = RECT{50, 60, 250, 160};
    ASSERT_TRUE(wnd.SetWindowPlacement(&wp));
    WINDOWPLACEMENT again;
    wnd.GetWindowPlacement(&again);
    EXPECT_EQ(CRect(again.rcNormalPosition), CRect(50, 60, 250, 160));
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 200, 100));
}
