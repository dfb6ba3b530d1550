// What the game relies on in its widgets: change, exit and close events,
// timers, the stacking of siblings and the keyboard's way through them, and
// the two message boxes shown for real.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BareForm.h"
#include "Harness.h"
#include "lcl/Application.h"
#include "lcl/Dialogs.h"
#include "lcl/Edit.h"
#include "lcl/Guard.h"
#include "lcl/Panel.h"
#include "lcl/Timer.h"
#include "rtl/Exceptions.h"

namespace {

class Layer : public harness::BareForm {
protected:
    // A field of at most three characters that holds "1".
    lcl::TEdit* field(int top) {
        auto* e = place<lcl::TEdit>(20, top, 100, 53);
        e->SetMaxLength(3);
        e->SetText("1");
        return e;
    }
    lcl::TComboBox* editableBox() {
        lcl::TComboBox* box =
            placeBox(lcl::TComboBoxStyle::csDropDown, {"Croissante", "Décroissante"});
        box->SetItemIndex(0);
        return box;
    }
    lcl::TComboBox* listOnlyBox() {
        lcl::TComboBox* box =
            placeBox(lcl::TComboBoxStyle::csDropDownList, {"oui", "non"}, 20, 100);
        box->SetItemIndex(0);
        return box;
    }
    // The colour of a point of the window's client area, as on the screen.
    lcl::TColor colourAt(int x, int y) {
        GdkPoint p{};
        gdk_window_get_origin(form().ClientWidget()->window, &p.x, &p.y);
        return harness::ScreenPixel(p.x + x, p.y + y);
    }
};

}  // namespace

TEST_F(Layer, ChangeComesOnlyWhenTheTextChanges) {
    int changes = 0;
    lcl::TEdit& e = *field(40);
    e.OnChange = [&](lcl::TObject*) { ++changes; };
    e.SetText("1");
    EXPECT_EQ(changes, 0) << "the text it already holds";
    e.SetText("12");
    EXPECT_EQ(changes, 1);
    e.SetText("1234");
    e.SetText("1239");
    EXPECT_EQ(e.Text(), "123");
    EXPECT_EQ(changes, 2) << "an over-long text cut to the text it holds";

    e.SetText("");
    changes = 0;
    harness::Focus(e);
    harness::Type("45");
    EXPECT_EQ(changes, 2) << "each typed character";
}

TEST_F(Layer, ComboChangeComesOncePerChange) {
    int changes = 0;
    lcl::TComboBox& c = *editableBox();
    c.OnChange = [&](lcl::TObject*) { ++changes; };
    c.SetItemIndex(1);
    EXPECT_EQ(c.Text(), "Décroissante");
    EXPECT_EQ(changes, 1);
    harness::Focus(c);
    harness::PressKey(GDK_End);
    harness::Type("x");
    EXPECT_EQ(c.Text(), "Décroissantex");
    EXPECT_EQ(changes, 2);
}

TEST_F(Layer, ExitComesWhenTheFocusMovesToAnotherControl) {
    lcl::TEdit& first = *field(40);
    lcl::TEdit& second = *field(120);
    int exits = 0;
    first.OnExit = [&](lcl::TObject*) { ++exits; };
    harness::Focus(first);
    harness::Focus(second);
    EXPECT_EQ(exits, 1);

    harness::Focus(first);
    harness::AnswerNextBox(GTK_RESPONSE_OK, 300);
    lcl::SetMessageSink(nullptr);
    lcl::ShowMessage("Une boîte");
    harness::Pump(200);
    EXPECT_EQ(exits, 1) << "a box over the window takes no focus from its controls";
    EXPECT_TRUE(first.Focused());
}

// Two timers started together, the one then given the state and the interval
// it already has, the other left alone: they tick together. The times are
// measured, whatever the machine's load makes of them.
TEST_F(Layer, TimersTickFromAFullPeriodAndDuringABox) {
    using Clock = std::chrono::steady_clock;
    constexpr auto period = std::chrono::milliseconds(400);
    lcl::TTimer alone(&form()), reset(&form());
    std::vector<Clock::time_point> ticksAlone, ticksReset;
    alone.OnTimer = [&](lcl::TObject*) { ticksAlone.push_back(Clock::now()); };
    reset.OnTimer = [&](lcl::TObject*) { ticksReset.push_back(Clock::now()); };
    for (lcl::TTimer* timer : {&alone, &reset}) {
        timer->SetEnabled(false);
        timer->SetInterval(unsigned(period.count()));
    }
    const Clock::time_point started = Clock::now();
    alone.SetEnabled(true);
    reset.SetEnabled(true);
    // Set again half a period at least after the last tick: were it started
    // anew, its next tick would come half a period after the other's.
    auto lastTick = [&] {
        Clock::time_point last = started;
        for (const auto* ticks : {&ticksAlone, &ticksReset})
            if (!ticks->empty()) last = std::max(last, ticks->back());
        return last;
    };
    ASSERT_TRUE(harness::PumpUntil([&] { return Clock::now() - lastTick() >= period / 2; }));
    const size_t aloneBefore = ticksAlone.size(), resetBefore = ticksReset.size();
    reset.SetEnabled(true);
    reset.SetInterval(unsigned(period.count()));
    ASSERT_TRUE(harness::PumpUntil(
        [&] { return ticksAlone.size() > aloneBefore && ticksReset.size() > resetBefore; }));
    EXPECT_GE(ticksAlone.front() - started, period) << "a started timer waits a full period";
    const auto apart = ticksReset[resetBefore] - ticksAlone[aloneBefore];
    EXPECT_LT(std::chrono::abs(apart), period / 4) << "setting what it already has keeps its phase";

    reset.SetEnabled(false);
    int ticksUnderTheBox = 0;
    alone.OnTimer = [&](lcl::TObject*) { ++ticksUnderTheBox; };
    alone.SetInterval(50);
    lcl::SetMessageSink(nullptr);
    harness::AnswerNextBoxOnce([&] { return ticksUnderTheBox >= 5; }, GTK_RESPONSE_OK);
    lcl::ShowMessage("Le temps passe.");
    EXPECT_GE(ticksUnderTheBox, 5) << "ticks keep coming while the box is open";
}

TEST_F(Layer, InformationBoxIsTitledWithTheProgramName) {
    lcl::SetMessageSink(nullptr);
    std::string boxTitle;
    harness::AnswerNextBox(GTK_RESPONSE_OK, 300, &boxTitle);
    lcl::ShowMessage("Bonjour");
    EXPECT_EQ(boxTitle, lcl::Application->Title());
    EXPECT_EQ(boxTitle, "layer_tests");
}

TEST_F(Layer, ErrorBoxGoesOnWithOk) {
    lcl::SetErrorSink(nullptr);
    harness::AnswerNextBox(GTK_RESPONSE_OK, 300);
    lcl::RunHandler([] { throw rtl::EConvertError("\"x\" is an invalid integer"); });
    EXPECT_FALSE(lcl::Application->Terminated());
}

TEST_F(Layer, ClosingTheWindowRunsItsCloseHandler) {
    int closes = 0;
    bool fail = true;
    form().OnClose = [&](lcl::TObject*, lcl::TCloseAction&) {
        ++closes;
        if (fail) throw rtl::EInOutError("Disk full");
    };
    harness::CloseByWindowManager(form());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(errors_, std::vector<std::string>{"Disk full"});
    EXPECT_TRUE(form().Visible()) << "an error keeps the window";
    EXPECT_FALSE(lcl::Application->Terminated()) << "and the program going";
}

// What the layer builds on: GTK 2 reports a change of a list-only box with
// every row deleted while no row is chosen, the deletion of the chosen row
// included; an editable box's entry keeps its text.
TEST_F(Layer, Gtk2ReportsEveryRowDeletedWhileNoRowIsChosen) {
    struct Case {
        int chosen;
        int reports;
    };
    for (const Case& c : {Case{0, 3}, Case{1, 2}, Case{2, 1}, Case{-1, 3}}) {
        SCOPED_TRACE(c.chosen);
        GtkWidget* box = GTK_WIDGET(g_object_ref_sink(gtk_combo_box_new_text()));
        for (const char* item : {"oui", "non", "peut-être"})
            gtk_combo_box_append_text(GTK_COMBO_BOX(box), item);
        gtk_combo_box_set_active(GTK_COMBO_BOX(box), c.chosen);
        int reports = 0;
        g_signal_connect_swapped(box, "changed", G_CALLBACK(+[](int* n) { ++*n; }), &reports);
        gtk_list_store_clear(GTK_LIST_STORE(gtk_combo_box_get_model(GTK_COMBO_BOX(box))));
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(box)), -1);
        gtk_widget_destroy(box);
        g_object_unref(box);
    }

    GtkWidget* editable = GTK_WIDGET(g_object_ref_sink(gtk_combo_box_entry_new_text()));
    gtk_combo_box_append_text(GTK_COMBO_BOX(editable), "Paul");
    gtk_combo_box_set_active(GTK_COMBO_BOX(editable), 0);
    GtkEntry* entry = GTK_ENTRY(gtk_bin_get_child(GTK_BIN(editable)));
    int edits = 0;
    g_signal_connect_swapped(entry, "changed", G_CALLBACK(+[](int* n) { ++*n; }), &edits);
    gtk_list_store_clear(GTK_LIST_STORE(gtk_combo_box_get_model(GTK_COMBO_BOX(editable))));
    EXPECT_EQ(edits, 0);
    EXPECT_STREQ(gtk_entry_get_text(entry), "Paul");
    gtk_widget_destroy(editable);
    g_object_unref(editable);
}

TEST_F(Layer, ListOnlyBoxReportsEachChangeOfItsTextOnce) {
    lcl::TComboBox& c = *listOnlyBox();
    ASSERT_EQ(c.Text(), "oui");
    int changes = 0;
    size_t itemsSeen = 0, rowsSeen = 0;
    c.OnChange = [&](lcl::TObject*) {
        ++changes;
        itemsSeen = c.Items().size();
        GtkComboBox* box = GTK_COMBO_BOX(gtk_bin_get_child(GTK_BIN(c.Handle())));
        rowsSeen = size_t(gtk_tree_model_iter_n_children(gtk_combo_box_get_model(box), nullptr));
    };
    c.SetItemIndex(0);
    c.SetText("oui");
    EXPECT_EQ(changes, 0) << "the text it already shows";
    c.SetItems({"oui", "non", "peut-être"});
    EXPECT_EQ(changes, 1) << "the rebuilt list lost the chosen row";
    EXPECT_EQ(c.Text(), "");
    EXPECT_EQ(itemsSeen, 3u);
    EXPECT_EQ(rowsSeen, 3u) << "reported once the list is whole";
    c.SetItems({"oui", "non"});
    EXPECT_EQ(changes, 1) << "no row was chosen: the text stays empty";
    c.SetItemIndex(1);
    EXPECT_EQ(changes, 2);
    c.SetText("oui");
    EXPECT_EQ(changes, 3);
    c.ClearItems();
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(rowsSeen, 0u);

    // An editable box keeps its text through a rebuilt list.
    lcl::TComboBox& e = *editableBox();
    int edits = 0;
    e.OnChange = [&](lcl::TObject*) { ++edits; };
    e.SetItems({"Croissante", "Décroissante"});
    EXPECT_EQ(e.Text(), "Croissante");
    EXPECT_EQ(edits, 0);
}

// The keyboard goes through the children in their tab order, whether it is
// set before or after they are placed; those without one come last.
TEST_F(Layer, TabGoesThroughTheChildrenInTheirTabOrder) {
    lcl::TEdit& first = *field(40);
    lcl::TEdit& second = *field(120);
    auto* third = new lcl::TEdit(&form());
    third->SetTabOrder(0);
    third->SetBounds(20, 200, 100, 53);
    third->SetParent(&form());
    second.SetTabOrder(1);
    harness::Focus(*third);
    harness::PressKey(GDK_Tab);
    EXPECT_TRUE(second.Focused());
    harness::PressKey(GDK_Tab);
    EXPECT_TRUE(first.Focused());
}

// The same order holds for controls moved, shown again or given another
// parent: a control given a parent goes above the children it already has.
TEST_F(Layer, StackingOrderHoldsAfterMovesAndNewParents) {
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
TEST_F(Layer, TabPassesOverWhatALaterSiblingCovers) {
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
TEST_F(Layer, APanelTakesTheFocusFromWhatItCovers) {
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
