#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// Lines of text kept end to end in one buffer: a line costs its bytes and
// one offset, whatever its length and however many there are.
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
        const_iterator(const TextLines* lines, std::size_t index) : lines_(lines), index_(index) {}
        std::string_view operator*() const { return (*lines_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) { return {lines_, index_++}; }
        bool operator==(const const_iterator&) const = default;

    private:
        const TextLines* lines_ = nullptr;
        std::size_t index_ = 0;
    };
    using value_type = std::string_view;
    using iterator = const_iterator;

    TextLines() = default;
    // One line of each string: wherever a list of strings stands for lines.
    TextLines(const std::vector<std::string>& lines);

    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t start = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(start, ends_[i] - start);
    }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(std::string_view line);
    // The last line goes on with these bytes.
    void AppendToLast(std::string_view bytes);
    // Room for this many more bytes of lines, whatever their number.
    void ReserveBytes(std::size_t more) { bytes_.reserve(bytes_.size() + more); }

    bool operator==(const TextLines&) const = default;

private:
    std::string bytes_;
    std::vector<std::size_t> ends_;  // where each line ends in bytes_
};

}  // namespace rtl
