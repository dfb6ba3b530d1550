#pragma once
#include <string>
#include <vector>

namespace rtl {

enum class EntryKind { Unknown, Folder, Other };

struct FolderEntry {
    std::string name;
    EntryKind kind;  // symbolic links followed; Unknown for a dangling link
};

// What the path leads to, symbolic links followed.
EntryKind KindOf(const std::string& path);

// Creates the folder with every missing parent; false when it could not.
bool ForceDirectories(const std::string& path);

// Every entry but "." and "..", in the order the system lists them; empty
// when the folder cannot be opened.
std::vector<FolderEntry> ListFolder(const std::string& path);

// The running program's file, its full path; empty when the system does not say.
std::string ProgramFile();

// Both follow symbolic links.
bool EntryExists(const std::string& path);
bool DirectoryExists(const std::string& path);

}  // namespace rtl
