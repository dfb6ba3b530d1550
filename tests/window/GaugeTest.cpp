// The gauge and the score, read back from the screen.
#include <pango/pangocairo.h>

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
    // One screen pixel of the gauge, x and y from its top-left corner; ScreenPixel pumps before it
    // reads.
    lcl::TColor at(int x, int y) {
        GdkRectangle r = harness::ScreenRect(*form().gauge);
        return harness::ScreenPixel(r.x + x, r.y + y);
    }
    // The colours of one row of the gauge, left to right.
    std::vector<lcl::TColor> row(int y) {
        // The strip below is read straight from the screen, so this pumps first to make sure the
        // gauge is drawn.
        harness::Pump();
        GdkRectangle r = harness::ScreenRect(*form().gauge);
        // Grabs one row of the gauge's width from the root window; the pixbuf holds three bytes
        // per pixel, red first.
        GdkPixbuf* shot = gdk_pixbuf_get_from_drawable(nullptr, gdk_get_default_root_window(),
                                                       gdk_colormap_get_system(), r.x, r.y + y,
                                                       0, 0, r.width, 1);
        const guchar* p = gdk_pixbuf_get_pixels(shot);
        std::vector<lcl::TColor> colours;
        for (int x = 0; x < r.width; ++x, p += 3)
            colours.push_back(lcl::TColor(p[0]) | lcl::TColor(p[1]) << 8 | lcl::TColor(p[2]) << 16);
        g_object_unref(shot);
        return colours;
    }
    // Inside the bar its middle row is lime, with green only at the outline's ends, so lime there
    // means the bar reaches x.
    bool barFill(int x) { return at(x, form().gauge->Height() / 2) == lcl::clLime; }
};

// Where the figures' ink lies when their text's box is centred on a gauge of
// w x h, measured in the score's font: "Unbatang", bold, 48 points.
GdkRectangle centredInk(const std::string& text, int w, int h) {
    // A 1 x 1 surface is enough: it only supplies a cairo context for the layout to measure with.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Unbatang Bold 48");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink, box;
    pango_layout_get_pixel_extents(layout, &ink, &box);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // The box is centred with integer division, then the ink's offset within the box is added. For
    // example, w = 326, box.width = 100 and ink.x = 4 give 113 + 4 = 117.
    return {(w - box.width) / 2 + ink.x, (h - box.height) / 2 + ink.y, ink.width, ink.height};
}

}  // namespace

// Across the middle of the gauge, column by column: the frame's aqua
// border, its fill, and the bar between x = 2 and its second corner at the
// elapsed share of the width, filled lime inside a green outline.
TEST_F(Gauge, BarEndsAtTheElapsedShareOfTheWidth) {
    // A fill colour unlike aqua, lime and green, so every column's colour tells which part drew
    // it.
    couleurJauge = 0xAA10AA;
    struct Case {
        int width, percent, corner;
    };
    // The corner is the share truncated: 33 % of 326 is 107.58, giving 107, and 1 % gives 3. At 0
    // % the corner lies left of x = 2, so the bar covers columns 0 and 1, both outline.
    for (const Case& c : {Case{326, 0, 0}, Case{326, 1, 3}, Case{326, 33, 107}, Case{326, 50, 163},
                          Case{326, 99, 322}, Case{326, 100, 326}, Case{300, 50, 150}}) {
        form().gauge->SetWidth(c.width);
        form().gaugeProgress(c.percent);
        SCOPED_TRACE(testing::Message() << c.percent << " % of " << c.width);
        // The bar spans from the smaller to the larger of its two corners' x.
        const int from = std::min(2, c.corner), to = std::max(2, c.corner);
        const std::vector<lcl::TColor> shown = row(form().gauge->Height() / 2);
        std::string wrong;
        for (int x = 0; x < c.width; ++x) {
            // Two columns of aqua border on each side; everything between them starts as fill.
            lcl::TColor expected = x < 2 || x >= c.width - 2 ? lcl::clAqua : couleurJauge;
            if (x >= from && x < to) expected = x == from || x == to - 1 ? lcl::clGreen : lcl::clLime;
            // Every wrong column is collected, so one failure names them all.
            if (shown[size_t(x)] != expected) wrong += " " + std::to_string(x);
        }
        EXPECT_EQ(wrong, "") << "columns in the wrong colour";
    }
}

// At 0 %, w - 10 at mid-height is fill outside the bar; top, right and bottom edges are border.
// The second colour checks that the fill follows couleurJauge when the gauge is redrawn.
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
                // Dark pixels, below 40 in every channel, are taken as the figures' ink; their
                // bounding box is gathered.
                if (px[0] < 40 && px[1] < 40 && px[2] < 40) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
        // Lime or fill inside the ink's box shows that the figures are drawn over the gauge, with
        // no box of their own behind them.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const guchar* px = p + y * stride + x * 3;
                lcl::TColor c = px[0] | px[1] << 8 | px[2] << 16;
                if (c == lcl::clLime || c == couleurJauge) otherInside = true;
            }
        g_object_unref(shot);
        SCOPED_TRACE(points);
        ASSERT_GE(right, left) << "the number is drawn in black";
        const GdkRectangle ink = centredInk(std::to_string(points), w, h);
        EXPECT_NEAR(left, ink.x, 2);
        EXPECT_NEAR(right, ink.x + ink.width - 1, 2);
        EXPECT_NEAR(top, ink.y, 2);
        EXPECT_NEAR(bottom, ink.y + ink.height - 1, 2);
        EXPECT_TRUE(otherInside) << "no background behind the figures";
        // More than 15 pixels per digit shows that the figures are drawn large.
        EXPECT_GT(right - left, 15 * (int)std::to_string(points).size());
    }
}

// With temps at 50 and a score of 3, the bar reaches x = 10 but not w - 10. Showing Entree over
// the gauge and hiding it again must leave the same picture redrawn.
TEST_F(Gauge, PictureSurvivesBeingCovered) {
    temps = 50;
    form().lescore(3);
    ASSERT_TRUE(barFill(10));
    form().Entree->Show();
    harness::Pump();
    form().Entree->Hide();
    harness::Pump();
    EXPECT_TRUE(barFill(10));
    EXPECT_FALSE(barFill(form().gauge->Width() - 10));
}
