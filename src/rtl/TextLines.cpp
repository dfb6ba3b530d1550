/*
 * Keeps every line, followed by '\n', in one buffer and marks a line's start every 64 lines or
 * 4096 bytes; indexing and the iterator step forward from the nearest mark, scanning with memchr.
 */
#include "rtl/TextLines.h"

#include <algorithm>
#include <cstring>

namespace rtl {

TextLines::TextLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) push_back(line);
}

std::size_t TextLines::lineEnd(std::size_t start) const {
    const void* end = std::memchr(bytes_.data() + start, '\n', bytes_.size() - start);
    return std::size_t(static_cast<const char*>(end) - bytes_.data());
}

// A long line ends where the next one starts, which a mark holds: no line
// is ever searched for its end beyond the bytes that start a stretch.
std::string_view TextLines::lineAt(std::size_t index, std::size_t start, std::size_t mark) const {
    std::size_t end;
    // A marked next line starts right after this line's '\n', so only an unmarked inner line needs
    // a scan.
    if (mark < marks_.size() && marks_[mark].line == index + 1)
        end = marks_[mark].start - 1;
    else if (index + 1 == count_)
        end = bytes_.size() - 1;
    else
        end = lineEnd(start);
    return std::string_view(bytes_).substr(start, end - start);
}

TextLines::const_iterator& TextLines::const_iterator::operator++() {
    start_ += lines_->lineAt(index_, start_, mark_).size() + 1;
    ++index_;
    if (mark_ < lines_->marks_.size() && lines_->marks_[mark_].line == index_) ++mark_;
    return *this;
}

std::string_view TextLines::operator[](std::size_t i) const {
    const auto after = std::upper_bound(marks_.begin(), marks_.end(), i,
                                        [](std::size_t line, const Mark& m) { return line < m.line; });
    const Mark& from = *(after - 1);
    std::size_t start = from.start;
    for (std::size_t line = from.line; line < i; ++line) start = lineEnd(start) + 1;
    return lineAt(i, start, std::size_t(after - marks_.begin()));
}

void TextLines::push_back(std::string_view line) {
    const std::size_t start = bytes_.size();
    // With 10-byte lines, 64 lines take 704 bytes, so every 64th line is marked; after one
    // 5000-byte line, the next line is marked at once.
    if (marks_.empty() || count_ - marks_.back().line >= markLines ||
        start - marks_.back().start >= markBytes)
        marks_.push_back({count_, start});
    bytes_.append(line);
    bytes_.push_back('\n');
    ++count_;
}

void TextLines::AppendToLast(std::string_view bytes) {
    bytes_.pop_back();
    bytes_.append(bytes);
    bytes_.push_back('\n');
}

}  // namespace rtl
