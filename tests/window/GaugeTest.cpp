// The gauge and the score, read back from the screen.
#include "Harness.h"

using namespace Unit1;
using harness::GameWindow;

namespace {

class Gauge : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        form().Entree->Hide();
        harness::Pump();
    }
    lcl::TColor at(int x, int y) {
        GdkRectangle r = harness::ScreenRect(*form().gauge);
        return harness::ScreenPixel(r.x + x, r.y + y);
    }
    bool bar(int x) {
        lcl::TColor c = at(x, form().gauge->Height() / 2);
        return c == lcl::clLime || c == lcl::clGreen;
    }
};

}  // namespace

TEST_F(Gauge, BarEndsAtTheElapsedShareOfTheWidth) {
    form().gauge->SetWidth(326);
    struct Case {
        int width, percent, end;
    };
    for (const Case& c : {Case{326, 0, 2}, Case{326, 1, 3}, Case{326, 33, 107}, Case{326, 50, 163},
                          Case{326, 99, 322}, Case{326, 100, 326}, Case{300, 50, 150}}) {
        form().gauge->SetWidth(c.width);
        form().gaugeProgress(c.percent);
        SCOPED_TRACE(testing::Message() << c.percent << " % of " << c.width);
        EXPECT_TRUE(bar(c.end - 1));
        if (c.end < c.width) {
            EXPECT_FALSE(bar(c.end));
        }
        if (c.percent > 1) {
            EXPECT_TRUE(bar(2));
        }
    }
}

TEST_F(Gauge, FrameColours) {
    couleurJauge = 0xAA10AA;
    form().gaugeProgress(0);
    const int w = form().gauge->Width(), h = form().gauge->Height();
    EXPECT_EQ(at(w - 10, h / 2), couleurJauge);
    EXPECT_EQ(at(w / 2, 0), lcl::clAqua);
    EXPECT_EQ(at(w - 1, h / 2), lcl::clAqua);
    EXPECT_EQ(at(w / 2, h - 1), lcl::clAqua);
    couleurJauge = 0xFAFF00;
    form().gaugeProgress(0);
    EXPECT_EQ(at(w - 10, h / 2), 0xFAFF00u);
}

TEST_F(Gauge, ScoreIsCentredWithNothingBehindIt) {
    temps = 40;
    for (int points : {7, 42, 123}) {
        form().lescore(points);
        harness::Pump();
        const int w = form().gauge->Width(), h = form().gauge->Height();
        int left = w, right = -1, top = h, bottom = -1;
        GdkRectangle r = harness::ScreenRect(*form().gauge);
        GdkPixbuf* shot = gdk_pixbuf_get_from_drawable(nullptr, gdk_get_default_root_window(),
                                                       gdk_colormap_get_system(), r.x, r.y, 0, 0,
                                                       w, h);
        const int stride = gdk_pixbuf_get_rowstride(shot);
        const guchar* p = gdk_pixbuf_get_pixels(shot);
        bool otherInside = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const guchar* px = p + y * stride + x * 3;
                if (px[0] < 40 && px[1] < 40 && px[2] < 40) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const guchar* px = p + y * stride + x * 3;
                lcl::TColor c = px[0] | px[1] << 8 | px[2] << 16;
                if (c == lcl::clLime || c == couleurJauge) otherInside = true;
            }
        g_object_unref(shot);
        SCOPED_TRACE(points);
        ASSERT_GE(right, left) << "the number is drawn in black";
        EXPECT_NEAR((left + right) / 2.0, w / 2.0, 3);
        EXPECT_NEAR((top + bottom) / 2.0, h / 2.0, 12);
        EXPECT_TRUE(otherInside) << "no background behind the figures";
        EXPECT_GT(right - left, 15 * (int)std::to_string(points).size());
    }
}

TEST_F(Gauge, PictureSurvivesBeingCovered) {
    temps = 50;
    form().lescore(3);
    ASSERT_TRUE(bar(10));
    form().Entree->Show();
    harness::Pump();
    form().Entree->Hide();
    harness::Pump();
    EXPECT_TRUE(bar(10));
    EXPECT_FALSE(bar(form().gauge->Width() - 10));
}
