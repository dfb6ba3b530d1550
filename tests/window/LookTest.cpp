// What the pupil sees in each state of the window: every control in its
// place, in its colours and in its font, every text whole. Each state is
// saved as a screenshot. The same holds under the themes a desktop names
// (tests/with-desktop-theme runs these tests under them).
#include <gdk/gdkkeysyms.h>

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "Harness.h"

using namespace Unit1;

namespace {

class Look : public harness::Game {
protected:
    // The text cursor stays drawn, so that two pictures of a focused field
    // are alike.
    void SetUp() override {
        Game::SetUp();
        g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", FALSE, nullptr);
    }
    void TearDown() override {
        g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", TRUE, nullptr);
        Game::TearDown();
    }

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
        expectPlaces(state);
        expectAsWithGtksDefaultTheme(state);
    }

    // The client area, where the controls are, shows the same pixels under
    // the desktop's theme as under GTK's default theme: every part of every
    // control in the same place, size and colours.
    void expectAsWithGtksDefaultTheme(const std::string& state) {
        GtkSettings* settings = gtk_settings_get_default();
        g_autofree gchar* named = nullptr;
        g_object_get(settings, "gtk-theme-name", &named, nullptr);
        const std::string desktops = named ? named : "";
        const char* plain = G_PARAM_SPEC_STRING(g_object_class_find_property(
            G_OBJECT_GET_CLASS(settings), "gtk-theme-name"))->default_value;
        if (desktops == plain) return;
        auto inForce = [settings](const char* theme) {
            g_object_set(settings, "gtk-theme-name", theme, nullptr);
            harness::Pump(50);
        };
        const std::vector<guchar> themed = clientPixels();
        inForce(plain);
        const std::vector<guchar> unthemed = clientPixels();
        harness::SaveScreenshot(form(), state + "-" + plain);
        inForce(desktops.c_str());
        EXPECT_TRUE(themed == unthemed) << "the controls under " << desktops << " in state "
                                        << state << " look otherwise than under " << plain;
    }

    std::vector<guchar> clientPixels() {
        harness::Pump();
        GdkWindow* client = form().ClientWidget()->window;
        int x = 0, y = 0, w = 0, h = 0;
        gdk_window_get_origin(client, &x, &y);
        gdk_drawable_get_size(client, &w, &h);
        GdkPixbuf* shot = gdk_pixbuf_get_from_drawable(
            nullptr, gdk_get_default_root_window(), gdk_colormap_get_system(), x, y, 0, 0, w, h);
        const guchar* pixels = gdk_pixbuf_get_pixels(shot);
        std::vector<guchar> rows;
        for (int row = 0; row < h; ++row) {
            const guchar* start = pixels + row * gdk_pixbuf_get_rowstride(shot);
            rows.insert(rows.end(), start, start + w * gdk_pixbuf_get_n_channels(shot));
        }
        g_object_unref(shot);
        return rows;
    }

    // Opens a drop-down box's list with its arrow and marks an item with the
    // keyboard, the pointer off the list, which follows it.
    void dropDown(lcl::TComboBox& box) {
        const GdkRectangle r = harness::ScreenRect(box);
        harness::Click(r.x + r.width - 8, r.y + r.height / 2);
        harness::MovePointer(1279, 1023);
        harness::PressKey(GDK_Down);
        harness::Pump(100);
    }

    // Texts drawn in their font's colour, or in GTK's own black where the
    // layout gives none: their strokes show it.
    void expectTextColours(const std::string& state,
                           std::initializer_list<const lcl::TControl*> controls) {
        for (const lcl::TControl* c : controls) {
            const auto colours = harness::ColoursOf(*c);
            const lcl::TColor colour = c->Font().Color();
            const auto shown = colours.find(colour == lcl::clDefault ? lcl::clBlack : colour);
            EXPECT_TRUE(shown != colours.end() && shown->second >= 5)
                << "the text of " << c->Name() << " in state " << state;
        }
    }

    // Every windowed control on the screen stands where the layout puts it
    // in its parent's area, at its size.
    void expectPlaces(const std::string& state) {
        for (lcl::TComponent* component : form().Components()) {
            auto* c = dynamic_cast<lcl::TWinControl*>(component);
            if (!c || !harness::OnScreen(c->Handle()) ||
                dynamic_cast<lcl::TGroupBox*>(c->Parent()))
                continue;
            GdkPoint at{}, area{};
            gdk_window_get_origin(c->Handle()->window, &at.x, &at.y);
            gdk_window_get_origin(c->Parent()->ClientWidget()->window, &area.x, &area.y);
            int w = 0, h = 0;
            gdk_drawable_get_size(c->Handle()->window, &w, &h);
            EXPECT_EQ((std::array{at.x - area.x, at.y - area.y, w, h}),
                      (std::array{c->Left(), c->Top(), c->Width(), c->Height()}))
                << c->Name() << " in state " << state;
        }
    }
};

}  // namespace

TEST_F(Look, EveryColourShowsInEveryState) {
    TForm1& f = form();
    expectColours("E", {{&f, f.Color(), {2, 25 + 200}},
                        {f.Entree, 0xFFDDDD, {15, 145}},
                        {f.ListBox1, 0xCFFFD0},
                        {f.Edit2, 0xEDEEFC},
                        {f.BitBtn1, 0xFDC5F0}});
    harness::ClickCentre(*f.ComboBox1);  // the text that the focus selected, unselected
    expectTextColours("E", {f.ComboBox1, f.Edit2, f.Button5});
    // The lines of a pupil's file, as the choice of the pupil shows them.
    f.ListBox1->SetItems(std::vector<std::string>{"Ton niveau :", "3", "Tes résultats :",
                                                  "5-3-12 -> Niveau 2 (C) 0 à 99 : 6 point(s)."});
    expectColours("E-lines", {{f.ListBox1, 0xCFFFD0}});
    expectTextColours("E-lines", {f.ListBox1});

    choosePupil("Lina", 1);
    play();
    // The clock held back, so that two pictures of the gauge are alike.
    f.Timer2->SetInterval(3600000);
    expectColours("R", {{f.gauge, 0xAA10AA}, {f.GroupBox1, f.Color()}, {f.Shape3, lcl::clWhite}});
    expectTextColours("R", {f.BitBtn8});

    start();
    std::vector<int> open;
    lcl::TEdit* given = nullptr;
    for (int i = 1; i <= nbCases; ++i) {
        if (cell(i)->Color() == couleurDonnee) given = cell(i);
        else open.push_back(i);
    }
    ASSERT_NE(given, nullptr);
    ASSERT_GE(open.size(), 2u);
    expectColours("P", {{f.Panel1, 0x370099, {2, 2}},
                        {cell(open.back()), lcl::clWhite},
                        {given, couleurDonnee}});
    expectTextColours("P", {f.BitBtn6, given});

    // One open cell right and one wrong, as "Vérifier" finds them.
    lcl::TEdit* right = cell(open.front());
    lcl::TEdit* wrong = cell(open.back());
    harness::Focus(*right);
    harness::Type(std::to_string(valeurs[size_t(open.front() - 1)]));
    harness::Focus(*wrong);
    harness::Type(std::to_string(valeurs[size_t(open.back() - 1)] + 1));
    check();
    expectColours("P-checked", {{right, lcl::clLime}, {wrong, lcl::clRed}, {given, couleurDonnee}});
    expectTextColours("P-checked", {right, wrong, given});

    openParameters();
    expectColours("Q", {{f.Param, 0xF72483, {500, 200}},
                        {f.Shape1, lcl::clWhite},
                        {f.Shape2, lcl::clWhite},
                        {f.ComboBox2, 0xFFFEEA},
                        {f.ComboBox3, 0xFFEAFF},
                        {f.Edit3, lcl::clWhite},
                        {f.Edit4, 0xFFFFDD},
                        {f.ComboBox4, 0xFFEAFF}});
    expectTextColours("Q", {f.ComboBox2, f.ComboBox3, f.Edit3, f.Edit4, f.ComboBox4, f.BitBtn10,
                            f.BitBtn7, f.BitBtn5});
    for (lcl::TComboBox* box : {f.ComboBox3, f.ComboBox4}) {
        dropDown(*box);
        expectColours("Q-" + box->Name() + "-open", {});
        harness::PressKey(GDK_Escape);
    }
    changeNothing();

    endGame();
    expectColours("F", {{f.Fini, 0x00AA30, {20, 20}}, {f.BitBtn2, 0x4CF5B1}, {f.BitBtn3, 0xFDC5F0}});
    expectTextColours("F", {f.BitBtn2, f.BitBtn3, f.BitBtn4});
}

namespace {

void forEachWidget(GtkWidget* widget, const std::function<void(GtkWidget*)>& f) {
    f(widget);
    if (!GTK_IS_CONTAINER(widget)) return;
    struct Walk {
        const std::function<void(GtkWidget*)>& f;
    } walk{f};
    gtk_container_forall(GTK_CONTAINER(widget), [](GtkWidget* child, gpointer data) {
        forEachWidget(child, static_cast<Walk*>(data)->f);
    }, &walk);
}

// Whether the theme in force draws a widget by an engine of its own, as it
// does in any program.
bool themesEngine(GtkWidget* widget) {
    return G_OBJECT_TYPE(widget->style) != GTK_TYPE_STYLE;
}
bool themesEngine(const char* className, GType type) {
    GtkStyle* style = gtk_rc_get_style_by_paths(gtk_settings_get_default(), className, className,
                                                type);
    return style && G_OBJECT_TYPE(style) != GTK_TYPE_STYLE;
}

}  // namespace

// Every part of every control is drawn by GTK itself, not by the engine of
// the desktop's theme; the menus are drawn as the theme draws them.
TEST_F(Look, ControlsKeepGtksOwnDrawingAndTheMenusTheThemes) {
    choosePupil("Lina", 1);
    play();
    start();
    openParameters();
    auto expectGtksOwn = [](GtkWidget* widget) {
        forEachWidget(widget, [](GtkWidget* w) {
            EXPECT_FALSE(themesEngine(w)) << G_OBJECT_TYPE_NAME(w);
        });
    };
    expectGtksOwn(form().ClientWidget());
    // The lists that drop down, in windows of their own.
    for (lcl::TComboBox* box : {form().ComboBox3, form().ComboBox4}) {
        dropDown(*box);
        int lists = 0;
        g_autoptr(GList) windows = gtk_window_list_toplevels();
        for (GList* w = windows; w; w = w->next)
            if (w->data != form().Handle() && gtk_widget_get_mapped(GTK_WIDGET(w->data))) {
                expectGtksOwn(gtk_bin_get_child(GTK_BIN(w->data)));
                ++lists;
            }
        EXPECT_EQ(lists, 1) << "the list of " << box->Name() << " is open";
        harness::PressKey(GDK_Escape);
    }
    EXPECT_EQ(themesEngine(form().MainMenu1->Bar()), themesEngine("GtkMenuBar", GTK_TYPE_MENU_BAR));

    GtkWidget* fichier = form().MenuItem3->Item();
    GdkPoint bar{};
    gdk_window_get_origin(fichier->window, &bar.x, &bar.y);
    harness::Click(bar.x + fichier->allocation.x + 5, bar.y + fichier->allocation.y + 5);
    harness::Pump(100);
    harness::SaveScreenshot(form(), "menu");
    EXPECT_TRUE(gtk_widget_get_mapped(form().MenuItem5->Item())) << "the menu is open";
    EXPECT_EQ(themesEngine(form().MenuItem5->Item()),
              themesEngine("GtkMenuItem", GTK_TYPE_MENU_ITEM));
    harness::PressKey(GDK_Escape);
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

namespace {

// The face that Pango draws for a control's font.
PangoFontDescription* drawnFace(const lcl::TFont& font) {
    PangoContext* context = gdk_pango_context_get();
    PangoFontDescription* asked = font.Describe();
    PangoFont* loaded = pango_context_load_font(context, asked);
    PangoFontDescription* drawn = pango_font_describe(loaded);
    g_object_unref(loaded);
    pango_font_description_free(asked);
    g_object_unref(context);
    return drawn;
}

void forEachComponent(lcl::TComponent& owner, const std::function<void(lcl::TComponent&)>& f) {
    for (lcl::TComponent* c : owner.Components()) f(*c);
}

}  // namespace

// "Ubuntu" and "UnBatang" are drawn in their own faces, bold where asked;
// "Times New Roman" in its metric twin.
TEST_F(Look, FontsNamedByTheLayoutAreTheFacesDrawn) {
    const std::map<std::string, std::string> drawnFamily = {
        {"ubuntu", "Ubuntu"}, {"unbatang", "UnBatang"}, {"times new roman", "Liberation Serif"}};
    int checked = 0;
    forEachComponent(form(), [&](lcl::TComponent& c) {
        auto* control = dynamic_cast<lcl::TControl*>(&c);
        if (!control || control->Font().Name().empty()) return;
        gchar* folded = g_ascii_strdown(control->Font().Name().c_str(), -1);
        const std::string name = folded;
        g_free(folded);
        ASSERT_TRUE(drawnFamily.count(name)) << control->Name() << ": " << name;
        PangoFontDescription* drawn = drawnFace(control->Font());
        EXPECT_EQ(pango_font_description_get_family(drawn), drawnFamily.at(name))
            << control->Name();
        EXPECT_EQ(pango_font_description_get_weight(drawn) >= PANGO_WEIGHT_BOLD,
                  control->Font().Bold())
            << control->Name();
        pango_font_description_free(drawn);
        ++checked;
    });
    EXPECT_GT(checked, 30);
}

namespace {

bool overlap(const GdkRectangle& a, const GdkRectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class Captions : public harness::Game {
protected:
    // Every word of every label lies clear of the windowed controls beside
    // it, which would hide it: a label's blanks may leave room for them.
    void expectLabelsClear(const std::string& state) {
        forEachComponent(form(), [&](lcl::TComponent& c) {
            auto* label = dynamic_cast<lcl::TLabel*>(&c);
            if (!label || label->Caption().empty() || !label->Parent() ||
                !harness::OnScreen(label->Parent()->ClientWidget()))
                return;
            for (const GdkRectangle& word : words(*label))
                for (lcl::TControl* sibling : label->Parent()->Controls()) {
                    // The panels cover whole parts of the window by design.
                    if (!sibling->IsWindowed() || !sibling->Visible() ||
                        dynamic_cast<lcl::TWinControl*>(sibling)->ClientWidget())
                        continue;
                    GdkRectangle r{sibling->Left(), sibling->Top(), sibling->Width(),
                                   sibling->Height()};
                    EXPECT_FALSE(overlap(word, r))
                        << state << ": a word of " << label->Name() << " lies under "
                        << sibling->Name();
                }
        });
    }

    // The places of a label's words, in its parent's coordinates.
    std::vector<GdkRectangle> words(const lcl::TLabel& label) {
        PangoContext* context = gdk_pango_context_get();
        PangoLayout* layout = pango_layout_new(context);
        PangoFontDescription* desc = label.Font().Describe();
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        const std::string text = label.Caption();
        pango_layout_set_text(layout, text.c_str(), int(text.size()));
        std::vector<GdkRectangle> found;
        auto blank = [](char ch) { return ch == ' ' || ch == '\r' || ch == '\n'; };
        for (size_t i = 0; i < text.size();) {
            if (blank(text[i])) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < text.size() && !blank(text[end])) ++end;
            PangoRectangle first, last;
            pango_layout_index_to_pos(layout, int(i), &first);
            const char* lastChar = g_utf8_prev_char(text.c_str() + end);
            pango_layout_index_to_pos(layout, int(lastChar - text.c_str()), &last);
            const int x0 = PANGO_PIXELS(first.x), x1 = PANGO_PIXELS(last.x + last.width);
            found.push_back({label.Left() + x0, label.Top() + PANGO_PIXELS(first.y), x1 - x0,
                             PANGO_PIXELS(first.height)});
            i = end;
        }
        g_object_unref(layout);
        g_object_unref(context);
        return found;
    }

    // Every caption of a button and every text of a field that is on the
    // screen is whole: none is cut at the widget's edges.
    void expectShownTextsWhole(const std::string& state) {
        harness::Pump();
        forEachWidget(form().Handle(), [&](GtkWidget* w) {
            if (!harness::OnScreen(w)) return;
            const std::string owner = lcl::TWinControl::OfWidget(w)->Name();
            if (GTK_IS_LABEL(w) && GTK_IS_BUTTON(gtk_widget_get_parent(w))) {
                // A label is drawn clipped to its place in the button.
                int x = 0, y = 0;
                gtk_label_get_layout_offsets(GTK_LABEL(w), &x, &y);
                PangoRectangle ink;
                pango_layout_get_pixel_extents(gtk_label_get_layout(GTK_LABEL(w)), &ink, nullptr);
                const GtkAllocation& place = w->allocation;
                EXPECT_TRUE(x + ink.x >= place.x && y + ink.y >= place.y &&
                            x + ink.x + ink.width <= place.x + place.width &&
                            y + ink.y + ink.height <= place.y + place.height)
                    << state << ": the caption of " << owner << " is cut";
            }
            if (GTK_IS_ENTRY(w)) {
                int textWidth = 0, areaWidth = 0;
                pango_layout_get_pixel_size(gtk_entry_get_layout(GTK_ENTRY(w)), &textWidth,
                                            nullptr);
                gdk_drawable_get_size(GTK_ENTRY(w)->text_area, &areaWidth, nullptr);
                EXPECT_LT(textWidth, areaWidth)
                    << state << ": the text of " << owner << " is cut";
            }
        });
    }

    void expectWhole(const std::string& state) {
        harness::SaveScreenshot(form(), state);
        expectLabelsClear(state);
        expectShownTextsWhole(state);
    }
};

}  // namespace

TEST_F(Captions, EveryTextShowsWholeInEveryState) {
    expectWhole("E");
    choosePupil("Lina", 1);
    play();
    expectWhole("R");
    start();
    expectWhole("P");
    openParameters();
    expectWhole("Q");
    changeNothing();
    endGame();
    expectWhole("F");
}
