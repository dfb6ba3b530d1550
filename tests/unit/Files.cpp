/*
 * Test helpers that read and write whole files in binary mode and list a folder's entry names,
 * sorted because directory_iterator gives them in no set order.
 */
#include "Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after flush so that a failed write raises here instead of passing unseen when the
    // stream closes.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::istringstream bytes(ReadBytes(path));
    std::vector<std::string> lines;
    // getline splits at LF only: a CR stays in its line, and a last LF adds no empty line.
    for (std::string line; std::getline(bytes, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> EntryNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}
