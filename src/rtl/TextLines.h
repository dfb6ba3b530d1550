#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// Lines of text kept end to end in one buffer, each followed by '\n', which
// no line holds (a line read from a file ends at LF, CR or CR LF). A line
// costs its bytes and one more, whatever its length and however many there
// are: a line is found from a sparse index of where some lines start, and
// a short stretch of the buffer after it.
class TextLines {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const { return lines_->lineAt(index_, start_, mark_); }
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        friend class TextLines;
        const_iterator(const TextLines* lines, std::size_t index, std::size_t start, std::size_t mark)
            : lines_(lines), index_(index), start_(start), mark_(mark) {}
        const TextLines* lines_ = nullptr;
        std::size_t index_ = 0;
        std::size_t start_ = 0;  // where the line starts in the buffer
        std::size_t mark_ = 0;   // the first of the index's marks after the line
    };
    using value_type = std::string_view;
    using iterator = const_iterator;

    TextLines() = default;
    // One line of each string: wherever a list of strings stands for lines.
    TextLines(const std::vector<std::string>& lines);

    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t i) const;
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0, 0, std::size_t(marks_.empty() ? 0 : 1)}; }
    const_iterator end() const { return {this, count_, bytes_.size(), marks_.size()}; }

    void push_back(std::string_view line);
    // The last line goes on with these bytes.
    void AppendToLast(std::string_view bytes);
    // Room for this many more bytes of lines and their line ends, as a file
    // holds them, the last line's end included or not.
    void ReserveBytes(std::size_t more) { bytes_.reserve(bytes_.size() + more + 1); }

    bool operator==(const TextLines& other) const { return bytes_ == other.bytes_; }

private:
    // Where a line starts, for one line in so many and for each line that
    // starts a stretch of bytes after the last one marked: between two marks
    // lie fewer than markLines lines, which start within markBytes bytes.
    struct Mark {
        std::size_t line, start;
    };
    static constexpr std::size_t markLines = 64;
    static constexpr std::size_t markBytes = 4096;

    // Where the line that starts there ends: its line end.
    std::size_t lineEnd(std::size_t start) const;
    // The line that starts there, given the first mark after it.
    std::string_view lineAt(std::size_t index, std::size_t start, std::size_t mark) const;

    std::string bytes_;
    std::size_t count_ = 0;
    std::vector<Mark> marks_;
};

}  // namespace rtl
