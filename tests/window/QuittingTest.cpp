// The two ways out that record the game first: "Quitter" in the menu and the
// window manager's close. Each test runs in a process of its own.
#include "ReadOnlyFolder.h"
#include "Recording.h"
#include "lcl/Application.h"

using namespace Unit1;
using namespace recording;

namespace {

// Each test starts from Lina's file written and loaded, then an unrecorded level-7 game worth 6
// points, so every way out has a result to write.
class Quitting : public Recording {
protected:
    void SetUp() override {
        Recording::SetUp();
        // choose comes first because it writes the file and loads the lists; levelGame then sets
        // the game fields and marks the game unrecorded.
        choose("Lina", kLinaFile);
        levelGame(7, 6);
    }
    // Builds the file expected after one recording: the level line given, the older result kept,
    // then today's date joined directly to the new line. For example, linaWith("8", " -> Niveau 7
    // ...") puts 8 on the second line and "<today> -> Niveau 7 ..." last.
    std::string linaWith(const std::string& level, const std::string& line) {
        return "Ton niveau :\n" + level + "\nTes résultats :\n" + kOlder + "\n" + today() + line +
               "\n";
    }
    // A mapped widget is on screen, so this tells whether a refused close left the window up for
    // another try.
    bool windowShown() { return gtk_widget_get_mapped(form().Handle()); }
};

}  // namespace

// The menu path writes the short form "Niveau 7 (C)". The 6 points raise the level from 7 to 8,
// the score is cleared and the application is told to end.
TEST_F(Quitting, MenuQuitterRecordsTheFormOfAGamesEndAndEnds) {
    form().MenuItem4->Click();
    EXPECT_EQ(ReadBytes(pupilFile("Lina")), linaWith("8", " -> Niveau 7 (C) 0 à 99 : 6 point(s)."));
    EXPECT_EQ(score, 0);
    EXPECT_TRUE(lcl::Application->Terminated());
}

// While the folder is read-only the command shows one error, does not end and leaves the file's
// bytes alone. After the scope, with writing allowed again, the same game is recorded and the
// program ends.
TEST_F(Quitting, MenuQuitterThatCannotRecordLeavesTheProgramRunning) {
    {
        ReadOnlyFolder readOnly(folder_ + "/Eleves/KOLVAN");
        form().MenuItem4->Click();
        EXPECT_EQ(errors_.size(), 1u);
        EXPECT_FALSE(lcl::Application->Terminated());
        EXPECT_EQ(ReadBytes(pupilFile("Lina")), kLinaFile);
    }
    form().MenuItem4->Click();
    EXPECT_EQ(ReadBytes(pupilFile("Lina")), linaWith("8", " -> Niveau 7 (C) 0 à 99 : 6 point(s)."));
    EXPECT_TRUE(lcl::Application->Terminated());
}

// The close writes the longer form with direction and operator. The doubled spaces come from the
// padded texteSens and texteOperateur that levelGame sets.
TEST_F(Quitting, WindowManagerCloseRecordsTheCloseFormAndEnds) {
    harness::CloseByWindowManager(form());
    EXPECT_EQ(ReadBytes(pupilFile("Lina")),
              linaWith("8", " -> Niveau 7 ->  Suites croissantes -> (+2)  de 0 à 99 : 6 point(s)."));
    EXPECT_TRUE(lcl::Application->Terminated());
}

// A refused close must keep the window mapped and the program running. The next close, once
// writing works, records and ends.
TEST_F(Quitting, ACloseThatCannotRecordKeepsTheWindowAndTheNextTriesAgain) {
    {
        ReadOnlyFolder readOnly(folder_ + "/Eleves/KOLVAN");
        harness::CloseByWindowManager(form());
        EXPECT_EQ(errors_.size(), 1u);
        EXPECT_FALSE(lcl::Application->Terminated());
        EXPECT_TRUE(windowShown());
        EXPECT_EQ(ReadBytes(pupilFile("Lina")), kLinaFile);
    }
    harness::CloseByWindowManager(form());
    EXPECT_EQ(ReadBytes(pupilFile("Lina")),
              linaWith("8", " -> Niveau 7 ->  Suites croissantes -> (+2)  de 0 à 99 : 6 point(s)."));
    EXPECT_TRUE(lcl::Application->Terminated());
}
