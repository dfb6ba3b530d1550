// Handlers that free what raised them, replace their own event, or outlive
// the control they were bound to: the widget layer must not touch what is
// gone. Run under AddressSanitizer, any such touch fails the test.
#include <gdk/gdkkeysyms.h>

#include <memory>

#include "BareForm.h"
#include "Harness.h"
#include "lcl/Button.h"
#include "lcl/Menus.h"
#include "lcl/Timer.h"
#include "lcl/TrackBar.h"

namespace {

// Fixture for controls freed or changed from inside their own handlers. After each delete, owned()
// is expected to be false for the freed pointer.
class Lifetimes : public harness::BareForm {
protected:
    // No grab of a closed list holds the input: a click reaches a button.
    void expectInputReachesTheWindow() {
        // A fresh button is placed after a control was freed. One real click must reach its
        // OnClick and leave no grab, which shows that no list of the freed control still holds the
        // input.
        auto* button = place<lcl::TButton>();
        int clicks = 0;
        button->OnClick = [&](lcl::TObject*) { ++clicks; };
        harness::ClickCentre(*button);
        EXPECT_EQ(clicks, 1) << "a click after the box has gone";
        EXPECT_EQ(gtk_grab_get_current(), nullptr);
        // The button is deleted so that a later loop round or check starts with the form as
        // before.
        delete button;
    }
};

GtkComboBox* gtkBox(const lcl::TComboBox& box) {
    // The control's handle is a bin whose child is the GTK combo box, the widget that opens and
    // reports the drop-down list.
    return GTK_COMBO_BOX(gtk_bin_get_child(GTK_BIN(box.Handle())));
}

bool dropDownShown(const lcl::TComboBox& box) {
    gboolean shown = FALSE;
    // The combo box's popup-shown property is read into a gboolean and tells whether its list is
    // open.
    g_object_get(gtkBox(box), "popup-shown", &shown, nullptr);
    return shown;
}

// A text long enough to live on the heap: a handler that reads it after its
// closure was destroyed reads freed memory.
const std::string longText = "a text that no small-string buffer holds";

}  // namespace

// Both paths, a real click through GTK and Click() from code, must survive a handler that deletes
// the button it is running for.
TEST_F(Lifetimes, ButtonFreedByItsOwnClick) {
    for (bool byPointer : {true, false}) {
        SCOPED_TRACE(byPointer ? "clicked" : "Click");
        int clicks = 0;
        auto* button = place<lcl::TButton>();
        button->OnClick = [&, button](lcl::TObject*) {
            ++clicks;
            delete button;
        };
        if (byPointer) harness::ClickCentre(*button);
        else button->Click();
        // Pending events run after the handler, so any late use of the freed button happens before
        // the checks, where AddressSanitizer would report it.
        harness::Pump();
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(owned(button));
    }
}

// A change from typing goes through GTK's entry, and one from SetText comes through the control.
// Both must survive an OnChange that deletes the edit.
TEST_F(Lifetimes, EditFreedByItsOwnChange) {
    for (bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed" : "SetText");
        int changes = 0;
        auto* edit = place<lcl::TEdit>();
        edit->OnChange = [&, edit](lcl::TObject*) {
            ++changes;
            delete edit;
        };
        if (typed) {
            harness::Focus(*edit);
            harness::Type("5");
        } else {
            edit->SetText("5");
        }
        harness::Pump();
        EXPECT_EQ(changes, 1);
        EXPECT_FALSE(owned(edit));
    }
}

TEST_F(Lifetimes, EditFreedByItsOwnKeyPress) {
    // The key kept as typed, dropped, and replaced by another character.
    for (char replacement : {'7', '\0', '8'}) {
        SCOPED_TRACE(replacement);
        int presses = 0;
        auto* edit = place<lcl::TEdit>();
        // The key is set before the edit is deleted, so whatever the widget layer does with the
        // kept, dropped or replaced key afterwards must not touch the freed edit.
        edit->OnKeyPress = [&, edit, replacement](lcl::TObject*, char& key) {
            ++presses;
            key = replacement;
            delete edit;
        };
        harness::Focus(*edit);
        harness::Type("7");
        // The second key goes to whatever holds focus now, so presses stays at 1.
        harness::Type("7");
        EXPECT_EQ(presses, 1) << "the second key finds no edit";
        EXPECT_FALSE(owned(edit));
    }
}

TEST_F(Lifetimes, EditFreedByItsOwnDoubleClickAndExit) {
    auto* edit = place<lcl::TEdit>();
    int doubleClicks = 0;
    edit->OnDblClick = [&, edit](lcl::TObject*) {
        ++doubleClicks;
        delete edit;
    };
    // Two clicks at the centre make the double click whose handler deletes the edit.
    harness::ClickCentre(*edit, 2);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_FALSE(owned(edit));

    edit = place<lcl::TEdit>();
    auto* next = place<lcl::TEdit>();
    next->SetTop(80);
    int exits = 0;
    edit->OnExit = [&, edit](lcl::TObject*) {
        ++exits;
        delete edit;
    };
    harness::Focus(*edit);
    // Moving focus to next raises OnExit on edit, which deletes it. Focus must still land on next.
    harness::Focus(*next);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(owned(edit));
    EXPECT_TRUE(next->Focused());
}

// Each control deletes itself from an OnChange raised by a change made in code. Three boxes and
// two bars give five changes.
TEST_F(Lifetimes, BoxesAndBarsFreedByTheirOwnChange) {
    int changes = 0;
    auto freedBy = [&](auto* control) {
        control->OnChange = [&, control](lcl::TObject*) {
            ++changes;
            delete control;
        };
    };
    std::vector<const lcl::TComponent*> freed;

    auto* listOnly = placeBox(lcl::TComboBoxStyle::csDropDownList, {"oui", "non"});
    freedBy(listOnly);
    listOnly->SetItemIndex(1);
    freed.push_back(listOnly);

    auto* editable = placeBox(lcl::TComboBoxStyle::csDropDown, {"Croissante", "Décroissante"});
    freedBy(editable);
    editable->SetItemIndex(1);
    freed.push_back(editable);

    auto* rebuilt = placeBox(lcl::TComboBoxStyle::csDropDownList, {"oui", "non"});
    rebuilt->SetItemIndex(0);
    freedBy(rebuilt);
    // Clearing the items drops the selected index 0, and that change is what frees this box.
    rebuilt->ClearItems();
    freed.push_back(rebuilt);

    for (bool byRange : {false, true}) {
        auto* bar = place<lcl::TTrackBar>();
        bar->SetPosition(8);
        freedBy(bar);
        // Position 8 lies outside 0..5, so the range change must move the position and raise
        // OnChange. The other round sets the position directly.
        if (byRange) bar->SetRange(0, 5);
        else bar->SetPosition(3);
        freed.push_back(bar);
    }
    harness::Pump();
    // All five deletes happened inside handlers, and the pump gives GTK the chance to touch any of
    // them afterwards.
    EXPECT_EQ(changes, 5);
    for (const lcl::TComponent* c : freed) EXPECT_FALSE(owned(c));
}

// GTK may go on with the widgets of a control that a handler freed: the
// control hears nothing of them afterwards.
TEST_F(Lifetimes, FreedControlHearsNothingMoreFromItsWidgets) {
    int heard = 0;
    auto* edit = place<lcl::TEdit>();
    auto* button = place<lcl::TButton>();
    edit->OnChange = [&](lcl::TObject*) { ++heard; };
    edit->OnKeyPress = [&](lcl::TObject*, char&) { ++heard; };
    button->OnClick = [&](lcl::TObject*) { ++heard; };
    auto* trigger = place<lcl::TButton>();
    trigger->OnClick = [&](lcl::TObject*) {
        // The inner widgets are taken before the controls are deleted and are then driven
        // directly: text is set, a key press is emitted and a button is clicked.
        GtkWidget* entry = gtk_bin_get_child(GTK_BIN(edit->Handle()));
        GtkWidget* pressed = gtk_bin_get_child(GTK_BIN(button->Handle()));
        delete edit;
        delete button;
        gtk_entry_set_text(GTK_ENTRY(entry), "12");
        GdkEventKey key{};
        key.type = GDK_KEY_PRESS;
        key.window = entry->window;
        key.keyval = GDK_3;
        gboolean handled = FALSE;
        g_signal_emit_by_name(entry, "key-press-event", &key, &handled);
        gtk_button_clicked(GTK_BUTTON(pressed));
    };
    trigger->Click();
    harness::Pump();
    // heard stays 0 only if none of those signals reached the handlers of the freed controls.
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(owned(edit));
    EXPECT_FALSE(owned(button));
}

TEST_F(Lifetimes, MenuItemFreedByItsOwnClick) {
    int clicks = 0;
    // The item is owned by the form but is not a placed control. Click() raises OnClick, which
    // deletes the item.
    auto* item = new lcl::TMenuItem(&form());
    item->OnClick = [&, item](lcl::TObject*) {
        ++clicks;
        delete item;
    };
    item->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(owned(item));
}

// Each handler replaces or clears its own event and only then reads its captured text. seen equals
// longText only if the closure's captures outlived the replacement while the closure was still
// running.
TEST_F(Lifetimes, HandlerThatReplacesItsOwnEvent) {
    std::string seen;
    auto* button = place<lcl::TButton>();
    button->OnClick = [&, button, text = longText](lcl::TObject*) {
        button->OnClick = [](lcl::TObject*) {};
        seen = text;
    };
    button->Click();
    EXPECT_EQ(seen, longText);

    seen.clear();
    auto* edit = place<lcl::TEdit>();
    edit->OnChange = [&, edit, text = longText](lcl::TObject*) {
        edit->OnChange = nullptr;
        seen = text;
    };
    edit->SetText("1");
    EXPECT_EQ(seen, longText);

    seen.clear();
    edit->OnKeyPress = [&, edit, text = longText](lcl::TObject*, char&) {
        edit->OnKeyPress = nullptr;
        seen = text;
    };
    harness::Focus(*edit);
    harness::Type("2");
    EXPECT_EQ(seen, longText);

    seen.clear();
    auto timer = std::make_unique<lcl::TTimer>(&form());
    timer->SetInterval(20);
    timer->OnTimer = [&, t = timer.get(), text = longText](lcl::TObject*) {
        t->OnTimer = nullptr;
        seen = text;
    };
    // Pumping 100 ms at a 20 ms interval gives the timer time to tick.
    harness::Pump(100);
    EXPECT_EQ(seen, longText);

    seen.clear();
    form().OnClose = [&, text = longText](lcl::TObject*, lcl::TCloseAction& action) {
        form().OnClose = nullptr;
        // caNone keeps the form open, so the fixture's form remains after the window manager asks
        // it to close.
        action = lcl::TCloseAction::caNone;
        seen = text;
    };
    harness::CloseByWindowManager(form());
    EXPECT_EQ(seen, longText);
}

TEST_F(Lifetimes, TimerStoppedOrFreedFromItsOwnTick) {
    int ticks = 0;
    auto* freed = new lcl::TTimer(&form());
    freed->SetInterval(20);
    freed->OnTimer = [&, freed](lcl::TObject*) {
        ++ticks;
        delete freed;
    };
    // 150 ms at a 20 ms interval would allow several ticks, but the first one deletes the timer,
    // so ticks stays 1.
    harness::Pump(150);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(owned(freed));

    ticks = 0;
    lcl::TTimer stopped(&form());
    stopped.SetInterval(20);
    stopped.OnTimer = [&](lcl::TObject*) {
        ++ticks;
        // Disabling from inside the tick must stop any further tick within the same 150 ms.
        stopped.SetEnabled(false);
    };
    harness::Pump(150);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(stopped.Enabled());

    // Stopped, then started again within the tick: a new full period.
    ticks = 0;
    lcl::TTimer restarted(&form());
    restarted.SetInterval(40);
    restarted.OnTimer = [&](lcl::TObject*) {
        // Only the first tick restarts the timer. The second tick shows that it ran again after
        // being disabled and enabled inside its own tick.
        if (++ticks > 1) return;
        restarted.SetEnabled(false);
        restarted.SetEnabled(true);
    };
    EXPECT_TRUE(harness::PumpUntil([&] { return ticks >= 2; }));
}

TEST_F(Lifetimes, BoxFreedWhileItsDropDownIsOpen) {
    for (auto style : {lcl::TComboBoxStyle::csDropDown, lcl::TComboBoxStyle::csDropDownList}) {
        SCOPED_TRACE(style == lcl::TComboBoxStyle::csDropDown ? "editable" : "list-only");
        int opened = 0, changes = 0;
        auto* box = placeBox(style, {"Ubuntu", "UnBatang", "Times New Roman"});
        box->OnGetItems = [&](lcl::TObject*) { ++opened; };
        box->OnChange = [&](lcl::TObject*) { ++changes; };
        harness::Focus(*box);
        // Opens the list through GTK as a user would, which raises OnGetItems once.
        gtk_combo_box_popup(gtkBox(*box));
        harness::Pump(100);
        ASSERT_TRUE(dropDownShown(*box));
        EXPECT_EQ(opened, 1);
        // The box is deleted while its list is open, and the pump afterwards lets GTK close that
        // list.
        delete box;
        harness::Pump(100);
        EXPECT_EQ(changes, 0) << "the list closing with the box reports nothing";
        expectInputReachesTheWindow();
    }
}

TEST_F(Lifetimes, BoxFreedByItsDropDown) {
    // By the handler of the opening list.
    auto* box = placeBox(lcl::TComboBoxStyle::csDropDown, {"Ubuntu", "UnBatang"});
    int opened = 0;
    // The handler deletes the box while GTK is still opening its list.
    box->OnGetItems = [&, box](lcl::TObject*) {
        ++opened;
        delete box;
    };
    harness::Focus(*box);
    gtk_combo_box_popup(gtkBox(*box));
    harness::Pump(100);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(owned(box));
    expectInputReachesTheWindow();

    // By the change that a choice in the open list makes.
    box = placeBox(lcl::TComboBoxStyle::csDropDownList, {"oui", "non"});
    box->SetItemIndex(0);
    int changes = 0;
    box->OnChange = [&, box](lcl::TObject*) {
        ++changes;
        delete box;
    };
    harness::Focus(*box);
    gtk_combo_box_popup(gtkBox(*box));
    harness::Pump(100);
    ASSERT_TRUE(dropDownShown(*box));
    // Down moves from oui to non and Return picks it. That change from index 0 to 1 runs the
    // OnChange that deletes the box.
    harness::PressKey(GDK_Down);
    harness::PressKey(GDK_Return);
    harness::Pump(100);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(owned(box));
    expectInputReachesTheWindow();
}
