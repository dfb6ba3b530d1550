// What the pupil sees in each state of the window: every coloured control
// in its colour on the screen. Each state is saved as a screenshot.
#include "Harness.h"

using namespace Unit1;

namespace {

class Look : public harness::GameStates {
protected:
    // A control in its colour: the colour that covers most of it, or for a
    // container the colour at a point of its own ground.
    struct Shown {
        const lcl::TControl* control;
        lcl::TColor colour;
        GdkPoint ground{-1, -1};
    };
    void expectColours(const std::string& state, std::initializer_list<Shown> shown) {
        harness::Pump();
        harness::SaveScreenshot(form(), state);
        for (const Shown& s : shown) {
            GdkRectangle r = harness::ScreenRect(*s.control);
            EXPECT_EQ(s.ground.x < 0 ? harness::MainColour(*s.control)
                                     : harness::ScreenPixel(r.x + s.ground.x, r.y + s.ground.y),
                      s.colour)
                << s.control->Name() << " in state " << state;
        }
    }
};

}  // namespace

TEST_F(Look, EveryColourShowsInEveryState) {
    TForm1& f = form();
    expectColours("E", {{f.Entree, 0xFFDDDD, {15, 145}},
                        {f.ListBox1, 0xCFFFD0},
                        {f.Edit2, 0xEDEEFC},
                        {f.BitBtn1, 0xFDC5F0}});

    prepare();
    expectColours("R", {{f.gauge, 0xAA10AA}, {f.GroupBox1, f.Color()}});

    start();
    lcl::TEdit* given = nullptr;
    for (int i = 1; i <= nbCases; ++i)
        if (cell(i)->Color() == couleurDonnee) given = cell(i);
    ASSERT_NE(given, nullptr);
    expectColours("P", {{f.Panel1, 0x370099, {2, 2}}, {cell(nbCases), lcl::clWhite}, {given, couleurDonnee}});

    openParameters();
    expectColours("Q", {{f.Param, 0xF72483, {500, 200}},
                        {f.Shape1, lcl::clWhite},
                        {f.Shape2, lcl::clWhite},
                        {f.ComboBox2, 0xFFFEEA},
                        {f.ComboBox3, 0xFFEAFF},
                        {f.Edit3, lcl::clWhite},
                        {f.Edit4, 0xFFFFDD},
                        {f.ComboBox4, 0xFFEAFF}});
    f.Param->Hide();

    endGame();
    expectColours("F", {{f.Fini, 0x00AA30, {20, 20}}, {f.BitBtn2, 0x4CF5B1}, {f.BitBtn3, 0xFDC5F0}});
}

// Under the menu bar the client area is 417 high: the pupil panel, 405 high
// from 6 down, leaves a margin of 6 pixels of the window's colour under it.
TEST_F(Look, PupilPanelHasItsMarginUnderIt) {
    GdkPoint origin{};
    gdk_window_get_origin(form().ClientWidget()->window, &origin.x, &origin.y);
    const int x = origin.x + 500;
    EXPECT_NE(harness::ScreenPixel(x, origin.y + 410), form().Color());
    for (int y = 411; y < 417; ++y)
        EXPECT_EQ(harness::ScreenPixel(x, origin.y + y), form().Color()) << y;
    int top = 0, height = 0;
    gdk_window_get_origin(form().Handle()->window, nullptr, &top);
    gdk_drawable_get_size(form().Handle()->window, nullptr, &height);
    EXPECT_EQ(origin.y + 417, top + height) << "the client area reaches the window's bottom";
}
