#pragma once
// A file's bytes, as the tests make and read them.
#include <string>
#include <string_view>
#include <vector>

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);
// The file's lines, each without its LF.
std::vector<std::string> ReadLines(const std::string& path);
