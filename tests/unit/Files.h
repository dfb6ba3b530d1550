#pragma once
// Files as the tests make and read them: a file's bytes and lines, a
// folder's entries.
#include <string>
#include <string_view>
#include <vector>

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);
// The file's lines, each without its LF.
std::vector<std::string> ReadLines(const std::string& path);
// The names of the folder's entries, sorted.
std::vector<std::string> EntryNames(const std::string& folder);
