#include "PupilFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace pupilfiles {

void Write(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> Tree() {
    std::map<std::string, std::string> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        const std::string path = entry.path().lexically_relative(".");
        if (entry.is_symlink()) tree[path] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory()) tree[path] = "<folder>";
        else if (entry.is_regular_file()) tree[path] = Read(path);
        else tree[path] = "<special>";
    }
    return tree;
}

bool HeldOpen(const std::string& path) {
    const fs::path wanted = fs::absolute(path).lexically_normal();
    for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(fd.path(), error) == wanted) return true;
    }
    return false;
}

}  // namespace pupilfiles
