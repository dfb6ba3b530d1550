#include "rtl/SafeRewrite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "SmallDisk.h"
#include "TempFolder.h"
#include "rtl/Exceptions.h"

namespace {

using ::testing::ElementsAre;

const char kOld[] = "old line 1\r\nold line 2\n";

std::vector<std::string> EntryNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class SafeRewriteTest : public ::testing::Test {
protected:
    TempFolder folder_;
    const std::string target_ = folder_.File("pupils.txt");
};

TEST_F(SafeRewriteTest, CommitReplacesTheTargetWithAnOrdinaryFile) {
    WriteBytes(target_, kOld);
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
    struct stat status {};
    ASSERT_EQ(stat(target_.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(SafeRewriteTest, CommitCreatesAMissingTarget) {
    rtl::SafeRewrite rewrite(target_);
    rewrite.WriteLine("first");
    rewrite.Commit();
    EXPECT_EQ(ReadBytes(target_), "first\n");
}

TEST_F(SafeRewriteTest, WithoutCommitTheTargetStaysAndTheTemporaryGoes) {
    WriteBytes(target_, kOld);
    {
        rtl::SafeRewrite rewrite(target_);
        rewrite.WriteLine("never committed");
        EXPECT_EQ(EntryNames(folder_.Path()).size(), 2u) << "temporary file beside the target";
    }
    EXPECT_EQ(ReadBytes(target_), kOld);
    EXPECT_THAT(EntryNames(folder_.Path()), ElementsAre("pupils.txt"));
}

TEST_F(SafeRewriteTest, MissingFolderRaises) {
    EXPECT_THROW(rtl::SafeRewrite(folder_.File("absent/pupils.txt")), rtl::EInOutError);
}

// Root may rename over nearly anything, but not a file over a folder.
TEST_F(SafeRewriteTest, FailedRenameRaisesAndRemovesTheTemporary) {
    std::filesystem::create_directory(target_);
    WriteBytes(target_ + "/inside.txt", kOld);
    rtl::SafeRewrite rewrite(target_);
    rewrite.WriteLine("new");
    EXPECT_THROW(rewrite.Commit(), rtl::EInOutError);
    EXPECT_EQ(ReadBytes(target_ + "/inside.txt"), kOld);
    EXPECT_THAT(EntryNames(folder_.Path()), ElementsAre("pupils.txt"));
}

// The longest name that fits can be rewritten; one byte more cannot.
TEST_F(SafeRewriteTest, FitsTellsWhichNamesCanBeRewritten) {
    std::size_t longest = 0;
    while (rtl::SafeRewrite::Fits(folder_.File(std::string(longest + 1, 'n')))) ++longest;
    EXPECT_GE(longest, 200u);
    EXPECT_LE(longest, 255u);
    auto rewrite = [](const std::string& path) {
        rtl::SafeRewrite rewrite(path);
        rewrite.WriteLine("new");
        rewrite.Commit();
    };
    const std::string fits = folder_.File(std::string(longest, 'n'));
    WriteBytes(fits, kOld);
    rewrite(fits);
    EXPECT_EQ(ReadBytes(fits), "new\n");
    EXPECT_THROW(rewrite(folder_.File(std::string(longest + 1, 'n'))), rtl::EInOutError);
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
