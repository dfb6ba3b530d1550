/*
 * Tests the text reader and writer against real files. It checks line splitting for LF, CR and CR
 * LF ends in any mix, reading all lines at once, and errors whose message names the path and the
 * system's reason. It also checks that entries which are not regular files are refused without
 * blocking, and that writing replaces old content. Each test works inside its own TempFolder.
 * SmallDisk and /dev/full make writes fail for real. ReadLinesTest runs once per LinesCase, each
 * pairing raw bytes with the lines expected from them.
 */
#include "rtl/TextFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Files.h"
#include "SmallDisk.h"
#include "TempFolder.h"
#include "rtl/Exceptions.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Eof is checked before each read, so an empty file gives an empty vector rather than one empty
// line.
std::vector<std::string> ReadAllLines(const std::string& path) {
    rtl::TextReader reader(path);
    std::vector<std::string> lines;
    while (!reader.Eof()) lines.push_back(reader.ReadLine());
    reader.Close();
    return lines;
}

// The letters cycle from a to z: length 3 gives abc, and length 28 gives a to z followed by ab.
std::string Letters(std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }

// A CR LF whose CR ends a block of the usual buffer sizes must still be one
// line end.
LinesCase CrLfAcross(const char* name, std::size_t blockSize) {
    // With blockSize 1024 the line has 1023 letters, so the CR is the 1024th byte, the last of the
    // first block, and its LF opens the next block.
    const std::string line = Letters(blockSize - 1);
    return {name, line + "\r\nend\r\n", {line, "end"}};
}

std::vector<LinesCase> LinesCases() {
    const std::vector<std::string> four = {"a", "bb", "", "ccc"};
    // Every line-end style must give the same four lines, the empty third one included. A final
    // line end adds no empty line, while a lone line end gives one empty line.
    return {
        {"Lf", "a\nbb\n\nccc\n", four},
        {"Cr", "a\rbb\r\rccc\r", four},
        {"CrLf", "a\r\nbb\r\n\r\nccc\r\n", four},
        {"Mixed", "a\rbb\r\n\nccc\n", four},
        {"NoFinalEnd", "a\nbb\n\nccc", four},
        {"FinalCrLfRead", "a\r\n", {"a"}},
        {"OnlyAnEnd", "\r\n", {""}},
        {"Empty", "", {}},
        {"ZeroBytes", std::string("a\0b\n\0\n", 6), {std::string("a\0b", 3), std::string(1, '\0')}},
        {"MegabyteLine", Letters(1 << 20) + "\nend", {Letters(1 << 20), "end"}},
        CrLfAcross("CrLfAcross1K", 1024),
        CrLfAcross("CrLfAcross4K", 4096),
        CrLfAcross("CrLfAcross8K", 8192),
        CrLfAcross("CrLfAcross64K", 65536),
    };
}

class ReadLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ReadLinesTest, GivesTheLinesThenEof) {
    TempFolder folder;
    WriteBytes(folder.File("lines.txt"), GetParam().bytes);
    const std::vector<std::string> lines = ReadAllLines(folder.File("lines.txt"));
    const std::vector<std::string>& expected = GetParam().lines;
    // ASSERT stops the test on a count mismatch, so the loop below never indexes past either
    // vector.
    ASSERT_EQ(lines.size(), expected.size());
    // Compared one by one: a megabyte line is too long to be printed.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i] == expected[i])
            << "line " << i << " of length " << lines[i].size() << " instead of "
            << expected[i].size() << ", starts " << lines[i].substr(0, 40);
}

// All the lines at once, as ReadLine would give them one by one: from the
// start, and after the first line read alone.
TEST_P(ReadLinesTest, ReadLinesGivesTheSameLines) {
    TempFolder folder;
    WriteBytes(folder.File("lines.txt"), GetParam().bytes);
    // With false, ReadLines reads everything. With true, one line is taken by ReadLine first, so
    // ReadLines must carry on from mid-file and append after the line already held.
    for (const bool firstAlone : {false, true}) {
        rtl::TextReader reader(folder.File("lines.txt"));
        rtl::TextLines lines;
        // The Eof check keeps the Empty case from reading a line that is not there.
        if (firstAlone && !reader.Eof()) lines.push_back(reader.ReadLine());
        reader.ReadLines(lines);
        EXPECT_TRUE(reader.Eof());
        reader.Close();
        const std::vector<std::string>& expected = GetParam().lines;
        ASSERT_EQ(lines.size(), expected.size()) << "first line alone: " << firstAlone;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i] == expected[i])
                << "first line alone: " << firstAlone << "; line " << i << " of length "
                << lines[i].size() << " instead of " << expected[i].size() << ", starts "
                << lines[i].substr(0, 40);
    }
}

// Each case's name becomes its test name, so the names must be unique and made only of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(LineEnds, ReadLinesTest, ::testing::ValuesIn(LinesCases()),
                         [](const ::testing::TestParamInfo<LinesCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TextReaderTest, ReadingPastTheEndGivesEmptyLines) {
    TempFolder folder;
    WriteBytes(folder.File("one.txt"), "a\n");
    rtl::TextReader reader(folder.File("one.txt"));
    EXPECT_EQ(reader.ReadLine(), "a");
    EXPECT_TRUE(reader.Eof());
    // Past the last line, ReadLine gives empty strings instead of throwing, and Eof stays true.
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_TRUE(reader.Eof());
}

TEST(TextReaderTest, MissingFileRaisesNamingPathAndReason) {
    TempFolder folder;
    const std::string path = folder.File("absent.txt");
    try {
        rtl::TextReader reader(path);
        // The throw is expected from the constructor itself, so reaching this line means the open
        // succeeded.
        FAIL() << "opened";
    } catch (const rtl::EInOutError& e) {
        // strerror gives the C library's own wording for a missing entry, so the check holds
        // whatever that wording is.
        EXPECT_THAT(e.Message(), AllOf(HasSubstr(path), HasSubstr(std::strerror(ENOENT))));
    }
}

TEST(TextReaderTest, ReadingAFolderRaises) {
    TempFolder folder;
    // The throw is accepted from either the constructor or the first ReadLine.
    EXPECT_THROW(
        {
            rtl::TextReader reader(folder.Path());
            reader.ReadLine();
        },
        rtl::EInOutError);
}

// What the path leads to when opened: a FIFO (opening it for reading would
// wait for a writer), a device that never ends, a folder.
struct NotAFileCase {
    const char* name;
    // Makes the entry at the path. ASSERT inside it returns only from this function, but still
    // marks the test failed.
    void (*make)(const std::string& path);
    // Text that must appear in the exception's message.
    const char* reason;
};

void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.name; }

class NotAFileTest : public ::testing::TestWithParam<NotAFileCase> {};

// Installed for SIGALRM only so that the signal interrupts a blocked open instead of ending the
// process, which is SIGALRM's default action.
void Nothing(int) {}

TEST_P(NotAFileTest, OpeningRaisesAtOnce) {
    TempFolder folder;
    const std::string path = folder.File("entry");
    GetParam().make(path);
    // Should the open wait after all, the alarm ends the wait with EINTR.
    struct sigaction wake {}, saved {};
    wake.sa_handler = Nothing;
    // sa_flags stays zero, so SA_RESTART is unset and an interrupted open returns EINTR instead of
    // resuming.
    sigaction(SIGALRM, &wake, &saved);
    // Three seconds bounds a hang. The one-second check below still fails an open that only ended
    // because of the alarm.
    alarm(3);
    const auto start = std::chrono::steady_clock::now();
    try {
        // Not a line is read: one from the zero device would never end.
        rtl::TextReader reader(path);
        // ADD_FAILURE rather than FAIL, so the alarm and the old handler are still restored below.
        ADD_FAILURE() << "opened";
    } catch (const rtl::EInOutError& e) {
        EXPECT_THAT(e.Message(), AllOf(HasSubstr(path), HasSubstr(GetParam().reason)));
    }
    // The pending alarm is cancelled before the old handler returns, so no SIGALRM can arrive with
    // its default action.
    alarm(0);
    sigaction(SIGALRM, &saved, nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, NotAFileTest,
    ::testing::Values(
        NotAFileCase{"Fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); },
                     "Not a regular file"},
        NotAFileCase{"LinkToAFifo",
                     [](const std::string& p) {
                         // The FIFO sits beside the entry, and the entry links to it, so the
                         // reader must judge what the link leads to.
                         ASSERT_EQ(mkfifo((p + "-fifo").c_str(), 0666), 0);
                         ASSERT_EQ(symlink((p + "-fifo").c_str(), p.c_str()), 0);
                     },
                     "Not a regular file"},
        NotAFileCase{"LinkToTheZeroDevice",
                     [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); },
                     "Not a regular file"},
        NotAFileCase{"Folder", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0777), 0); },
                     std::strerror(EISDIR)}),
    [](const ::testing::TestParamInfo<NotAFileCase>& info) { return std::string(info.param.name); });

TEST(TextReaderTest, ReadsThroughALinkToAFile) {
    TempFolder folder;
    WriteBytes(folder.File("file"), "a\nb");
    // A relative link target resolves against the link's own folder, so "file" names its sibling.
    ASSERT_EQ(symlink("file", folder.File("link").c_str()), 0);
    EXPECT_EQ(ReadAllLines(folder.File("link")), (std::vector<std::string>{"a", "b"}));
}

TEST(TextWriterTest, WritesEachLineWithLfOverTheOldContent) {
    TempFolder folder;
    const std::string path = folder.File("out.txt");
    // The old content is longer than the new, so the expected bytes show the file is truncated,
    // not overwritten in place.
    WriteBytes(path, "an older and longer content\r\n");
    rtl::TextWriter writer(path);
    writer.WriteLine("a");
    writer.WriteLine("");
    writer.WriteLine("b\tc");
    writer.Close();
    // Each line ends with a single LF whatever ended the old content, and the tab passes through
    // unchanged.
    EXPECT_EQ(ReadBytes(path), "a\n\nb\tc\n");
}

TEST(TextWriterTest, DestructorClosesAndKeepsTheLines) {
    TempFolder folder;
    {
        rtl::TextWriter writer(folder.File("out.txt"));
        writer.WriteLine("kept");
    }
    // Leaving the scope without Close must still flush the buffered line to the file.
    EXPECT_EQ(ReadBytes(folder.File("out.txt")), "kept\n");
}

TEST(TextWriterTest, MissingFolderRaisesNamingPathAndReason) {
    TempFolder folder;
    // The parent folder does not exist, so creating the file fails with ENOENT.
    const std::string path = folder.File("absent/out.txt");
    try {
        rtl::TextWriter writer(path);
        FAIL() << "created";
    } catch (const rtl::EInOutError& e) {
        EXPECT_THAT(e.Message(), AllOf(HasSubstr(path), HasSubstr(std::strerror(ENOENT))));
    }
}

TEST(TextWriterTest, FullDiskRaisesPartWay) {
    SmallDisk disk;
    // 1023 bytes plus the LF make 1024 per line, and 1024 lines make a mebibyte, sixteen times
    // SmallDisk's 64 KiB. A write must therefore fail within the loop or at Close.
    const std::string kilobyte(1023, 'x');
    EXPECT_THROW(
        {
            rtl::TextWriter writer(disk.File("big.txt"));
            for (int i = 0; i < 1024; ++i) writer.WriteLine(kilobyte);
            writer.Close();
        },
        rtl::EInOutError);
}

// The line stays in the buffer: only the flush at Close can find out.
TEST(TextWriterTest, CloseRaisesWhenTheFlushFails) {
    // /dev/full opens for writing, but every write to it fails with ENOSPC.
    rtl::TextWriter writer("/dev/full");
    writer.WriteLine("lost");
    EXPECT_THROW(writer.Close(), rtl::EInOutError);
}

}  // namespace
