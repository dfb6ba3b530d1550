#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace lcl {

// GTK shows only valid UTF-8: a copy with every invalid byte replaced.
std::string DisplayText(std::string_view bytes);

// A list shows at most this many characters of a line: many times its
// width, and no more than GTK lays out at once in an instant.
constexpr std::size_t mostShownCharacters = 1000;

// A line as a list shows it: its displayable copy, cut after
// mostShownCharacters characters and then ending in "…" when the line goes
// on. Costs what is shown, however long the line. Gives the line itself
// when it is shown as it is, otherwise the copy, made in `copy`.
std::string_view ShownLine(std::string_view line, std::string& copy);

// Line breaks given as CR, as the game writes them, for GTK's labels.
std::string CrToLf(std::string text);

}  // namespace lcl
