// Siblings stay stacked in creation order, later above earlier, through the
// shows and hides that the game flow makes: read back by real clicks and by
// the pixels on the screen.
#include "Harness.h"

using namespace Unit1;
using harness::Within;

namespace {

class Stacking : public harness::Game {
protected:
    // A point of the window's client area, as on the screen.
    GdkPoint screenPoint(int x, int y) {
        GdkPoint p{};
        gdk_window_get_origin(form().ClientWidget()->window, &p.x, &p.y);
        return {p.x + x, p.y + y};
    }
    lcl::TColor colourAt(int x, int y) {
        GdkPoint p = screenPoint(x, y);
        return harness::ScreenPixel(p.x, p.y);
    }
    // The control of this window that the pointer reaches at a point of the
    // client area.
    const lcl::TControl* reached(int x, int y) {
        GdkPoint p = screenPoint(x, y);
        harness::MovePointer(p.x, p.y);
        GdkWindow* hit = gdk_window_at_pointer(nullptr, nullptr);
        if (!hit) return nullptr;
        gpointer widget = nullptr;
        gdk_window_get_user_data(hit, &widget);
        return widget ? lcl::TWinControl::OfWidget(GTK_WIDGET(widget)) : nullptr;
    }
    GdkPoint centre(const lcl::TControl& c) {
        return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2};
    }

    // Where the parameter panel shows its own ground over the game frame's
    // row and over "Commencer", clear of its own controls and of the end panel.
    const GdkPoint overTheRow{700, 208};
    const GdkPoint overCommencer{620, 388};

    void expectParameterPanelOnTop(const char* after) {
        SCOPED_TRACE(after);
        harness::Pump();
        EXPECT_EQ(colourAt(overTheRow.x, overTheRow.y), form().Param->Color());
        EXPECT_EQ(colourAt(overCommencer.x, overCommencer.y), form().Param->Color());
        EXPECT_TRUE(Within(reached(overTheRow.x, overTheRow.y), *form().Param));
        EXPECT_TRUE(Within(reached(overCommencer.x, overCommencer.y), *form().Param));
        int clicks = 0;
        form().BitBtn8->OnClick = [&](lcl::TObject*) { ++clicks; };
        GdkPoint p = screenPoint(overCommencer.x, overCommencer.y);
        harness::Click(p.x, p.y);
        EXPECT_EQ(clicks, 0) << "\"Commencer\" lies under the parameter panel";
        form().BitBtn8->OnClick = nullptr;
    }
};

}  // namespace

// "Vérifier" is hidden and shown with every game; "Commencer", made after
// it, covers it each time both are shown.
TEST_F(Stacking, VerifierStaysUnderCommencerAcrossRows) {
    form().Entree->Hide();
    form().GroupBox1->Show();
    int verifier = 0, commencer = 0;
    form().BitBtn6->OnClick = [&](lcl::TObject*) { ++verifier; };
    form().BitBtn8->OnClick = [&](lcl::TObject*) { ++commencer; };
    const GdkPoint at = centre(*form().BitBtn6);
    const GdkPoint p = screenPoint(at.x, at.y);
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(game);
        form().BitBtn8->Hide();
        form().BitBtn6->Show();
        harness::Click(p.x, p.y);
        EXPECT_EQ(verifier, game) << "\"Vérifier\" alone";
        form().BitBtn6->Hide();
        form().BitBtn8->Show();
        form().BitBtn6->Show();
        harness::Click(p.x, p.y);
        EXPECT_EQ(verifier, game) << "shown again under \"Commencer\"";
        EXPECT_EQ(commencer, game);
        EXPECT_EQ(reached(at.x, at.y), form().BitBtn8);
        form().BitBtn6->Hide();
    }
}

// The parameter panel opened during a game stays above the game frame and
// "Commencer" when the pupil is changed and a game prepared again.
TEST_F(Stacking, ParameterPanelStaysOverTheGameThroughAChangeOfPupil) {
    choosePupil("Lina", 1);
    play();
    start();
    openParameters();
    expectParameterPanelOnTop("opened during a game");
    changePupil();
    EXPECT_TRUE(Within(reached(overTheRow.x, overTheRow.y), *form().Entree));
    EXPECT_EQ(colourAt(20, 200), form().Entree->Color()) << "the pupil panel covers it";
    play();
    expectParameterPanelOnTop("\"Changer de joueur\", then \"Jouer\"");
    form().BitBtn6->Show();
    form().BitBtn6->Hide();
    form().Panel1->Show();
    expectParameterPanelOnTop("a row shown under it");
}

// From the end of a game the game frame is shown again while the parameter
// panel is open; the end panel, made after it, stays above it. The game's
// own commands hide the end panel on the way: here the two panels are
// shown directly, the end panel left shown.
TEST_F(Stacking, GameFrameShownAgainStaysUnderTheParameterPanel) {
    choosePupil("Lina", 1);
    play();
    start();
    endGame();
    form().Param->Show();
    changePupil();
    form().Entree->Hide();
    form().GroupBox1->Show();
    expectParameterPanelOnTop("the game frame shown again");
    const lcl::TPanel& fini = *form().Fini;
    EXPECT_EQ(colourAt(fini.Left() + 20, fini.Top() + 20), fini.Color());
    EXPECT_TRUE(Within(reached(fini.Left() + 20, fini.Top() + 20), fini));
}
