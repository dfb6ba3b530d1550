#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace rtl {

// Rewrites a whole file without ever losing its old content: lines go to a
// new file in a private folder made beside the target, which Commit()
// flushes, syncs and renames over the target, keeping the old file's
// permissions, then syncs the target's folder. A failure before the rename
// raises EInOutError and leaves the target exactly as it was; the new file
// and its folder are removed when the rewrite is not committed. Should the
// program die part-way, the target is whole, old or new, and whatever is
// left over sits in a folder, never beside the target as a file of its own,
// until RemoveLeftovers. A symbolic link in the target's place is replaced,
// never written through.
class SafeRewrite {
public:
    explicit SafeRewrite(std::string path);
    // Whether the file system can name both the file and its temporary one.
    static bool Fits(const std::string& path);
    // Removes from the folder what rewrites that died part-way left there,
    // and nothing that a rewrite under way, in any process, still uses: each
    // rewrite holds a lock on its private folder, which ends with it.
    static void RemoveLeftovers(const std::string& folder);
    ~SafeRewrite();
    SafeRewrite(const SafeRewrite&) = delete;
    SafeRewrite& operator=(const SafeRewrite&) = delete;

    void WriteLine(std::string_view line);
    void Commit();

private:
    void makeWorkFolder();
    [[noreturn]] void fail(const char* action, int error);
    void abandon() noexcept;  // closes and removes the new file and its folder

    std::string path_;        // the target
    std::string folder_;      // the target's folder
    std::string workFolder_;  // holds the new file; empty once removed
    std::string tempPath_;    // the new file; empty once renamed or removed
    int fd_;
    std::FILE* file_;  // over fd_
    int lock_ = -1;    // the work folder, locked while it is there
};

}  // namespace rtl
