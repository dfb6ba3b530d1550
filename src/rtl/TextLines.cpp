#include "rtl/TextLines.h"

namespace rtl {

TextLines::TextLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) push_back(line);
}

void TextLines::push_back(std::string_view line) {
    bytes_.append(line);
    ends_.push_back(bytes_.size());
}

void TextLines::AppendToLast(std::string_view bytes) {
    bytes_.append(bytes);
    ends_.back() = bytes_.size();
}

}  // namespace rtl
