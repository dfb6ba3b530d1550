/*
 * Answers questions about file system entries: whether a path exists or is a folder, what a folder
 * lists and where the running program lives; it also creates chains of folders. KindOf is the
 * stat-based test that ListFolder, EntryExists and DirectoryExists build on.
 */
#include "rtl/Folders.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>

namespace rtl {

EntryKind KindOf(const std::string& path) {
    GStatBuf status;
    // Any failure of stat, such as a missing path or no permission, counts as Unknown, which
    // EntryExists reads as absent.
    if (g_stat(path.c_str(), &status) != 0) return EntryKind::Unknown;
    return S_ISDIR(status.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

bool ForceDirectories(const std::string& path) {
    return g_mkdir_with_parents(path.c_str(), 0777) == 0;
}

std::string ProgramFile() {
    char path[PATH_MAX];
    // readlink writes no terminating zero, and a result that fills the whole buffer may be cut, so
    // it gives an empty string like a failure.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    return n > 0 && size_t(n) < sizeof path ? std::string(path, size_t(n)) : std::string();
}

// The listing gives each entry's kind; only links, and entries of a kind
// the file system does not give, cost a look at the entry itself.
std::vector<FolderEntry> ListFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    struct CloseFolder {
        void operator()(DIR* folder) const { closedir(folder); }
    };
    const std::unique_ptr<DIR, CloseFolder> folder(opendir(path.c_str()));
    // A folder that cannot be opened lists as empty.
    if (!folder) return entries;
    while (const dirent* entry = readdir(folder.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        EntryKind kind = entry->d_type == DT_DIR ? EntryKind::Folder : EntryKind::Other;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) kind = KindOf(path + "/" + name);
        entries.push_back({name, kind});
    }
    return entries;
}

bool EntryExists(const std::string& path) { return KindOf(path) != EntryKind::Unknown; }

bool DirectoryExists(const std::string& path) { return KindOf(path) == EntryKind::Folder; }

}  // namespace rtl
