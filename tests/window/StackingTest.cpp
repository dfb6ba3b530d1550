// Siblings stay stacked in creation order, later above earlier, through the
// shows and hides that the game flow makes: read back by real clicks and by
// the pixels on the screen.
#include <gdk/gdkkeysyms.h>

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

// The same order holds for controls moved, shown again or given another
// parent: a control given a parent goes above the children it already has.
TEST_F(Stacking, OrderHoldsAfterMovesAndNewParents) {
    form().Entree->Hide();
    auto panel = [&](lcl::TWinControl* parent, lcl::TColor colour, int left) {
        auto* p = new lcl::TPanel(&form());
        p->SetBounds(left, 20, 200, 100);
        p->SetColor(colour);
        p->SetParent(parent);
        return p;
    };
    lcl::TPanel* first = panel(&form(), lcl::clRed, 300);
    lcl::TPanel* second = panel(&form(), lcl::clBlue, 350);
    lcl::TPanel* moved = panel(first, lcl::clLime, 10);
    harness::Pump();
    EXPECT_EQ(colourAt(400, 70), lcl::clBlue);

    first->Hide();
    first->Show();
    first->SetLeft(320);
    harness::Pump();
    EXPECT_EQ(colourAt(400, 70), lcl::clBlue) << "shown again and moved";

    moved->SetParent(&form());
    moved->SetBounds(380, 40, 60, 60);
    harness::Pump();
    EXPECT_EQ(colourAt(400, 70), lcl::clLime) << "a new parent puts it above its new siblings";
    second->Hide();
    second->Show();
    harness::Pump();
    EXPECT_EQ(colourAt(400, 70), lcl::clLime);
    EXPECT_EQ(colourAt(520, 70), lcl::clBlue);
    delete moved;
    delete second;
    delete first;
}

// The keyboard passes over a control that a later sibling covers, as the
// pointer does, after the sibling is moved over it as after it is shown.
TEST_F(Stacking, TabPassesOverWhatALaterSiblingCovers) {
    form().Entree->Hide();
    auto* box = new lcl::TPanel(&form());
    box->SetBounds(300, 20, 400, 100);
    box->SetParent(&form());
    auto edit = [&](int left) {
        auto* e = new lcl::TEdit(&form());
        e->SetBounds(left, 10, 80, 30);
        e->SetParent(box);
        return e;
    };
    lcl::TEdit* first = edit(10);
    lcl::TEdit* second = edit(110);
    lcl::TEdit* third = edit(210);
    auto tabFrom = [&](lcl::TEdit* e) -> lcl::TWinControl* {
        harness::Focus(*e);
        harness::PressKey(GDK_Tab);
        return harness::FocusedControl(form());
    };
    EXPECT_EQ(tabFrom(first), second);
    third->SetLeft(150);
    EXPECT_EQ(tabFrom(first), third) << "moved over the second";
    third->Hide();
    EXPECT_EQ(tabFrom(first), second) << "hidden";
    third->Show();
    EXPECT_EQ(tabFrom(first), third) << "shown again over it";
    third->SetLeft(210);
    EXPECT_EQ(tabFrom(first), second) << "moved away";
    delete third;
    delete second;
    delete first;
    delete box;
}

// A panel shown over the control with the focus takes it; with nothing in
// it that can take the focus, no control keeps it.
TEST_F(Stacking, APanelTakesTheFocusFromWhatItCovers) {
    form().Entree->Hide();
    auto* under = new lcl::TEdit(&form());
    under->SetBounds(300, 20, 80, 30);
    under->SetParent(&form());
    auto* panel = new lcl::TPanel(&form());
    panel->SetBounds(280, 10, 200, 100);
    panel->SetParent(&form());
    auto* field = new lcl::TEdit(&form());
    field->SetBounds(10, 10, 80, 30);
    field->SetParent(panel);
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "a field to take it" : "nothing to take it");
        field->SetEnabled(enabled);
        field->SetText("");
        panel->Hide();
        harness::Focus(*under);
        panel->Show();
        panel->TakeFocus();
        harness::Type("7");
        EXPECT_EQ(under->Text(), "");
        EXPECT_EQ(field->Text(), enabled ? "7" : "");
        EXPECT_EQ(gtk_window_get_focus(form().Window()) != nullptr, enabled);
    }
    delete field;
    delete panel;
    delete under;
}
