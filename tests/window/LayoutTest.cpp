// A layout read into a window: each class reads its own properties and
// those of the classes it is built on, binds its events by name, and names
// in its errors what it does not know.
#include <gtk/gtk.h>

#include <array>
#include <stdexcept>

#include "BareForm.h"
#include "Harness.h"
#include "lcl/Button.h"
#include "lcl/Label.h"
#include "lcl/LayoutLoader.h"
#include "lcl/Menus.h"
#include "lcl/Panel.h"
#include "lcl/Shape.h"
#include "lcl/Timer.h"
#include "lcl/TrackBar.h"
#include "rtl/Exceptions.h"

namespace {

// Fixture that loads layouts into the harness form and into fresh windows. It shares a table of
// named handlers and counts the calls of the one named Clicked.
class Layout : public harness::BareForm {
protected:
    // The handler table goes onto the form after the base setup and before any test body loads a
    // layout, so the OnX=Name lines in a layout can be resolved.
    void SetUp() override {
        BareForm::SetUp();
        form().handlers = handlers();
    }
    // The two handlers have different types. Clicked is a notify event that counts into clicks_
    // through the captured fixture, and Pressed is a key-press event that does nothing. The type
    // matters: the error cases show that binding Clicked to OnKeyPress is refused.
    std::map<std::string, lcl::THandler> handlers() {
        return {{"Clicked", lcl::TNotifyEvent([this](lcl::TObject*) { ++clicks_; })},
                {"Pressed", lcl::TKeyPressEvent([](lcl::TObject*, char&) {})}};
    }
    // The message of the error that loading the components into a window of
    // their own raises; empty when they load.
    std::string failure(const std::string& components) {
        // The layout goes into a window of its own rather than the fixture form, so a layout that
        // throws partway leaves the form untouched and each case starts from nothing.
        harness::TBareForm window(nullptr);
        window.handlers = handlers();
        try {
            // The fixed head section supplies the root component, so each case may name Bare as a
            // parent. The loader's message then starts with the prefix that the error cases
            // expect.
            lcl::LoadLayout(window, "[Bare]\nClass=TBareForm\n\n" + components);
        } catch (const rtl::Exception& e) {
            return e.Message();
        }
        return "";
    }
    template <class T>
    T& field(const std::string& name) {
        // Looks the name up among the form's loaded fields and checks its class. A layout that
        // built a different class then fails with the component's name instead of going on with a
        // null cast.
        T* component = dynamic_cast<T*>(form().fields.at(name));
        if (!component) throw std::logic_error(name + " is of another class");
        return *component;
    }

    // Counts calls of the Clicked handler from any window whose handlers came from handlers().
    int clicks_ = 0;
};

}  // namespace

// One layout covers every class: properties of a class and of those it is built on, dotted
// subproperties such as Font and ChildSizing, events bound by name, and parents among controls,
// panels and menus.
TEST_F(Layout, EachClassReadsItsOwnPropertiesAndThoseItIsBuiltOn) {
    lcl::LoadLayout(form(), R"([Bare]
Class=TBareForm
Caption=Une fenêtre
Width=600
Height=380
Color=$00FF00
Menu=Menu1
OnClick=Clicked

[Go]
Class=TBitBtn
Parent=Bare
Left=10
Top=20
Width=80
Height=30
Caption=Jouer
Enabled=False
Color=clRed
TabOrder=2
Font.Name=Ubuntu
Font.Height=-17
Font.Color=clBlue
Font.Style=fsBold
OnClick=Clicked
OnDblClick=Clicked
OnExit=Clicked
OnKeyPress=Pressed

[Field]
Class=TEdit
Parent=Bare
Top=60
Text=12345
MaxLength=3
ReadOnly=True
Alignment=taCenter
Visible=False
OnChange=Clicked

[Choice]
Class=TComboBox
Style=csDropDownList
Parent=Bare
Top=100
Items=b;a;c
Sorted=True
ItemIndex=1
OnChange=Clicked
OnGetItems=Clicked

[Name]
Class=TComboBox
Parent=Bare
Top=140
MaxLength=2
Text=Paul

[Bar]
Class=TTrackBar
Parent=Bare
Top=180
Min=2
Max=9
Position=5
PageSize=3
TickMarks=tmBoth
OnChange=Clicked

[Clock]
Class=TTimer
Enabled=False
Interval=250
OnTimer=Clicked

[Text]
Class=TLabel
Parent=Bare
Left=300
Top=10
Width=120
Height=20
Caption=Bonjour
AutoSize=False
Transparent=False

[Ring]
Class=TShape
Parent=Bare
Left=300
Top=40
Width=60
Height=60
Shape=stEllipse

[Row]
Class=TPanel
Parent=Bare
Left=300
Top=120
Width=202
Height=42
ChildSizing.Layout=cclTopToBottomThenLeftToRight
ChildSizing.ControlsPerLine=0
ChildSizing.LeftRightSpacing=4
ChildSizing.TopBottomSpacing=4
ChildSizing.HorizontalSpacing=10
ChildSizing.VerticalSpacing=10
ChildSizing.EnlargeHorizontal=crsHomogenousChildResize
ChildSizing.EnlargeVertical=crsHomogenousChildResize

[Left]
Class=TButton
Parent=Row

[Right]
Class=TButton
Parent=Row

[Frame]
Class=TGroupBox
Parent=Bare
Left=300
Top=200
Width=100
Height=60

[Menu1]
Class=TMainMenu

[File]
Class=TMenuItem
Parent=Menu1
Caption=Fichier

[Quit]
Class=TMenuItem
Parent=File
Caption=Quitter
OnClick=Clicked
)");
    // Processes pending events so that sizes, child layout and drawing are finished before
    // positions and pixels are read.
    harness::Pump();

    EXPECT_EQ(form().Name(), "Bare");
    EXPECT_EQ(form().Caption(), "Une fenêtre");
    EXPECT_EQ(form().Width(), 600);
    // Color=$00FF00 in the layout reads back as clLime.
    EXPECT_EQ(form().Color(), lcl::clLime);
    EXPECT_TRUE(form().OnClick);

    auto& go = field<lcl::TBitBtn>("Go");
    EXPECT_EQ(go.Caption(), "Jouer") << "a bitmap button has a button's properties";
    EXPECT_EQ((std::array{go.Left(), go.Top(), go.Width(), go.Height()}),
              (std::array{10, 20, 80, 30}));
    EXPECT_FALSE(go.Enabled());
    EXPECT_EQ(go.Color(), lcl::clRed);
    EXPECT_EQ(go.TabOrder(), 2);
    EXPECT_EQ(go.Font().Name(), "Ubuntu");
    // The layout gives -17, and the font reports 17.
    EXPECT_EQ(go.Font().Height(), 17);
    EXPECT_EQ(go.Font().Color(), lcl::clBlue);
    EXPECT_TRUE(go.Font().Bold());
    EXPECT_TRUE(go.OnDblClick && go.OnExit && go.OnKeyPress);
    // Calling the bound OnClick directly shows that it is the Clicked handler: the counter goes
    // from 0 to 1.
    go.OnClick(&go);
    EXPECT_EQ(clicks_, 1);

    auto& edit = field<lcl::TEdit>("Field");
    // Text=12345 comes before MaxLength=3 in the section, yet only 123 remains, so the limit holds
    // whatever the order of the lines.
    EXPECT_EQ(edit.Text(), "123");
    EXPECT_EQ(edit.MaxLength(), 3);
    EXPECT_TRUE(edit.ReadOnly());
    EXPECT_EQ(edit.Alignment(), lcl::TAlignment::taCenter);
    EXPECT_FALSE(edit.Visible());
    EXPECT_TRUE(edit.OnChange);

    auto& choice = field<lcl::TComboBox>("Choice");
    // With Sorted=True, Items b;a;c become a, b, c, and ItemIndex=1 then selects b in the sorted
    // list.
    EXPECT_EQ(choice.Items(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(choice.Text(), "b");
    EXPECT_TRUE(choice.OnChange && choice.OnGetItems);
    auto& name = field<lcl::TComboBox>("Name");
    EXPECT_EQ(name.Text(), "Pa") << "an editable box by default, its length bounded";

    auto& bar = field<lcl::TTrackBar>("Bar");
    EXPECT_EQ(bar.Position(), 5);
    GtkAdjustment* range = gtk_range_get_adjustment(bar.Range());
    // Min=2, Max=9 and PageSize=3 reach the GTK adjustment as its lower bound, upper bound and
    // page increment.
    EXPECT_EQ((std::array{gtk_adjustment_get_lower(range), gtk_adjustment_get_upper(range),
                          gtk_adjustment_get_page_increment(range)}),
              (std::array{2.0, 9.0, 3.0}));
    EXPECT_TRUE(bar.OnChange);

    auto& clock = field<lcl::TTimer>("Clock");
    EXPECT_FALSE(clock.Enabled());
    EXPECT_EQ(clock.Interval(), 250u);
    EXPECT_TRUE(clock.OnTimer);

    auto& text = field<lcl::TLabel>("Text");
    EXPECT_EQ(text.Caption(), "Bonjour");
    // AutoSize=False keeps the given width of 120 instead of one fitted to the caption.
    EXPECT_EQ(text.Width(), 120) << "not sized to its caption";

    auto& ring = field<lcl::TShape>("Ring");
    // Two pixels in from the shape's top-left corner lie outside the ellipse, so the lime colour
    // of the form shows through there.
    const GdkRectangle r = harness::ScreenRect(ring);
    EXPECT_EQ(harness::ScreenPixel(r.x + 2, r.y + 2), lcl::clLime)
        << "an ellipse leaves its corners";

    const auto& left = field<lcl::TButton>("Left");
    const auto& right = field<lcl::TButton>("Right");
    // The panel is 202 by 42. The first child sits at 5,5 and is 42-5-5=32 high. Two homogeneous
    // children 91 wide with spacing 10 put the second at 5+91+10=106, and 106+91+5=202 fills the
    // width.
    EXPECT_EQ((std::array{left.Left(), left.Top(), left.Width(), left.Height()}),
              (std::array{5, 5, 91, 32}));
    EXPECT_EQ((std::array{right.Left(), right.Width()}), (std::array{106, 91}));
    // Parent=Bare puts the group box directly in the form.
    EXPECT_EQ(field<lcl::TGroupBox>("Frame").Parent(), &form());

    auto& quit = field<lcl::TMenuItem>("Quit");
    EXPECT_EQ(quit.Caption(), "Quitter");
    // Click() on the nested menu item runs Clicked, which takes the count from 1 to 2.
    quit.Click();
    EXPECT_EQ(clicks_, 2);
    // The nested item's widget sits in File's submenu, so Parent=File built a submenu under File.
    EXPECT_EQ(gtk_menu_item_get_submenu(GTK_MENU_ITEM(field<lcl::TMenuItem>("File").Item())),
              gtk_widget_get_parent(quit.Item()));
}

// Each case loads into a fresh window and expects the loader's error text. That text names the
// component and the property, class, handler, event or parent the loader could not use.
TEST_F(Layout, WhatAClassDoesNotKnowIsAnErrorNamingIt) {
    struct Case {
        const char* what;
        std::string components;
        std::string message;
    };
    // Every message starts with the class of the root window that the head section of failure()
    // declares.
    const std::string prefix = "Layout TBareForm: ";
    for (const Case& c : std::initializer_list<Case>{
             {"an unknown property", "[Field]\nClass=TEdit\nBogus=1\n",
              "Field has no property Bogus=1"},
             {"a property of another class", "[Go]\nClass=TBitBtn\nMaxLength=3\n",
              "Go has no property MaxLength=3"},
             {"a control's property on a component", "[Clock]\nClass=TTimer\nLeft=3\n",
              "Clock has no property Left=3"},
             {"an unknown class", "[Memo]\nClass=TMemo\n", "unknown class TMemo of Memo"},
             {"an unknown handler", "[Go]\nClass=TButton\nOnClick=Nowhere\n",
              "unknown handler Nowhere"},
             {"an event the class lacks", "[Text]\nClass=TLabel\nOnChange=Clicked\n",
              "Text has no event OnChange for Clicked"},
             {"a handler that does not fit", "[Field]\nClass=TEdit\nOnKeyPress=Clicked\n",
              "Field has no event OnKeyPress for Clicked"},
             {"a parent that holds no controls",
              "[Field]\nClass=TEdit\nParent=Bare\n\n[Other]\nClass=TEdit\nParent=Field\n",
              "Other cannot go into Field"},
             {"a component that takes no parent", "[Clock]\nClass=TTimer\nParent=Bare\n",
              "Clock cannot go into Bare"},
             {"a menu item in a control", "[Item]\nClass=TMenuItem\nParent=Bare\n",
              "Item cannot go into Bare"},
         }) {
        SCOPED_TRACE(c.what);
        // failure() returns an empty string when the layout loads, and that never equals a
        // prefixed message, so a load that succeeds fails the case.
        EXPECT_EQ(failure(c.components), prefix + c.message);
    }
}

// Each property is given the value zz, which none of them can read. The message must name both the
// key and the quoted value.
TEST_F(Layout, AValueThatDoesNotReadIsAnErrorNamingItsProperty) {
    struct Case {
        const char* className;
        std::string key;
    };
    for (const Case& c : std::initializer_list<Case>{{"TEdit", "MaxLength"},
                                                     {"TEdit", "ReadOnly"},
                                                     {"TEdit", "Color"},
                                                     {"TEdit", "Alignment"},
                                                     {"TEdit", "Font.Style"},
                                                     {"TTrackBar", "TickMarks"},
                                                     {"TPanel", "ChildSizing.Layout"},
                                                     {"TPanel", "ChildSizing.ControlsPerLine"}}) {
        SCOPED_TRACE(c.key);
        const std::string message = failure(std::string("[Thing]\nClass=") + c.className + "\n" +
                                            c.key + "=zz\n");
        // Only containment is checked, so the wording around the key and the value is free to
        // differ between property types.
        EXPECT_NE(message.find(c.key), std::string::npos) << message;
        EXPECT_NE(message.find("\"zz\""), std::string::npos) << message;
    }
}
