// The parameter file through the window's own routines, on real files.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "Files.h"
#include "Harness.h"
#include "PupilFiles.h"
#include "SmallDisk.h"
#include "rtl/Exceptions.h"

namespace fs = std::filesystem;
using namespace Unit1;
using harness::GameWindow;
using pupilfiles::param;

namespace {

// Nine distinct entries, so any parameter that a routine overwrites or fails to keep shows up as a
// difference from this set.
const Parametres avant = {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"};

}  // namespace

TEST_F(GameWindow, NewParameterFileHoldsTheNineDefaults) {
    parametres = avant;
    // creerParametres writes the nine default lines to the file but leaves `parametres` as it
    // found it.
    form().creerParametres("Lina");
    EXPECT_EQ(ReadBytes(param + "Lina.param"), "non\n1\nC\n1\n5\n40\n0\n99\noui\n");
    EXPECT_EQ(parametres, avant) << "creating the file changes no parameter";

    WriteBytes(param + "Lina.param", "oui\n2\nD\n");
    form().creerParametres("Lina");
    // 24 bytes is the length of the default text (4+2+2+2+2+3+2+3+4), so no tail of the 8-byte
    // older file can remain after the second call.
    EXPECT_EQ(fs::file_size(param + "Lina.param"), 24u) << "an older file is replaced whole";
}

TEST_F(GameWindow, SavedParametersLoadBackAsTheyWere) {
    // Empty, padded, zero-prefixed and negative entries are each written as they stand, one
    // LF-ended line apiece, and they load back as the same strings. The name's space and accented
    // letter go into the path unchanged.
    const Parametres saved = {"oui", "", " D ", "007", "8", "100", "-5", "1000", "non"};
    parametres = saved;
    form().sauverParametres("Léa b");
    EXPECT_EQ(ReadBytes(param + "Léa b.param"), "oui\n\n D \n007\n8\n100\n-5\n1000\nnon\n");
    parametres = avant;
    form().chargeParametres("Léa b");
    EXPECT_EQ(parametres, saved);
}

// The lines as they are found, whatever their ends and number.
TEST_F(GameWindow, ParameterFilesLoadWhateverTheirLineEnds) {
    struct Case {
        const char* name;
        std::string bytes;
        Parametres loaded;
    };
    const Parametres nine = {"oui", "1", "D", "2", "6", "50", "10", "60", "non"};
    // Each case gives the file's bytes and the nine strings expected after loading. LF, CR LF and
    // CR all end a line, lines past the ninth are ignored, missing lines load as empty strings,
    // and blanks inside a line are kept.
    const Case cases[] = {
        {"LF", "oui\n1\nD\n2\n6\n50\n10\n60\nnon\n", nine},
        {"CR LF", "oui\r\n1\r\nD\r\n2\r\n6\r\n50\r\n10\r\n60\r\nnon\r\n", nine},
        {"CR", "oui\r1\rD\r2\r6\r50\r10\r60\rnon\r", nine},
        {"no final end", "oui\n1\nD\n2\n6\n50\n10\n60\nnon", nine},
        {"more than nine", "oui\n1\nD\n2\n6\n50\n10\n60\nnon\nextra\nmore\n", nine},
        {"fewer than nine", "oui\n1\nD\n", {"oui", "1", "D", "", "", "", "", "", ""}},
        {"empty", "", {"", "", "", "", "", "", "", "", ""}},
        {"blanks kept", " oui\t\n 1 \n", {" oui\t", " 1 ", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        WriteBytes(param + "Lina.param", c.bytes);
        parametres = avant;
        form().chargeParametres("Lina");
        EXPECT_EQ(parametres, c.loaded) << c.name;
        // HeldOpen looks through /proc/self/fd, so a load that leaves its file open fails here.
        EXPECT_FALSE(pupilfiles::HeldOpen(param + "Lina.param")) << c.name;
    }

    // A tenth line and CR LF ends are loaded past, and the save that follows writes only the nine
    // entries with LF.
    WriteBytes(param + "Lina.param", "oui\r\n1\r\nD\r\n2\r\n6\r\n50\r\n10\r\n60\r\nnon\r\nextra\r\n");
    form().chargeParametres("Lina");
    form().sauverParametres("Lina");
    EXPECT_EQ(ReadBytes(param + "Lina.param"), "oui\n1\nD\n2\n6\n50\n10\n60\nnon\n")
        << "the next save writes nine lines ended by LF";
}

TEST_F(GameWindow, MissingParameterFileLeavesTheParameters) {
    parametres = avant;
    form().chargeParametres("Lina");
    // The link leads to an absent target, so opening it fails the same way a missing file does,
    // and in both cases `parametres` is kept.
    symlink("absent", (param + "Perdu.param").c_str());
    form().chargeParametres("Perdu");
    EXPECT_EQ(parametres, avant);
}

// A folder, a FIFO or an endless device in the file's place: the error at
// once, the parameters kept, nothing left open.
TEST_F(GameWindow, ParameterFileThatIsNoFileRaises) {
    fs::create_directory(param + "Dossier.param");
    mkfifo((param + "Fifo.param").c_str(), 0666);
    fs::create_symlink("/dev/zero", param + "Zero.param");
    // A FIFO with no writer would block an open for reading, and /dev/zero never ends, so the
    // one-second bound catches a load that waits or reads on instead of raising at once.
    for (const char* nom : {"Dossier", "Fifo", "Zero"}) {
        parametres = avant;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(form().chargeParametres(nom), rtl::EInOutError) << nom;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << nom;
        EXPECT_EQ(parametres, avant) << nom;
        EXPECT_FALSE(pupilfiles::HeldOpen(param + nom + ".param")) << nom;
    }
}

// A link in the file's place is replaced by the file; what it leads to
// stays as it was.
TEST_F(GameWindow, SavingReplacesALinkNotItsTarget) {
    WriteBytes("passwd", "root:x:0:0\n");
    // Seen from Eleves/KOLVAN/Param/, three levels up is the working folder, so the link leads to
    // the "passwd" written just above, as the ASSERT confirms.
    fs::create_symlink("../../../passwd", param + "Lina.param");
    ASSERT_EQ(ReadBytes(param + "Lina.param"), "root:x:0:0\n");
    form().sauverParametres("Lina");
    EXPECT_FALSE(fs::is_symlink(param + "Lina.param"));
    EXPECT_EQ(ReadBytes(param + "Lina.param"), "non\n1\nC\n1\n5\n60\n0\n99\noui\n");
    EXPECT_EQ(ReadBytes("passwd"), "root:x:0:0\n");
}

// On a full disk the save fails with the error, and the old file stays
// byte for byte.
TEST_F(GameWindow, FailedSaveKeepsTheOldFile) {
    SmallDisk disk;
    fs::remove_all(param);
    // The parameter folder becomes a link to the small disk's folder. substr drops the trailing
    // '/' so the link is named by the folder path itself.
    fs::create_directory_symlink(disk.Path(), param.substr(0, param.size() - 1));
    const std::string old = "oui\r\n1\r\nD\r\n2\r\n6\r\n50\r\n10\r\n60\r\nnon\r\n";
    WriteBytes(param + "Lina.param", old);
    // With the disk full, both the save and the creation must raise, and neither may truncate the
    // old CR LF file.
    disk.Fill();
    parametres = avant;
    EXPECT_THROW(form().sauverParametres("Lina"), rtl::EInOutError);
    EXPECT_THROW(form().creerParametres("Lina"), rtl::EInOutError);
    EXPECT_EQ(ReadBytes(param + "Lina.param"), old);
    // One entry means only Lina.param is in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(param), fs::directory_iterator()), 1)
        << "no temporary file left beside it";
}
