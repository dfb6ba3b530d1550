#include "rtl/SafeRewrite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Files.h"
#include "HeldRewrite.h"
#include "ReadOnlyFolder.h"
#include "SmallDisk.h"
#include "TempFolder.h"
#include "UnprivilegedUser.h"
#include "rtl/Exceptions.h"
#include "rtl/Folders.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char kOld[] = "old line 1\r\nold line 2\n";

// The entries that a listing of pupils would take for files: all but folders.
std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const rtl::FolderEntry& entry : rtl::ListFolder(folder))
        if (entry.kind != rtl::EntryKind::Folder) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

// The whole rewrite: the one line written, then committed.
void RewriteWith(const std::string& path, const std::string& line) {
    rtl::SafeRewrite rewrite(path);
    rewrite.WriteLine(line);
    rewrite.Commit();
}

mode_t Mode(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) ADD_FAILURE() << "no " << path;
    return status.st_mode & 07777;
}

class SafeRewriteTest : public ::testing::Test {
protected:
    TempFolder folder_;
    const std::string target_ = folder_.File("pupils.txt");
};

TEST_F(SafeRewriteTest, CommitReplacesTheTargetKeepingItsPermissions) {
    WriteBytes(target_, kOld);
    ASSERT_EQ(chmod(target_.c_str(), 0604), 0);
    const mode_t savedMask = umask(027);
    {
        rtl::SafeRewrite rewrite(target_);
        rewrite.WriteLine("new 1");
        rewrite.WriteLine("");
        rewrite.Commit();
    }
    umask(savedMask);
    EXPECT_EQ(ReadBytes(target_), "new 1\n\n");
    EXPECT_THAT(EntryNames(folder_.Path()), ElementsAre("pupils.txt"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target_)));
    EXPECT_EQ(Mode(target_), 0604u);
}

TEST_F(SafeRewriteTest, CommitCreatesAMissingTargetUnderTheUmask) {
    const mode_t savedMask = umask(027);
    RewriteWith(target_, "first");
    umask(savedMask);
    EXPECT_EQ(ReadBytes(target_), "first\n");
    EXPECT_EQ(Mode(target_), 0640u);
}

TEST_F(SafeRewriteTest, UntilCommitTheNewLinesAreOnlyInAFolder) {
    WriteBytes(target_, kOld);
    {
        rtl::SafeRewrite rewrite(target_);
        rewrite.WriteLine("never committed");
        EXPECT_EQ(EntryNames(folder_.Path()).size(), 2u) << "a folder beside the target";
        EXPECT_THAT(FileNames(folder_.Path()), ElementsAre("pupils.txt"));
    }
    EXPECT_EQ(ReadBytes(target_), kOld);
    EXPECT_THAT(EntryNames(folder_.Path()), ElementsAre("pupils.txt"));
}

TEST_F(SafeRewriteTest, MissingFolderRaises) {
    EXPECT_THROW(rtl::SafeRewrite(folder_.File("absent/pupils.txt")), rtl::EInOutError);
}

TEST_F(SafeRewriteTest, AFolderOfTheTargetsNameIsRefusedAndKept) {
    fs::create_directory(target_);
    WriteBytes(target_ + "/inside.txt", kOld);
    EXPECT_THROW(rtl::SafeRewrite{target_}, rtl::EInOutError);
    EXPECT_EQ(ReadBytes(target_ + "/inside.txt"), kOld);
    EXPECT_THAT(EntryNames(folder_.Path()), ElementsAre("pupils.txt"));
}

// Root may rename over nearly anything, but not a file over a folder.
TEST_F(SafeRewriteTest, FailedRenameRaisesAndRemovesTheNewFile) {
    rtl::SafeRewrite rewrite(target_);
    rewrite.WriteLine("new");
    fs::create_directory(target_);
    WriteBytes(target_ + "/inside.txt", kOld);
    EXPECT_THROW(rewrite.Commit(), rtl::EInOutError);
    EXPECT_EQ(ReadBytes(target_ + "/inside.txt"), kOld);
    EXPECT_THAT(EntryNames(folder_.Path()), ElementsAre("pupils.txt"));
}

// A link in the target's place is replaced, and what it leads to is left
// alone, whether there or not.
TEST_F(SafeRewriteTest, ReplacesALinkAndNeverWritesThroughIt) {
    const std::string outside = folder_.File("outside.txt");
    WriteBytes(outside, kOld);
    for (const std::string& leadsTo : {outside, folder_.File("absent.txt")}) {
        ASSERT_EQ(symlink(leadsTo.c_str(), target_.c_str()), 0);
        RewriteWith(target_, "new");
        EXPECT_FALSE(std::filesystem::is_symlink(target_)) << leadsTo;
        EXPECT_EQ(ReadBytes(target_), "new\n");
        EXPECT_EQ(ReadBytes(outside), kOld);
        EXPECT_FALSE(std::filesystem::exists(folder_.File("absent.txt")));
        std::filesystem::remove(target_);
    }
}

TEST_F(SafeRewriteTest, ReadOnlyFolderRaisesAndLeavesTheTarget) {
    WriteBytes(target_, kOld);
    ReadOnlyFolder readOnly(folder_.Path());
    EXPECT_THROW(RewriteWith(target_, "new"), rtl::EInOutError);
    EXPECT_EQ(ReadBytes(target_), kOld);
    EXPECT_THAT(EntryNames(folder_.Path()), ElementsAre("pupils.txt"));
}

// As opening it for writing would be: its folder would let a new file take
// its place, but a file that refuses writing is never replaced.
TEST_F(SafeRewriteTest, AFileThatRefusesWritingRaisesAndIsKept) {
    WriteBytes(target_, kOld);
    ASSERT_EQ(chmod(target_.c_str(), 0444), 0);
    UnprivilegedUser user({folder_.Path()});
    EXPECT_THROW(RewriteWith(target_, "new"), rtl::EInOutError);
    EXPECT_EQ(ReadBytes(target_), kOld);
    EXPECT_EQ(Mode(target_), 0444u);
    EXPECT_THAT(EntryNames(folder_.Path()), ElementsAre("pupils.txt"));
}

std::string Version(int k) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "version " + std::to_string(k) + "\n";
    return text;
}

// A process that rewrites the target again and again is killed at odd
// moments: each time the target is whole, and nothing beside it is a file.
TEST_F(SafeRewriteTest, AKilledRewriteLeavesTheTargetWholeAndNoFileBesideIt) {
    WriteBytes(target_, Version(0));
    // The kills come from no time to twice one rewrite's time after the
    // child reports its first commit, whatever the speed of the machine.
    const auto started = std::chrono::steady_clock::now();
    {
        rtl::SafeRewrite rewrite(target_);
        for (int i = 0; i < 2000; ++i) rewrite.WriteLine("version 0");
        rewrite.Commit();
    }
    const auto once = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    for (int round = 0; round < 20; ++round) {
        int commits[2];
        ASSERT_EQ(pipe(commits), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(commits[0]);
            for (int k = 1;; ++k) {
                rtl::SafeRewrite rewrite(target_);
                for (int i = 0; i < 2000; ++i) rewrite.WriteLine("version " + std::to_string(k));
                rewrite.Commit();
                if (k == 1 && write(commits[1], "c", 1) != 1) _exit(1);
            }
        }
        close(commits[1]);
        char committed = 0;
        ASSERT_EQ(read(commits[0], &committed, 1), 1) << "the rewriting process failed by itself";
        close(commits[0]);
        usleep(useconds_t(once.count() * round / 10));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the rewriting process failed by itself";

        const std::string text = ReadBytes(target_);
        const int k = std::stoi(text.substr(text.find(' ') + 1));
        ASSERT_EQ(text, Version(k)) << "round " << round;
        ASSERT_GT(k, 0) << "round " << round << ": a committed rewrite is lost";
        ASSERT_THAT(FileNames(folder_.Path()), ElementsAre("pupils.txt")) << "round " << round;
    }
    EXPECT_GT(EntryNames(folder_.Path()).size(), 1u) << "some kills came part-way";

    // Beside the leftovers, a rewrite under way in another process: the
    // clean-up removes every leftover and leaves that one, which then commits.
    HeldRewrite underWay(target_, {"under way"});
    ASSERT_TRUE(underWay.Begun()) << "the rewrite did not begin";
    rtl::SafeRewrite::RemoveLeftovers(folder_.Path());
    const std::vector<std::string> left = EntryNames(folder_.Path());
    EXPECT_TRUE(underWay.LetGo()) << "the rewrite under way failed";
    ASSERT_EQ(left.size(), 2u) << "a leftover stayed, or the rewrite under way lost its folder";
    EXPECT_EQ(left[0].rfind(".rewrite-", 0), 0u) << left[0];
    EXPECT_EQ(ReadBytes(target_), "under way\n");
    EXPECT_THAT(EntryNames(folder_.Path()), ElementsAre("pupils.txt"));
}

// Only what a rewrite makes, as it makes it: a folder of the template's
// name holding at most the new file. Its own name on a file (a pupil's), a
// link or another folder keeps every entry.
TEST_F(SafeRewriteTest, RemoveLeftoversTakesOnlyWhatARewriteLeaves) {
    const std::string f = folder_.Path() + "/";
    fs::create_directory(f + ".rewrite-Ab12Cd");
    WriteBytes(f + ".rewrite-Ab12Cd/new", "old line 1\r\nol");
    fs::create_directory(f + ".rewrite-Ef34Gh");
    fs::create_directory(f + ".rewrite-Ij56Kl");
    WriteBytes(f + ".rewrite-Ij56Kl/new", "old");
    WriteBytes(f + ".rewrite-Ij56Kl/notes", "kept");
    WriteBytes(f + ".rewrite-Mn78Op", "Ton niveau :\n1\nTes résultats :\n");
    fs::create_directory(f + "classe");
    WriteBytes(f + "classe/new", "kept");
    fs::create_directory_symlink("classe", f + ".rewrite-Qr90St");
    fs::create_directory(f + ".rewrite-Uv1");
    WriteBytes(f + ".rewrite-Uv1/new", "kept");
    fs::create_directory(f + "rewrite-Wx23Yz");
    WriteBytes(f + "rewrite-Wx23Yz/new", "kept");

    rtl::SafeRewrite::RemoveLeftovers(folder_.Path());
    EXPECT_THAT(EntryNames(folder_.Path()),
                ElementsAre(".rewrite-Ij56Kl", ".rewrite-Mn78Op", ".rewrite-Qr90St", ".rewrite-Uv1",
                            "classe", "rewrite-Wx23Yz"));
    EXPECT_THAT(EntryNames(f + ".rewrite-Ij56Kl"), ElementsAre("notes"));
    EXPECT_EQ(ReadBytes(f + ".rewrite-Mn78Op"), "Ton niveau :\n1\nTes résultats :\n");
    for (const char* kept : {"classe/new", ".rewrite-Uv1/new", "rewrite-Wx23Yz/new"})
        EXPECT_EQ(ReadBytes(f + kept), "kept") << kept;
}

// The longest name that fits can be rewritten; one byte more cannot. The
// new file's name is not made from the target's, so every name that the
// folder can hold fits.
TEST_F(SafeRewriteTest, FitsTellsWhichNamesCanBeRewritten) {
    std::size_t longest = 0;
    while (rtl::SafeRewrite::Fits(folder_.File(std::string(longest + 1, 'n')))) ++longest;
    EXPECT_EQ(longest, std::size_t(pathconf(folder_.Path().c_str(), _PC_NAME_MAX)));
    const std::string fits = folder_.File(std::string(longest, 'n'));
    WriteBytes(fits, kOld);
    RewriteWith(fits, "new");
    EXPECT_EQ(ReadBytes(fits), "new\n");
    EXPECT_THROW(RewriteWith(folder_.File(std::string(longest + 1, 'n')), "new"), rtl::EInOutError);
}

struct FullDiskCase {
    const char* name;
    bool fillFirst;
    int lines;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }

class SafeRewriteFullDiskTest : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(SafeRewriteFullDiskTest, RaisesAndLeavesTheTargetAsItWas) {
    SmallDisk disk;
    const std::string target = disk.File("pupils.txt");
    WriteBytes(target, kOld);
    if (GetParam().fillFirst) disk.Fill();
    const std::string kilobyte(1023, 'x');
    EXPECT_THROW(
        {
            rtl::SafeRewrite rewrite(target);
            for (int i = 0; i < GetParam().lines; ++i) rewrite.WriteLine(kilobyte);
            rewrite.Commit();
        },
        rtl::EInOutError);
    EXPECT_EQ(ReadBytes(target), kOld);
    EXPECT_THAT(EntryNames(disk.Path()), ElementsAre("pupils.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SafeRewriteFullDiskTest,
    ::testing::Values(FullDiskCase{"PartWay", false, 1024},  // past the capacity while writing
                      FullDiskCase{"AtCommit", true, 1}),    // buffered until Commit flushes
    [](const ::testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

}  // namespace
