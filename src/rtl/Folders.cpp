#include "rtl/Folders.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>

namespace rtl {

EntryKind KindOf(const std::string& path) {
    GStatBuf status;
    if (g_stat(path.c_str(), &status) != 0) return EntryKind::Unknown;
    return S_ISDIR(status.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

bool ForceDirectories(const std::string& path) {
    return g_mkdir_with_parents(path.c_str(), 0777) == 0;
}

std::string ProgramFile() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    return n > 0 && size_t(n) < sizeof path ? std::string(path, size_t(n)) : std::string();
}

std::vector<FolderEntry> ListFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    const std::unique_ptr<GDir, decltype(&g_dir_close)> folder(
        g_dir_open(path.c_str(), 0, nullptr), &g_dir_close);
    if (!folder) return entries;
    // g_dir_read_name leaves out "." and ".." and keeps the system's order.
    while (const gchar* name = g_dir_read_name(folder.get()))
        entries.push_back({name, KindOf(path + "/" + name)});
    return entries;
}

bool EntryExists(const std::string& path) { return KindOf(path) != EntryKind::Unknown; }

bool DirectoryExists(const std::string& path) { return KindOf(path) == EntryKind::Folder; }

}  // namespace rtl
