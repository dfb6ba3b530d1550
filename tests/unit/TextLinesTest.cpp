/*
 * Tests rtl::TextLines, built either from whole strings or line by line with push_back and
 * AppendToLast. Each case is built whole and in pieces of several sizes. Each build is then read
 * back by index from the last line, by iteration and by back, and the two builds must compare
 * equal. Lengths sit around 4096 bytes and counts around 64 lines, the boundaries that the case
 * names call stretches.
 */
#include "rtl/TextLines.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string Letters(std::size_t length, char first = 'a') {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>(first + i % 26);
    return text;
}

Lines Repeat(std::size_t count, const std::string& line) { return Lines(count, line); }

// Lines of these lengths, one after another, each of its own letters.
Lines OfLengths(const std::vector<std::size_t>& lengths, std::size_t times = 1) {
    Lines lines;
    for (std::size_t t = 0; t < times; ++t)
        for (std::size_t length : lengths)
            lines.push_back(Letters(length, static_cast<char>('a' + lines.size() % 26)));
    return lines;
}

Lines Joined(std::initializer_list<Lines> parts) {
    Lines lines;
    for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// The lines as the file reader builds them: each one begun, then carried on
// in pieces of the given size.
rtl::TextLines InPieces(const Lines& lines, std::size_t piece) {
    rtl::TextLines built;
    for (const std::string& line : lines) {
        const std::string_view bytes(line);
        // substr clamps to the string, so an empty line pushes an empty piece. With piece 4096, a
        // 4097-byte line is pushed as 4096 bytes and then appended with one more.
        built.push_back(bytes.substr(0, piece));
        for (std::size_t at = piece; at < bytes.size(); at += piece)
            built.AppendToLast(bytes.substr(at, piece));
    }
    return built;
}

void ExpectHolds(const rtl::TextLines& built, const Lines& expected, const std::string& how) {
    SCOPED_TRACE(how);
    ASSERT_EQ(built.size(), expected.size());
    // Compared one by one, from the last: a line of megabytes is too long to
    // be printed, and each line is found afresh.
    for (std::size_t i = expected.size(); i-- > 0;)
        ASSERT_TRUE(built[i] == expected[i]) << "line " << i << " of length " << built[i].size()
                                             << " instead of " << expected[i].size();
    std::size_t i = 0;
    // ASSERT_LT stops before indexing past expected if iteration yields more lines than were
    // pushed.
    for (const std::string_view line : built) {
        ASSERT_LT(i, expected.size());
        ASSERT_TRUE(line == expected[i]) << "line " << i << " in order, of length " << line.size()
                                         << " instead of " << expected[i].size();
        ++i;
    }
    EXPECT_EQ(i, expected.size());
    // back is only asked of a non-empty container.
    if (!expected.empty()) {
        EXPECT_TRUE(built.back() == expected.back());
    }
}

TEST(TextLines, HoldsLinesOfEveryShape) {
    const struct {
        const char* name;
        Lines lines;
    } cases[] = {
        {"no line", {}},
        {"one empty line", {""}},
        {"thousands of empty lines", Repeat(5000, "")},
        {"one line of megabytes", {Letters(3 << 20)}},
        {"a line of megabytes among short ones",
         Joined({OfLengths({5}, 100), {Letters(1 << 20)}, OfLengths({5}, 100)})},
        {"zero bytes", {std::string(5000, '\0'), std::string("a\0b", 3), ""}},
        {"63 lines", Repeat(63, "ab")},
        {"64 lines", Repeat(64, "ab")},
        {"65 lines", Repeat(65, "ab")},
        {"129 lines", Repeat(129, "ab")},
        {"lines that start just before a stretch of bytes ends", OfLengths({4094, 0, 0, 1}, 5)},
        {"lines that end where a stretch ends", OfLengths({4095, 4095, 1}, 5)},
        {"lines that start where a stretch ends", OfLengths({4096, 4096, 2}, 5)},
        {"lines that start just after a stretch ends", OfLengths({4097, 1, 4097}, 5)},
        {"short and long lines mixed", OfLengths({0, 1, 7, 63, 64, 4095, 4096, 5000, 0, 0}, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const rtl::TextLines whole(c.lines);
        ExpectHolds(whole, c.lines, "each line whole");
        // The piece sizes fall on both sides of 4096 and one exceeds every short line, so lines
        // are split at, before and after the boundaries as well as not at all.
        for (std::size_t piece : {1000, 4095, 4096, 70000}) {
            const rtl::TextLines pieces = InPieces(c.lines, piece);
            ExpectHolds(pieces, c.lines, "in pieces of " + std::to_string(piece));
            EXPECT_TRUE(pieces == whole) << "in pieces of " << piece;
        }
    }
}

// A line carried on across the stretches of the index: the lines after it
// are found where they start.
TEST(TextLines, ALineCarriedOnAcrossStretchesKeepsTheNextLinesInPlace) {
    rtl::TextLines built;
    Lines expected;
    for (std::size_t line = 0; line < 300; ++line) {
        const std::size_t pieces = line % 7 == 3 ? 9 : 1;
        std::string whole;
        for (std::size_t piece = 0; piece < pieces; ++piece) {
            const std::string bytes = Letters(line % 5 == 0 ? 1500 : 3, char('a' + piece));
            piece == 0 ? built.push_back(bytes) : built.AppendToLast(bytes);
            whole += bytes;
        }
        expected.push_back(whole);
        // Checked as each line is built, so a line that lands wrong is caught at once.
        ASSERT_TRUE(built.back() == whole) << "line " << line;
    }
    ExpectHolds(built, expected, "carried on");
}

TEST(TextLines, DifferOnlyWhenALineDiffers) {
    const Lines lines = OfLengths({3, 0, 5000, 2}, 30);
    const rtl::TextLines same(lines);
    Lines longer = lines;
    // Each variant changes one thing against same: the last line is one byte longer, there is an
    // extra empty line, or the last line is split into a changed line plus one more.
    longer.back() += "x";
    Lines oneMore = lines;
    oneMore.push_back("");
    Lines split = lines;
    split.back() = "a";
    split.push_back(lines.back().substr(1));
    EXPECT_TRUE(rtl::TextLines(lines) == same);
    for (const Lines& other : {longer, oneMore, split, Lines{}})
        EXPECT_FALSE(rtl::TextLines(other) == same) << other.size() << " lines";
    // One empty line must differ from none, so equality depends on the line count and not only on
    // the bytes.
    EXPECT_FALSE(rtl::TextLines(Lines{""}) == rtl::TextLines());
}

}  // namespace
