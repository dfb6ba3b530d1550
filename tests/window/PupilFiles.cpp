/*
 * Helpers that let window tests check files from outside the window. They render nine parameters
 * as a file's text, snapshot every entry under the working folder so a test can compare before and
 * after, and report whether the process still holds a path open.
 */
#include "PupilFiles.h"

#include <filesystem>

#include "Files.h"

namespace fs = std::filesystem;

namespace pupilfiles {

std::string ParameterText(const Unit1::Parametres& parameters) {
    std::string text;
    for (const std::string& entry : parameters) text += entry + "\n";
    return text;
}

std::map<std::string, std::string> Tree() {
    std::map<std::string, std::string> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        const std::string path = entry.path().lexically_relative(".");
        // Links are recorded by their target and not followed, so a link to a missing file or a
        // device is never read.
        if (entry.is_symlink()) tree[path] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory()) tree[path] = "<folder>";
        else if (entry.is_regular_file()) tree[path] = ReadBytes(path);
        else tree[path] = "<special>";
    }
    return tree;
}

bool HeldOpen(const std::string& path) {
    const fs::path wanted = fs::absolute(path).lexically_normal();
    for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // The error_code overload makes an entry that cannot be read give an empty path instead of
        // throwing.
        if (fs::read_symlink(fd.path(), error) == wanted) return true;
    }
    return false;
}

}  // namespace pupilfiles
