// The widths adapt to the screen, and the window shows centred. Run once
// per screen width.
#include <map>

#include "Harness.h"

using harness::GameWindow;

// Checks that the game window's widths grow with the screen by one shared extra amount, and that
// the window is centred; the screen width must be one of the tabled ones. Each width is a base for
// a 1000-pixel window plus the extra, so on a 1280 screen the window is 1226 and the group box
// 1192.
TEST_F(GameWindow, WidthsFollowTheScreen) {
    const int screen = gdk_screen_get_width(gdk_screen_get_default());
    const std::map<int, int> windowWidth = {{800, 1000},  {1024, 1000}, {1040, 986}, {1053, 999},
                                            {1054, 1000}, {1280, 1226}, {1920, 1866}};
    ASSERT_TRUE(windowWidth.count(screen)) << "screen " << screen;
    const int extra = windowWidth.at(screen) - 1000;
    Unit1::TForm1& f = form();
    EXPECT_EQ(f.Width(), 1000 + extra);
    EXPECT_EQ(f.GroupBox1->Width(), 966 + extra);
    EXPECT_EQ(f.Panel1->Width(), 945 + extra);
    EXPECT_EQ(f.gauge->Width(), 326 + extra);
    EXPECT_EQ(f.Param->Width(), 980 + extra);
    EXPECT_EQ(f.Entree->Width(), 985 + extra);
    EXPECT_EQ(f.ListBox1->Width(), 608 + extra);
    if (screen == 1040) {
        EXPECT_EQ(f.gauge->Width(), 312);
    }
    if (screen == 1920) {
        EXPECT_EQ(f.gauge->Width(), 1192);
    }

    int x = 0, y = 0, w = 0, h = 0;
    gdk_window_get_origin(f.Handle()->window, &x, &y);
    gdk_drawable_get_size(f.Handle()->window, &w, &h);
    EXPECT_EQ(w, f.Width());
    EXPECT_EQ(h, 442);
    const GtkAllocation client = f.ClientWidget()->allocation;
    EXPECT_EQ(client.width, f.Width());
    EXPECT_EQ(client.height, 417) << "the client area under a menu bar of 25 pixels";
    const int screenHeight = gdk_screen_get_height(gdk_screen_get_default());
    // Horizontal centring is only checked when the window fits, since on an 800 screen the
    // 1000-pixel window cannot be centred.
    if (screen >= w) {
        EXPECT_EQ(x, (screen - w) / 2);
    }
    EXPECT_EQ(y, (screenHeight - h) / 2);
}
