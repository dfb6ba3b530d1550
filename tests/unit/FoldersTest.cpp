/*
 * Builds a folder with a file, a subfolder, links to each and a dangling link, then checks that
 * ListFolder keeps readdir's order and follows links, that the existence tests follow links, and
 * that ForceDirectories makes missing parents, goes through a linked folder and fails where a file
 * or a dangling link is in the way.
 */
#include "rtl/Folders.h"

#include <dirent.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "Files.h"
#include "TempFolder.h"

namespace {

using rtl::EntryKind;
using ::testing::IsEmpty;

// The names in the order readdir gives them.
std::vector<std::string> ReaddirNames(const std::string& path) {
    std::vector<std::string> names;
    // readdir includes . and .., which ListFolder leaves out, so they are dropped here before
    // comparing.
    DIR* folder = opendir(path.c_str());
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(folder);
    return names;
}

// A file, a folder, a link to each and a dangling link.
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(folder_.File("file.txt"), "x");
        ASSERT_EQ(mkdir(folder_.File("sub").c_str(), 0777), 0);
        WriteBytes(folder_.File("sub/inner.txt"), "y");
        // Links are made relative, so they resolve inside the temporary folder wherever it lies.
        ASSERT_EQ(symlink("file.txt", folder_.File("linkToFile").c_str()), 0);
        ASSERT_EQ(symlink("sub", folder_.File("linkToFolder").c_str()), 0);
        ASSERT_EQ(symlink("missing", folder_.File("dangling").c_str()), 0);
    }

    TempFolder folder_;
};

TEST_F(TreeTest, ListFolderGivesEveryEntryWithLinksFollowed) {
    const std::vector<rtl::FolderEntry> entries = rtl::ListFolder(folder_.Path());
    std::vector<std::string> names;
    std::map<std::string, EntryKind> kinds;
    for (const rtl::FolderEntry& entry : entries) {
        names.push_back(entry.name);
        kinds[entry.name] = entry.kind;
    }
    // Order must match readdir exactly, while kinds are compared by name: a link takes its
    // target's kind, and the dangling link is Unknown.
    EXPECT_EQ(names, ReaddirNames(folder_.Path()));
    const std::map<std::string, EntryKind> expected = {
        {"file.txt", EntryKind::Other},        {"sub", EntryKind::Folder},
        {"linkToFile", EntryKind::Other},      {"linkToFolder", EntryKind::Folder},
        {"dangling", EntryKind::Unknown},
    };
    EXPECT_EQ(kinds, expected);
}

TEST_F(TreeTest, ExistenceTestsFollowLinks) {
    const struct {
        const char* name;
        bool exists;
        bool isFolder;
    } cases[] = {
        {"file.txt", true, false},   {"sub", true, true},       {"linkToFile", true, false},
        {"linkToFolder", true, true}, {"dangling", false, false}, {"absent", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rtl::EntryExists(folder_.File(c.name)), c.exists);
        EXPECT_EQ(rtl::DirectoryExists(folder_.File(c.name)), c.isFolder);
    }
}

TEST_F(TreeTest, ListFolderOfAMissingFolderOrAFileIsEmpty) {
    // A file, like a missing path, cannot be opened as a folder, so both give an empty list.
    EXPECT_THAT(rtl::ListFolder(folder_.File("absent")), IsEmpty());
    EXPECT_THAT(rtl::ListFolder(folder_.File("file.txt")), IsEmpty());
}

TEST_F(TreeTest, ForceDirectoriesMakesMissingParents) {
    const std::string deep = folder_.File("a/b/c");
    EXPECT_TRUE(rtl::ForceDirectories(deep));
    EXPECT_TRUE(rtl::DirectoryExists(deep));
    // A second call on an existing folder still succeeds, and a path through linkToFolder creates
    // d inside sub.
    EXPECT_TRUE(rtl::ForceDirectories(deep));
    EXPECT_TRUE(rtl::ForceDirectories(folder_.File("linkToFolder/d")));
    EXPECT_TRUE(rtl::DirectoryExists(folder_.File("sub/d")));
}

TEST_F(TreeTest, ForceDirectoriesFailsWhereAFileIsInTheWay) {
    EXPECT_FALSE(rtl::ForceDirectories(folder_.File("file.txt")));
    EXPECT_FALSE(rtl::ForceDirectories(folder_.File("file.txt/d")));
    // A dangling link blocks creation as a file does, and an empty path is refused.
    EXPECT_FALSE(rtl::ForceDirectories(folder_.File("dangling")));
    EXPECT_FALSE(rtl::ForceDirectories(""));
}

}  // namespace
