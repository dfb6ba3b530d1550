// Recording a game: the rule that decides whether a line is written, the
// level's rise, the file rewritten whole, and the failures that must leave
// the pupil's history and the game as they were.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "ReadOnlyFolder.h"
#include "Recording.h"
#include "SmallDisk.h"
#include "UnprivilegedUser.h"
#include "lcl/Guard.h"
#include "rtl/SafeRewrite.h"

namespace fs = std::filesystem;
using namespace Unit1;
using namespace recording;

namespace {

// Everything below the data folder, file by file.
std::map<std::string, Snapshot> DataFolder() {
    // "Eleves" is relative, so the walk follows the working directory that the disk tests change.
    // A folder maps to a Snapshot holding "folder", so a folder that appears or vanishes changes
    // the map.
    std::map<std::string, Snapshot> found;
    for (const auto& entry : fs::recursive_directory_iterator("Eleves"))
        found[entry.path()] = entry.is_directory() ? Snapshot{"folder"} : SnapshotOf(entry.path());
    return found;
}

// One case of the recording rule: the kind of game, the level and points before, the text after
// the date, and the level expected both in the file and in niveau.
struct RuleCase {
    const char* name;
    bool individual;
    std::int32_t level;
    std::int32_t points;
    std::string line;  // after the date
    std::int32_t levelAfter;
};

// gtest prints the case by its name.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class RecordingRule : public Recording, public ::testing::WithParamInterface<RuleCase> {};

}  // namespace

// niveau is set after the game setup because individualGame keeps the level that choose read.
TEST_P(RecordingRule, AddsTheLineAndRaisesTheLevelAfterAGoodLevelGame) {
    const RuleCase& c = GetParam();
    choose("Lina", kLinaFile);
    if (c.individual) individualGame(c.points);
    else levelGame(c.level, c.points);
    niveau = c.level;
    // After one recording, the score is 0, dejaEnregistre is 1, and no message or error appears.
    form().sauveResultat();
    EXPECT_EQ(ReadBytes(pupilFile("Lina")), "Ton niveau :\n" + std::to_string(c.levelAfter) +
                                               "\nTes résultats :\n" + kOlder + "\n" + today() +
                                               c.line + "\n");
    EXPECT_EQ(niveau, c.levelAfter);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(dejaEnregistre, 1);
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(errors_.empty());
}

// The cases bracket the threshold (5 points keep 7, 6 raise it to 8). They show there is no cap at
// 52. At 2147483647 with 6 points the level stays put instead of overflowing. An individual game
// with 12 points writes the form without a level and does not rise.
INSTANTIATE_TEST_SUITE_P(
    Games, RecordingRule,
    ::testing::Values(
        RuleCase{"FivePointsKeepTheLevel", false, 7, 5, " -> Niveau 7 (C) 0 à 99 : 5 point(s).", 7},
        RuleCase{"SixPointsRaiseIt", false, 7, 6, " -> Niveau 7 (C) 0 à 99 : 6 point(s).", 8},
        RuleCase{"NoLimitAbove52", false, 52, 9, " -> Niveau 52 (C) 0 à 99 : 9 point(s).", 53},
        RuleCase{"NoRiseBeyondTheLargestReadableLevel", false, 2147483647, 6,
                 " -> Niveau 2147483647 (C) 0 à 99 : 6 point(s).", 2147483647},
        RuleCase{"IndividualGamesDoNotRaise", true, 7, 12,
                 " ->  Suites décroissantes -> (- 2)  de 10 à 60 : 12 point(s).", 7}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

using RecordingTest = Recording;

// The rewrite takes the lines list, not the file, as the history. A two-item or empty list
// therefore gives only the header, the level and the new line, and the older result is dropped.
// Each round writes kLinaFile again so both start alike.
TEST_F(RecordingTest, ALinesListOfFewerThanThreeItemsGivesTheLevelAndTheNewLineOnly) {
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{"Ton niveau :", "7"}, std::vector<std::string>{}}) {
        WriteBytes(pupilFile("Lina"), kLinaFile);
        form().ComboBox1->SetText("Lina");
        form().ListBox1->SetItems(lines);
        joueur = lignesDe = "Lina";
        levelGame(7, 3);
        form().sauveResultat();
        EXPECT_EQ(ReadBytes(pupilFile("Lina")),
                  "Ton niveau :\n7\n" + today() + " -> Niveau 7 (C) 0 à 99 : 3 point(s).\n")
            << form().ListBox1->Items().size() << " items";
    }
}

// With zero points, neither sauveResultat nor the close touches the file's bytes, inode or time.
// The close also leaves the action at caFree.
TEST_F(RecordingTest, NoPointsNoFileOpened) {
    choose("Lina", kLinaFile);
    levelGame(7, 0);
    const Snapshot before = SnapshotOf(pupilFile("Lina"));
    form().sauveResultat();
    EXPECT_EQ(SnapshotOf(pupilFile("Lina")), before);
    EXPECT_EQ(dejaEnregistre, 0) << "the recording was not even asked for";

    lcl::TCloseAction action = lcl::TCloseAction::caFree;
    form().FormClose(nullptr, action);
    EXPECT_EQ(SnapshotOf(pupilFile("Lina")), before);
    EXPECT_EQ(action, lcl::TCloseAction::caFree);
}

// After the first recording, a changed score, a second call and a close all leave the first write
// in place. The level stays at the 8 that one recording gave.
TEST_F(RecordingTest, AGameIsRecordedOnce) {
    choose("Lina", kLinaFile);
    levelGame(7, 6);
    form().sauveResultat();
    const Snapshot recorded = SnapshotOf(pupilFile("Lina"));
    score = 2;
    form().sauveResultat();
    lcl::TCloseAction action = lcl::TCloseAction::caFree;
    form().FormClose(nullptr, action);
    EXPECT_EQ(SnapshotOf(pupilFile("Lina")), recorded);
    EXPECT_EQ(niveau, 8);
}

// A real file named "null" exists here, yet none of these names writes anything under Eleves. The
// game still counts as recorded, the level is unchanged and no box appears.
TEST_F(RecordingTest, NamesThatNameNoPupilFileWriteNothing) {
    choose("null", kLinaFile);
    choose("Lina", kLinaFile);
    for (const std::string nom : {"null", "", "/", ".", "..", "Lina/", "/Lina"}) {
        const auto before = DataFolder();
        joueur = lignesDe = nom;
        form().ComboBox1->SetText(nom);
        levelGame(7, 6);
        lcl::RunHandler([&] { form().sauveResultat(); });
        EXPECT_EQ(DataFolder(), before) << '"' << nom << '"';
        EXPECT_EQ(dejaEnregistre, 1) << '"' << nom << '"';
        EXPECT_EQ(niveau, 7) << '"' << nom << '"';
    }
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(messages_.empty());
}

// The close writes the long form with the current fields: level 40 with 6 points goes to 41, over
// 0 to 199. The close keeps the score at 6, unlike sauveResultat.
TEST_F(RecordingTest, ClosingTheWindowWritesTheCloseFormInLevelGames) {
    choose("Lina", kLinaFile);
    levelGame(40, 6);
    typeSuite = "D";
    borneHaute = 199;
    texteSens = " Suites décroissantes ";
    texteOperateur = " (- 4) ";
    lcl::TCloseAction action = lcl::TCloseAction::caFree;
    form().FormClose(nullptr, action);
    EXPECT_EQ(ReadBytes(pupilFile("Lina")),
              "Ton niveau :\n41\nTes résultats :\n" + kOlder + "\n" + today() +
                  " -> Niveau 40 ->  Suites décroissantes -> (- 4)  de 0 à 199 : 6 point(s).\n");
    EXPECT_EQ(action, lcl::TCloseAction::caFree);
    EXPECT_EQ(score, 6) << "the close leaves the score";
    EXPECT_EQ(dejaEnregistre, 1);
}

// Only "oui" is individual play at the close; any other mode text is not.
TEST_F(RecordingTest, ClosingTheWindowWritesTheIndividualFormOnlyForOui) {
    // Mode "oui": the close writes the form without "Niveau" and the level stays 7.
    choose("Lina", kLinaFile);
    individualGame(4);
    niveau = 7;
    lcl::TCloseAction action = lcl::TCloseAction::caFree;
    form().FormClose(nullptr, action);
    EXPECT_EQ(ReadBytes(pupilFile("Lina")),
              "Ton niveau :\n7\nTes résultats :\n" + kOlder + "\n" + today() +
                  " ->  Suites décroissantes -> (- 2)  de 10 à 60 : 4 point(s).\n");

    // choose rewrites the file and lists, and individualGame resets dejaEnregistre, so the second
    // close has a game to write.
    choose("Lina", kLinaFile);
    individualGame(6);
    // "Oui" differs from "oui", so the close writes the level form. With 6 points the level still
    // stays 7.
    parametres[parametre::mode] = "Oui";
    form().FormClose(nullptr, action);
    EXPECT_EQ(ReadBytes(pupilFile("Lina")),
              "Ton niveau :\n7\nTes résultats :\n" + kOlder + "\n" + today() +
                  " -> Niveau 7 ->  Suites décroissantes -> (- 2)  de 10 à 60 : 6 point(s).\n")
        << "no rise outside level mode";
}

// The lines list holds no pupil's file, or another pupil's: rewriting from
// it would cut this pupil's history short.
TEST_F(RecordingTest, LinesOfAnotherLoadAreNeverWrittenIntoAPupilsFile) {
    // Li's lines are loaded, while Lina's file has "sept" where the level should be.
    choose("Li", "Ton niveau :\n3\nTes résultats :\n");
    const std::string lina = "Ton niveau :\nsept\nTes résultats :\n" + kOlder + "\n";
    WriteBytes(pupilFile("Lina"), lina);
    // The lines belong either to Li or to no one. Either way the save leaves every file alone,
    // shows one message, keeps the level at 7 and sets dejaEnregistre to 1.
    for (const std::string owner : {"Li", ""}) {
        joueur = "Lina";
        lignesDe = owner;
        levelGame(7, 6);
        // Cleared so each round checks only its own message.
        messages_.clear();
        const auto before = DataFolder();
        form().sauveResultat();
        EXPECT_EQ(DataFolder(), before) << "lines of \"" << owner << '"';
        EXPECT_EQ(messages_, std::vector<std::string>{
                                 "Le fichier de Lina n'a pas pu être lu en entier :\r"
                                 "ce résultat n'est pas enregistré."});
        EXPECT_EQ(niveau, 7);
        EXPECT_EQ(dejaEnregistre, 1) << "not asked again when the window closes";
    }
}

// The file is rebuilt from the loaded lines plus the new line. With 2 points the level stays 7.
TEST_F(RecordingTest, APupilFileRemovedDuringTheGameIsMadeAgain) {
    choose("Lina", kLinaFile);
    levelGame(7, 2);
    fs::remove(pupilFile("Lina"));
    form().sauveResultat();
    EXPECT_EQ(ReadBytes(pupilFile("Lina")), kLinaFile + today() +
                                               " -> Niveau 7 (C) 0 à 99 : 2 point(s).\n");
}

// A failed rewrite: the file stays byte for byte, the game stays unrecorded
// with its points and level, and the error reaches the error box.
class FailedRecording : public Recording {
protected:
    // Checks that the file's bytes, inode and time are unchanged, that the game keeps its level,
    // points and unrecorded mark, and that there is exactly one error naming the pupil's path. The
    // folder must hold only Lina and Param, so no temporary file stays behind.
    void expectNothingChanged(const Snapshot& before) {
        EXPECT_EQ(SnapshotOf(pupilFile("Lina")), before);
        EXPECT_EQ(niveau, 7);
        EXPECT_EQ(score, 6);
        EXPECT_EQ(dejaEnregistre, 0);
        // ASSERT stops the check before errors_[0] is read if the count is wrong.
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("Eleves/KOLVAN/Lina"), std::string::npos) << errors_[0];
        std::set<std::string> entries;
        for (const auto& entry : fs::directory_iterator("Eleves/KOLVAN"))
            entries.insert(entry.path().filename());
        EXPECT_EQ(entries, (std::set<std::string>{"Lina", "Param"})) << "nothing left beside";
    }
    // Two calls in a row: the first writes, and the second must do nothing because the game is now
    // marked recorded. The file ends with one new line and level 8.
    void recordAgainOnce() {
        errors_.clear();
        lcl::RunHandler([&] { form().sauveResultat(); });
        lcl::RunHandler([&] { form().sauveResultat(); });
        EXPECT_TRUE(errors_.empty());
        EXPECT_EQ(ReadBytes(pupilFile("Lina")), "Ton niveau :\n8\nTes résultats :\n" + kOlder + "\n" +
                                                   today() +
                                                   " -> Niveau 7 (C) 0 à 99 : 6 point(s).\n");
        EXPECT_EQ(niveau, 8);
    }
};

TEST_F(FailedRecording, ReadOnlyDataFolder) {
    choose("Lina", kLinaFile);
    levelGame(7, 6);
    const Snapshot before = SnapshotOf(pupilFile("Lina"));
    {
        // The read-only hold covers only the failed save. recordAgainOnce runs after the scope,
        // when writing is allowed.
        ReadOnlyFolder readOnly(folder_ + "/Eleves/KOLVAN");
        lcl::RunHandler([&] { form().sauveResultat(); });
        expectNothingChanged(before);
    }
    recordAgainOnce();
}

// Its folder would take a new file in its place, but a pupil file that
// refuses writing keeps its history; root may write any file, so the game
// records as a user whom permissions refuse.
TEST_F(FailedRecording, PupilFileThatRefusesWriting) {
    choose("Lina", kLinaFile);
    levelGame(7, 6);
    // Only the file refuses writing; its folder stays writable.
    ASSERT_EQ(chmod(pupilFile("Lina").c_str(), 0444), 0);
    const Snapshot before = SnapshotOf(pupilFile("Lina"));
    {
        UnprivilegedUser pupil({folder_});
        lcl::RunHandler([&] { form().sauveResultat(); });
        expectNothingChanged(before);
    }
    // Write permission is restored so the second attempt can succeed.
    ASSERT_EQ(chmod(pupilFile("Lina").c_str(), 0644), 0);
    recordAgainOnce();
}

TEST_F(FailedRecording, FullDisk) {
    SmallDisk disk;
    // The pupil folder is made on the small disk. The working directory then moves there so every
    // relative "Eleves" path lands on it.
    fs::create_directories(disk.File("Eleves/KOLVAN/Param"));
    fs::current_path(disk.Path());
    choose("Lina", kLinaFile);
    levelGame(7, 6);
    const Snapshot before = SnapshotOf(pupilFile("Lina"));
    // Filled before the save, so the rewrite finds no room.
    disk.Fill();
    lcl::RunHandler([&] { form().sauveResultat(); });
    expectNothingChanged(before);
    disk.Unfill();
    recordAgainOnce();
    // The working directory returns to folder_ for the rest of the test's teardown.
    fs::current_path(folder_);
}

TEST_F(FailedRecording, DiskFillingUpPartWay) {
    SmallDisk disk;
    fs::create_directories(disk.File("Eleves/KOLVAN/Param"));
    fs::current_path(disk.Path());
    std::string big = kLinaFile;
    // 40 lines of 1000 x's add 40,040 bytes, so the new copy has to grow through the disk's free
    // space. The old file must come through intact.
    for (int i = 0; i < 40; ++i) big += std::string(1000, 'x') + "\n";
    choose("Lina", big);
    levelGame(7, 6);
    const Snapshot before = SnapshotOf(pupilFile("Lina"));
    lcl::RunHandler([&] { form().sauveResultat(); });
    expectNothingChanged(before);
    fs::current_path(folder_);
}

TEST_F(FailedRecording, AFolderOfThePupilsName) {
    choose("Lina", kLinaFile);
    levelGame(7, 6);
    fs::remove(pupilFile("Lina"));
    // A folder now has the pupil's name, with a file inside it.
    fs::create_directory(pupilFile("Lina"));
    WriteBytes(pupilFile("Lina") + "/notes", "kept");
    lcl::RunHandler([&] { form().sauveResultat(); });
    // The save fails with one error; the folder, its single entry "notes" and the game's state
    // stay as they were.
    EXPECT_EQ(ReadBytes(pupilFile("Lina") + "/notes"), "kept");
    EXPECT_EQ(fs::directory_iterator(pupilFile("Lina"))->path().filename(), "notes");
    EXPECT_EQ(niveau, 7);
    EXPECT_EQ(score, 6);
    EXPECT_EQ(dejaEnregistre, 0);
    EXPECT_EQ(errors_.size(), 1u);
}

// A program killed while it rewrites a pupil's file leaves nothing that the
// pupil list takes for a pupil.
TEST_F(RecordingTest, AKilledRewriteAddsNoPupil) {
    choose("Lina", kLinaFile);
    for (int round = 0; round < 10; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        // The child rewrites Lina's file with SafeRewrite in an endless loop until it is killed.
        if (child == 0) {
            for (;;) {
                rtl::SafeRewrite rewrite(dossierEleves + "Lina");
                for (int i = 0; i < 1000; ++i) rewrite.WriteLine(kOlder);
                rewrite.Commit();
            }
        }
        // The wait grows by 900 µs a round, from 1 ms in round 0 to 9.1 ms in round 9, so the
        // kills land at different points of a rewrite.
        usleep(useconds_t(1000 + 900 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    // Toutdebut rebuilds the pupil list from the folder; anything a kill left behind must not show
    // up as a pupil.
    form().Toutdebut();
    EXPECT_EQ(form().ComboBox1->Items(), std::vector<std::string>{"Lina"});
}

// After the rewrite the file is loaded again: the lines list, the level
// and the caption show what the file now holds.
TEST_F(RecordingTest, TheRecordedFileIsLoadedAgain) {
    choose("Lina", kLinaFile);
    levelGame(7, 6);
    // The save loads the file again, so the lists, the level and the caption reflect the new
    // content.
    form().sauveResultat();
    const std::string line = today() + " -> Niveau 7 (C) 0 à 99 : 6 point(s).";
    EXPECT_EQ(form().ListBox1->Items(),
              (std::vector<std::string>{"Ton niveau :", "8", "Tes résultats :", kOlder, line}));
    EXPECT_EQ(lignesDe, "Lina");
    EXPECT_EQ(niveau, 8);
    EXPECT_EQ(form().Caption(),
              " Compléter des suites de nombres. Tu es Lina et tu joues au niveau 8.");
    EXPECT_TRUE(errors_.empty());
}

// A file whose level cannot be read loads nothing into the lines list: a
// game played under that name afterwards leaves the file as it is.
TEST_F(RecordingTest, AFileThatFailedToLoadIsNeverRewritten) {
    choose("Li", "Ton niveau :\n3\nTes résultats :\n");
    const std::string lina = "Ton niveau :\nsept\nTes résultats :\n" + kOlder + "\n";
    WriteBytes(pupilFile("Lina"), lina);
    // Choosing Lina tries to load her file and shows one error for the non-numeric level. joueur
    // becomes Lina, while the lines stay Li's.
    form().ComboBox1->SetText("Lina");
    ASSERT_EQ(errors_.size(), 1u) << "the level line is not a number";
    EXPECT_EQ(joueur, "Lina");
    levelGame(3, 6);
    // The save writes neither Lina's file nor Li's, and gives one message instead.
    form().sauveResultat();
    EXPECT_EQ(ReadBytes(pupilFile("Lina")), lina);
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_EQ(ReadBytes(pupilFile("Li")), "Ton niveau :\n3\nTes résultats :\n");
}

// A result whose recording failed belongs to the pupil who played it. When
// the pupil changes it is tried again for that pupil, with that pupil's own
// history; failing again, it is given up, and nothing that comes after
// writes it into anyone's file or raises anyone's level.
namespace {

// Tom: level 2 and no results yet.
const std::string kTomFile = "Ton niveau :\n2\nTes résultats :\n";
const std::string kGivenUp = "Le fichier de Lina n'a pas pu être écrit :\r"
                             "ce résultat n'est pas enregistré.";

// The two ways writing is made to fail.
enum class Cause { ReadOnlyFolder, FullDisk };

// One case of the pupil change: the failure's cause, the command that leaves the pupil, and
// whether writing works again before that command.
struct ChangeCase {
    const char* name;
    Cause cause;
    const char* change;  // "Autre joueur" or "Changer de joueur"
    bool writableAgain;  // by the time the pupil changes
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class PupilChange : public Recording, public ::testing::WithParamInterface<ChangeCase> {
protected:
    // FullDisk cases move to a small disk before the test body runs; ReadOnlyFolder cases stay in
    // folder_.
    void SetUp() override {
        Recording::SetUp();
        if (GetParam().cause == Cause::FullDisk) {
            disk_.emplace();
            fs::create_directories(disk_->File("Eleves/KOLVAN/Param"));
            fs::current_path(disk_->Path());
        }
    }
    // The read-only hold ends and the working directory returns to folder_ before the base
    // teardown runs.
    void TearDown() override {
        readOnly_.reset();
        fs::current_path(folder_);
        Recording::TearDown();
    }
    // The read-only path is built from the current directory, which in these cases is folder_.
    void failWrites() {
        if (disk_) disk_->Fill();
        else readOnly_.emplace(fs::current_path().string() + "/Eleves/KOLVAN");
    }
    void allowWrites() {
        if (disk_) disk_->Unfill();
        else readOnly_.reset();
    }
    // By the case's command.
    void leaveForAnotherPupil() {
        if (std::string(GetParam().change) == "Autre joueur") otherPupil();
        else changePupil();
    }

    std::optional<SmallDisk> disk_;
    std::optional<ReadOnlyFolder> readOnly_;
};

}  // namespace

// A failed recording while the end panel waits, then a change of pupil. The result is written for
// Lina if writing works by then. Otherwise it is given up with one message and no second error
// box. Either way the score ends at 0.
TEST_P(PupilChange, TriesAgainForThePupilWhoPlayedOrGivesTheResultUp) {
    const ChangeCase& c = GetParam();
    WriteBytes(pupilFile("Tom"), kTomFile);
    choose("Lina", kLinaFile);
    levelGame(7, 6);
    // The game over, its recording failed: the end panel waits.
    form().GroupBox1->Hide();
    form().Entree->Hide();
    form().Fini->Show();
    harness::Pump();
    const Snapshot lina = SnapshotOf(pupilFile("Lina"));
    const Snapshot tom = SnapshotOf(pupilFile("Tom"));
    // Writing fails only from here on, after the snapshots are taken.
    failWrites();
    lcl::RunHandler([&] { form().sauveResultat(); });
    ASSERT_EQ(errors_.size(), 1u);
    ASSERT_EQ(score, 6);

    // In the writable cases, writing works again before the pupil changes.
    if (c.writableAgain) allowWrites();
    leaveForAnotherPupil();
    // Writing is allowed in every case from here on, so the later steps test only what the
    // given-up result does.
    allowWrites();
    EXPECT_TRUE(form().Entree->Visible());
    EXPECT_EQ(errors_.size(), 1u) << "no second error box";
    const std::string linaAfter =
        c.writableAgain ? "Ton niveau :\n8\nTes résultats :\n" + kOlder + "\n" + today() +
                              " -> Niveau 7 (C) 0 à 99 : 6 point(s).\n"
                        : lina.bytes;
    EXPECT_EQ(ReadBytes(pupilFile("Lina")), linaAfter);
    EXPECT_EQ(messages_, c.writableAgain ? std::vector<std::string>{}
                                         : std::vector<std::string>{kGivenUp});
    EXPECT_EQ(score, 0);

    // Tom chosen, "Jouer", then what "Quitter" in the menu and a close
    // record: nothing, now that writing works.
    choosePupil("Tom");
    // Neither a save nor a close for Tom may write Tom's file or rewrite Lina's. The level is
    // Tom's 2.
    play();
    ASSERT_FALSE(form().Entree->Visible()) << "a game prepared for Tom";
    lcl::RunHandler([&] { form().sauveResultat(); });
    lcl::TCloseAction action = lcl::TCloseAction::caFree;
    lcl::RunHandler([&] { form().FormClose(nullptr, action); });
    EXPECT_EQ(SnapshotOf(pupilFile("Tom")), tom);
    EXPECT_EQ(ReadBytes(pupilFile("Lina")), linaAfter);
    EXPECT_EQ(niveau, 2) << "Tom's level";
    EXPECT_EQ(errors_.size(), 1u);
}

// Two causes, two commands and two writability states give eight cases.
INSTANTIATE_TEST_SUITE_P(
    FailedRecordings, PupilChange,
    ::testing::Values(
        ChangeCase{"AutreJoueurWritableAgain", Cause::ReadOnlyFolder, "Autre joueur", true},
        ChangeCase{"AutreJoueurStillReadOnly", Cause::ReadOnlyFolder, "Autre joueur", false},
        ChangeCase{"ChangerDeJoueurWritableAgain", Cause::ReadOnlyFolder, "Changer de joueur", true},
        ChangeCase{"ChangerDeJoueurStillReadOnly", Cause::ReadOnlyFolder, "Changer de joueur", false},
        ChangeCase{"AutreJoueurDiskFreed", Cause::FullDisk, "Autre joueur", true},
        ChangeCase{"AutreJoueurDiskStillFull", Cause::FullDisk, "Autre joueur", false},
        ChangeCase{"ChangerDeJoueurDiskFreed", Cause::FullDisk, "Changer de joueur", true},
        ChangeCase{"ChangerDeJoueurDiskStillFull", Cause::FullDisk, "Changer de joueur", false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// "Changer de joueur" during a game is that game's first recording, and its
// last chance: the pupil list is about to choose another pupil.
TEST_F(RecordingTest, ChangerDeJoueurThatCannotRecordGivesTheGameUp) {
    // Tom's file exists so he can be chosen after the change.
    WriteBytes(pupilFile("Tom"), kTomFile);
    choose("Lina", kLinaFile);
    levelGame(7, 6);
    // Entree hidden means a game is under way.
    form().Entree->Hide();
    {
        ReadOnlyFolder readOnly(folder_ + "/Eleves/KOLVAN");
        // The change is this game's only chance to record. With the folder read-only, the game is
        // given up with a message, not an error box.
        changePupil();
    }
    EXPECT_EQ(messages_, std::vector<std::string>{kGivenUp});
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(form().Entree->Visible());
    EXPECT_EQ(ReadBytes(pupilFile("Lina")), kLinaFile);
    choosePupil("Tom");
    // A save after choosing Tom writes neither file.
    lcl::RunHandler([&] { form().sauveResultat(); });
    EXPECT_EQ(ReadBytes(pupilFile("Tom")), kTomFile);
    EXPECT_EQ(ReadBytes(pupilFile("Lina")), kLinaFile);
}
