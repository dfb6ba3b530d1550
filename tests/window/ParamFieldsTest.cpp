// The parameter panel's fields on the real window: typing, double clicks,
// the labels beside the bars and the range rule when a control is left.
#include <gdk/gdkkeysyms.h>

#include "Harness.h"
#include "Messages.h"
#include "lcl/Dialogs.h"

using namespace Unit1;
using harness::GameWindow;
using messages::TooSmall;

namespace {

class ParamFields : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        form().Entree->Hide();
        form().Param->Show();
        harness::Pump();
    }

    // As the panel is filled from a parameter file: each label after its bar.
    void fill(const std::string& lower, const std::string& upper, const std::string& step,
              int cells) {
        form().Edit3->SetText(lower);
        form().Edit4->SetText(upper);
        form().ComboBox2->SetText(step);
        form().TrackBar1->SetPosition(cells);
        form().Label7->SetCaption("12");
    }

    lcl::TWinControl& control(const std::string& name) {
        return *dynamic_cast<lcl::TWinControl*>(form().FindComponent(name));
    }

    // Moves the focus into the control, then on to the direction box, which
    // does nothing when it is left.
    void leave(lcl::TWinControl& c) {
        harness::Focus(c);
        harness::Focus(*form().ComboBox3);
    }

    void doubleClick(lcl::TControl& c) { harness::ClickCentre(c, 2); }
};

}  // namespace

TEST_F(ParamFields, RangeRuleOnLeavingEachControl) {
    struct Case {
        std::string lower, upper, step;
        int cells;
        std::string left;
        std::string message;  // empty: none
        std::string upperAfter, lowerAfter, stepAfter;
    };
    const std::string all[] = {"Edit3", "Edit4", "ComboBox2", "TrackBar1"};
    std::vector<Case> cases;
    // A new pupil's values; a range exactly as wide as the span stays.
    for (const std::string& left : all) {
        cases.push_back({"0", "99", "1", 5, left, "", "99", "0", "1"});
        cases.push_back({"10", "75", "10", 5, left, "", "75", "10", "10"});
    }
    // Only the upper-bound field speaks, before it is corrected.
    cases.push_back({"10", "50", "10", 5, "Edit4", TooSmall("50", "75"), "75", "10", "10"});
    for (const char* left : {"Edit3", "ComboBox2", "TrackBar1"})
        cases.push_back({"10", "50", "10", 5, left, "", "75", "10", "10"});
    cases.insert(cases.end(), {
        {"10", "74", "10", 5, "Edit4", TooSmall("74", "75"), "75", "10", "10"},
        {"0", "10", "", 5, "ComboBox2", "", "20", "0", "1"},
        {"", "10", "1", 5, "Edit3", "", "21", "1", "1"},
        {"50", "10", "1", 5, "Edit3", "", "70", "50", "1"},
        {"50", "10", "1", 5, "Edit4", TooSmall("10", "70"), "70", "50", "1"},
        {"0", "10", "0", 8, "ComboBox2", "", "15", "0", "0"},
        {"0", "", "1", 5, "Edit4", "", "99", "0", "1"},
        {"90", "", "1", 5, "Edit4", TooSmall("99", "110"), "110", "90", "1"},
        {"007", "20", "1", 5, "Edit3", "", "27", "007", "1"},
        {"007", "27", "1", 5, "Edit4", "", "27", "007", "1"},
        // No three-digit upper bound holds the row: the lowest number goes down.
        {"950", "980", "10", 5, "Edit4",
         TooSmall("980", "999") + "\rLe nombre de gauche devient 934.", "999", "934", "10"},
        {"999", "999", "99", 8, "TrackBar1", "", "999", "192", "99"},
        // No start is drawn below 0, and a negative step counts by its size.
        {"-50", "10", "1", 5, "Edit3", "", "20", "-50", "1"},
        {"0", "30", "-5", 5, "ComboBox2", "", "40", "0", "-5"},
    });
    for (const Case& c : cases) {
        const std::string what = c.lower + " " + c.upper + " " + c.step + " " +
                                 std::to_string(c.cells) + ", leaving " + c.left;
        fill(c.lower, c.upper, c.step, c.cells);
        messages_.clear();
        leave(control(c.left));
        EXPECT_EQ(messages_, c.message.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{c.message})
            << what;
        EXPECT_EQ(form().Edit4->Text(), c.upperAfter) << what;
        EXPECT_EQ(form().Edit3->Text(), c.lowerAfter) << what;
        EXPECT_EQ(form().ComboBox2->Text(), c.stepAfter) << what;
        EXPECT_EQ(form().TrackBar1->Position(), c.cells) << what;
    }
    EXPECT_TRUE(errors_.empty());
}

// The box is a real one: the field keeps its value until it is closed.
TEST_F(ParamFields, TheUpperBoundIsCorrectedOnceTheMessageIsClosed) {
    fill("10", "50", "10", 5);
    lcl::SetMessageSink(nullptr);
    std::string shownWhileOpen;
    harness::AnswerNextBoxOnce([&] {
        shownWhileOpen = form().Edit4->Text();
        return true;
    }, GTK_RESPONSE_OK);
    leave(*form().Edit4);
    harness::Pump();
    EXPECT_EQ(shownWhileOpen, "50");
    EXPECT_EQ(form().Edit4->Text(), "75");
}

TEST_F(ParamFields, OnlyDigitsBackspaceAndReturnAreTyped) {
    struct Case {
        std::string field, keys, text;
    };
    for (const Case& c : {Case{"Edit3", "a1-2 3x4", "123"}, Case{"Edit4", "+9,8\r7", "987"},
                          Case{"Edit4", "12\b5", "15"}, Case{"ComboBox2", "x5y67", "56"}}) {
        harness::Focus(control(c.field));  // selects the text, which the first digit replaces
        harness::Type(c.keys);
        EXPECT_EQ(c.field == "ComboBox2" ? form().ComboBox2->Text()
                                         : static_cast<lcl::TEdit&>(control(c.field)).Text(),
                  c.text)
            << c.field << " after \"" << c.keys << "\"";
    }
}

TEST_F(ParamFields, DoubleClickEmptiesABoundUntilItIsLeft) {
    fill("10", "50", "1", 5);
    doubleClick(*form().Edit3);
    EXPECT_EQ(form().Edit3->Text(), "");
    EXPECT_EQ(form().Edit4->Text(), "50");
    harness::Focus(*form().Edit4);
    EXPECT_EQ(form().Edit3->Text(), "1") << "left empty: the default";

    doubleClick(*form().Edit4);
    EXPECT_EQ(form().Edit4->Text(), "");
    harness::Pump(200);
    EXPECT_EQ(form().Edit4->Text(), "");
    harness::Focus(*form().ComboBox3);
    EXPECT_EQ(form().Edit4->Text(), "99");
    EXPECT_TRUE(messages_.empty());
}

// Moving a bar sets its label; only leaving the cell-count bar applies the rule.
TEST_F(ParamFields, TheLabelsFollowTheBars) {
    fill("10", "50", "10", 5);
    harness::Focus(*form().TrackBar1);
    harness::PressKey(GDK_Right);
    EXPECT_EQ(form().TrackBar1->Position(), 6);
    EXPECT_EQ(form().Label7->Caption(), "6");
    harness::PressKey(GDK_End);
    EXPECT_EQ(form().Label7->Caption(), "8");
    EXPECT_EQ(form().Edit4->Text(), "50") << "moving applies no rule";

    harness::Focus(*form().TrackBar2);
    EXPECT_EQ(form().Edit4->Text(), "105") << "leaving does, with 8 cells";
    form().Edit4->SetText("50");
    for (auto [key, caption] : {std::pair{GDK_Right, "70 %"}, {GDK_Left, "60 %"},
                                {GDK_Left, "50 %"}, {GDK_Left, "50 %"}}) {
        harness::PressKey(key);
        EXPECT_EQ(form().Label6->Caption(), caption);
    }
    harness::Focus(*form().ComboBox3);
    EXPECT_EQ(form().Edit4->Text(), "50") << "the empty-share bar applies no rule";
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ParamFields, ATextThatIsNoNumberStopsTheRuleAtEveryExit) {
    fill("10", "50", "10", 5);
    harness::Focus(*form().Edit3);
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "a", -1);
    harness::Paste();
    ASSERT_EQ(form().Edit3->Text(), "a");
    for (const std::string left : {"Edit3", "Edit4", "ComboBox2", "TrackBar1"}) {
        errors_.clear();
        leave(control(left));
        EXPECT_EQ(errors_, std::vector<std::string>{"\"a\" is an invalid integer"}) << left;
        EXPECT_EQ(form().Edit4->Text(), "50") << left;
    }
    doubleClick(*form().Edit4);
    errors_.clear();
    harness::Focus(*form().ComboBox3);
    EXPECT_EQ(form().Edit4->Text(), "99") << "the default stays";
    EXPECT_EQ(errors_, std::vector<std::string>{"\"a\" is an invalid integer"});

    form().Edit4->SetText("b");
    errors_.clear();
    leave(*form().TrackBar1);
    EXPECT_EQ(errors_, std::vector<std::string>{"\"b\" is an invalid integer"})
        << "the upper bound is read first";

    form().Edit4->SetText("50");
    doubleClick(*form().Edit3);
    errors_.clear();
    harness::Focus(*form().ComboBox3);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(form().Edit4->Text(), "66");
    EXPECT_TRUE(messages_.empty());
}

// A button takes the focus when it is pressed: the field being edited is
// left, and corrected, before the button acts.
TEST_F(ParamFields, ApplyingFromTheButtonsLeavesTheFieldFirst) {
    for (lcl::TBitBtn* button : {form().BitBtn10, form().BitBtn5, form().BitBtn7}) {
        fill("10", "1", "10", 5);
        harness::Focus(*form().Edit4);
        harness::Type("50");
        messages_.clear();
        std::string seen;
        button->OnClick = [&](lcl::TObject*) { seen = form().Edit4->Text(); };
        harness::ClickCentre(*button);
        EXPECT_EQ(seen, "75") << button->Name();
        EXPECT_EQ(messages_, std::vector<std::string>{TooSmall("50", "75")}) << button->Name();
    }
}

// With the real box, the press that opened it does not click: the second
// click applies what the box left in the field.
TEST_F(ParamFields, AfterTheRealBoxTheNextClickApplies) {
    fill("10", "50", "10", 5);
    harness::Focus(*form().Edit4);
    int clicks = 0;
    std::string seen;
    form().BitBtn10->OnClick = [&](lcl::TObject*) { ++clicks, seen = form().Edit4->Text(); };
    lcl::SetMessageSink(nullptr);
    harness::AnswerNextBox(GTK_RESPONSE_OK, 400);
    harness::ClickCentre(*form().BitBtn10);
    harness::Pump(600);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form().Edit4->Text(), "75");
    harness::ClickCentre(*form().BitBtn10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen, "75");
}
