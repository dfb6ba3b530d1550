// The row of cells on the real window: made, laid out, typed into, emptied
// and destroyed.
#include <gdk/gdkkeysyms.h>

#include "Harness.h"

using namespace Unit1;

namespace {

// Past the start-up pause, whose end would otherwise fill the row made by
// hand with a row of its own.
class Cells : public harness::Game {
protected:
    // A row of n cells, shown as during a game.
    void makeRow(int n) {
        nbCases = n;
        form().Entree->Hide();
        form().GroupBox1->Show();
        form().miseEnPlace(n);
        form().Panel1->Show();
        harness::Pump();
    }
};

}  // namespace

TEST_F(Cells, CreationSettings) {
    police = "Liberation Serif";
    makeRow(5);
    for (int i = 1; i <= 5; ++i) {
        lcl::TEdit* c = cell(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Name(), "CaEdit" + std::to_string(i));
        EXPECT_EQ(c->Parent(), form().Panel1);
        EXPECT_EQ(c->Owner(), &form());
        EXPECT_EQ(c->Color(), lcl::clWhite);
        EXPECT_EQ(c->Font().Name(), "Liberation Serif");
        EXPECT_EQ(c->Font().Size(), 42);
        EXPECT_EQ(c->Alignment(), lcl::TAlignment::taCenter);
        EXPECT_EQ(c->MaxLength(), 3);
        EXPECT_EQ(c->Text(), std::to_string(i));
        EXPECT_FALSE(c->ReadOnly());
        if (i > 1) {
            EXPECT_GT(c->Left(), cell(i - 1)->Left());
        }
    }
    EXPECT_EQ(form().DynEdit, cell(5));
    EXPECT_EQ(valeurs.size(), 5u);
    EXPECT_EQ(form().FindComponent("caedit3"), cell(3));
}

// Margins and gaps of 4 pixels inside the panel's one-pixel bevel; equal
// widths to within the one pixel that does not divide evenly.
TEST_F(Cells, RowFillsThePanel) {
    for (int n : {5, 8}) {
        makeRow(n);
        const lcl::TPanel& panel = *form().Panel1;
        EXPECT_EQ(cell(1)->Left(), 1 + 4);
        EXPECT_EQ(cell(n)->Left() + cell(n)->Width(), panel.Width() - 1 - 4);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(cell(i)->Top(), 1 + 4);
            EXPECT_EQ(cell(i)->Height(), panel.Height() - 2 - 8);
            EXPECT_LE(std::abs(cell(i)->Width() - cell(1)->Width()), 1);
            if (i > 1) {
                EXPECT_EQ(cell(i)->Left(), cell(i - 1)->Left() + cell(i - 1)->Width() + 4);
            }
            GdkRectangle shown = harness::ScreenRect(*cell(i));
            GdkRectangle inPanel = harness::ScreenRect(panel);
            EXPECT_EQ(shown.x - inPanel.x, cell(i)->Left()) << "placed on screen as laid out";
            EXPECT_EQ(shown.width, cell(i)->Width());
        }
        form().effacerCases(n);
    }
    makeRow(5);
    form().Panel1->SetWidth(500);
    EXPECT_EQ(cell(5)->Left() + cell(5)->Width(), 500 - 1 - 4) << "follows the panel's width";
}

// Typed for real into a row of 8: the digit filter and the size rule.
TEST_F(Cells, TypingFiltersKeysAndSizesTheFont) {
    makeRow(8);
    lcl::TEdit& c = *cell(2);
    c.SetText("");
    harness::Focus(c);
    struct Step {
        std::string keys, text;
        int size;
    };
    const Step steps[] = {
        {"a -,", "", 39},   // letters, a blank, a minus sign and a comma are dropped
        {"7", "7", 47},     {"2", "72", 39},  {"0", "720", 32},
        {"5", "720", 32},   // a fourth digit is refused
        {"\r", "720", 32},  // Return passes and does nothing
        {"\b\b", "7", 47},  {"\b", "", 47},   // an emptied cell keeps its size
    };
    for (const Step& s : steps) {
        harness::Type(s.keys);
        EXPECT_EQ(c.Text(), s.text) << "after \"" << s.keys << "\"";
        EXPECT_EQ(c.Font().Size(), s.size) << "after \"" << s.keys << "\"";
    }
    harness::PressKeypadDigit(4);
    EXPECT_EQ(c.Text(), "4") << "keypad digits pass";
}

TEST_F(Cells, PastedTextIsTakenUnfilteredUpToThreeCharacters) {
    makeRow(5);
    lcl::TEdit& c = *cell(1);
    c.SetText("");
    harness::Focus(c);
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "a-9xyz", -1);
    harness::Paste();
    EXPECT_EQ(c.Text(), "a-9");
    EXPECT_EQ(c.Font().Size(), 35);

    c.SetText("1234");
    EXPECT_EQ(c.Text(), "123");
}

TEST_F(Cells, DoubleClickEmptiesAnOpenCellOnly) {
    makeRow(5);
    cell(1)->SetColor(couleurDonnee);
    cell(1)->SetReadOnly(true);
    cell(2)->SetColor(lcl::clRed);
    cell(3)->SetColor(lcl::clLime);
    for (int i = 1; i <= 3; ++i) harness::ClickCentre(*cell(i), 2);
    EXPECT_EQ(cell(1)->Text(), "1");
    EXPECT_EQ(cell(1)->Color(), couleurDonnee);
    for (int i : {2, 3}) {
        EXPECT_EQ(cell(i)->Text(), "") << i;
        EXPECT_EQ(cell(i)->Color(), lcl::clWhite) << i;
        EXPECT_EQ(cell(i)->Font().Size(), 42) << i;
    }
}

TEST_F(Cells, DestroyingHidesVerifierOnlyWhenACellGoes) {
    makeRow(5);
    form().BitBtn6->Show();
    form().effacerCases(0);
    EXPECT_TRUE(form().BitBtn6->Visible());
    EXPECT_NE(cell(1), nullptr);
    form().effacerCases(5);
    EXPECT_FALSE(form().BitBtn6->Visible());
    EXPECT_EQ(cell(1), nullptr);
    EXPECT_EQ(form().Panel1->ControlCount(), 0);
    EXPECT_EQ(nbCases, 5) << "the count stays";
    form().calibrer("CaEdit");
    form().effacerCases(5);  // every cell already gone: nothing happens
}

TEST_F(Cells, CalibrerSizesEveryCellByItsText) {
    makeRow(6);
    const char* texts[] = {"", "1", "12", "123", "7", "99"};
    for (int i = 1; i <= 6; ++i) cell(i)->SetText(texts[i - 1]);
    for (int i = 1; i <= 6; ++i) cell(i)->Font().SetSize(10);
    form().calibrer("CaEdit");
    const int sizes[] = {10, 49, 41, 34, 49, 41};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(cell(i)->Font().Size(), sizes[i - 1]) << i;
}
